/*
 * Indexes each page as word sets for its title, keywords and headings plus a count of each body
 * word, then scores the pages for find. Each word asked for must score in a page, and the words'
 * scores add up to the page's rank.
 */
#include "help/core/HelpSearch.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int TitleWeight = 20;
constexpr int KeywordWeight = 8;
constexpr int HeadingWeight = 4;
constexpr int MostTextHits = 10;

bool wordMatches(const QString &word, const QString &asked)
{
    // Under three letters only the whole word matches: "pa" finds only "pa", while "pac" also
    // finds "pace".
    return word == asked || (asked.size() >= 3 && word.startsWith(asked));
}

bool anyMatches(const QSet<QString> &words, const QString &asked)
{
    return std::any_of(words.cbegin(), words.cend(),
        [&](const QString &word) { return wordMatches(word, asked); });
}

QSet<QString> wordSet(const QString &text)
{
    const QStringList words = HelpSearch::wordsOf(text);
    return QSet<QString>(words.cbegin(), words.cend());
}

} // namespace

QStringList HelpSearch::wordsOf(const QString &text)
{
    // Runs of letters and digits, in lower case: "Half-Marathon 10k" gives "half", "marathon" and
    // "10k".
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    return words;
}

void HelpSearch::addPage(const HelpPage &page)
{
    Entry entry;
    entry.page = page.name;
    entry.title = page.title;
    entry.titleWords = wordSet(page.title);
    QStringList keywords = page.keywords;
    // The keywords of the page's anchors count as keywords of the whole page.
    for (const auto &anchored : page.anchorKeywords)
        keywords << anchored.first;
    entry.keywordWords = wordSet(keywords.join(QLatin1Char(' ')));
    entry.headingWords = wordSet(page.headings);
    for (const QString &word : wordsOf(page.text))
        ++entry.textCounts[word];
    m_entries.append(entry);
}

int HelpSearch::score(const Entry &entry, const QString &word)
{
    int textHits = 0;
    for (auto it = entry.textCounts.cbegin(); it != entry.textCounts.cend(); ++it) {
        if (wordMatches(it.key(), word))
            textHits += it.value();
    }
    // A word in the title and 15 times in the body scores 20 for the title plus the body count
    // capped at 10, which gives 30.
    const int score = (anyMatches(entry.titleWords, word) ? TitleWeight : 0)
        + (anyMatches(entry.keywordWords, word) ? KeywordWeight : 0)
        + (anyMatches(entry.headingWords, word) ? HeadingWeight : 0)
        + std::min(textHits, MostTextHits);
    return score;
}

QList<HelpSearchHit> HelpSearch::find(const QString &words) const
{
    QStringList asked = wordsOf(words);
    asked.removeDuplicates();
    QList<HelpSearchHit> hits;
    if (asked.isEmpty())
        return hits;
    for (const Entry &entry : m_entries) {
        int total = 0;
        for (const QString &word : asked) {
            const int found = score(entry, word);
            // One word that scores nothing drops the page, whatever the others scored.
            if (found == 0) {
                total = 0;
                break;
            }
            total += found;
        }
        if (total > 0)
            hits.append({entry.page, entry.title, total});
    }
    // Equal scores are ordered by title in the user's locale.
    std::stable_sort(hits.begin(), hits.end(), [](const HelpSearchHit &a, const HelpSearchHit &b) {
        return a.score != b.score ? a.score > b.score
                                  : QString::localeAwareCompare(a.title, b.title) < 0;
    });
    return hits;
}

#pragma once

#include "help/core/HelpEntries.h"
#include "help/core/HelpPage.h"

#include <QHash>
#include <QSet>

// Full-text search over the pages of a help file. A page is found when every
// word asked for appears in it, as a word or, for three letters and more, as
// the start of one ("pace" finds "paces"). Pages that carry the words in their
// title, index keywords or headings come before pages that only mention them.
class HelpSearch
{
public:
    void addPage(const HelpPage &page);
    QList<HelpSearchHit> find(const QString &words) const;

    // The words of a text as the search compares them: lower case, letters
    // and digits.
    static QStringList wordsOf(const QString &text);

private:
    struct Entry
    {
        QString page;
        QString title;
        QSet<QString> titleWords;
        QSet<QString> keywordWords;
        QSet<QString> headingWords;
        QHash<QString, int> textCounts;
    };

    static int score(const Entry &entry, const QString &word);

    QList<Entry> m_entries;
};

/*
 * Parses a whole typed date with the cursor m_at over the text view. Each order method resets the
 * cursor, then reads number, separator, number, separator and number, and finishes with
 * endsWithAWord. QDate rejects impossible values such as 2/30/2024, so a well-formed but invalid
 * date still comes back null.
 */
#include "mainwin/core/WholeDateText.h"

QDate WholeDateText::read()
{
    // "2024-06-15" fails month first, because "20" is followed by another digit, and is then read
    // year first.
    if (const QDate date = monthFirst(); date.isValid())
        return date;
    return yearFirst();
}

QDate WholeDateText::monthFirst()
{
    m_at = 0;
    skipSpaces();
    const int month = number(1, 2);
    if (month < 0 || !separator(true))
        return {};
    const int day = number(1, 2);
    if (day < 0 || !separator(true))
        return {};
    // The year needs exactly four digits: "6/15/24" fails.
    const int year = number(4, 4);
    if (year < 0 || !endsWithAWord())
        return {};
    return QDate(year, month, day);
}

QDate WholeDateText::yearFirst()
{
    m_at = 0;
    skipSpaces();
    const int year = number(4, 4);
    // Year first takes only a bare "-": "2024 - 06 - 15" fails here.
    if (year < 0 || !separator(false))
        return {};
    const int month = number(1, 2);
    if (month < 0 || !separator(false))
        return {};
    const int day = number(1, 2);
    if (day < 0 || !endsWithAWord())
        return {};
    return QDate(year, month, day);
}

// A run of fewest to most digits, not followed by another digit; -1 if
// there is none.
int WholeDateText::number(int fewest, int most)
{
    int value = 0;
    int digits = 0;
    // Digits beyond the maximum make the run fail instead of splitting it: "123" with most 2 reads
    // 12, sees another digit and returns -1.
    while (digits < most && digitAt(m_at)) {
        value = value * 10 + (m_text[m_at].unicode() - u'0');
        ++m_at;
        ++digits;
    }
    return digits >= fewest && !digitAt(m_at) ? value : -1;
}

bool WholeDateText::digitAt(qsizetype at) const
{
    return at < m_text.size() && m_text[at] >= u'0' && m_text[at] <= u'9';
}

void WholeDateText::skipSpaces()
{
    while (m_at < m_text.size() && m_text[m_at].isSpace())
        ++m_at;
}

// Month first takes /, . or - with spaces around; year first a bare -.
bool WholeDateText::separator(bool spacesAround)
{
    if (spacesAround)
        skipSpaces();
    if (m_at >= m_text.size())
        return false;
    const QChar mark = m_text[m_at];
    if (mark != u'-' && !(spacesAround && (mark == u'/' || mark == u'.')))
        return false;
    ++m_at;
    if (spacesAround)
        skipSpaces();
    return true;
}

// The rest is spaces, or spaces, one word of letters and spaces.
bool WholeDateText::endsWithAWord()
{
    const qsizetype numberEnd = m_at;
    skipSpaces();
    // A word counts only after at least one space: "6/15/2024Mon" fails, "6/15/2024 Mon" passes.
    if (m_at > numberEnd) {
        qsizetype length = 0;
        // Letters are tested as code points, so a surrogate pair outside the basic plane counts as
        // one letter.
        while (m_at < m_text.size() && QChar::isLetter(codePointAt(m_at, &length)))
            m_at += length;
        skipSpaces();
    }
    return m_at == m_text.size();
}

char32_t WholeDateText::codePointAt(qsizetype position, qsizetype *length) const
{
    const QChar first = m_text[position];
    // An unpaired high surrogate is taken as a single unit on its own.
    if (first.isHighSurrogate() && position + 1 < m_text.size()
        && m_text[position + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(first, m_text[position + 1]);
    }
    *length = 1;
    return first.unicode();
}

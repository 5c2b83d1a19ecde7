#pragma once

#include <QDate>
#include <QStringView>

// A whole date as typed into a date box, read in one of two orders:
// month/day/year with a four-digit year ("6/15/2024", "6 - 15 - 2024",
// separators /, . or - with spaces around them as they come), or
// year-month-day ("2024-06-15"). A word may follow after a space (a
// weekday name: not checked against the date); spaces may stand around the
// whole. Digits are the ASCII ones. An invalid date, or text in neither
// order, gives a null date.
class WholeDateText
{
public:
    explicit WholeDateText(QStringView text)
        : m_text(text)
    {
    }

    // Month first, else year first.
    QDate read();
    QDate monthFirst();
    QDate yearFirst();

private:
    bool digitAt(qsizetype at) const;
    int number(int fewest, int most);
    void skipSpaces();
    bool separator(bool spacesAround);
    bool endsWithAWord();
    char32_t codePointAt(qsizetype position, qsizetype *length) const;

    QStringView m_text;
    qsizetype m_at = 0;
};

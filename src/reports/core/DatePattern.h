#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// A date pattern of report columns: d, dd (day), ddd, dddd (weekday name),
// M, MM (month number), MMM, MMMM (month name), yy, yyyy (year); any other
// character stands as it is. Names come from the locale. The pattern is read
// once, so formatting many dates costs little.
class DatePattern
{
public:
    static constexpr char DefaultPattern[] = "d MMM yyyy";

    explicit DatePattern(
        const QString &pattern = QLatin1String(DefaultPattern), const QLocale &locale = QLocale());

    QString format(const QDate &date) const;
    // The same pattern in the number-format language of spreadsheets.
    QString spreadsheetFormat() const;

private:
    enum class Token {
        Literal,
        Day,
        Day2,
        DayShort,
        DayLong,
        Month,
        Month2,
        MonthShort,
        MonthLong,
        Year2,
        Year4
    };
    struct Part
    {
        Token token = Token::Literal;
        QString literal;
    };

    QList<Part> m_parts;
    QStringList m_monthShort;
    QStringList m_monthLong;
    QStringList m_dayShort;
    QStringList m_dayLong;
};

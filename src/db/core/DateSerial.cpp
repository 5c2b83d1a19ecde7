/*
 * Converts dates to and from serial day numbers counted from 30 December 1899, and prints serials
 * as text for SQL.
 */
#include "db/core/DateSerial.h"

#include <cmath>

namespace DateSerial {

QDate epoch()
{
    return QDate(1899, 12, 30);
}

double fromDate(const QDate &date)
{
    return double(epoch().daysTo(date));
}

double fromDateTime(const QDateTime &dateTime)
{
    const double day = fromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the time still runs forward, so 29 December 1899 at 06:00 is -1 - 0.25 =
    // -1.25.
    return day < 0 ? day - fraction : day + fraction;
}

QDate toDate(double serial)
{
    return epoch().addDays(qint64(std::trunc(serial)));
}

QDateTime toDateTime(double serial)
{
    const double whole = std::trunc(serial);
    // The fraction is taken unsigned, so -1.25 splits into day -1 plus 0.25 of a day, 06:00.
    const double fraction = std::abs(serial - whole);
    const qint64 ms = std::llround(fraction * 86400000.0);
    return QDateTime(toDate(serial), QTime(0, 0)).addMSecs(ms);
}

QString toSqlText(double serial)
{
    // Ten decimals, then trailing zeros and a bare point are dropped: 45000.5 prints as 45000.5,
    // and 45000.0 as 45000.
    QString text = QString::number(serial, 'f', 10);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace DateSerial

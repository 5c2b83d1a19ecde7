/*
 * Builds the date texts of the graph axes by filling a std::tm from a QDate and running the C
 * library's strftime; bucketLabel and pointLabel choose the format codes.
 */
#include "analysis/core/DateLabels.h"

#include <ctime>

namespace DateLabels {

QString strftime(const QDate &date, const char *format)
{
    std::tm when {};
    when.tm_year = date.year() - 1900;
    when.tm_mon = date.month() - 1;
    when.tm_mday = date.day();
    // QDate numbers Sunday 7 where tm_wday numbers it 0, so % 7 maps it; the week codes %U and %W
    // read tm_wday and tm_yday.
    when.tm_wday = date.dayOfWeek() % 7;
    when.tm_yday = date.dayOfYear() - 1;
    char text[64];
    const size_t length = std::strftime(text, sizeof text, format, &when);
    return QString::fromLocal8Bit(text, qsizetype(length));
}

QString bucketLabel(const QDate &start, GraphPeriodKind period, WeekStart weekStart)
{
    switch (period) {
    case GraphPeriodKind::Weekly:
        return strftime(start, weekStart == WeekStart::Monday ? "%b %d - %W" : "%b %d - %U");
    case GraphPeriodKind::Monthly:
        return strftime(start, "%b %y");
    case GraphPeriodKind::Yearly:
        break;
    }
    return strftime(start, "%y");
}

QString pointLabel(const QDate &date)
{
    return strftime(date, "%b ") + QString::number(date.day());
}

} // namespace DateLabels

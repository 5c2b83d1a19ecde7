/*
 * Maps a date to the first day of its week, month or year; None and Sport groupings return the
 * date unchanged.
 */
#include "reports/core/ReportPeriod.h"

namespace ReportPeriod {

QDate start(const QDate &date, ReportTemplate::Grouping grouping, bool weekStartsMonday)
{
    switch (grouping) {
    case ReportTemplate::Grouping::Week: {
        // dayOfWeek(): Monday 1 ... Sunday 7.
        const int daysIntoWeek = weekStartsMonday ? date.dayOfWeek() - 1 : date.dayOfWeek() % 7;
        return date.addDays(-daysIntoWeek);
    }
    case ReportTemplate::Grouping::Month:
        return QDate(date.year(), date.month(), 1);
    case ReportTemplate::Grouping::Year:
        return QDate(date.year(), 1, 1);
    case ReportTemplate::Grouping::None:
    case ReportTemplate::Grouping::Sport:
        break;
    }
    return date;
}

} // namespace ReportPeriod

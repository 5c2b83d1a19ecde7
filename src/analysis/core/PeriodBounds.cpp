/*
 * Works out the first and last day of the week, month or year that holds a day.
 */
#include "analysis/core/PeriodBounds.h"

PeriodBounds PeriodBounds::around(TotalsPeriod period, const QDate &day, WeekStart weekStart)
{
    switch (period) {
    case TotalsPeriod::Week: {
        const QDate first = WeekStarts::firstDayOfWeek(day, weekStart);
        return {first, first.addDays(6)};
    }
    case TotalsPeriod::Month: {
        const QDate first(day.year(), day.month(), 1);
        // The day before next month's first is this month's last, so a leap-year February ends on
        // the 29th.
        return {first, first.addMonths(1).addDays(-1)};
    }
    case TotalsPeriod::Year:
        return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
    case TotalsPeriod::AllRecords:
        break;
    }
    // AllRecords, and any out-of-range period, gives null dates with the all-records flag set.
    return {QDate(), QDate(), true};
}

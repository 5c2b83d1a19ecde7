/*
 * Reads the week-start setting and steps a date back to the first day of its week.
 */
#include "analysis/core/WeekStart.h"

namespace WeekStarts {

WeekStart fromSetting(const QString &defaultWeek)
{
    return defaultWeek == QLatin1String("Monday") ? WeekStart::Monday : WeekStart::Sunday;
}

QDate firstDayOfWeek(const QDate &day, WeekStart start)
{
    // QDate numbers Monday 1 … Sunday 7.
    const int fromMonday = day.dayOfWeek() - 1;
    // With a Sunday start, a Wednesday (3) goes back 3 days. A Sunday (7) gives (6 + 1) % 7 = 0
    // and stays as it is.
    const int daysBack = start == WeekStart::Monday ? fromMonday : (fromMonday + 1) % 7;
    return day.addDays(-daysBack);
}

} // namespace WeekStarts

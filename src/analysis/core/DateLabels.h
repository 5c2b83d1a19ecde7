#pragma once

#include "analysis/core/GraphBy.h"
#include "analysis/core/WeekStart.h"

#include <QDate>
#include <QString>

// The date texts of the graph axes.
namespace DateLabels {

// A date written with the C library's strftime codes: %b the abbreviated
// month name, %d the day of the month, %y the two-digit year, %U and %W the
// week of the year counted from its first Sunday or Monday.
QString strftime(const QDate &date, const char *format);

// The time-axis label of a sport-graph bucket that starts on that day:
// "Mar 05 - 09" for a week (with the week number of the week's first day),
// "Mar 07" for a month, "07" for a year.
QString bucketLabel(const QDate &start, GraphPeriodKind period, WeekStart weekStart);

// A workout's date under a detail graph's point: "Jun 10".
QString pointLabel(const QDate &date);

} // namespace DateLabels

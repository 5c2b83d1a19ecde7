#pragma once

#include "reports/core/ReportTemplate.h"

#include <QDate>

// The period of a date group: its first day, which identifies the group and
// orders the groups.
namespace ReportPeriod {

// The first day of the week, month or year that holds the date (a serial day
// number); weeks start on Sunday or, when asked, on Monday.
QDate start(const QDate &date, ReportTemplate::Grouping grouping, bool weekStartsMonday);

} // namespace ReportPeriod

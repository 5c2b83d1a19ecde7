#pragma once

#include "analysis/core/WeekStart.h"

#include <QDate>

// The four rows of the totals, in row order.
enum class TotalsPeriod { Week = 0, Month = 1, Year = 2, AllRecords = 3 };

// The days a row of the totals adds up: whole days, both inclusive, or every
// record of the record set.
struct PeriodBounds
{
    QDate first;
    QDate last;
    bool allRecords = false;

    // The week, month or year that holds day; every record for AllRecords.
    static PeriodBounds around(TotalsPeriod period, const QDate &day, WeekStart weekStart);

    bool operator==(const PeriodBounds &) const = default;
};

#pragma once

#include "app/core/Currency.h"

// What one row of the totals adds up: the number of workouts, their distance
// in the sport's own unit and their time in seconds. A workout without a
// distance or a time still counts.
struct PeriodTotals
{
    int count = 0;
    Currency distance;
    double seconds = 0;

    bool operator==(const PeriodTotals &) const = default;
};

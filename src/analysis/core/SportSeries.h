#pragma once

#include "analysis/core/GraphBucket.h"

#include <QDate>
#include <QList>

// The three series of a sport graph, each in date order and never empty, and
// the first day of each series' bucket 0, which its time axis counts from.
// The weekly and monthly series run from the period start to the bucket of
// the sport's last workout in the period; the yearly series runs from the
// year of the sport's oldest workout to the year of its last one.
struct SportSeries
{
    QList<GraphBucket> weekly;
    QList<GraphBucket> monthly;
    QList<GraphBucket> yearly;
    QDate weekStart;
    QDate monthStart;
    QDate yearStart;
    QDate end; // the current record's day
};

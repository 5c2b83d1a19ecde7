#pragma once

#include "app/core/Currency.h"

// One week, month or year of a sport graph: the number of workouts, their
// distance in the sport's own unit, their time in seconds, and the pace of
// the whole bucket (BucketPace) once it is closed.
struct GraphBucket
{
    int count = 0;
    Currency distance;
    double seconds = 0;
    float pace = 0;

    bool operator==(const GraphBucket &) const = default;
};

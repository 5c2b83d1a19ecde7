#pragma once

#include "app/core/Currency.h"

class Sport;

// The pace of a bucket or of one workout, as the graphs plot it: a number,
// rounded to two decimals, in the unit of the sport's pace kind. Speed is
// distance units per hour; pace is minutes per kilometre or mile (a distance
// in metres or yards is converted first); pace per 100 is minutes per 100
// metres or yards.
class BucketPace
{
public:
    // 0 for all sports (nullptr), for a sport without distance, an unknown
    // pace kind, and when the distance or the time is not above 0.
    static float of(const Sport *sport, Currency distance, double seconds, bool metric);

    static float speed(Currency distance, double seconds);
    static float pace(Currency distance, double seconds, int lengthUnit, bool metric);
    static float pace100(Currency distance, double seconds);

private:
    static float rounded(double value);
};

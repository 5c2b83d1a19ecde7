/*
 * Turns a distance and a time into the figure a graph plots for a sport. of rejects missing or
 * non-positive input and sports without a Short or Long distance kind, then picks speed, pace or
 * pace100 by the sport's pace kind, and each result is rounded.
 */
#include "analysis/core/BucketPace.h"

#include "app/core/NumberFormat.h"
#include "sports/core/Sport.h"

float BucketPace::of(const Sport *sport, Currency distance, double seconds, bool metric)
{
    if (!sport || distance <= Currency() || seconds <= 0)
        return 0;
    if (sport->distanceKind() != DistanceKind::Short && sport->distanceKind() != DistanceKind::Long)
        return 0;
    switch (sport->pace()) {
    case PaceKind::Speed:
        return speed(distance, seconds);
    case PaceKind::PerUnit:
        return pace(distance, seconds, sport->distanceKind(), metric);
    case PaceKind::Per100:
        return pace100(distance, seconds);
    default:
        return 0;
    }
}

float BucketPace::speed(Currency distance, double seconds)
{
    return rounded(3600 / (seconds / distance.toDouble()));
}

float BucketPace::pace(Currency distance, double seconds, int lengthUnit, bool metric)
{
    double units = distance.toDouble();
    // Short distances become kilometres or miles first: 5000 metres in 1500 seconds gives 5 units
    // and 1500 / 5 / 60 = 5 minutes each.
    if (lengthUnit == DistanceKind::Short)
        units /= metric ? 1000 : 1760;
    return rounded(seconds / units / 60);
}

float BucketPace::pace100(Currency distance, double seconds)
{
    return rounded(seconds / (distance.toDouble() / 100) / 60);
}

float BucketPace::rounded(double value)
{
    return NumberFormat::format(value, QStringLiteral("0.00")).toFloat();
}

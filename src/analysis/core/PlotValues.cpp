/*
 * Turns buckets into plotted numbers by the chosen measure, and can blank out values of 0 or less
 * so that the chart leaves gaps.
 */
#include "analysis/core/PlotValues.h"

#include <limits>

namespace PlotValues {

QList<double> of(const QList<GraphBucket> &buckets, GraphBy by)
{
    QList<double> values;
    values.reserve(buckets.size());
    for (const GraphBucket &bucket : buckets) {
        switch (by) {
        case GraphBy::Time:
            // Seconds become hours: 5400 seconds plot as 1.5.
            values.append(bucket.seconds / 3600);
            break;
        case GraphBy::Distance:
            values.append(bucket.distance.toDouble());
            break;
        case GraphBy::Number:
            values.append(bucket.count);
            break;
        case GraphBy::Pace:
            values.append(bucket.pace);
            break;
        }
    }
    return values;
}

QList<double> drawn(const QList<double> &values, bool holes)
{
    // The input list is left unchanged, so callers can still compute trend lines from the real
    // zeros while the drawn series gets the gaps.
    QList<double> result = values;
    if (holes) {
        for (double &y : result) {
            if (y <= 0)
                y = std::numeric_limits<double>::quiet_NaN();
        }
    }
    return result;
}

} // namespace PlotValues

/*
 * Computes the mean and the best-fit line in two passes over the values: the first counts the
 * values that count and sums them, the second adds up A and B for the slope.
 */
#include "analysis/core/TrendLines.h"

#include <cmath>

namespace {

bool counts(double value, bool holes)
{
    return !holes || value > 0;
}

} // namespace

int TrendLines::offsetBase(int valuesThatCount)
{
    // With 5 values, nearbyint(2.5) is 2 under the default rounding, and 5 is odd, so g is 2. With
    // 4 values, 2 becomes 1.
    int g = int(std::nearbyint(valuesThatCount / 2.0));
    if (valuesThatCount % 2 == 0)
        --g;
    return g;
}

TrendLines TrendLines::of(const QList<double> &values, bool holes)
{
    TrendLines lines;
    int d = 0;
    double sum = 0;
    for (double y : values) {
        if (counts(y, holes)) {
            ++d;
            sum += y;
        }
    }
    if (d == 0)
        return lines;
    const double mean = sum / d;
    const int g = offsetBase(d);
    double a = 0;
    double b = 0;
    for (int j = 0; j < values.size(); ++j) {
        if (!counts(values.at(j), holes))
            continue;
        const double t = j - g;
        a += t * values.at(j);
        b += t * t;
    }
    // B is 0 only when the single value that counts sits at j = g, which leaves A equal to 0 as
    // well.
    const double slope = b == 0 ? a : a / b;
    lines.drawn = true;
    // Both lines cover all n points, holes included.
    for (int j = 0; j < values.size(); ++j) {
        lines.mean.append(mean);
        lines.bestFit.append(mean + slope * (j - g));
    }
    return lines;
}

/*
 * Rejects unusable input before any formula and returns the weight itself for one rep; 100 × 5
 * gives about 116.7 by Epley and 112.5 by Brzycki.
 */
#include "insight/core/OneRepMax.h"

#include <limits>

double OneRepMax::estimate(double weight, int reps, OneRepMaxFormula formula)
{
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    if (!(weight > 0) || reps < 1)
        return None;
    if (reps == 1)
        return weight;
    if (formula == OneRepMaxFormula::Brzycki)
        return reps < 37 ? weight * 36.0 / (37.0 - reps) : None;
    return weight * (1.0 + reps / 30.0);
}

#pragma once

// The estimated heaviest single repetition of a set of r repetitions of
// weight w. Epley: w × (1 + r / 30) for r > 1; Brzycki: w × 36 / (37 − r).
// Both give w itself for one repetition. Without a weight or a repetition,
// and for Brzycki from 37 repetitions on, there is no estimate (NaN).
enum class OneRepMaxFormula { Epley = 0, Brzycki = 1 };

namespace OneRepMax {

double estimate(double weight, int reps, OneRepMaxFormula formula);

} // namespace OneRepMax

#pragma once

#include <QString>
#include <optional>

// One detail row of a workout: a split (name, distance, time, heart rate) of
// a distance sport, or an exercise (sets, repetitions, weight, size) of a
// weight sport.
struct DetailRow
{
    enum class Kind { Split, Set };

    Kind kind = Kind::Split;
    QString name; // Split or Exercise
    std::optional<double> distance;
    std::optional<double> totalSeconds;
    std::optional<int> heartRate;
    std::optional<int> sets;
    std::optional<int> reps;
    std::optional<double> weight;
    std::optional<double> size;
};

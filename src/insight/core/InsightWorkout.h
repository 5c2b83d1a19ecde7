#pragma once

#include <QtGlobal>
#include <limits>

// One workout as the records, strength and load windows read it. A value
// that was not recorded is NaN (distance, seconds) or 0 (heart rate).
struct InsightWorkout
{
    static constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

    qint64 number = 0; // Workout No
    double date = 0; // serial day number
    int sport = 0; // 1-based position in the sport list; 0 when the name is not in it
    double distance = Missing; // in the sport's own unit
    double seconds = Missing;
    int heartRate = 0;
};

// One split of a visible workout.
struct InsightSplit
{
    int workout = 0; // index of its workout in the list it was read with
    double distance = InsightWorkout::Missing;
    double seconds = InsightWorkout::Missing;
};

// One exercise row of a visible workout. The exercise is a number given by
// first appearance to each name, compared trimmed and without regard to case.
struct InsightSet
{
    int workout = 0; // index of its workout in the list it was read with
    int exercise = 0;
    int sets = 0; // 0 when not recorded
    int reps = 0;
    double weight = InsightWorkout::Missing;
};

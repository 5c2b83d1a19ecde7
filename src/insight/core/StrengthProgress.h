#pragma once

#include "analysis/core/WeekStart.h"
#include "insight/core/InsightWorkout.h"
#include "insight/core/OneRepMax.h"

#include <QList>
#include <QString>

class VisibleWorkouts;

// The progress of one exercise: its best set by estimated one-repetition
// maximum, its heaviest weight, and two series in date order: the best
// estimate of each day it was done, and the volume (sets × reps × weight) of
// each week it was done in. A set without a number of sets counts as one.
struct ExerciseProgress
{
    QString name; // as first written, without blanks around it
    double bestEstimate = InsightWorkout::Missing;
    double bestWeight = InsightWorkout::Missing; // of the best set
    int bestReps = 0;
    double bestDate = 0;
    qint64 bestWorkout = 0;
    double heaviest = InsightWorkout::Missing;
    double heaviestDate = 0;
    qint64 heaviestWorkout = 0;
    QList<double> days; // serial day numbers
    QList<double> dayEstimates;
    QList<double> weeks; // first day of each week
    QList<double> weekVolumes;
};

// Exercises are told apart by name, trimmed and without regard to case, so
// "Bench Press" and " bench press" are one; they come in name order. A set counts for the estimate
// and the heaviest weight only with a weight and at least one repetition.
namespace StrengthProgress {

QList<ExerciseProgress> compute(
    VisibleWorkouts &workouts, OneRepMaxFormula formula, WeekStart weekStart);

} // namespace StrengthProgress

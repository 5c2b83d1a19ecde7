#pragma once

#include "insight/core/InsightOptions.h"
#include "insight/core/InsightWorkout.h"

#include <QList>
#include <vector>

// One day of the training load: the day's load and, after it, fitness and
// fatigue; form is the fitness less the fatigue of the day before.
struct LoadDay
{
    double date = 0; // serial day number
    double load = 0;
    double fitness = 0;
    double fatigue = 0;
    double form = 0;
};

// The load of a workout: with its heart rate, and a resting and a maximum
// heart rate set, Banister's TRIMP, minutes × HRr × 0.64 × e^(k × HRr) with
// HRr = (HR − rest) / (max − rest) clamped to 0 … 1 and k 1.92 (1.67 with
// the female constant); otherwise minutes × the sport's intensity factor. A
// workout without a time has no load.
//
// The days run from the first workout's day to the last one's, each with the
// sum of its workouts' loads. Fitness and fatigue follow the loads with their
// time constants: X(d) = X(d−1) + (L(d) − X(d−1)) × (1 − e^(−1/days)), from 0
// before the first day.
namespace TrainingLoad {

double workoutLoad(const InsightWorkout &workout, const InsightOptions &options);
QList<LoadDay> days(const std::vector<InsightWorkout> &workouts, const InsightOptions &options);
// The days of the last `months` months up to the last day; all of them for 0.
QList<LoadDay> lastMonths(const QList<LoadDay> &days, int months);

} // namespace TrainingLoad

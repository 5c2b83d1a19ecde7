/*
 * Turns workouts into daily loads and into fitness, fatigue and form curves. days() spreads each
 * workout's load over a continuous calendar and runs two exponential averages over it; lastMonths
 * trims the result to a trailing window.
 */
#include "insight/core/TrainingLoad.h"

#include "db/core/DateSerial.h"

#include <algorithm>
#include <cmath>

double TrainingLoad::workoutLoad(const InsightWorkout &workout, const InsightOptions &options)
{
    if (!(workout.seconds > 0))
        return 0;
    const double minutes = workout.seconds / 60;
    if (workout.heartRate > 0 && options.usesHeartRate()) {
        // Rest 50, maximum 190 and heart rate 155 give a reserve of 0.75; with the male factor, a
        // minute weighs 0.48 × e^1.44, about 2.03.
        const double reserve = double(workout.heartRate - options.restHeartRate)
            / (options.maxHeartRate - options.restHeartRate);
        const double fraction = std::clamp(reserve, 0.0, 1.0);
        return minutes * fraction * 0.64 * std::exp(options.heartRateFactor() * fraction);
    }
    return minutes * options.intensityOf(workout.sport);
}

QList<LoadDay> TrainingLoad::days(
    const std::vector<InsightWorkout> &workouts, const InsightOptions &options)
{
    if (workouts.empty())
        return {};
    double first = std::floor(workouts.front().date);
    double last = first;
    for (const InsightWorkout &workout : workouts) {
        first = std::min(first, std::floor(workout.date));
        last = std::max(last, std::floor(workout.date));
    }
    // Every calendar day between the earliest and the latest workout gets an entry, even without a
    // workout, so the averages decay each day; the workouts need not be sorted.
    QList<LoadDay> days(qsizetype(last - first) + 1);
    for (qsizetype i = 0; i < days.size(); ++i)
        days[i].date = first + double(i);
    for (const InsightWorkout &workout : workouts)
        days[qsizetype(std::floor(workout.date) - first)].load += workoutLoad(workout, options);

    // The daily rates are about 0.0235 for 42 days and 0.133 for 7 days.
    const double fitnessRate = 1 - std::exp(-1.0 / options.fitnessDays);
    const double fatigueRate = 1 - std::exp(-1.0 / options.fatigueDays);
    double fitness = 0;
    double fatigue = 0;
    for (LoadDay &day : days) {
        // Form is taken before the day's load enters, so it comes from the previous day's values.
        day.form = fitness - fatigue;
        fitness += (day.load - fitness) * fitnessRate;
        fatigue += (day.load - fatigue) * fatigueRate;
        day.fitness = fitness;
        day.fatigue = fatigue;
    }
    return days;
}

QList<LoadDay> TrainingLoad::lastMonths(const QList<LoadDay> &days, int months)
{
    if (months <= 0 || days.isEmpty())
        return days;
    const double start
        = DateSerial::fromDate(DateSerial::toDate(days.last().date).addMonths(-months));
    // The comparator makes the result start at the first day after the date that lies the given
    // number of months before the last day: a last day of 15 June with 3 months starts on 16
    // March.
    const auto from = std::lower_bound(days.cbegin(), days.cend(), start,
        [](const LoadDay &day, double date) { return day.date <= date; });
    return QList<LoadDay>(from, days.cend());
}

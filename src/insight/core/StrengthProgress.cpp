/*
 * Builds one ExerciseProgress for each exercise from the sets read. Each set goes through addSet
 * into its exercise's progress and into a Series of maps keyed by day and by week start.
 * fillSeries then copies the maps, which QMap keeps in key order, into the date-ordered lists.
 * Finally the results are sorted by name. The indexes on each set must lie within the exercise
 * names and the workout list read alongside.
 */
#include "insight/core/StrengthProgress.h"

#include "db/core/DateSerial.h"
#include "insight/core/VisibleWorkouts.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace {

struct Series
{
    QMap<double, double> dayBest; // day -> best estimate
    QMap<double, double> weekVolume; // first day of week -> volume
};

double weekOf(double day, WeekStart start)
{
    return DateSerial::fromDate(WeekStarts::firstDayOfWeek(DateSerial::toDate(day), start));
}

void addSet(ExerciseProgress &progress, Series &series, const InsightSet &set,
    const InsightWorkout &workout, OneRepMaxFormula formula, WeekStart start)
{
    if (!(set.weight > 0) || set.reps < 1)
        return;
    // Sets on the same calendar day share one key whatever their time of day.
    const double day = std::floor(workout.date);
    const double estimate = OneRepMax::estimate(set.weight, set.reps, formula);
    // The strict comparison keeps the first set that reached the best, and the NaN check lets the
    // first set replace the empty value.
    if (estimate > progress.bestEstimate || std::isnan(progress.bestEstimate)) {
        progress.bestEstimate = estimate;
        progress.bestWeight = set.weight;
        progress.bestReps = set.reps;
        progress.bestDate = workout.date;
        progress.bestWorkout = workout.number;
    }
    if (set.weight > progress.heaviest || std::isnan(progress.heaviest)) {
        progress.heaviest = set.weight;
        progress.heaviestDate = workout.date;
        progress.heaviestWorkout = workout.number;
    }
    if (!std::isnan(estimate)) {
        auto best = series.dayBest.find(day);
        if (best == series.dayBest.end())
            series.dayBest.insert(day, estimate);
        else
            *best = std::max(*best, estimate);
    }
    // A missing set count counts as one: 3 sets of 5 at 100 add 1500, and 0 sets of 5 at 100 add
    // 500; operator[] starts an unseen week at 0.
    series.weekVolume[weekOf(day, start)] += std::max(set.sets, 1) * set.reps * set.weight;
}

void fillSeries(ExerciseProgress &progress, const Series &series)
{
    for (auto it = series.dayBest.cbegin(); it != series.dayBest.cend(); ++it) {
        progress.days.append(it.key());
        progress.dayEstimates.append(it.value());
    }
    for (auto it = series.weekVolume.cbegin(); it != series.weekVolume.cend(); ++it) {
        progress.weeks.append(it.key());
        progress.weekVolumes.append(it.value());
    }
}

} // namespace

QList<ExerciseProgress> StrengthProgress::compute(
    VisibleWorkouts &workouts, OneRepMaxFormula formula, WeekStart weekStart)
{
    const std::vector<InsightSet> sets = workouts.readSets();
    const QStringList &names = workouts.exerciseNames();
    QList<ExerciseProgress> progress(names.size());
    std::vector<Series> series(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        progress[i].name = names[i];
    const std::vector<InsightWorkout> &list = workouts.workouts();
    for (const InsightSet &set : sets)
        addSet(progress[set.exercise], series[size_t(set.exercise)], set, list[size_t(set.workout)],
            formula, weekStart);
    for (qsizetype i = 0; i < names.size(); ++i)
        fillSeries(progress[i], series[size_t(i)]);
    // The stable sort keeps read order among names that compare equal without regard to case.
    std::stable_sort(
        progress.begin(), progress.end(), [](const ExerciseProgress &a, const ExerciseProgress &b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    return progress;
}

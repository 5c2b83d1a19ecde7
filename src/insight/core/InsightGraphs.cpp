/*
 * Builds DatedGraph values from series that are already computed, adding the translated titles and
 * pairing each list of values with its dates.
 */
#include "insight/core/InsightGraphs.h"

#include "app/core/Strings.h"

DatedGraph InsightGraphs::strength(const ExerciseProgress &exercise)
{
    DatedGraph graph;
    // The exercise name fills the placeholder in the header text.
    graph.header = Strings::text(TextId::StrengthGraphHeader).arg(exercise.name);
    graph.axisTitle = Strings::text(TextId::StrengthWeightAxis);
    graph.barAxisTitle = Strings::text(TextId::StrengthVolumeAxis);
    graph.bars
        = {Strings::text(TextId::StrengthVolumeSeries), exercise.weeks, exercise.weekVolumes};
    graph.barWidth = 5;
    graph.lines.append(
        {Strings::text(TextId::StrengthEstimateSeries), exercise.days, exercise.dayEstimates});
    return graph;
}

DatedGraph InsightGraphs::load(const QList<LoadDay> &days)
{
    DatedGraph graph;
    graph.header = Strings::text(TextId::LoadGraphHeader);
    graph.axisTitle = Strings::text(TextId::LoadAxis);
    DatedGraph::Series fitness {Strings::text(TextId::LoadFitness), {}, {}};
    DatedGraph::Series fatigue {Strings::text(TextId::LoadFatigue), {}, {}};
    DatedGraph::Series form {Strings::text(TextId::LoadForm), {}, {}};
    graph.bars.name = Strings::text(TextId::LoadDailyLoad);
    for (const LoadDay &day : days) {
        graph.bars.dates.append(day.date);
        graph.bars.values.append(day.load);
        // Each of the three lines gets every day's date, so the lines share the bars' dates and
        // hold one value per day.
        for (DatedGraph::Series *series : {&fitness, &fatigue, &form})
            series->dates.append(day.date);
        fitness.values.append(day.fitness);
        fatigue.values.append(day.fatigue);
        form.values.append(day.form);
    }
    graph.lines = {fitness, fatigue, form};
    return graph;
}

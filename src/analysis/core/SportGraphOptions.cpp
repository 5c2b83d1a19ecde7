/*
 * Copies the record dates, the chosen sport and the graph-related option values into one value.
 * Only the week-start setting is converted, into a WeekStart, and the others are taken as they
 * are.
 */
#include "analysis/core/SportGraphOptions.h"

#include "analysis/core/RecordDates.h"
#include "app/core/AppState.h"

SportGraphOptions SportGraphOptions::fromState(
    const AppState &state, const RecordDates &dates, const SportChoice &sport)
{
    SportGraphOptions options;
    options.currentDate = dates.current;
    options.oldestDate = dates.oldest;
    options.sport = sport;
    const OptionSettings &values = state.options();
    options.defaultGraphPeriod = values.defaultGraphPeriod;
    options.graphYear = values.graphYear;
    options.weekStart = WeekStarts::fromSetting(values.defaultWeek);
    options.metric = values.metric;
    return options;
}

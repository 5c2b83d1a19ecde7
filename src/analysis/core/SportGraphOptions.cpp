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
    options.defaultGraphPeriod = state.defaultGraphPeriod();
    options.graphYear = state.graphYear();
    options.weekStart = WeekStarts::fromSetting(state.defaultWeek());
    options.metric = state.metric();
    return options;
}

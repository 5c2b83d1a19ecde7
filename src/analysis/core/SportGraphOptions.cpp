#include "analysis/core/SportGraphOptions.h"

#include "analysis/core/RecordDates.h"
#include "app/core/AppState.h"

SportGraphOptions SportGraphOptions::fromState(const AppState &state, const RecordDates &dates)
{
    SportGraphOptions options;
    options.currentDate = dates.current;
    options.oldestDate = dates.oldest;
    options.graphSport = state.GraphSport;
    options.defaultGraphPeriod = state.DefaultGraphPeriod;
    options.graphYear = state.GraphYear;
    options.weekStart = WeekStarts::fromSetting(state.DefaultWeek);
    options.metric = state.Metric;
    return options;
}

#include "analysis/core/TotalsOptions.h"

#include "app/core/AppState.h"

TotalsOptions TotalsOptions::fromState(const AppState &state)
{
    TotalsOptions options;
    options.defaultSport = state.DefaultSport;
    options.autoCalculate
        = {state.AutoCalcWeek, state.AutoCalcMonth, state.AutoCalcYear, state.AutoCalcAll};
    options.weekStart = WeekStarts::fromSetting(state.DefaultWeek);
    options.metric = state.Metric;
    options.decimalSeparator = state.decimalPoint();
    options.queryOrder = state.QueryOrder;
    return options;
}

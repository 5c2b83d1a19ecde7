#include "analysis/core/TotalsOptions.h"

#include "app/core/AppState.h"

TotalsOptions TotalsOptions::fromState(const AppState &state, QuerySortOrder queryOrder)
{
    TotalsOptions options;
    options.defaultSport = state.defaultSport();
    options.autoCalculate
        = {state.autoCalcWeek(), state.autoCalcMonth(), state.autoCalcYear(), state.autoCalcAll()};
    options.weekStart = WeekStarts::fromSetting(state.defaultWeek());
    options.metric = state.metric();
    options.decimalSeparator = state.decimalPoint();
    options.queryOrder = queryOrder;
    return options;
}

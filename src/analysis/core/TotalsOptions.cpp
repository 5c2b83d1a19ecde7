/*
 * Copies the option settings and the decimal point from AppState into a TotalsOptions, and adds
 * the query order that the caller passes in.
 */
#include "analysis/core/TotalsOptions.h"

#include "app/core/AppState.h"

TotalsOptions TotalsOptions::fromState(const AppState &state, QuerySortOrder queryOrder)
{
    const OptionSettings &values = state.options();
    TotalsOptions options;
    options.defaultSport = values.defaultSport;
    // The order here is week, month, year, all records.
    options.autoCalculate
        = {values.autoCalcWeek, values.autoCalcMonth, values.autoCalcYear, values.autoCalcAll};
    options.weekStart = WeekStarts::fromSetting(values.defaultWeek);
    options.metric = values.metric;
    options.decimalSeparator = state.decimalPoint();
    options.queryOrder = queryOrder;
    return options;
}

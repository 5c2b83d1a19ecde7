#pragma once

#include "analysis/core/WeekStart.h"
#include "query/core/QuerySortOrder.h"

#include <QChar>
#include <array>

// What the totals dialog takes from the options and from the main window:
// the sport it starts with, the rows it calculates on opening, how weeks and
// distances are counted, and the order of the main record set.
class AppState;

struct TotalsOptions
{
    // The options as the main window holds them, for its record set in that
    // order.
    static TotalsOptions fromState(const AppState &state, QuerySortOrder queryOrder);

    int defaultSport = 1; // DefaultSport: a position in the sport list
    // AutoCalcWeek, AutoCalcMonth, AutoCalcYear, AutoCalcAll: ticked and
    // calculated on opening.
    std::array<bool, 4> autoCalculate {true, true, true, true};
    WeekStart weekStart = WeekStart::Sunday; // DefaultWeek
    bool metric = false;
    QChar decimalSeparator = u'.';
    // The order the main window's query dialog chose last.
    QuerySortOrder queryOrder = QuerySortOrder::Date;

    // The week, month and year walks need the record set newest first: a
    // query result ordered by distance or time offers only all records. The
    // workout table is always in date order, whatever queryOrder says.
    bool onlyAllRecords(bool recordsAreQueryResult) const
    {
        return recordsAreQueryResult && queryOrder != QuerySortOrder::Date;
    }
};

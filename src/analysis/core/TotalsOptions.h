#pragma once

#include "analysis/core/WeekStart.h"

#include <QChar>
#include <array>

// What the totals dialog takes from the options and from the main window:
// the sport it starts with, the rows it calculates on opening, how weeks and
// distances are counted, and the order of the main record set.
class AppState;

struct TotalsOptions
{
    // The options as the main window holds them.
    static TotalsOptions fromState(const AppState &state);

    int defaultSport = 1; // DefaultSport: a position in the sport list
    // AutoCalcWeek, AutoCalcMonth, AutoCalcYear, AutoCalcAll: ticked and
    // calculated on opening.
    std::array<bool, 4> autoCalculate {true, true, true, true};
    WeekStart weekStart = WeekStart::Sunday; // DefaultWeek
    bool metric = false;
    QChar decimalSeparator = u'.';
    // QueryOrder of the main record set: 0 date, 1 distance, 2 time.
    int queryOrder = 0;

    // The week, month and year walks need the record set newest first: a
    // query result ordered by distance or time offers only all records. The
    // workout table is always in date order, whatever queryOrder says.
    bool onlyAllRecords(bool recordsAreQueryResult) const
    {
        return recordsAreQueryResult && (queryOrder == 1 || queryOrder == 2);
    }
};

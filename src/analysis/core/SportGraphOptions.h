#pragma once

#include "analysis/core/WeekStart.h"
#include "sports/core/SportChoice.h"

// What the graph window needs to build and draw a sport graph: the dates
// from the main record set (RecordDates) and the options.
class AppState;
struct RecordDates;

struct SportGraphOptions
{
    // The graph of one sport or of all around the dates, with the main
    // window's options.
    static SportGraphOptions fromState(
        const AppState &state, const RecordDates &dates, const SportChoice &sport);

    double currentDate = 0; // the current record's Date: the graph ends there
    double oldestDate = 0; // the oldest record's Date
    SportChoice sport = SportChoice::at(1); // the sport the graph starts with
    int defaultGraphPeriod = 0; // DefaultGraphPeriod: 0 weekly, 1 monthly, 2 yearly
    bool graphYear = true; // GraphYear: one year, else six months
    WeekStart weekStart = WeekStart::Sunday; // DefaultWeek
    bool metric = false;
};

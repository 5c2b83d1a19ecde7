#pragma once

#include "reports/core/ReportTemplate.h"

// The order a report lists its workouts in: first by group (periods newest
// first, or oldest first when the workouts run in ascending date order;
// sports by name), then within each group by date or as the record set
// lists them.
struct ReportOrder
{
    ReportTemplate::Sort sort = ReportTemplate::Sort::Records;
    ReportTemplate::Grouping grouping = ReportTemplate::Grouping::None;
    bool weekStartsMonday = false;

    // The template's order, or ascending dates when the user asked for them.
    static ReportOrder of(const ReportTemplate &layout, bool ascending, bool weekStartsMonday);

    bool periodsAscending() const { return sort == ReportTemplate::Sort::DateAscending; }
    // True when the record set's own order may have to change.
    bool reorders() const
    {
        return sort != ReportTemplate::Sort::Records || grouping != ReportTemplate::Grouping::None;
    }
};

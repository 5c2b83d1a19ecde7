#pragma once

#include "reports/core/ReportContext.h"

#include <QString>
#include <optional>

// The values of one line of totals: its label, the sport it stands for
// (empty for the total of all sports), the number of workouts, their time,
// and for one sport its distance, with that sport's kinds for the unit and
// the average pace.
struct TotalsRow
{
    QString label;
    QString sport;
    // Set on lines that stand for one sport among several (or for all of
    // them): without a sport column, the label then names the sport.
    bool namesSport = false;
    int count = 0;
    double seconds = 0;
    std::optional<double> distance;
    std::optional<ReportContext::SportKinds> kinds;
};

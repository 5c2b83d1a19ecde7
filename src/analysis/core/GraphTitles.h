#pragma once

#include "analysis/core/GraphBy.h"
#include "analysis/core/ValueFormat.h"

#include <QString>

class Sport;

// The texts and value formats of a graph that follow from its sport and what
// it plots. The sport is nullptr for all sports.
namespace GraphTitles {

// "Meters", "Yards", "Kilometers", "Miles", or empty without a distance.
QString distanceTitle(int lengthUnit, bool metric);
// "Kilometers Per Hour", "Minutes Per Mile", "Minutes Per 100 Meters" …
QString paceTitle(int paceKind, bool metric);

// "Workout Duration - Running", "Number of workouts - All Sports" …
QString sportHeader(GraphBy by, const Sport *sport);
QString sportAxisTitle(GraphBy by, const Sport *sport, bool metric);
ValueFormat sportValueFormat(GraphBy by, const Sport *sport);
// "Weeks", "Months" or "Years" under the time axis.
QString periodFooter(GraphPeriodKind period);

// Whether a sport can be graphed by distance and pace: not all sports, not a
// sport without a distance.
bool hasDistance(const Sport *sport);

} // namespace GraphTitles

#pragma once

#include <QString>

// The record view's unit label for a sport's distance kind: "Kilometers" or
// "Miles" for long distances, "Meters" or "Yards" for short ones, and nothing
// for a sport without a distance (or a kind it does not know).
QString DistanceUnitText(int distanceKind, bool metric);

#pragma once

#include "analysis/core/GraphBucket.h"
#include "analysis/core/GraphBy.h"

#include <QList>

// The value plotted for each bucket: hours, distance in the sport's unit,
// number of workouts, or pace.
namespace PlotValues {

QList<double> of(const QList<GraphBucket> &buckets, GraphBy by);
// The values as drawn: with holes allowed, values of 0 or less become NaN,
// which the chart leaves out.
QList<double> drawn(const QList<double> &values, bool holes);

} // namespace PlotValues

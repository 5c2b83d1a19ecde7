#pragma once

#include "analysis/core/DatedGraph.h"
#include "insight/core/StrengthProgress.h"
#include "insight/core/TrainingLoad.h"

// The graphs of the strength and training-load windows, as the graph window
// draws them.
namespace InsightGraphs {

// The best estimated 1RM of each day as a line, the weekly volume as bars
// on the right axis.
DatedGraph strength(const ExerciseProgress &exercise);
// Daily loads as bars; fitness, fatigue and form as lines.
DatedGraph load(const QList<LoadDay> &days);

} // namespace InsightGraphs

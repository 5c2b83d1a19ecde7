#pragma once

#include "analysis/core/PointGraph.h"

class Database;

// The weight or heart-rate graph: every workout of any sport in the graphed
// period with a value above 0, one point per distinct date and value (two
// different values on one date both appear).
namespace FieldSeries {

// kind is GraphKind::Weight or GraphKind::HeartRate. currentDate is the
// current record's Date, where the period ends. Throws the engine's AppError.
PointGraph open(Database &database, GraphKind kind, double currentDate, bool wholeYear);

} // namespace FieldSeries

#pragma once

#include "analysis/core/PointGraph.h"

class Sport;
class Database;

// What a detail graph shows: one field of the splits or exercises of one
// name, across the workouts of the graphed period.
struct DetailRequest
{
    // The current record's sport: a weight-sets sport graphs exercises of
    // every sport, any other sport its own splits.
    const Sport *sport = nullptr;
    // Exercises: 0 sets, 1 repetitions, 2 weight, 3 size. Splits: 0
    // distance, 1 to 3 time (hours, minutes or seconds box), 4 heart rate, 5
    // pace.
    int field = 0;
    QString name; // the split or exercise, letter case ignored
    double currentDate = 0;
    bool wholeYear = true;
    bool metric = false;
};

// Opens the points of a detail graph. Split times and paces stand one after
// the other under their dates ("Jun 10"); a time that was not recorded, or a
// pace that cannot be worked out, is 0. The other fields stand on a time axis
// and leave a gap where nothing was recorded. Names are query parameters.
// Throws the engine's AppError, or AppError 5 for a field there is no graph of.
namespace DetailSeries {

PointGraph open(Database &database, const DetailRequest &request);

} // namespace DetailSeries

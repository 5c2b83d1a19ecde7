#pragma once

#include "db/core/DbTypes.h"

#include <QString>

// The layout of a workout database: Athlete (one row per workout), Frequent
// (named templates), Splits and SplitsW (detail rows), tied by "Workout No".
namespace WorkoutSchema {

TableDef athlete();
TableDef frequent();
TableDef splits();
TableDef splitsW();
RelationDef athleteSplits();
RelationDef athleteSplitsW();

// Creates the file with its four tables, indexes and relations, in that order,
// and closes it. Throws AppError; a file already created stays on disk.
void createDatabaseFile(const QString &path);

} // namespace WorkoutSchema

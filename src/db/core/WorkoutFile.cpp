#include "db/core/WorkoutFile.h"

#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutLayout.h"

namespace {
constexpr int CurrentRouteSize = 255;
}

std::unique_ptr<Recordset> WorkoutFile::openWorkouts(Database &database)
{
    const QString table = QLatin1String(WorkoutTable);
    // A changed index would show the workouts in another order, a missing
    // one none at all: either way Repair is what puts it right.
    if (database.hasTable(table))
        WorkoutLayout::requireIndexes(database, table);
    return database.openRecordset(table, RecordsetType::Table, QLatin1String(DateIndex));
}

std::unique_ptr<Recordset> WorkoutFile::openQuery(Database &database, const QString &statement)
{
    return database.openRecordset(statement, RecordsetType::Dynaset);
}

bool WorkoutFile::isPreviousVersion(const Recordset &workouts)
{
    return workouts.fieldSize(QStringLiteral("Route")) < CurrentRouteSize;
}

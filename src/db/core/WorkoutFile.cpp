#include "db/core/WorkoutFile.h"

#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutLayout.h"

namespace {
constexpr int CurrentRouteSize = 255;
}

std::unique_ptr<Recordset> WorkoutFile::openMainRecordset(
    Database &database, const QString &source, short kind)
{
    switch (kind) {
    case WholeTable:
        // A changed index would show the workouts in another order, a missing
        // one none at all: either way Repair is what puts it right.
        if (database.hasTable(source))
            WorkoutLayout::requireIndexes(database, source);
        return database.openRecordset(source, RecordsetType::Table, QLatin1String(DateIndex));
    case UpdatableQuery:
        return database.openRecordset(source, RecordsetType::Dynaset);
    default:
        return database.openRecordset(source, RecordsetType::Snapshot);
    }
}

bool WorkoutFile::isPreviousVersion(const Recordset &workouts)
{
    return workouts.fieldSize(QStringLiteral("Route")) < CurrentRouteSize;
}

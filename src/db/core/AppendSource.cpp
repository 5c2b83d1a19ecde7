/*
 * Finds which of the known tables and fields a source database holds, so that an append copies
 * only what is there. A table counts as present on an exact, case-sensitive match in the name
 * list. A field counts when the table definition's lookup finds it.
 */
#include "db/core/AppendSource.h"

#include "db/core/Database.h"

namespace {

bool hasField(const Database &db, const QString &table, const QString &field)
{
    return db.tableDef(table).field(field) != nullptr;
}

} // namespace

AppendSource AppendSource::inspect(const Database &source)
{
    AppendSource s;
    const QStringList tables = source.tableNames();
    auto present
        = [&](const char *name) { return tables.contains(QLatin1String(name), Qt::CaseSensitive); };

    s.hasWorkouts = present("Athlete");
    // The three field checks run only when Athlete exists; otherwise they stay false.
    if (s.hasWorkouts) {
        const QString athlete = QStringLiteral("Athlete");
        s.hasTotalTime = hasField(source, athlete, QStringLiteral("Totaltime"));
        s.hasWeight = hasField(source, athlete, QStringLiteral("Weight"));
        s.hasHeartRate = hasField(source, athlete, QStringLiteral("Heart Rate"));
    }
    // "Frequent" is tried before "frequent"; the first one found is kept in templateTable so later
    // queries use the name as stored.
    for (const char *name : {"Frequent", "frequent"}) {
        if (present(name)) {
            s.hasTemplates = true;
            s.templateTable = QLatin1String(name);
            break;
        }
    }
    s.hasSplits = present("Splits");
    s.hasSets = present("SplitsW");
    if (s.hasSets)
        s.hasSize = hasField(source, QStringLiteral("SplitsW"), QStringLiteral("Size"));
    return s;
}

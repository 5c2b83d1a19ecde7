#pragma once

#include "db/core/DbTypes.h"

#include <QStringList>
#include <optional>

class Database;

// The indexes and relations of the workout database layout, which its rows
// rely on: the order of the workout table, unique template names, details
// that always belong to a workout. Opening refuses a file whose workout
// table's indexes are missing or changed, and Repair rebuilds all of them,
// for the tables a file has (older layouts lack some fields; an index on a
// field that is not there is left out).
class WorkoutLayout
{
public:
    // The layout's table of that name (letter case aside), if it is one.
    static std::optional<TableDef> layoutTable(const QString &name);

    // The layout's indexes for a table as the file defines it.
    static QList<IndexDef> indexesFor(const TableDef &table);
    // The layout's relations among the tables named.
    static QList<RelationDef> relationsFor(const QStringList &tables);

    // The name of a layout index of the table that is missing or differs
    // from the layout; empty when there is none.
    static QString differingIndex(const TableDef &table);

    // Throws IndexNotFound for the first layout index of the table that is
    // missing or differs.
    static void requireIndexes(Database &db, const QString &table);

    // True when every layout index and relation is in place and every detail
    // row belongs to a workout.
    static bool isIntact(Database &db);
};

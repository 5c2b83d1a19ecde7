/*
 * Compares a file's indexes and relation triggers with the workout layout from WorkoutSchema.
 * layoutTable finds a layout table by name, indexesFor keeps the layout indexes whose fields the
 * file's table has, and differingIndex reports the first of them that is missing or different.
 * requireIndexes turns that result into IndexNotFound, and isIntact also checks each relation's
 * four triggers and looks for detail rows that have no workout. Table and field names are matched
 * without regard to letter case.
 */
#include "db/core/WorkoutLayout.h"

#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkoutSchema.h"

namespace {

QList<TableDef> layoutTables()
{
    return {WorkoutSchema::athlete(), WorkoutSchema::frequent(), WorkoutSchema::splits(),
        WorkoutSchema::splitsW()};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameIndex(const IndexDef &expected, const IndexDef &actual)
{
    // Unique and primary count as one property: an index that is either matches any index that is
    // either, so a primary key and a unique index compare equal.
    if (expected.fields.size() != actual.fields.size()
        || (expected.unique || expected.primary) != (actual.unique || actual.primary))
        return false;
    // Fields must agree position by position, by name with letter case aside, and in direction.
    for (int i = 0; i < expected.fields.size(); ++i) {
        if (!sameName(expected.fields.at(i).name, actual.fields.at(i).name)
            || expected.fields.at(i).descending != actual.fields.at(i).descending)
            return false;
    }
    return true;
}

// A relation is kept by four triggers named after it; all must be there, on the right tables.
bool hasRelation(Database &db, const RelationDef &relation)
{
    // Exactly four matches are needed: the insert and update triggers on the foreign (detail)
    // table and the key and cascade or restrict triggers on the relation's own table.
    SqlStatement s(db.handle(),
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND "
                       "((name IN (?1, ?2) AND tbl_name = ?3 COLLATE NOCASE) OR "
                       "(name IN (?4, ?5) AND tbl_name = ?6 COLLATE NOCASE))"));
    // For relation Athlete_Splits with cascade delete, the names sought are Athlete_Splits.insert,
    // Athlete_Splits.update, Athlete_Splits.key and Athlete_Splits.cascade.
    const QString prefix = relation.name + QLatin1Char('.');
    s.bindText(1, prefix + QLatin1String("insert"));
    s.bindText(2, prefix + QLatin1String("update"));
    s.bindText(3, relation.foreignTable);
    s.bindText(4, prefix + QLatin1String("key"));
    s.bindText(5, prefix + QLatin1String(relation.cascadeDelete ? "cascade" : "restrict"));
    s.bindText(6, relation.table);
    return s.step() && s.int64(0) == 4;
}

bool hasOrphans(Database &db, const RelationDef &relation)
{
    // Finds one detail row whose number is null or missing from the referenced table; LIMIT 1
    // stops at the first, and any row found means orphans.
    SqlStatement s(db.handle(),
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL OR %2 NOT IN (SELECT %3 FROM %4) LIMIT 1")
            .arg(DeclaredType::quoteName(relation.foreignTable),
                DeclaredType::quoteName(relation.foreignField),
                DeclaredType::quoteName(relation.field), DeclaredType::quoteName(relation.table)));
    return s.step();
}

} // namespace

std::optional<TableDef> WorkoutLayout::layoutTable(const QString &name)
{
    for (const TableDef &table : layoutTables()) {
        if (sameName(table.name, name))
            return table;
    }
    return std::nullopt;
}

QList<IndexDef> WorkoutLayout::indexesFor(const TableDef &table)
{
    QList<IndexDef> indexes;
    const std::optional<TableDef> layout = layoutTable(table.name);
    if (!layout)
        return indexes;
    for (const IndexDef &index : layout->indexes) {
        bool fieldsPresent = true;
        // An index naming a field the file's table lacks is dropped, so a file of an older layout
        // is not held to it.
        for (const IndexField &f : index.fields)
            fieldsPresent = fieldsPresent && table.field(f.name);
        if (fieldsPresent)
            indexes << index;
    }
    return indexes;
}

QList<RelationDef> WorkoutLayout::relationsFor(const QStringList &tables)
{
    QList<RelationDef> relations;
    // A relation is taken only when both of its tables are in the list.
    for (const RelationDef &r : {WorkoutSchema::athleteSplits(), WorkoutSchema::athleteSplitsW()}) {
        if (tables.contains(r.table, Qt::CaseInsensitive)
            && tables.contains(r.foreignTable, Qt::CaseInsensitive))
            relations << r;
    }
    return relations;
}

QString WorkoutLayout::differingIndex(const TableDef &table)
{
    for (const IndexDef &expected : indexesFor(table)) {
        const IndexDef *actual = table.index(expected.name);
        if (!actual || !sameIndex(expected, *actual))
            return table.name + QLatin1Char('.') + expected.name;
    }
    return QString();
}

void WorkoutLayout::requireIndexes(Database &db, const QString &table)
{
    const QString differing = differingIndex(db.tableDef(table));
    if (!differing.isEmpty())
        DbError::raise(DbError::IndexNotFound, {differing});
}

bool WorkoutLayout::isIntact(Database &db)
{
    const QStringList tables = db.tableNames();
    for (const QString &name : tables) {
        // Tables outside the layout are not checked at all.
        if (layoutTable(name) && !differingIndex(db.tableDef(name)).isEmpty())
            return false;
    }
    for (const RelationDef &relation : relationsFor(tables)) {
        if (!hasRelation(db, relation) || hasOrphans(db, relation))
            return false;
    }
    return true;
}

/*
 * Prepares a statement on an open database, binds the names as text parameters, and then steps
 * through the rows, counting them.
 */
#include "analysis/core/SnapshotQuery.h"

#include "db/core/Database.h"
#include "db/core/DbError.h"

namespace {

SqlStatement prepared(Database &database, const QString &sql)
{
    if (!database.isOpen())
        DbError::raise(DbError::ObjectClosed);
    return SqlStatement(database.handle(), sql);
}

} // namespace

SnapshotQuery::SnapshotQuery(Database &database, const QString &sql, const QStringList &names)
    : m_statement(prepared(database, sql))
{
    // Parameters are numbered from 1, so names[0] binds to ?1.
    for (int i = 0; i < names.size(); ++i)
        m_statement.bindText(i + 1, names.at(i));
}

bool SnapshotQuery::next()
{
    if (!m_statement.step())
        return false;
    // Counts only rows actually reached, so the count stops at the last row.
    ++m_rowsRead;
    return true;
}

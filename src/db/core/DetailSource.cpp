/*
 * Reads one detail table's rows workout by workout. While seek gets rising numbers, one reader
 * passes over the table ordered by number and rowid. Once a number repeats or goes back, every
 * later seek runs a query for that workout instead. seek must come before next.
 */
#include "db/core/DetailSource.h"

namespace {
const QString WorkoutNo = QStringLiteral("Workout No");
}

DetailSource::DetailSource(Database &db, const QString &table, const QStringList &fields)
    : m_db(db)
    , m_table(table)
    , m_fields(QStringList {WorkoutNo} + fields)
{
}

const TableReader &DetailSource::row() const
{
    return m_inOrder ? *m_pass : *m_lookup;
}

void DetailSource::advance()
{
    m_hasRow = m_pass->next();
    m_consumed = false;
}

void DetailSource::seek(qint64 workoutNo)
{
    if (m_sought && workoutNo <= *m_sought)
        m_inOrder = false;
    m_sought = workoutNo;
    if (!m_inOrder) {
        if (!m_lookup)
            m_lookup = std::make_unique<TableReader>(m_db, m_table, m_fields,
                QStringLiteral("WHERE \"Workout No\" = ?1 ORDER BY rowid"));
        m_lookup->restart(workoutNo);
        return;
    }
    if (!m_pass) {
        m_pass = std::make_unique<TableReader>(
            m_db, m_table, m_fields, QStringLiteral("ORDER BY \"Workout No\", rowid"));
        advance();
    }
    // The last row handed out belonged to the previous workout, so step past it.
    if (m_consumed)
        advance();
    // Rows without a number, or of numbers no workout asked for, are passed over.
    while (m_hasRow && (m_pass->isNull(0) || m_pass->integer(0) < workoutNo))
        advance();
}

bool DetailSource::next()
{
    if (!m_sought)
        return false;
    if (!m_inOrder)
        return m_lookup->next();
    if (m_consumed)
        advance();
    // A row of a higher number is left unconsumed for the seek that asks for it.
    if (!m_hasRow || m_pass->isNull(0) || m_pass->integer(0) != *m_sought)
        return false;
    m_consumed = true;
    return true;
}

QVariant DetailSource::value(int field) const
{
    return row().value(field + 1);
}

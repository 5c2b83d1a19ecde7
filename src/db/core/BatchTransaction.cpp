#include "db/core/BatchTransaction.h"

#include "db/core/Database.h"

#include <sqlite3.h>

BatchTransaction::BatchTransaction(Database &db, int commitIntervalMs)
    : m_db(db)
    , m_interval(commitIntervalMs)
{
    m_db.beginTransaction();
    m_open = true;
    m_sinceCommit.start();
}

BatchTransaction::~BatchTransaction()
{
    try {
        commit();
    } catch (...) {
        // The error already on its way matters more; this one would only hide it.
    }
}

bool BatchTransaction::pending() const
{
    // A failure SQLite could not confine to one statement has rolled the
    // transaction back already; there is nothing left to commit then.
    return m_open && m_db.isOpen() && !sqlite3_get_autocommit(m_db.handle());
}

void BatchTransaction::rowDone()
{
    if (m_sinceCommit.elapsed() < m_interval)
        return;
    commit();
    m_db.beginTransaction();
    m_open = true;
    m_sinceCommit.restart();
}

void BatchTransaction::commit()
{
    const bool wasPending = pending();
    m_open = false;
    if (wasPending)
        m_db.commitTransaction();
}

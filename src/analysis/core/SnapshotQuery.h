#pragma once

#include "db/core/SqlStatement.h"

#include <QStringList>

class Database;

// A read-only query of an open workout database, read row by row and never
// held whole. Names (sports, splits, exercises) go in as parameters ?1, ?2 …
// so that no text a user typed becomes part of the query; dates are written
// into the text as serial day numbers (DateSerial::toSqlText). The query
// text is SQLite's own. Failures are the engine's AppErrors.
class SnapshotQuery
{
public:
    SnapshotQuery(Database &database, const QString &sql, const QStringList &names = {});

    // Moves to the next row; false after the last.
    bool next();
    int rowsRead() const { return m_rowsRead; }

    bool isNull(int column) const { return m_statement.isNull(column); }
    double number(int column) const { return m_statement.real(column); }
    qint64 integer(int column) const { return m_statement.int64(column); }
    QString text(int column) const { return m_statement.text(column); }

private:
    SqlStatement m_statement;
    int m_rowsRead = 0;
};

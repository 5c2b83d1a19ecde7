#pragma once

#include "db/core/DbTypes.h"
#include "db/core/SqlStatement.h"

#include <QHash>
#include <memory>

class EngineFileName;
struct sqlite3;

// What a database and its record sets share: the SQLite handle, the table
// definitions read from the file, prepared statements worth keeping, and a
// count of writes so that record sets know when their cached rows may be
// stale.
class Connection
{
public:
    // name: the name SQLite was given, when it must outlive the handle.
    Connection(sqlite3 *db, QString path, std::unique_ptr<EngineFileName> name = {});
    ~Connection();

    sqlite3 *db() const { return m_db; }
    const QString &path() const { return m_path; }
    bool isOpen() const { return m_db != nullptr; }
    void close();
    void ensureOpen() const // throws ObjectClosed
    {
        if (!m_db)
            raiseClosed();
    }
    // The file was found sound when opened, or made here: a close that saw
    // no damage marks it checked (see CheckedFiles).
    void markCheckedOnClose() { m_markOnClose = true; }

    const TableDef &table(const QString &name); // throws TableNotFound
    // The definitions changed: read them again, here and in later connections.
    void forgetTables();

    // A statement kept for reuse; reset before it is handed out again.
    SqlStatement &cached(const QString &sql);

    // Rows were written: what record sets read before is stale.
    void noteChange() { ++m_allChanges; }
    quint64 allChanges() const { return m_allChanges; }

private:
    [[noreturn]] static void raiseClosed();
    TableDef readTable(const QString &name);
    bool writesStopped() const;
    QString fileStamp() const;

    sqlite3 *m_db;
    QString m_path;
    std::unique_ptr<EngineFileName> m_engineName;
    QHash<QString, TableDef> m_tables; // by lower-case name
    QHash<QString, std::shared_ptr<SqlStatement>> m_statements;
    quint64 m_allChanges = 0;
    bool m_markOnClose = false;
};

#pragma once

#include "db/core/DbTypes.h"

#include <QStringList>
#include <memory>

class Recordset;
class Connection;
struct sqlite3;

// One open workout database file. Files are always opened exclusively: while
// a Database holds a file, no other connection, in this process or another,
// can read it. Record sets opened from it share its connection and fail with
// "Object invalid or no longer set." once it is closed.
class Database
{
public:
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Creates an empty file; fails when the path already exists.
    static std::unique_ptr<Database> create(const QString &path);
    static std::unique_ptr<Database> open(const QString &path);

    void close();
    bool isOpen() const;
    QString path() const;

    // Definitions
    void createTable(const TableDef &table);
    void createRelation(const RelationDef &relation);
    QStringList tableNames() const;
    bool hasTable(const QString &name) const;
    TableDef tableDef(const QString &name) const;
    QList<RelationDef> relations() const;

    // Record sets: a table name for RecordsetType::Table (optionally in the
    // order of one of its indexes), a query text otherwise.
    std::unique_ptr<Recordset> openRecordset(const QString &source, RecordsetType type,
                                             const QString &index = QString());

    // Runs an action query in the engine's dialect; returns the rows it touched.
    int execute(const QString &sql);

    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

    // Copies source into a new, compacted file; destination must not exist.
    static void compact(const QString &source, const QString &destination);
    // Rebuilds a file in place from every row that can still be read. When
    // anything had to be salvaged, the damaged original is kept beside it and
    // its name is returned; otherwise the result is empty.
    static QString repair(const QString &path);

    sqlite3 *handle() const; // for the engine's own helpers and benchmarks

private:
    explicit Database(std::shared_ptr<Connection> connection);
    void executeAll(const QStringList &statements);
    std::shared_ptr<Connection> m_connection;
};

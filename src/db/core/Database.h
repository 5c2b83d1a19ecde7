#pragma once

#include "db/core/DbTypes.h"
#include "db/core/RepairReport.h"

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
    // Opens a file to read and change it. A file that is read-only (or in a
    // read-only folder), unreadable, no database or damaged is refused with
    // an error that says which.
    static std::unique_ptr<Database> open(const QString &path);
    // Opens a file that is only read. A read-only file is opened read-only
    // and shared with other readers, any other file exclusively.
    static std::unique_ptr<Database> openForReading(const QString &path);

    void close();
    bool isOpen() const;
    QString path() const;

    // Definitions
    void createTable(const TableDef &table);
    void createIndex(const QString &table, const IndexDef &index);
    void createRelation(const RelationDef &relation);
    QStringList tableNames() const;
    bool hasTable(const QString &name) const;
    TableDef tableDef(const QString &name) const;
    QList<RelationDef> relations() const;

    // Record sets: a table name for RecordsetType::Table (optionally in the
    // order of one of its indexes), a query text otherwise.
    std::unique_ptr<Recordset> openRecordset(
        const QString &source, RecordsetType type, const QString &index = QString());

    // Runs an action query in the engine's dialect; returns the rows it touched.
    int execute(const QString &sql);

    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();

    // Copies source into a new, compacted file; destination must not exist.
    static void compact(const QString &source, const QString &destination);
    // Repairs a file in place. A sound file with the layout's indexes and
    // relations in place is only compacted. Any other is rebuilt from every
    // row that can still be read, with the layout's indexes and relations,
    // and the original is kept beside it (see RepairReport).
    static RepairReport repair(const QString &path);

    sqlite3 *handle() const; // for the engine's own helpers and benchmarks
    // Rows were written through the handle: record sets read them again.
    void noteChange();

private:
    enum class Opening {
        Change,
        Read,
        Salvage, // a damaged file, for repair: no check for damage
    };
    static std::unique_ptr<Database> openFile(const QString &path, Opening how);
    static std::unique_ptr<Database> openToSalvage(const QString &path);

    explicit Database(std::shared_ptr<Connection> connection);
    void executeAll(const QStringList &statements);
    std::shared_ptr<Connection> m_connection;
};

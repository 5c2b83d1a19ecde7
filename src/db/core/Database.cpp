/*
 * Creates, opens and compacts database files, and reads and changes their definitions. Every
 * opening keeps one order: access rights, the header check, a look at the file for CheckedFiles,
 * the SQLite handle, a lock taken at once, the integrity check, then the extra SQL functions. The
 * handle then lives in a Connection that the Database shares with each Recordset it opens.
 * Relations are stored as triggers named after the relation, and relations() reads them back by
 * those names. Changes of definitions make the connection forget its cached table definitions.
 */
#include "db/core/Database.h"

#include "app/core/FileName.h"
#include "db/core/CheckedFiles.h"
#include "db/core/Connection.h"
#include "db/core/DamageCheck.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/EngineFileName.h"
#include "db/core/FileAccess.h"
#include "db/core/JetSql.h"
#include "db/core/Recordset.h"
#include "db/core/SqlFunctions.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Marks files written by this engine ("VELT").
constexpr int ApplicationId = 0x56454C54;

// Compact writes its copy under the destination's name with this added.
constexpr char WorkingSuffix[] = ".compacting";

// A connection is used by the thread that opened it alone, so SQLite need
// not lock it around every call.
sqlite3 *openHandle(const EngineFileName &name, const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    const int rc
        = sqlite3_open_v2(name.name().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 may hand back a handle even when it fails, so that handle is closed before
    // the error. Any failure is reported as a missing file.
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        DbError::raise(DbError::FileNotFound, {path});
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

// Takes the file for this connection alone. The exclusive locking mode keeps
// the lock once it is held; the empty exclusive transaction takes it now, so
// that a second opener fails at once instead of on its first read. A file
// opened only for reading keeps the shared lock its first read takes, which
// shuts out writers.
// A file to salvage is probed by its header alone: its schema may not read
// through.
void lockExclusively(sqlite3 *db, const QString &path, bool readOnly, bool schemaProbe = true)
{
    try {
        SqlStatement::execute(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        if (!readOnly) {
            SqlStatement::execute(db, QStringLiteral("BEGIN EXCLUSIVE"));
            SqlStatement::execute(db, QStringLiteral("COMMIT"));
        }
        SqlStatement probe(db,
            schemaProbe ? QStringLiteral("SELECT count(*) FROM sqlite_master")
                        : QStringLiteral("PRAGMA schema_version"));
        // Stepping the probe makes the first read, which takes the lock and meets an unreadable or
        // damaged file here rather than later.
        probe.step();
    } catch (const AppError &e) {
        // On any failure the handle is closed here, so callers must not close it again. The three
        // listed errors are raised again with the path; other errors pass on unchanged.
        sqlite3_close(db);
        if (e.number() == DbError::FileInUse || e.number() == DbError::UnrecognizedFormat
            || e.number() == DbError::DatabaseDamaged)
            DbError::raise(e.number(), {path});
        throw;
    }
}

QString indexStatement(const QString &table, const IndexDef &ix)
{
    QStringList keys;
    for (const IndexField &f : ix.fields)
        keys << DeclaredType::quoteName(f.name)
                + (f.descending ? QLatin1String(" DESC") : QLatin1String(""));
    // Example: table Athlete with index ByDate on Date descending and Name gives an index on the
    // quoted name Athlete.ByDate with keys Date DESC and Name. A primary index is made UNIQUE as
    // well.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(),
            DeclaredType::quoteName(table + QLatin1Char('.') + ix.name),
            DeclaredType::quoteName(table), keys.join(QLatin1String(", ")));
}

QString relationTrigger(const RelationDef &r, const QString &suffix)
{
    // Triggers are named relation.suffix. relations() finds a relation by its insert, cascade and
    // key trigger names, so these suffixes must not change.
    return DeclaredType::quoteName(r.name + QLatin1Char('.') + suffix);
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection))
{
}

Database::~Database() = default;

std::unique_ptr<Database> Database::create(const QString &path)
{
    // An existing file is refused rather than overwritten, and its folder must already exist.
    if (FileName::exists(path))
        DbError::raise(DbError::DatabaseExists, {path});
    if (!FileName::isFolder(QFileInfo(path).absolutePath()))
        DbError::raise(DbError::InvalidPath, {path});
    auto name = std::make_unique<EngineFileName>(path);
    sqlite3 *db = openHandle(*name, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    lockExclusively(db, path, false);
    SqlFunctions::install(db);
    SqlStatement::execute(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
    auto connection = std::make_shared<Connection>(db, path, std::move(name));
    // A file made here is recorded as checked once it is closed without damage, so its next
    // opening skips the integrity check.
    connection->markCheckedOnClose();
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

std::unique_ptr<Database> Database::open(const QString &path)
{
    return openFile(path, Opening::Change);
}

std::unique_ptr<Database> Database::openForReading(const QString &path)
{
    return openFile(path, Opening::Read);
}

std::unique_ptr<Database> Database::openFile(const QString &path, Opening how)
{
    FileAccess::require(path, FileAccess::Need::Read);
    if (how == Opening::Salvage) {
        // Any SQLite file may be salvaged, however damaged its header.
        try {
            DamageCheck::requireDatabaseHeader(path);
        } catch (const AppError &e) {
            // Only a damaged header is let through; a missing file or an unrecognized format still
            // fails.
            if (e.number() != DbError::DatabaseDamaged)
                throw;
        }
    } else {
        DamageCheck::requireDatabaseHeader(path);
    }
    // Looked at before SQLite holds the file (see CheckedFiles).
    const std::optional<CheckedFiles::Look> before
        = how == Opening::Salvage ? std::nullopt : CheckedFiles::look(path);
    const bool writable = FileAccess::canChange(path);
    // Opening to change, and also salvage, fail on a file that cannot be changed. Only a Read
    // opening accepts one.
    if (how != Opening::Read && !writable)
        DbError::raise(DbError::FileReadOnly, {path});
    const bool readOnly = !writable;
    auto name = std::make_unique<EngineFileName>(path);
    // A file to salvage is only read, which also reads one whose header
    // forbids writing to it.
    const bool onlyRead = readOnly || how == Opening::Salvage;
    // readOnly follows the file's rights, not the kind of opening. For example, a writable file
    // opened with Opening::Read still gets a read-write handle and the exclusive write lock.
    sqlite3 *db = openHandle(*name, path, onlyRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (how == Opening::Salvage) {
        // Reads what it can: a file shorter than its header says, or with
        // entries of its schema that cannot be read, is read as far as it goes.
        SqlStatement::execute(db, QStringLiteral("PRAGMA writable_schema = ON"));
        try {
            lockExclusively(db, path, true, false);
        } catch (const AppError &e) {
            // Any other failure, damage included, is reported as CorruptDatabase. lockExclusively
            // has already closed the handle.
            if (e.number() == DbError::FileInUse || e.number() == DbError::UnrecognizedFormat)
                throw;
            DbError::raise(DbError::CorruptDatabase, {path}); // nothing can be read
        }
    } else {
        lockExclusively(db, path, readOnly);
    }
    if (how != Opening::Salvage) {
        try {
            // No Connection owns the handle yet, so on failure it is closed here before the error
            // passes on.
            DamageCheck::requireSoundContents(db, path, before);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
    SqlFunctions::install(db);
    auto connection = std::make_shared<Connection>(db, path, std::move(name));
    // A salvaged file is never recorded as checked, so its next ordinary opening runs the full
    // check.
    if (how != Opening::Salvage)
        connection->markCheckedOnClose();
    return std::unique_ptr<Database>(new Database(std::move(connection)));
}

void Database::close()
{
    m_connection->close();
}

bool Database::isOpen() const
{
    return m_connection->isOpen();
}

QString Database::path() const
{
    return m_connection->path();
}

sqlite3 *Database::handle() const
{
    return m_connection->db();
}

void Database::noteChange()
{
    m_connection->noteChange();
}

void Database::createTable(const TableDef &table)
{
    m_connection->ensureOpen();
    // Names compare without regard to case, so Athlete and ATHLETE clash.
    if (hasTable(table.name))
        DbError::raise(DbError::TableExists, {table.name});
    QStringList columns;
    for (const FieldDef &f : table.fields)
        columns << DeclaredType::columnDefinition(f);
    QStringList statements;
    statements << QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(DeclaredType::quoteName(table.name), columns.join(QLatin1String(", ")));
    for (const IndexDef &ix : table.indexes)
        statements << indexStatement(table.name, ix);
    executeAll(statements);
    // Dropping the cached definitions makes the next table() call read the new table from the
    // file.
    m_connection->forgetTables();
}

void Database::createIndex(const QString &table, const IndexDef &index)
{
    m_connection->ensureOpen();
    SqlStatement::execute(handle(), indexStatement(table, index));
    m_connection->forgetTables();
}

void Database::createRelation(const RelationDef &r)
{
    m_connection->ensureOpen();
    const QString one = DeclaredType::quoteName(r.table);
    const QString many = DeclaredType::quoteName(r.foreignTable);
    const QString key = DeclaredType::quoteName(r.field);
    const QString fkey = DeclaredType::quoteName(r.foreignField);
    // Each abort message is an SQL string literal made of an error number and a table name joined
    // by "|". Quotes in the name are doubled, so O'Neil becomes 'O''Neil'.
    const QString required
        = QStringLiteral("'%1|%2'")
              .arg(DbError::RelatedRecordRequired)
              .arg(QString(r.table).replace(QLatin1Char('\''), QLatin1String("''")));
    const QString related
        = QStringLiteral("'%1|%2'")
              .arg(DbError::RelatedRecordsExist)
              .arg(QString(r.foreignTable).replace(QLatin1Char('\''), QLatin1String("''")));
    // A null foreign key passes. Only a non-null key with no matching row in the one table aborts.
    const QString parentMissing
        = QStringLiteral("NEW.%1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3 = NEW.%1)")
              .arg(fkey, one, key);
    const QString childrenExist
        = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = OLD.%3)").arg(many, fkey, key);
    QStringList statements;
    // Inserts on the many table, and updates of its foreign field, need a parent row. A change of
    // the key on the one table is refused while children still hold the old value; IS NOT makes a
    // change to or from null count as a change.
    statements
        << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3 "
                          "BEGIN SELECT RAISE(ABORT, %4); END")
               .arg(relationTrigger(r, QStringLiteral("insert")), many, parentMissing, required)
        << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 "
                          "BEGIN SELECT RAISE(ABORT, %5); END")
               .arg(relationTrigger(r, QStringLiteral("update")), fkey, many, parentMissing,
                   required)
        << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW "
                          "WHEN OLD.%2 IS NOT NEW.%2 AND %4 BEGIN SELECT RAISE(ABORT, %5); END")
               .arg(relationTrigger(r, QStringLiteral("key")), key, one, childrenExist, related);
    // Deleting a row of the one table either deletes its children after the parent row is gone, or
    // is refused while any child exists.
    if (r.cascadeDelete)
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW "
                                     "BEGIN DELETE FROM %3 WHERE %4 = OLD.%5; END")
                          .arg(relationTrigger(r, QStringLiteral("cascade")), one, many, fkey, key);
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW WHEN %3 "
                                     "BEGIN SELECT RAISE(ABORT, %4); END")
                          .arg(relationTrigger(r, QStringLiteral("restrict")), one, childrenExist,
                              related);
    executeAll(statements);
}

// Definitions go in whole or not at all.
void Database::executeAll(const QStringList &statements)
{
    // If a statement fails, those already run are rolled back and the error is thrown again.
    beginTransaction();
    try {
        for (const QString &sql : statements)
            SqlStatement::execute(handle(), sql);
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

QList<RelationDef> Database::relations() const
{
    m_connection->ensureOpen();
    // A relation is known by its insert trigger; the cascade trigger says how deletes go.
    QList<RelationDef> result;
    SqlStatement s(handle(),
        QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger' "
                       "AND name LIKE '*.insert' ORDER BY rowid"));
    while (s.step()) {
        RelationDef r;
        // The relation's name is the trigger name without ".insert", and the insert trigger's
        // table is the many table.
        r.name = s.text(0).chopped(int(qstrlen(".insert")));
        r.foreignTable = s.text(1);
        SqlStatement c(handle(),
            QStringLiteral(
                "SELECT tbl_name, type FROM sqlite_master WHERE name = ?1 OR name = ?2"));
        c.bindText(1, r.name + QLatin1String(".cascade"));
        c.bindText(2, r.name + QLatin1String(".key"));
        // Of the cascade and key triggers, the one on a table other than the many table names the
        // one table. A relation without cascade still has its key trigger.
        while (c.step()) {
            if (c.text(0).compare(r.foreignTable, Qt::CaseInsensitive) != 0)
                r.table = c.text(0);
        }
        SqlStatement k(handle(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?1"));
        k.bindText(1, r.name + QLatin1String(".cascade"));
        r.cascadeDelete = k.step();
        result << r;
    }
    return result;
}

QStringList Database::tableNames() const
{
    m_connection->ensureOpen();
    QStringList names;
    SqlStatement s(handle(),
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                       "AND name NOT LIKE 'sqlite?*' ORDER BY rowid"));
    while (s.step())
        names << s.text(0);
    return names;
}

bool Database::hasTable(const QString &name) const
{
    return tableNames().contains(name, Qt::CaseInsensitive);
}

TableDef Database::tableDef(const QString &name) const
{
    return m_connection->table(name);
}

std::unique_ptr<Recordset> Database::openRecordset(
    const QString &source, RecordsetType type, const QString &index)
{
    m_connection->ensureOpen();
    // The record set shares the connection, and the connection's change count tells it when its
    // cached rows are stale.
    return Recordset::open(m_connection, source, type, index);
}

int Database::execute(const QString &sql)
{
    m_connection->ensureOpen();
    SqlStatement s(handle(), JetSql::translate(sql));
    s.exec();
    // Any table may have changed: make every record set re-read its rows.
    m_connection->noteChange();
    // sqlite3_changes counts the rows of the most recent INSERT, UPDATE or DELETE. After any other
    // statement it still reports that earlier count.
    return sqlite3_changes(handle());
}

void Database::beginTransaction()
{
    m_connection->ensureOpen();
    SqlStatement::execute(handle(), QStringLiteral("BEGIN"));
}

void Database::commitTransaction()
{
    m_connection->ensureOpen();
    // When autocommit is on, no transaction is open, so a commit or rollback without BEGIN raises
    // TransactionNotStarted instead of reaching SQLite.
    if (sqlite3_get_autocommit(handle()))
        DbError::raise(DbError::TransactionNotStarted);
    SqlStatement::execute(handle(), QStringLiteral("COMMIT"));
}

void Database::rollbackTransaction()
{
    m_connection->ensureOpen();
    if (sqlite3_get_autocommit(handle()))
        DbError::raise(DbError::TransactionNotStarted);
    SqlStatement::execute(handle(), QStringLiteral("ROLLBACK"));
    // Rolled-back rows may differ from what record sets have read, so they are told to read again.
    m_connection->noteChange();
}

void Database::compact(const QString &source, const QString &destination)
{
    if (FileName::exists(destination))
        DbError::raise(DbError::DatabaseExists, {destination});
    if (!FileName::isFolder(QFileInfo(destination).absolutePath()))
        DbError::raise(DbError::InvalidPath, {destination});
    // The source is opened, checked and locked like any other file, so no other connection writes
    // to it while the copy is made.
    std::unique_ptr<Database> db = openForReading(source);
    // The copy is written beside the destination and takes its name only when
    // it is whole, so an interrupted compact never leaves a file that blocks
    // the next one, or that looks like a finished copy.
    WorkingFile copy(destination + QLatin1String(WorkingSuffix));
    {
        const EngineFileName name(copy.path());
        // The working name is bound as a parameter, so the path needs no quoting. The block ends
        // the statement before the database closes.
        SqlStatement vacuum(db->handle(), QStringLiteral("VACUUM INTO ?1"));
        vacuum.bindBytes(1, name.name());
        vacuum.exec();
    }
    db->close();
    // The copy takes the destination's name only after VACUUM INTO has finished and the source is
    // closed.
    copy.moveTo(destination, false);
}

#include "db/core/Connection.h"

#include "app/core/FileName.h"
#include "db/core/CheckedFiles.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/EngineFileName.h"
#include "db/core/SchemaCache.h"

#include <sqlite3.h>
#include <sys/stat.h>

Connection::Connection(sqlite3 *db, QString path, std::unique_ptr<EngineFileName> name)
    : m_db(db)
    , m_path(std::move(path))
    , m_engineName(std::move(name))
{
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (!m_db)
        return;
    m_statements.clear();
    // Statements still held elsewhere would keep the file locked after close.
    while (sqlite3_stmt *stmt = sqlite3_next_stmt(m_db, nullptr))
        sqlite3_finalize(stmt);
    // Decided before closing, since query_only can be read only on the open handle.
    const bool sound = m_markOnClose && !writesStopped();
    sqlite3_close(m_db);
    m_db = nullptr;
    m_tables.clear();
    if (!m_markOnClose)
        return;
    const std::optional<CheckedFiles::Look> look
        = sound ? CheckedFiles::look(m_path) : std::nullopt;
    if (look)
        CheckedFiles::mark(*look);
    else
        CheckedFiles::forget(m_path);
}

// Writes stop when a read met damage (see SqlStatement::check).
bool Connection::writesStopped() const
{
    sqlite3_stmt *stmt = nullptr;
    bool stopped = true;
    if (sqlite3_prepare_v2(m_db, "PRAGMA query_only", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        stopped = sqlite3_column_int(stmt, 0) != 0;
    sqlite3_finalize(stmt);
    return stopped;
}

void Connection::raiseClosed()
{
    DbError::raise(DbError::ObjectClosed);
}

SqlStatement &Connection::cached(const QString &sql)
{
    ensureOpen();
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::make_shared<SqlStatement>(m_db, sql));
    (*it)->reset();
    // The reference points at the shared object, so it stays valid while other entries are added,
    // until close or a clear of the cache drops it.
    return **it;
}

const TableDef &Connection::table(const QString &name)
{
    ensureOpen();
    // Keys are lower-cased, so "athlete" and "Athlete" find one definition.
    const QString key = name.toLower();
    // The definitions of a file found sound are kept across its reopens.
    if (m_tables.isEmpty() && m_markOnClose) {
        const QString stamp = fileStamp();
        const SchemaCache::Tables *kept
            = stamp.isEmpty() ? nullptr : SchemaCache::find(m_path, stamp);
        if (kept)
            m_tables = *kept;
    }
    auto it = m_tables.find(key);
    if (it == m_tables.end()) {
        // Each newly read table updates the shared copy under the current stamp; once the file
        // changes its stamp does too, so the old definitions are no longer found.
        it = m_tables.insert(key, readTable(name));
        const QString stamp = m_markOnClose ? fileStamp() : QString();
        if (!stamp.isEmpty())
            SchemaCache::keep(m_path, stamp, m_tables);
    }
    return *it;
}

void Connection::forgetTables()
{
    m_tables.clear();
    SchemaCache::forget(m_path);
}

// Empty when it cannot be had.
QString Connection::fileStamp() const
{
    sqlite3_stmt *stmt = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(m_db, "PRAGMA schema_version", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    struct stat st;
    if (version < 0 || ::stat(FileName::encode(m_path).constData(), &st) != 0)
        return {};
    // Schema version 3, inode 77, size 8192 and a modification time of 100 s and 5 ns give "3 77
    // 8192 100.5".
    return QStringLiteral("%1 %2 %3 %4.%5")
        .arg(version)
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec));
}

TableDef Connection::readTable(const QString &name)
{
    SqlStatement master(m_db,
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                       "AND name = ?1 COLLATE NOCASE"));
    master.bindText(1, name);
    // The name matches without regard to case; internal sqlite_ tables are reported as not found,
    // like missing ones.
    if (!master.step() || master.text(0).startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        DbError::raise(DbError::TableNotFound, {name});
    TableDef def;
    def.name = master.text(0);
    // AUTOINCREMENT anywhere in the CREATE text sets one flag, which is passed along with every
    // column.
    const bool autoIncrement
        = master.text(1).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);

    SqlStatement columns(m_db,
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                       "FROM pragma_table_xinfo(?1) WHERE hidden = 0"));
    columns.bindText(1, def.name);
    while (columns.step())
        def.fields.append(DeclaredType::fieldFromColumn(columns.text(0), columns.text(1),
            columns.int64(2) != 0, columns.text(3), columns.int64(4) != 0, autoIncrement));

    SqlStatement indexes(
        m_db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?1)"));
    indexes.bindText(1, def.name);
    const QString prefix = def.name + QLatin1Char('.');
    while (indexes.step()) {
        const QString physical = indexes.text(0);
        // Only indexes named "<table>.<name>" are taken, the prefix stripped: "Athlete.Date"
        // becomes "Date".
        if (!physical.startsWith(prefix, Qt::CaseInsensitive))
            continue; // not one of ours
        IndexDef ix;
        ix.name = physical.mid(prefix.size());
        ix.unique = indexes.int64(1) != 0;
        SqlStatement cols(m_db,
            QStringLiteral("SELECT name, desc FROM pragma_index_xinfo(?1) WHERE key = 1 "
                           "ORDER BY seqno"));
        cols.bindText(1, physical);
        bool allRequired = true;
        while (cols.step()) {
            ix.fields.append(IndexField {cols.text(0), cols.int64(1) != 0});
            const FieldDef *f = def.field(cols.text(0));
            // An index counts as required only when every key field is a known required field; a
            // field not found in the table makes it not required.
            allRequired = allRequired && f && f->required;
        }
        ix.required = allRequired;
        def.indexes.append(ix);
    }
    return def;
}

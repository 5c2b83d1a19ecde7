/*
 * Wraps one prepared SQLite statement, owned and finalised by the object and moved, never copied.
 * Every bind, step and free-standing SQLite call passes its result code to check, which maps it to
 * a DbError number and raises it. Prepare failures are sorted first: codes that point at the file
 * go through check, an unknown table gives TableNotFound and anything else SyntaxError with the
 * SQL. A damaged file is switched to query_only in check, so a later write fails as
 * SQLITE_READONLY and is reported as damage again.
 */
#include "db/core/SqlStatement.h"

#include "app/core/FileName.h"
#include "db/core/DbError.h"
#include "db/core/EngineFileName.h"

#include <sqlite3.h>

SqlStatement::SqlStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // Extended result codes keep their primary code in the low 8 bits, so each variant of
        // SQLITE_CORRUPT is caught here too.
        const int primary = rc & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_BUSY)
            check(db, rc); // the file, not the statement, is at fault
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        // SQLite's message reads "no such table: name"; the text after ": " is the table name that
        // is reported.
        if (message.startsWith(QLatin1String("no such table")))
            DbError::raise(DbError::TableNotFound, {message.section(QLatin1String(": "), 1)});
        DbError::raise(
            DbError::SyntaxError, {sql + QLatin1String(" (") + message + QLatin1Char(')')});
    }
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(m_stmt);
}

SqlStatement::SqlStatement(SqlStatement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
{
    // The moved-from object keeps a null handle, which sqlite3_finalize accepts and ignores in its
    // destructor.
    other.m_stmt = nullptr;
}

SqlStatement &SqlStatement::operator=(SqlStatement &&other) noexcept
{
    // A self-move would otherwise finalise the handle it is about to keep.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        other.m_stmt = nullptr;
    }
    return *this;
}

void SqlStatement::bind(int index, const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True binds as -1, not 1.
        bindInt64(index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        bindInt64(index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        bindDouble(index, value.toDouble());
        break;
    // Any other type, such as a date, binds as the text QVariant::toString gives it.
    default:
        bindText(index, value.toString());
    }
}

void SqlStatement::bindInt64(int index, qint64 value)
{
    check(m_db, sqlite3_bind_int64(m_stmt, index, value));
}

void SqlStatement::bindDouble(int index, double value)
{
    check(m_db, sqlite3_bind_double(m_stmt, index, value));
}

void SqlStatement::bindText(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this returns.
    check(m_db,
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

void SqlStatement::bindBytes(int index, const QByteArray &text)
{
    // The bytes go to SQLite as they are, with no conversion through QString.
    check(m_db,
        sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT));
}

void SqlStatement::bindNull(int index)
{
    check(m_db, sqlite3_bind_null(m_stmt, index));
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Reset before raising so the statement is not left part-way through a failed step.
    sqlite3_reset(m_stmt);
    check(m_db, rc);
    return false;
}

void SqlStatement::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset keeps bound values; clearing them sets every parameter back to NULL before
    // reuse.
    sqlite3_clear_bindings(m_stmt);
}

void SqlStatement::exec()
{
    while (step()) { }
    // Unlike reset(), bindings are kept, so the same statement can be executed again with the same
    // values.
    sqlite3_reset(m_stmt);
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqlStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqlStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqlStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqlStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

QVariant SqlStatement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(int64(column)));
    case SQLITE_FLOAT:
        return QVariant(real(column));
    case SQLITE_NULL:
        return QVariant();
    // Text and BLOB storage both come back as UTF-8 decoded text.
    default:
        return QVariant(text(column));
    }
}

namespace {

QString fileOf(sqlite3 *db)
{
    return EngineFileName::displayPath(
        FileName::decode(QByteArray(sqlite3_db_filename(db, "main"))));
}

bool writesStopped(sqlite3 *db)
{
    sqlite3_stmt *query = nullptr;
    bool stopped = false;
    if (sqlite3_prepare_v2(db, "PRAGMA query_only", -1, &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW)
        stopped = sqlite3_column_int(query, 0) != 0;
    sqlite3_finalize(query);
    return stopped;
}

} // namespace

void SqlStatement::check(sqlite3 *db, int rc, const QString &context)
{
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // A caller's context replaces the file name in the message.
        DbError::raise(DbError::FileInUse, {context.isEmpty() ? fileOf(db) : context});
    case SQLITE_NOTADB:
        DbError::raise(DbError::UnrecognizedFormat, {context.isEmpty() ? fileOf(db) : context});
    case SQLITE_CORRUPT:
        // Nothing more is written to a damaged file: a write could spread the
        // damage, or store rows that Repair then cannot find.
        sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        DbError::raise(DbError::DatabaseDamaged, {context.isEmpty() ? fileOf(db) : context});
    case SQLITE_READONLY:
        if (writesStopped(db))
            DbError::raise(DbError::DatabaseDamaged, {fileOf(db)});
        DbError::raise(DbError::ReadOnly);
    case SQLITE_CONSTRAINT:
        // Compared with the full extended code; other constraint kinds go on to the checks below.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            DbError::raise(DbError::DuplicateKey);
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            DbError::raise(DbError::RequiredNull, {message.section(QLatin1Char('.'), -1)});
        if (rc == SQLITE_CONSTRAINT_TRIGGER) {
            // Relation triggers raise "<number>|<table>" so the right message is shown.
            const int number = message.section(QLatin1Char('|'), 0, 0).toInt();
            if (number == DbError::RelatedRecordRequired || number == DbError::RelatedRecordsExist)
                DbError::raise(number, {message.section(QLatin1Char('|'), 1)});
        }
        if (rc == SQLITE_CONSTRAINT_CHECK)
            DbError::raise(DbError::FieldTooSmall);
        break;
    default:
        break;
    }
    DbError::raise(DbError::Generic, {message});
}

void SqlStatement::execute(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The message from sqlite3_exec is freed unused; check reads the same error through
    // sqlite3_errmsg.
    sqlite3_free(error);
    check(db, rc);
}

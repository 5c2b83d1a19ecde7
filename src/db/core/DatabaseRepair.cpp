#include "db/core/Database.h"

#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/SqlFunctions.h"
#include "db/core/SqlStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

// Repair rebuilds the file from what can still be read. A sound file is only
// vacuumed. A damaged one is salvaged row by row into a fresh file with the
// same definitions; the fresh file takes the original's place and the damaged
// original is kept beside it, so nothing readable is ever thrown away.

namespace {

struct Handle
{
    sqlite3 *db = nullptr;
    ~Handle() { sqlite3_close(db); }
};

void openExclusive(Handle &h, const QString &path)
{
    std::unique_ptr<Database> probe = Database::open(path); // reports "in use" and "not a database"
    probe->close();
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        DbError::raise(DbError::FileNotFound, {path});
    sqlite3_extended_result_codes(h.db, 1);
    SqlStatement::execute(h.db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    SqlFunctions::install(h.db);
}

bool isSound(sqlite3 *db)
{
    try {
        SqlStatement check(db, QStringLiteral("PRAGMA integrity_check"));
        return check.step() && check.text(0) == QLatin1String("ok");
    } catch (const AppError &) {
        return false;
    }
}

QString freeName(const QString &base)
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

// Copies the rows of one table, stepping over what cannot be read: after a
// failure the scan goes on from the next row number, skipping ahead faster
// while the damage lasts.

void copyRows(sqlite3 *from, sqlite3 *to, const QString &table)
{
    const QString name = DeclaredType::quoteName(table);
    QStringList cols;
    SqlStatement info(to, QStringLiteral("SELECT name FROM pragma_table_xinfo(?1) WHERE hidden = 0"));
    info.bindText(1, table);
    while (info.step())
        cols << DeclaredType::quoteName(info.text(0));
    QStringList marks;
    for (int i = 0; i <= cols.size(); ++i)
        marks << QLatin1Char('?') + QString::number(i + 1);
    SqlStatement insert(to, QStringLiteral("INSERT OR IGNORE INTO %1 (rowid, %2) VALUES (%3)")
                                .arg(name, cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    const QString select = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ?1 ORDER BY rowid")
                               .arg(cols.join(QLatin1String(", ")), name);
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 skip = 1;
    for (int attempts = 0; attempts < 64; ++attempts) {
        try {
            SqlStatement rows(from, select);
            rows.bindInt64(1, after);
            while (rows.step()) {
                after = rows.int64(0);
                for (int c = 0; c <= cols.size(); ++c)
                    insert.bind(c + 1, rows.value(c));
                insert.exec();
                insert.reset();
                skip = 1;
            }
            return;
        } catch (const AppError &) {
            insert.reset();
            if (after == std::numeric_limits<qint64>::min())
                after = 0;
            after += skip;
            skip *= 4;
        }
    }
}

// Counters go on from where they were, even past rows that were lost.
void keepCounters(sqlite3 *from, sqlite3 *to)
{
    try {
        SqlStatement old(from, QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
        while (old.step()) {
            SqlStatement raise(to, QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1"));
            raise.bindText(1, old.text(0));
            raise.bindInt64(2, old.int64(1));
            raise.exec();
        }
    } catch (const AppError &) {
        // The counters were in the damage: the highest salvaged numbers stand.
    }
}

} // namespace

QString Database::repair(const QString &path)
{
    QString salvaged;
    {
        Handle source;
        openExclusive(source, path);
        if (isSound(source.db)) {
            SqlStatement::execute(source.db, QStringLiteral("VACUUM"));
            return QString();
        }
        salvaged = freeName(path + QStringLiteral(".repairing"));
        Handle target;
        if (sqlite3_open_v2(QFile::encodeName(salvaged).constData(), &target.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            DbError::raise(DbError::InvalidPath, {salvaged});
        sqlite3_extended_result_codes(target.db, 1);
        SqlFunctions::install(target.db);
        SqlStatement::execute(target.db, QStringLiteral("PRAGMA application_id = 1447382100"));

        // Definitions first (tables, then indexes and triggers), so that rows
        // meet the same rules as before.
        QList<QPair<QString, QString>> definitions;
        QStringList tables;
        try {
            SqlStatement master(source.db, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                                          "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid"));
            while (master.step()) {
                if (master.text(1).startsWith(QLatin1String("sqlite_")))
                    continue; // made by SQLite itself
                definitions.append({master.text(0), master.text(2)});
                if (master.text(0) == QLatin1String("table") && !master.text(1).startsWith(QLatin1String("sqlite_")))
                    tables << master.text(1);
            }
        } catch (const AppError &) {
            DbError::raise(DbError::CorruptDatabase, {path});
        }
        SqlStatement::execute(target.db, QStringLiteral("BEGIN"));
        for (const auto &d : definitions)
            if (d.first == QLatin1String("table") || d.first == QLatin1String("index"))
                SqlStatement::execute(target.db, d.second);
        for (const QString &table : tables)
            copyRows(source.db, target.db, table);
        keepCounters(source.db, target.db);
        for (const auto &d : definitions)
            if (d.first == QLatin1String("trigger"))
                SqlStatement::execute(target.db, d.second);
        SqlStatement::execute(target.db, QStringLiteral("COMMIT"));
    }
    const QString damaged = freeName(path + QStringLiteral(".damaged"));
    if (!QFile::rename(path, damaged) || !QFile::rename(salvaged, path))
        DbError::raise(DbError::Generic, {QStringLiteral("rename ") + path});
    return damaged;
}

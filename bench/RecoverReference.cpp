/*
 * Turns the rows of the four workout tables into signature strings so that files can be compared
 * as sets. rowsOf reads a file directly. recoveredRows runs the sqlite3 shell's .recover into a
 * scratch database and reads both its restored tables and its lost_and_found rows. Every reader
 * goes through collect, which drops workouts whose thirteenth field equals the Repair text.
 * passesIntegrityCheck runs SQLite's integrity check.
 */
#include "RecoverReference.h"

#include "app/core/Strings.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <sqlite3.h>

namespace {

// Layout of one table: its name, how many fields each row has, and whether the first field is the
// rowid.
struct Table
{
    const char *name;
    int fields;
    bool counterIsRowid; // the first field is the rowid itself
};

// Athlete is the only table whose first field is the rowid; the field counts also decide which
// lost_and_found rows belong to which table.
const Table Tables[]
    = {{"Athlete", 16, true}, {"Frequent", 11, false}, {"Splits", 8, false}, {"SplitsW", 6, false}};

QString valueText(sqlite3_stmt *s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return QStringLiteral("-");
    case SQLITE_INTEGER:
        return QStringLiteral("n") + QString::number(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, column);
        // Whole floats below 9e15 are written as integers, so 145.0 stored as REAL and 145 stored
        // as INTEGER both give "n145". Other floats keep 17 significant digits.
        if (std::floor(d) == d && std::fabs(d) < 9e15)
            return QStringLiteral("n") + QString::number(qint64(d));
        return QStringLiteral("n") + QString::number(d, 'g', 17);
    }
    default:
        // Text and blob values get a "t" prefix, so the text "145" never matches the number 145.
        // NULL gives "-".
        return QStringLiteral("t")
            + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                sqlite3_column_bytes(s, column));
    }
}

// Steps a query whose columns are rowid, then the table's fields.
void collect(
    sqlite3 *db, const Table &table, const QString &sql, bool nullCounter, RowSignatures *rows)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        return;
    // The text Repair writes into the workouts it creates, compared byte for byte with field 13 of
    // Athlete rows.
    const QByteArray made = Strings::text(TextId::RepairMadeWorkoutText).toUtf8();
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList parts {QLatin1String(table.name), QString::number(sqlite3_column_int64(s, 0))};
        bool madeWorkout = false;
        for (int f = 0; f < table.fields; ++f) {
            // For lost_and_found rows of Athlete, the counter comes from the id column rather than
            // from the stored field, so they match rows read from the table itself.
            if (f == 0 && table.counterIsRowid && nullCounter)
                parts << QStringLiteral("n") + QString::number(sqlite3_column_int64(s, 0));
            else
                parts << valueText(s, f + 1);
            madeWorkout = madeWorkout
                || (table.counterIsRowid && f == 12 && sqlite3_column_type(s, f + 1) == SQLITE_TEXT
                    && QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, f + 1)))
                        == made);
        }
        if (!madeWorkout)
            rows->insert(parts.join(QChar(0x1f)));
    }
    sqlite3_finalize(s);
}

void tableRows(sqlite3 *db, RowSignatures *rows)
{
    for (const Table &t : Tables)
        collect(db, t, QStringLiteral("SELECT rowid, * FROM \"%1\"").arg(QLatin1String(t.name)),
            false, rows);
}

sqlite3 *openRaw(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    // The handle is closed even when the open fails, since sqlite3_open_v2 can return a handle on
    // error.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

RowSignatures RecoverReference::rowsOf(const QString &path)
{
    RowSignatures rows;
    if (sqlite3 *db = openRaw(path, SQLITE_OPEN_READONLY)) {
        tableRows(db, &rows);
        sqlite3_close(db);
    }
    return rows;
}

bool RecoverReference::recoveredRows(
    const QString &shell, const QString &damaged, RowSignatures *rows)
{
    QProcess recover;
    recover.start(shell, {damaged, QStringLiteral(".recover")});
    // False if the shell cannot start or runs longer than 600000 ms (ten minutes).
    if (!recover.waitForStarted() || !recover.waitForFinished(600000))
        return false;
    const QByteArray sql = recover.readAllStandardOutput();
    const QString scratch = damaged + QLatin1String(".recovered");
    QFile::remove(scratch);
    sqlite3 *db = openRaw(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db)
        return false;
    // The .recover output is run as one SQL script into the new scratch file; the rows it restored
    // are read from the tables it created.
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    tableRows(db, rows);
    for (const Table &t : Tables) {
        QStringList columns;
        for (int f = 0; f < t.fields; ++f)
            columns << QStringLiteral("c%1").arg(f);
        // The lost_and_found columns c0, c1, … are read as the table's fields, and only rows with
        // exactly that table's field count and a non-null id are included. Rows with other field
        // counts are left out.
        collect(db, t,
            QStringLiteral("SELECT id, %1 FROM lost_and_found WHERE nfield = %2 AND id IS NOT NULL")
                .arg(columns.join(QLatin1String(", ")))
                .arg(t.fields),
            true, rows);
    }
    sqlite3_close(db);
    // The scratch file is deleted on success; the damaged file is left as it was.
    QFile::remove(scratch);
    return true;
}

bool RecoverReference::passesIntegrityCheck(const QString &path)
{
    sqlite3 *db = openRaw(path, SQLITE_OPEN_READONLY);
    if (!db)
        return false;
    sqlite3_stmt *s = nullptr;
    bool ok = false;
    // integrity_check(1) stops after the first problem, so a sound file gives one row reading
    // "ok".
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &s, nullptr) == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW)
        ok = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) == "ok";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

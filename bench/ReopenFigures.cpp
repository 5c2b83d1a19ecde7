/*
 * Times reopening a workout file through DataControl and reading the first record, once for a
 * built query and once for the full workout table. Each is compared with bare SQLite closing,
 * reopening and reading one row of the same statement. The DataControl scope ends before the bare
 * side runs, so the two sides never hold the file at once.
 */
#include "ReopenFigures.h"
#include "BenchFigures.h"

#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "query/core/QueryBuilder.h"

#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Rounds = 5;

double bestMs(const std::function<void()> &work)
{
    return BenchFigures::best(work, Rounds);
}

// Written by every read so that the values fetched are used and the reads stay in the timed work.
volatile double g_sink;

void readFirst(Recordset &rs)
{
    // Each field of the current record is converted to text and its length summed.
    double sum = 0;
    for (const QString &f : rs.fieldNames())
        sum += rs.value(f).toString().size();
    g_sink = sum;
}

// The bare side: the file closed and opened again, the statement's first
// row read; for the whole table, the keys in date order first, as the open
// figure's bare side reads them.
double bareReopen(const QString &path, const QByteArray &statement, bool keysFirst)
{
    sqlite3 *db = nullptr;
    // The first open happens outside the timing; each timed round closes the previous handle and
    // opens again, as DataControl does on reopen.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const double ms = bestMs([&] {
        sqlite3_close(db);
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *s = nullptr;
        if (keysFirst) {
            sqlite3_prepare_v2(
                db, "SELECT rowid, Date FROM Athlete ORDER BY Date DESC, rowid", -1, &s, nullptr);
            std::vector<sqlite3_int64> ids;
            while (sqlite3_step(s) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(s, 0));
            sqlite3_finalize(s);
            sqlite3_prepare_v2(db, statement.constData(), -1, &s, nullptr);
            sqlite3_bind_int64(s, 1, ids.empty() ? 0 : ids.front());
        } else {
            sqlite3_prepare_v2(db, statement.constData(), -1, &s, nullptr);
        }
        double sum = 0;
        // Only the first row's column byte lengths are summed; no further rows are stepped.
        if (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                sum += sqlite3_column_bytes(s, c);
        }
        g_sink = sum;
        sqlite3_finalize(s);
    });
    sqlite3_close(db);
    return ms;
}

} // namespace

ReopenFigures reopenFigures(const QString &path)
{
    QueryChoices choices;
    // A fixed query of running workouts from 2008 to 2019 of at least 12, built once so that every
    // round reruns the same statement.
    choices.date = QueryChoices::Dates {QDate(2008, 1, 1), QDate(2019, 12, 31)};
    choices.sport = QStringLiteral("Running");
    choices.distance = QueryChoices::Distance {QueryOperator::AtLeast, QStringLiteral("12")};
    const QString query = QueryBuilder::build(choices).statement;
    ReopenFigures figures;
    {
        DataControl data;
        data.setDatabase(Database::open(path));
        const auto reopen
            = [&](const std::function<std::unique_ptr<Recordset>(Database &)> &records) {
                  // Each round closes the current database before opening it again, so every
                  // timing includes a full reopen, the recordset's first move and the read of its
                  // first row.
                  data.closeDatabase();
                  data.setDatabase(Database::open(path));
                  data.setRecordset(records(*data.database()));
                  data.recordset()->moveFirst();
                  readFirst(*data.recordset());
              };
        figures.apply = bestMs(
            [&] { reopen([&](Database &db) { return WorkoutFile::openQuery(db, query); }); });
        figures.end = bestMs([&] { reopen(&WorkoutFile::openWorkouts); });
    }
    figures.applyBare = bareReopen(path, query.toUtf8(), false);
    // The end figure's bare side fetches the newest workout by rowid after reading all keys in
    // date order.
    figures.endBare
        = bareReopen(path, QByteArrayLiteral("SELECT * FROM Athlete WHERE rowid = ?1"), true);
    return figures;
}

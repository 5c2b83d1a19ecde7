// veltro-bench: builds a 100,000-workout database in a temporary folder and
// times the engine layer against bare SQLite doing the same work on the same
// file in the same run. Each line: figure, our ms, bare ms, ratio. The last
// line is the memory the open record set holds.
//
//   veltro-bench [--workouts N] [--keep PATH]
//
// append copies the whole database into an empty new one (bare: ATTACH and
// INSERT ... SELECT statements that renumber through a mapping table);
// compact writes a compacted copy (bare: VACUUM INTO).

#include "WorkoutGenerator.h"
#include "db/core/AppendProgress.h"
#include "db/core/Database.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "mainwin/core/DataControl.h"
#include "db/core/WorkoutSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Rounds = 3;

// The best of a few rounds, so one slow round (a cold cache, another process)
// does not decide the figure.
double bestMs(const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The same, with a setup before each round that is not timed.
double bestMsAfter(const std::function<void()> &setup, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < Rounds; ++i) {
        setup();
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char *name, double ours, double bare)
{
    std::printf("%-8s %10.2f %10.2f %8.2f\n", name, ours, bare, bare > 0 ? ours / bare : 0.0);
    std::fflush(stdout);
}

// A bare connection with prepared statements and no layer of ours.
struct Bare
{
    sqlite3 *db = nullptr;
    explicit Bare(const QString &path) { sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr); }
    ~Bare() { sqlite3_close(db); }
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        return s;
    }
};

volatile double g_sink; // keeps the compiler from dropping reads

void readAllFields(Recordset &rs)
{
    double sum = 0;
    for (const QString &f : rs.fieldNames())
        sum += rs.value(f).toString().size();
    g_sink = sum;
}

void bareReadRow(sqlite3_stmt *s)
{
    double sum = 0;
    for (int c = 0; c < sqlite3_column_count(s); ++c)
        sum += sqlite3_column_bytes(s, c) + sqlite3_column_double(s, c);
    g_sink = sum;
}

void bareExec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bare: %s\n", error);
        sqlite3_free(error);
    }
}

// Appending in plain SQL: number the source's workouts in stored order from
// the target's next counter value, then copy each table through that mapping;
// a workout's sets come only when it has no splits.
void bareAppend(const QString &target, const QString &source)
{
    Bare b(target);
    const QByteArray attach = "ATTACH DATABASE '" + source.toUtf8().replace("'", "''") + "' AS src";
    bareExec(b.db, attach.constData());
    bareExec(b.db, R"(
        BEGIN;
        CREATE TEMP TABLE map (old INTEGER PRIMARY KEY, new INTEGER);
        INSERT INTO temp.map
            SELECT "Workout No", row_number() OVER (ORDER BY rowid)
                + max(coalesce((SELECT seq FROM main.sqlite_sequence WHERE name = 'Athlete'), 0),
                      coalesce((SELECT max(rowid) FROM main.Athlete), 0))
            FROM src.Athlete;
        INSERT INTO main.Athlete ("Workout No", Date, Sport, Training, Racing, Distance, Timehour,
                                  Timeminute, Timesec, Totaltime, Pace, Route, Workout, Comments,
                                  Weight, "Heart Rate")
            SELECT m.new, a.Date, a.Sport, a.Training, a.Racing, a.Distance, a.Timehour, a.Timeminute,
                   a.Timesec, a.Totaltime, a.Pace, a.Route, a.Workout, a.Comments, a.Weight, a."Heart Rate"
            FROM src.Athlete a JOIN temp.map m ON m.old = a."Workout No" ORDER BY a.rowid;
        INSERT INTO main.Splits ("Workout No", Split, Distance, Timehour, Timeminute, Timesec,
                                 Totaltime, "Heart Rate")
            SELECT m.new, s.Split, s.Distance, s.Timehour, s.Timeminute, s.Timesec, s.Totaltime,
                   s."Heart Rate"
            FROM src.Splits s JOIN temp.map m ON m.old = s."Workout No" ORDER BY m.new, s.rowid;
        INSERT INTO main.SplitsW ("Workout No", Exercise, Sets, Reps, Weight, Size)
            SELECT m.new, w.Exercise, w.Sets, w.Reps, w.Weight, w.Size
            FROM src.SplitsW w JOIN temp.map m ON m.old = w."Workout No"
            WHERE NOT EXISTS (SELECT 1 FROM src.Splits s WHERE s."Workout No" = w."Workout No")
            ORDER BY m.new, w.rowid;
        INSERT INTO main.Frequent (Frequentrecord, Sport, Training, Racing, Distance, Timehour,
                                   Timeminute, Timesec, Route, Workout, Comments)
            SELECT Frequentrecord, Sport, Training, Racing, Distance, Timehour, Timeminute, Timesec,
                   Route, Workout, Comments
            FROM src.Frequent ORDER BY rowid;
        DROP TABLE temp.map;
        COMMIT;
    )");
}

QString tableCounts(const QString &path)
{
    Bare b(path);
    QStringList counts;
    for (const char *table : {"Athlete", "Splits", "SplitsW", "Frequent"}) {
        sqlite3_stmt *s = b.prepare(QByteArray("SELECT count(*) FROM ").append(table).constData());
        counts << QString::number(sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1);
        sqlite3_finalize(s);
    }
    return counts.join(QLatin1Char('/'));
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}


// save: store a new workout through the data control and stand on it in date
// order, as the record view does; bare: the insert and a read of the rows
// around it in date order. Twenty saves a round, since each waits on the disk.
std::pair<double, double> saveFigures(const QString &path)
{
    constexpr int Saves = 20;
    const double day = DateSerial::fromDate(QDate(2010, 6, 15));
    double ours = 0;
    {
        auto db = Database::open(path);
        DataControl data;
        data.setRecordset(db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
        ours = bestMs([&] {
            for (int i = 0; i < Saves; ++i) {
                data.addNew();
                data.setValue(QStringLiteral("Date"), day);
                data.setValue(QStringLiteral("Sport"), QStringLiteral("Running"));
                data.setValue(QStringLiteral("Distance"), 10.0);
                data.setValue(QStringLiteral("Timeminute"), 45);
                data.setValue(QStringLiteral("Totaltime"), 2700.0f);
                data.setValue(QStringLiteral("Pace"), QStringLiteral("4:30 MPK"));
                data.updateRecord();
                const QByteArray stored = data.recordset()->lastModified();
                data.refresh();
                data.setBookmark(stored);
                readAllFields(*data.recordset());
            }
        });
    }
    const double bare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *insert = b.prepare("INSERT INTO Athlete (Date, Sport, Distance, Timeminute, Totaltime, Pace, "
                                         "Training, Racing) VALUES (?1, 'Running', 10, 45, 2700, '4:30 MPK', -1, 0)");
        sqlite3_stmt *around = b.prepare("SELECT * FROM Athlete WHERE Date <= ?1 ORDER BY Date DESC, rowid LIMIT 2");
        for (int i = 0; i < Saves; ++i) {
            sqlite3_bind_double(insert, 1, day);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_bind_double(around, 1, day);
            while (sqlite3_step(around) == SQLITE_ROW)
                bareReadRow(around);
            sqlite3_reset(around);
        }
        sqlite3_finalize(insert);
        sqlite3_finalize(around);
    });
    return {ours, bare};
}

// page: 1,000 records in date order from the middle of the set, every field
// read, through the data control's moves.
std::pair<double, double> pageFigures(const QString &path, int workouts)
{
    constexpr int Rows = 1000;
    const int start = workouts / 2;
    double ours = 0, from = 0;
    {
        auto db = Database::open(path);
        DataControl data;
        data.setRecordset(db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
        data.setAbsolutePosition(start);
        from = data.value(QStringLiteral("Date")).toDouble();
        const QStringList fields = data.recordset()->fieldNames();
        ours = bestMs([&] {
            data.setAbsolutePosition(start);
            double sum = 0;
            for (int i = 0; i < Rows && !data.recordset()->eof(); ++i) {
                for (const QString &f : fields)
                    sum += data.value(f).toString().size();
                data.moveNext();
            }
            g_sink = sum;
        });
    }
    const double bare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *s = b.prepare("SELECT * FROM Athlete WHERE Date <= ?1 ORDER BY Date DESC, rowid LIMIT 1000");
        sqlite3_bind_double(s, 1, from);
        while (sqlite3_step(s) == SQLITE_ROW)
            bareReadRow(s);
        sqlite3_finalize(s);
    });
    return {ours, bare};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int workouts = 100000;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--workouts"))
            workouts = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep"))
            keep = args[i + 1];
    }

    QTemporaryDir dir;
    const QString path = keep.isEmpty() ? dir.filePath(QStringLiteral("Bench.mdb")) : keep;
    QElapsedTimer made;
    made.start();
    if (!QFile::exists(path)) {
        WorkoutGenerator::Options options;
        options.workouts = workouts;
        WorkoutGenerator(options).createFile(path);
    }
    std::printf("database %d workouts, made in %.1f s\n", workouts, made.elapsed() / 1000.0);
    std::printf("%-8s %10s %10s %8s\n", "figure", "ours ms", "bare ms", "ratio");

    const QByteArray pathUtf8 = path.toUtf8();
    QRandomGenerator rng(7);
    std::vector<double> targets;
    for (int i = 0; i < 1000; ++i)
        targets.push_back(DateSerial::fromDate(QDate(1996, 1, 1)) + rng.bounded(30 * 365));
    std::vector<int> positions;
    for (int i = 0; i < 1000; ++i)
        positions.push_back(rng.bounded(workouts));

    // open: the file, and the newest record with its fields read.
    const double openOurs = bestMs([&] {
        auto db = Database::open(path);
        auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
        rs->moveFirst();
        readAllFields(*rs);
    });
    const double openBare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *keys = b.prepare("SELECT rowid, Date FROM Athlete ORDER BY Date DESC, rowid");
        std::vector<sqlite3_int64> ids;
        while (sqlite3_step(keys) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int64(keys, 0));
        sqlite3_finalize(keys);
        sqlite3_stmt *row = b.prepare("SELECT * FROM Athlete WHERE rowid = ?1");
        sqlite3_bind_int64(row, 1, ids.front());
        if (sqlite3_step(row) == SQLITE_ROW)
            bareReadRow(row);
        sqlite3_finalize(row);
    });
    report("open", openOurs, openBare);

    auto db = Database::open(path);
    const size_t before = heapInUse();
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));

    // walk: every record in date order, four fields each.
    const double walkOurs = bestMs([&] {
        double sum = 0;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            sum += rs->value(QStringLiteral("Date")).toDouble() + rs->value(QStringLiteral("Sport")).toString().size()
                + rs->value(QStringLiteral("Distance")).toDouble() + rs->value(QStringLiteral("Totaltime")).toDouble();
        }
        g_sink = sum;
    });
    const size_t after = heapInUse();
    db->close();
    const double walkBare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *s = b.prepare("SELECT Date, Sport, Distance, Totaltime FROM Athlete ORDER BY Date DESC, rowid");
        double sum = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            sum += sqlite3_column_double(s, 0) + sqlite3_column_bytes(s, 1) + sqlite3_column_double(s, 2)
                + sqlite3_column_double(s, 3);
        g_sink = sum;
        sqlite3_finalize(s);
    });
    report("walk", walkOurs, walkBare);

    db = Database::open(path);
    rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    // seek: 1,000 seeks on random dates, reading the date landed on.
    const double seekOurs = bestMs([&] {
        double sum = 0;
        for (double t : targets) {
            rs->seek(QStringLiteral(">="), t);
            if (!rs->noMatch())
                sum += rs->value(QStringLiteral("Date")).toDouble();
        }
        g_sink = sum;
    });
    // read: every field of 1,000 records at random positions.
    const double readOurs = bestMs([&] {
        for (int p : positions) {
            rs->setAbsolutePosition(p);
            readAllFields(*rs);
        }
    });
    std::vector<sqlite3_int64> keysAt;
    {
        for (int p : positions) {
            rs->setAbsolutePosition(p);
            keysAt.push_back(rs->value(QStringLiteral("Workout No")).toLongLong());
        }
    }
    db->close();
    const double seekBare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *s = b.prepare("SELECT Date FROM Athlete WHERE Date >= ?1 ORDER BY Date ASC, rowid LIMIT 1");
        double sum = 0;
        for (double t : targets) {
            sqlite3_bind_double(s, 1, t);
            if (sqlite3_step(s) == SQLITE_ROW)
                sum += sqlite3_column_double(s, 0);
            sqlite3_reset(s);
        }
        g_sink = sum;
        sqlite3_finalize(s);
    });
    const double readBare = bestMs([&] {
        Bare b(path);
        sqlite3_stmt *s = b.prepare("SELECT * FROM Athlete WHERE rowid = ?1");
        for (sqlite3_int64 k : keysAt) {
            sqlite3_bind_int64(s, 1, k);
            if (sqlite3_step(s) == SQLITE_ROW)
                bareReadRow(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    });
    report("seek", seekOurs, seekBare);
    report("read", readOurs, readBare);

    // append: the whole database into an empty new one, both through our
    // appender and in plain SQL; the two copies must hold the same rows.
    const QString copy = dir.filePath(QStringLiteral("Appended.mdb"));
    const auto freshTarget = [&] {
        QFile::remove(copy);
        WorkoutSchema::createDatabaseFile(copy);
    };
    AppendProgress quiet;
    const double appendOurs = bestMsAfter(freshTarget, [&] { DatabaseAppender::append(copy, path, quiet); });
    const QString oursCounts = tableCounts(copy);
    const double appendBare = bestMsAfter(freshTarget, [&] { bareAppend(copy, path); });
    if (tableCounts(copy) != oursCounts)
        std::fprintf(stderr, "append: ours %s rows, bare %s\n", qPrintable(oursCounts), qPrintable(tableCounts(copy)));

    // compact: a compacted copy of the database.
    const QString compacted = dir.filePath(QStringLiteral("Compacted.mdb"));
    const auto noCopy = [&] { QFile::remove(compacted); };
    const double compactOurs = bestMsAfter(noCopy, [&] { Database::compact(path, compacted); });
    const double compactBare = bestMsAfter(noCopy, [&] {
        Bare b(path);
        sqlite3_stmt *s = b.prepare("VACUUM INTO ?1");
        sqlite3_bind_text(s, 1, QFile::encodeName(compacted).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
    });

    report("append", appendOurs, appendBare);
    report("compact", compactOurs, compactBare);
    const auto [saveOurs, saveBare] = saveFigures(path);
    report("save", saveOurs, saveBare);
    const auto [pageOurs, pageBare] = pageFigures(path, workouts);
    report("page", pageOurs, pageBare);
    std::printf("memory %.1f MB\n", (after > before ? after - before : 0) / 1048576.0);
    return 0;
}

// veltro-bench: times the engine layer against bare SQLite doing the same
// work on the same file in the same run, at one or more sizes of database.
// Each line: figure, our ms, bare ms, ratio, and what is worth knowing about
// it; a table of the ratios at every size closes the run. Each figure is the
// median of interleaved rounds (ours, bare, ours, bare ...) unless its line
// says otherwise.
//
//   veltro-bench [--sizes 10k,100k,1m] [--cache DIR] [--rounds N]
//                [--only NAME[,NAME]] [--import-files N]
//   veltro-bench --workouts N --keep PATH [--only make]
//
// The database of each size is made once, in the cache folder (by default
// veltro-bench in the user's cache folder), and reused by later runs; every
// run works on a copy of it, since some figures store and delete workouts.
// --workouts N --keep PATH makes (or reuses) the file at PATH and runs on it.
//
// open: the file, and the newest record with its fields read. walk: every
// workout in date order, four fields each, on a record set just opened
// (bare: one statement over the date index). seek, read: 1,000 seeks on
// random dates, 1,000 records read whole at random positions.
// append copies the whole database into an empty new one (bare: ATTACH and
// INSERT ... SELECT statements that renumber through a mapping table);
// compact writes a compacted copy (bare: VACUUM INTO). totals adds up the
// four rows of one sport around a record in the middle of the data; bare
// SQLite answers with one aggregate query.
// query-apply opens the query dialog's statement (three criteria: a date
// range, a sport and a least distance, about a tenth of the workouts) as the
// main window does: the file reopened, the result opened on the data
// control, its first workout's fields read (bare: the file opened, the same
// statement, its first row read). query-end reopens the whole table the same
// way. totals-query adds up the four rows of totals on that query's result,
// standing on its first workout (bare: one aggregate statement over the
// query). graph builds the weekly, monthly and yearly series of one sport up
// to the newest workout (53 weeks, 12 months, 30 years); bare is one
// statement that groups the same rows, read through the date index, and the
// detail gives the same statement as a plain table scan.
// import brings 1,000 FIT files of one hour each into a new database (see
// ImportFigures.h); --import-files N changes their number. It does not
// depend on the size of the database and runs at the first size only.
//
// report exports every workout with the standard template to a tab-separated
// file (bare: the same columns in the same order written tab-separated with
// plain buffered writes); report-xls is our Excel export of the same report
// beside our tab-separated one. preview is how long the first page of that
// report takes to lay out, beside laying out all of it.
// store stores one new workout through the data control, with the grid's
// rows attached, and stands on it in date order, as the record view does;
// delete deletes the current workout and stands on the next one. Bare
// SQLite does the same insert or delete and reads the neighbouring row.
// details opens the splits of one workout and the list of every split name,
// as the details window does, in the file given 300,000 detail rows.
// records, strength and load are the computations of the three insight
// windows (see InsightFigures.h); reopen-apply and reopen-end time the
// reopening of the file alone (see ReopenFigures.h).
// --only NAME[,NAME] runs those figures alone; --only make only makes the
// databases.

#include "BenchFigures.h"
#include "ImportFigures.h"
#include "InsightFigures.h"
#include "ReopenFigures.h"
#include "WorkoutGenerator.h"
#include "analysis/core/RecordDates.h"
#include "analysis/core/SportSeriesBuilder.h"
#include "analysis/core/TotalsCalculator.h"
#include "app/core/OptionSettings.h"
#include "app/core/Settings.h"
#include "db/core/AppendProgress.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DateSerial.h"
#include "db/core/JetSql.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "db/core/WorkoutSchema.h"
#include "details/core/DetailGridModel.h"
#include "details/core/DetailLayout.h"
#include "details/core/DetailNames.h"
#include "mainwin/core/RecordGridModel.h"
#include "query/core/QueryBuilder.h"
#include "reports/core/PageGeometry.h"
#include "reports/core/ReportExporter.h"
#include "reports/core/ReportPageCache.h"
#include "reports/core/ReportRun.h"
#include "reports/core/TemplateParser.h"
#include "sports/core/Sport.h"
#include "sports/core/SportLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

using BenchFigures::Figure;
using BenchFigures::Round;

int g_rounds = 5;
int g_importFiles = 1000;

// The median of a few rounds of one side; the figures that time ours and
// bare apart (each needs the file to itself for a long stretch) use it.
double bestMs(const std::function<void()> &work)
{
    return BenchFigures::median({{}, work, {}}, g_rounds);
}

// The figures of one database, in the order they are printed.
QList<Figure> g_figures;

void report(const char *name, double ours, double bare, const QString &detail = QString())
{
    g_figures.append({QString::fromLatin1(name), ours, bare, detail});
    std::printf("%-13s %10.2f %10.2f %8.2f  %s\n", name, ours, bare, bare > 0 ? ours / bare : 0.0,
        qPrintable(detail));
    std::fflush(stdout);
}

// A bare connection with prepared statements and no layer of ours.
struct Bare
{
    sqlite3 *db = nullptr;
    explicit Bare(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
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

// Bare SQLite's store of one workout: the insert, then the rows around the
// stored date that a record view shows next.
void bareStore(sqlite3_stmt *insert, sqlite3_stmt *around, double day)
{
    sqlite3_bind_double(insert, 1, day);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_bind_double(around, 1, day);
    while (sqlite3_step(around) == SQLITE_ROW)
        bareReadRow(around);
    sqlite3_reset(around);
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

// The fields of the workout every store benchmark writes.
void fillWorkout(DataControl &data, double day)
{
    data.setValue(QStringLiteral("Date"), day);
    data.setValue(QStringLiteral("Sport"), QStringLiteral("Running"));
    data.setValue(QStringLiteral("Distance"), 10.0);
    data.setValue(QStringLiteral("Timeminute"), 45);
    data.setValue(QStringLiteral("Totaltime"), 2700.0f);
    data.setValue(QStringLiteral("Pace"), QStringLiteral("4:30 MPK"));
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
        data.setRecordset(db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
        ours = bestMs([&] {
            for (int i = 0; i < Saves; ++i) {
                data.addNew();
                fillWorkout(data, day);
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
        sqlite3_stmt *insert = b.prepare(
            "INSERT INTO Athlete (Date, Sport, Distance, Timeminute, Totaltime, Pace, "
            "Training, Racing) VALUES (?1, 'Running', 10, 45, 2700, '4:30 MPK', -1, 0)");
        sqlite3_stmt *around
            = b.prepare("SELECT * FROM Athlete WHERE Date <= ?1 ORDER BY Date DESC, rowid LIMIT 2");
        for (int i = 0; i < Saves; ++i) {
            bareStore(insert, around, day);
        }
        sqlite3_finalize(insert);
        sqlite3_finalize(around);
    });
    return {ours, bare};
}

// One workout stored or deleted, each timed alone: the best of a few rounds.
struct StoreFigures
{
    double store = 0, storeBare = 0, remove = 0, removeBare = 0;
};

StoreFigures storeFigures(const QString &path, int workouts)
{
    constexpr int StoreRounds = 7;
    const double day = DateSerial::fromDate(QDate(2010, 6, 15));
    StoreFigures f;
    f.store = f.remove = f.storeBare = f.removeBare = 1e300;
    {
        auto db = Database::open(path);
        DataControl data;
        data.setRecordset(db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
        RecordGridModel grid(&data);
        for (int i = 0; i < StoreRounds; ++i) {
            data.setAbsolutePosition(workouts / 2);
            QElapsedTimer t;
            t.start();
            data.addNew();
            fillWorkout(data, day);
            data.updateRecord();
            const QByteArray stored = data.recordset()->lastModified();
            data.refresh();
            data.setBookmark(stored);
            readAllFields(*data.recordset());
            f.store = std::min(f.store, t.nsecsElapsed() / 1e6);

            data.setAbsolutePosition(workouts / 3 + i);
            t.restart();
            data.deleteRecord();
            data.moveNext();
            readAllFields(*data.recordset());
            f.remove = std::min(f.remove, t.nsecsElapsed() / 1e6);
        }
        if (grid.rowCount() != data.recordset()->recordCount())
            std::fprintf(stderr, "store: the grid shows %d rows of %d\n", grid.rowCount(),
                data.recordset()->recordCount());
    }
    Bare b(path);
    sqlite3_stmt *insert
        = b.prepare("INSERT INTO Athlete (Date, Sport, Distance, Timeminute, Totaltime, Pace, "
                    "Training, Racing) VALUES (?1, 'Running', 10, 45, 2700, '4:30 MPK', -1, 0)");
    sqlite3_stmt *around
        = b.prepare("SELECT * FROM Athlete WHERE Date <= ?1 ORDER BY Date DESC, rowid LIMIT 2");
    sqlite3_stmt *pick
        = b.prepare("SELECT rowid, Date FROM Athlete ORDER BY Date DESC, rowid LIMIT 1 OFFSET ?1");
    sqlite3_stmt *remove = b.prepare("DELETE FROM Athlete WHERE rowid = ?1");
    sqlite3_stmt *next
        = b.prepare("SELECT * FROM Athlete WHERE Date < ?1 OR (Date = ?1 AND rowid > ?2) "
                    "ORDER BY Date DESC, rowid LIMIT 1");
    for (int i = 0; i < StoreRounds; ++i) {
        QElapsedTimer t;
        t.start();
        bareStore(insert, around, day);
        f.storeBare = std::min(f.storeBare, t.nsecsElapsed() / 1e6);

        sqlite3_bind_int(pick, 1, workouts / 3 + i);
        sqlite3_step(pick);
        const sqlite3_int64 key = sqlite3_column_int64(pick, 0);
        const double date = sqlite3_column_double(pick, 1);
        sqlite3_reset(pick);
        t.restart();
        sqlite3_bind_int64(remove, 1, key);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        sqlite3_bind_double(next, 1, date);
        sqlite3_bind_int64(next, 2, key);
        if (sqlite3_step(next) == SQLITE_ROW)
            bareReadRow(next);
        sqlite3_reset(next);
        f.removeBare = std::min(f.removeBare, t.nsecsElapsed() / 1e6);
    }
    for (sqlite3_stmt *s : {insert, around, pick, remove, next})
        sqlite3_finalize(s);
    return f;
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
        data.setRecordset(db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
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
        sqlite3_stmt *s = b.prepare(
            "SELECT * FROM Athlete WHERE Date <= ?1 ORDER BY Date DESC, rowid LIMIT 1000");
        sqlite3_bind_double(s, 1, from);
        while (sqlite3_step(s) == SQLITE_ROW)
            bareReadRow(s);
        sqlite3_finalize(s);
    });
    return {ours, bare};
}

// The three statements of the bare graph: weeks, months and years of one
// sport, grouped by the database; `access` says how the table is read.
QByteArray bareGraphSql(const char *access)
{
    const QByteArray from = QByteArray("FROM Athlete ") + access + " ";
    return "SELECT 0, CAST((Date - ?1) / 7 AS INTEGER) AS k, count(*), total(Distance), "
           "total(Totaltime) "
        + from
        + "WHERE Sport = ?5 AND Date BETWEEN ?1 AND ?4 GROUP BY k "
          "UNION ALL SELECT 1, strftime('%Y%m', Date + 2415018.5) AS k, count(*), "
          "total(Distance), total(Totaltime) "
        + from
        + "WHERE Sport = ?5 AND Date BETWEEN ?2 AND ?4 GROUP BY k "
          "UNION ALL SELECT 2, strftime('%Y', Date + 2415018.5) AS k, count(*), "
          "total(Distance), total(Totaltime) "
        + from + "WHERE Sport = ?5 AND Date BETWEEN ?3 AND ?4 GROUP BY k";
}

struct GraphFigures
{
    double ours = 0;
    double bareIndex = 0;
    double bareScan = 0;
    qsizetype weeks = 0, months = 0, years = 0;
    int rowsRead = 0;
};

// graph: the three series of one sport up to the newest workout, on a file
// just opened each round.
GraphFigures graphFigures(const QString &path)
{
    const Sport running(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    RecordDates dates;
    {
        auto db = Database::open(path);
        auto rs = db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
        dates = RecordDates::of(*rs);
    }
    SportSeriesRequest request;
    request.currentDate = dates.current;
    request.oldestDate = dates.oldest;
    request.sport = &running;
    request.metric = true;
    GraphFigures figures;
    SportSeries series;
    std::unique_ptr<Database> db;
    Round ours {[&] { db = Database::open(path); },
        [&] {
            SportSeriesBuilder builder(*db);
            series = builder.build(request);
            figures.rowsRead = builder.rowsRead();
        },
        [&] { db.reset(); }};
    std::unique_ptr<Bare> b;
    const auto bareRound = [&](const char *access) {
        const QByteArray sql = bareGraphSql(access);
        return Round {[&] { b = std::make_unique<Bare>(path); },
            [&, sql] {
                sqlite3_stmt *s = b->prepare(sql.constData());
                sqlite3_bind_double(s, 1, DateSerial::fromDate(series.weekStart));
                sqlite3_bind_double(s, 2, DateSerial::fromDate(series.monthStart));
                sqlite3_bind_double(s, 3, dates.oldest);
                sqlite3_bind_double(s, 4, dates.current);
                sqlite3_bind_text(s, 5, "Running", -1, SQLITE_STATIC);
                double sum = 0;
                while (sqlite3_step(s) == SQLITE_ROW)
                    sum += sqlite3_column_int(s, 2) + sqlite3_column_double(s, 3)
                        + sqlite3_column_double(s, 4);
                g_sink = sum;
                sqlite3_finalize(s);
            },
            [&] { b.reset(); }};
    };
    // One round of ours first, so that the bare statements know the series' first days.
    BenchFigures::median(ours, 1);
    const BenchFigures::Timing index
        = BenchFigures::interleaved(ours, bareRound("INDEXED BY \"Athlete.Date\""), g_rounds);
    figures.ours = index.ours;
    figures.bareIndex = index.bare;
    figures.bareScan = BenchFigures::median(bareRound("NOT INDEXED"), g_rounds);
    figures.weeks = series.weekly.size();
    figures.months = series.monthly.size();
    figures.years = series.yearly.size();
    return figures;
}

// query-apply: the dialog's statement built and opened as the main record
// set on the data control, as the window does after reopening the file, and
// the first workout's fields read; bare: the file opened, the same statement
// prepared and its first row read. query-end: the file reopened and the
// whole table opened as the main record set (bare: the file opened, the keys
// read in date order, the newest row read). totals-query: the four rows of
// totals of one sport on that query's result, standing on its first workout
// (bare: one aggregate statement over the query).
struct QueryFigures
{
    BenchFigures::Timing applied;
    BenchFigures::Timing ended;
    BenchFigures::Timing totals;
    int matched = 0;
};

QueryChoices benchQuery()
{
    QueryChoices choices;
    choices.date = QueryChoices::Dates {QDate(2008, 1, 1), QDate(2019, 12, 31)};
    choices.sport = QStringLiteral("Running");
    choices.distance = QueryChoices::Distance {QueryOperator::AtLeast, QStringLiteral("12")};
    return choices;
}

// The four rows of totals of one sport around a day, and all rows, as one
// statement over a query's rows (or the whole table).
QByteArray bareTotalsSql(const QByteArray &rows)
{
    QByteArray sql = "SELECT ";
    for (int i = 0; i < 3; ++i) {
        const QByteArray in = "Date >= ?" + QByteArray::number(2 * i + 1) + " AND Date < ?"
            + QByteArray::number(2 * i + 2);
        sql += "count(CASE WHEN " + in + " THEN 1 END), total(CASE WHEN " + in
            + " THEN Distance END), total(CASE WHEN " + in + " THEN Totaltime END), ";
    }
    return sql + "count(*), total(Distance), total(Totaltime) FROM " + rows
        + " WHERE trim(Sport) = ?7";
}

// The bounds of a period as the bare queries take them: first day, day after.
std::pair<double, double> serialBounds(const PeriodBounds &period)
{
    return {DateSerial::fromDate(period.first), DateSerial::fromDate(period.last.addDays(1))};
}

int bareTotals(sqlite3_stmt *s, const QList<PeriodBounds> &periods)
{
    for (int i = 0; i < 3; ++i) {
        const auto [first, end] = serialBounds(periods.at(i));
        sqlite3_bind_double(s, 2 * i + 1, first);
        sqlite3_bind_double(s, 2 * i + 2, end);
    }
    sqlite3_bind_text(s, 7, "Running", -1, SQLITE_STATIC);
    double sum = 0;
    int count = 0;
    if (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < 12; c += 3) {
            count += sqlite3_column_int(s, c);
            sum += sqlite3_column_double(s, c + 1) + sqlite3_column_double(s, c + 2);
        }
    }
    g_sink = sum;
    return count;
}

QList<PeriodBounds> periodsAround(const QDate &day)
{
    QList<PeriodBounds> periods;
    for (TotalsPeriod p :
        {TotalsPeriod::Week, TotalsPeriod::Month, TotalsPeriod::Year, TotalsPeriod::AllRecords})
        periods << PeriodBounds::around(p, day, WeekStart::Sunday);
    return periods;
}

int ourTotals(Database &db, const Recordset &records, const QList<PeriodBounds> &periods)
{
    const TotalsCalculator calculator(db, records);
    int count = 0;
    double sum = 0;
    for (const PeriodBounds &period : periods) {
        const PeriodTotals totals = calculator.sum(period, QStringLiteral("Running"));
        count += totals.count;
        sum += totals.distance.toDouble() + totals.seconds;
    }
    g_sink = sum;
    return count;
}

// totals: the week, month and year around the record in the middle of the
// date order, and all records, for one sport.
std::pair<double, double> totalsFigures(const QString &path, int workouts)
{
    QList<PeriodBounds> periods;
    {
        auto db = Database::open(path);
        auto rs = db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
        rs->setAbsolutePosition(workouts / 2);
        periods = periodsAround(DateSerial::toDate(RecordDates::currentDate(*rs)));
    }
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    std::unique_ptr<Bare> b;
    int ourCount = 0, bareCount = 0;
    const QByteArray sql = bareTotalsSql("Athlete");
    const BenchFigures::Timing t
        = BenchFigures::interleaved({[&] {
                                         db = Database::open(path);
                                         rs = db->openRecordset(QStringLiteral("Athlete"),
                                             RecordsetType::Table, QStringLiteral("Date"));
                                         rs->setAbsolutePosition(workouts / 2);
                                     },
                                        [&] { ourCount = ourTotals(*db, *rs, periods); },
                                        [&] {
                                            rs.reset();
                                            db.reset();
                                        }},
            {[&] { b = std::make_unique<Bare>(path); },
                [&] {
                    sqlite3_stmt *s = b->prepare(sql.constData());
                    bareCount = bareTotals(s, periods);
                    sqlite3_finalize(s);
                },
                [&] { b.reset(); }},
            g_rounds);
    if (ourCount != bareCount)
        std::fprintf(stderr, "totals: ours %d workouts, bare %d\n", ourCount, bareCount);
    return {t.ours, t.bare};
}

QueryFigures queryFigures(const QString &path)
{
    const QString statement = QueryBuilder::build(benchQuery()).statement;
    const QByteArray bareStatement = JetSql::translate(statement).toUtf8();
    QueryFigures figures;
    DataControl data;
    const auto closeOurs = [&] { data.closeDatabase(); };
    const auto openQuery = [&] {
        data.setDatabase(Database::open(path));
        data.setRecordset(WorkoutFile::openQuery(*data.database(), statement));
        readAllFields(*data.recordset());
    };
    std::unique_ptr<Bare> b;
    const auto closeBare = [&] { b.reset(); };
    figures.applied = BenchFigures::interleaved({{}, openQuery, closeOurs},
        {{},
            [&] {
                b = std::make_unique<Bare>(path);
                sqlite3_stmt *s = b->prepare(bareStatement.constData());
                if (sqlite3_step(s) == SQLITE_ROW)
                    bareReadRow(s);
                sqlite3_finalize(s);
            },
            closeBare},
        g_rounds);
    figures.ended = BenchFigures::interleaved(
        {openQuery,
            [&] {
                data.closeDatabase();
                data.setDatabase(Database::open(path));
                data.setRecordset(WorkoutFile::openWorkouts(*data.database()));
                readAllFields(*data.recordset());
            },
            closeOurs},
        {{},
            [&] {
                b = std::make_unique<Bare>(path);
                sqlite3_stmt *keys
                    = b->prepare("SELECT rowid, Date FROM Athlete ORDER BY Date DESC, rowid");
                std::vector<sqlite3_int64> ids;
                while (sqlite3_step(keys) == SQLITE_ROW)
                    ids.push_back(sqlite3_column_int64(keys, 0));
                sqlite3_finalize(keys);
                sqlite3_stmt *row = b->prepare("SELECT * FROM Athlete WHERE rowid = ?1");
                if (!ids.empty())
                    sqlite3_bind_int64(row, 1, ids.front());
                if (sqlite3_step(row) == SQLITE_ROW)
                    bareReadRow(row);
                sqlite3_finalize(row);
            },
            closeBare},
        g_rounds);

    openQuery();
    figures.matched = data.recordset()->recordCount();
    const QList<PeriodBounds> periods
        = periodsAround(DateSerial::toDate(RecordDates::currentDate(*data.recordset())));
    closeOurs();
    int ourCount = 0, bareCount = 0;
    const QByteArray totalsSql = bareTotalsSql("(" + bareStatement + ")");
    figures.totals = BenchFigures::interleaved(
        {openQuery, [&] { ourCount = ourTotals(*data.database(), *data.recordset(), periods); },
            closeOurs},
        {[&] { b = std::make_unique<Bare>(path); },
            [&] {
                sqlite3_stmt *s = b->prepare(totalsSql.constData());
                bareCount = bareTotals(s, periods);
                sqlite3_finalize(s);
            },
            closeBare},
        g_rounds);
    if (ourCount != bareCount)
        std::fprintf(stderr, "totals-query: ours %d workouts, bare %d\n", ourCount, bareCount);
    return figures;
}

// The bare side of the report figure: the standard report's columns, read in
// date order and written tab-separated through a buffered stream.
void bareReport(const QString &path, const QString &target)
{
    Bare b(path);
    sqlite3_stmt *s
        = b.prepare("SELECT Date, Sport, Racing, Distance, Totaltime, Pace, Route, Workout "
                    "FROM Athlete ORDER BY Date DESC, rowid");
    FILE *out = std::fopen(QFile::encodeName(target).constData(), "wb");
    std::fputs("Date\tSport\tType\tDistance\tTime\tPace\tLocation\tWorkout\n", out);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < 8; ++c) {
            if (c > 0)
                std::fputc('\t', out);
            const unsigned char *text = sqlite3_column_text(s, c);
            if (text)
                std::fwrite(text, 1, size_t(sqlite3_column_bytes(s, c)), out);
        }
        std::fputc('\n', out);
    }
    std::fclose(out);
    sqlite3_finalize(s);
}

struct ReportFigures
{
    double tsv = 0;
    double bare = 0;
    double xls = 0;
    double firstPage = 0;
    double allPages = 0;
};

ReportFigures reportFigures(const QString &path, const QString &folder)
{
    Settings settings(folder + QStringLiteral("/bench.ini"));
    SportLoader loader;
    const LoadedSports loaded = loader.loadSports(settings);
    const ReportContext context = ReportContext::make(OptionSettings(), loaded.sports, path);
    const QString templatePath = QStringLiteral(VELTRO_TEMPLATES "/Velt32.rpt");
    auto db = Database::open(path);
    auto workouts = db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    const auto exportAs = [&](ReportFileType type, const QString &target) {
        ReportRun run(*db, *workouts, TemplateParser::load(templatePath), context, false);
        ReportExporter::write(run, type, target);
    };
    ReportFigures figures;
    const QString tsv = folder + QStringLiteral("/report.tsv");
    figures.tsv = bestMs([&] { exportAs(ReportFileType::Tsv, tsv); });
    figures.xls
        = bestMs([&] { exportAs(ReportFileType::Xls, folder + QStringLiteral("/report.xls")); });
    const ReportTemplate layout = TemplateParser::load(templatePath);
    figures.firstPage = bestMs([&] {
        ReportPageCache pages(std::make_unique<ReportRun>(*db, *workouts, layout, context, false),
            PageGeometry::defaultPaper(layout));
        g_sink = pages.page(0)->lines.size();
    });
    figures.allPages = bestMs([&] {
        ReportPageCache pages(std::make_unique<ReportRun>(*db, *workouts, layout, context, false),
            PageGeometry::defaultPaper(layout));
        pages.layOutAll(nullptr);
        g_sink = pages.pagesLaidOut();
    });
    db->close();
    figures.bare = bestMs([&] { bareReport(path, folder + QStringLiteral("/bare.tsv")); });
    return figures;
}

} // namespace

// details: the details of one workout opened as the details window opens
// them, its rows through the updatable result and the grid, and the names of
// every split in the database (bare: the same two statements, every row read).
// The file is first given splits up to the number of detail rows asked for.
struct DetailsFigures
{
    double ours = 0;
    double bare = 0;
    int rows = 0;
    int names = 0;
    qint64 detailRows = 0;
};

qint64 bareCount(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const qint64 n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    return n;
}

void topUpSplits(const QString &path, qint64 wanted)
{
    Bare b(path);
    const qint64 have
        = bareCount(b.db, "SELECT (SELECT count(*) FROM Splits) + (SELECT count(*) FROM SplitsW)");
    if (have >= wanted)
        return;
    bareExec(b.db, "BEGIN");
    sqlite3_stmt *s = b.prepare(
        "INSERT INTO Splits ([Workout No], Split, Distance, Timehour, Timeminute, "
        "Timesec, Totaltime, [Heart Rate]) SELECT [Workout No], ?1, 1, 0, 7, 30, 450, 150 "
        "FROM Athlete WHERE [Workout No] % 97 = ?2");
    QRandomGenerator rng(12);
    for (qint64 added = 0; added < wanted - have;) {
        const QByteArray name = QStringLiteral("Interval %1").arg(rng.bounded(400)).toUtf8();
        sqlite3_bind_text(s, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, rng.bounded(97));
        sqlite3_step(s);
        added += sqlite3_changes(b.db);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    bareExec(b.db, "COMMIT");
}

DetailsFigures detailsFigures(const QString &path, qint64 detailRows)
{
    topUpSplits(path, detailRows);
    DetailsFigures figures;
    qint64 workout = 0;
    {
        Bare b(path);
        figures.detailRows = bareCount(
            b.db, "SELECT (SELECT count(*) FROM Splits) + (SELECT count(*) FROM SplitsW)");
        workout = bareCount(b.db,
            "SELECT [Workout No] FROM Splits ORDER BY [Workout No] "
            "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM Splits)");
    }
    Sport running(QStringLiteral("Running"), 2, 1, 0, QString());
    const DetailLayout layout = DetailLayout::forSport(running);
    {
        auto db = Database::open(path);
        figures.ours = bestMs([&] {
            DataControl data;
            data.setRecordset(db->openRecordset(layout.rowsSql(workout), RecordsetType::Dynaset));
            DetailGridModel grid(&data, layout, DetailPace {running});
            DetailNames names;
            names.load(*db, layout);
            figures.rows = grid.rowCount();
            figures.names = int(names.names().size());
        });
    }
    Bare b(path);
    figures.bare = bestMs([&] {
        sqlite3_stmt *rows = b.prepare("SELECT * FROM Splits WHERE [Workout No] = ?1");
        sqlite3_bind_int64(rows, 1, workout);
        while (sqlite3_step(rows) == SQLITE_ROW)
            bareReadRow(rows);
        sqlite3_finalize(rows);
        sqlite3_stmt *names
            = b.prepare("SELECT DISTINCT Split FROM Splits WHERE Split <> '' ORDER BY Split ASC");
        double sum = 0;
        while (sqlite3_step(names) == SQLITE_ROW)
            sum += sqlite3_column_bytes(names, 0);
        g_sink = sum;
        sqlite3_finalize(names);
    });
    return figures;
}

namespace {

// walk: every workout in date order, four fields each, on a record set just
// opened; its keys are read when it opens, which the open figure times.
std::pair<double, double> walkFigures(const QString &path, double *heldMb)
{
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    size_t before = 0, after = 0;
    Round ours {[&] {
                    db = Database::open(path);
                    before = heapInUse();
                    rs = db->openRecordset(
                        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
                },
        [&] {
            double sum = 0;
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                sum += rs->value(QStringLiteral("Date")).toDouble()
                    + rs->value(QStringLiteral("Sport")).toString().size()
                    + rs->value(QStringLiteral("Distance")).toDouble()
                    + rs->value(QStringLiteral("Totaltime")).toDouble();
            }
            g_sink = sum;
        },
        [&] {
            after = heapInUse();
            rs.reset();
            db.reset();
        }};
    std::unique_ptr<Bare> b;
    Round bare {[&] { b = std::make_unique<Bare>(path); },
        [&] {
            sqlite3_stmt *s = b->prepare(
                "SELECT Date, Sport, Distance, Totaltime FROM Athlete ORDER BY Date DESC, rowid");
            double sum = 0;
            while (sqlite3_step(s) == SQLITE_ROW)
                sum += sqlite3_column_double(s, 0) + sqlite3_column_bytes(s, 1)
                    + sqlite3_column_double(s, 2) + sqlite3_column_double(s, 3);
            g_sink = sum;
            sqlite3_finalize(s);
        },
        [&] { b.reset(); }};
    const BenchFigures::Timing t = BenchFigures::interleaved(ours, bare, g_rounds);
    *heldMb = (after > before ? after - before : 0) / 1048576.0;
    return {t.ours, t.bare};
}

// open: the file, and the newest record with its fields read.
std::pair<double, double> openFigures(const QString &path)
{
    Round ours {{},
        [&] {
            auto db = Database::open(path);
            auto rs = db->openRecordset(
                QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
            rs->moveFirst();
            readAllFields(*rs);
        },
        {}};
    Round bare {{},
        [&] {
            Bare b(path);
            sqlite3_stmt *keys
                = b.prepare("SELECT rowid, Date FROM Athlete ORDER BY Date DESC, rowid");
            std::vector<sqlite3_int64> ids;
            while (sqlite3_step(keys) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(keys, 0));
            sqlite3_finalize(keys);
            sqlite3_stmt *row = b.prepare("SELECT * FROM Athlete WHERE rowid = ?1");
            sqlite3_bind_int64(row, 1, ids.front());
            if (sqlite3_step(row) == SQLITE_ROW)
                bareReadRow(row);
            sqlite3_finalize(row);
        },
        {}};
    const BenchFigures::Timing t = BenchFigures::interleaved(ours, bare, g_rounds);
    return {t.ours, t.bare};
}

// seek: 1,000 seeks on random dates, reading the date landed on; read: every
// field of 1,000 records at random positions.
std::pair<BenchFigures::Timing, BenchFigures::Timing> seekReadFigures(
    const QString &path, int workouts)
{
    QRandomGenerator rng(7);
    std::vector<double> targets;
    for (int i = 0; i < 1000; ++i)
        targets.push_back(DateSerial::fromDate(QDate(1996, 1, 1)) + rng.bounded(30 * 365));
    std::vector<int> positions;
    for (int i = 0; i < 1000; ++i)
        positions.push_back(rng.bounded(workouts));
    std::vector<sqlite3_int64> keysAt;
    {
        auto db = Database::open(path);
        auto rs = db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
        for (int p : positions) {
            rs->setAbsolutePosition(p);
            keysAt.push_back(rs->value(QStringLiteral("Workout No")).toLongLong());
        }
    }
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    const auto openOurs = [&] {
        db = Database::open(path);
        rs = db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    };
    const auto closeOurs = [&] {
        rs.reset();
        db.reset();
    };
    std::unique_ptr<Bare> b;
    const auto openBare = [&] { b = std::make_unique<Bare>(path); };
    const auto closeBare = [&] { b.reset(); };
    Round seekOurs {openOurs,
        [&] {
            double sum = 0;
            for (double t : targets) {
                rs->seek(QStringLiteral(">="), t);
                if (!rs->noMatch())
                    sum += rs->value(QStringLiteral("Date")).toDouble();
            }
            g_sink = sum;
        },
        closeOurs};
    Round seekBare {openBare,
        [&] {
            sqlite3_stmt *s = b->prepare(
                "SELECT Date FROM Athlete WHERE Date >= ?1 ORDER BY Date ASC, rowid LIMIT 1");
            double sum = 0;
            for (double t : targets) {
                sqlite3_bind_double(s, 1, t);
                if (sqlite3_step(s) == SQLITE_ROW)
                    sum += sqlite3_column_double(s, 0);
                sqlite3_reset(s);
            }
            g_sink = sum;
            sqlite3_finalize(s);
        },
        closeBare};
    Round readOurs {openOurs,
        [&] {
            for (int p : positions) {
                rs->setAbsolutePosition(p);
                readAllFields(*rs);
            }
        },
        closeOurs};
    Round readBare {openBare,
        [&] {
            sqlite3_stmt *s = b->prepare("SELECT * FROM Athlete WHERE rowid = ?1");
            for (sqlite3_int64 k : keysAt) {
                sqlite3_bind_int64(s, 1, k);
                if (sqlite3_step(s) == SQLITE_ROW)
                    bareReadRow(s);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        },
        closeBare};
    return {BenchFigures::interleaved(seekOurs, seekBare, g_rounds),
        BenchFigures::interleaved(readOurs, readBare, g_rounds)};
}

void appendCompactFigures(const QString &path, const QString &folder)
{
    // append: the whole database into an empty new one, both through our
    // appender and in plain SQL; the two copies must hold the same rows.
    const QString copy = folder + QStringLiteral("/Appended.mdb");
    const auto freshTarget = [&] {
        QFile::remove(copy);
        WorkoutSchema::createDatabaseFile(copy);
    };
    AppendProgress quiet;
    QString oursCounts, bareCounts;
    const BenchFigures::Timing append = BenchFigures::interleaved(
        {freshTarget, [&] { DatabaseAppender::append(copy, path, quiet); },
            [&] { oursCounts = tableCounts(copy); }},
        {freshTarget, [&] { bareAppend(copy, path); }, [&] { bareCounts = tableCounts(copy); }},
        g_rounds);
    if (oursCounts != bareCounts)
        std::fprintf(stderr, "append: ours %s rows, bare %s\n", qPrintable(oursCounts),
            qPrintable(bareCounts));
    QFile::remove(copy);

    // compact: a compacted copy of the database.
    const QString compacted = folder + QStringLiteral("/Compacted.mdb");
    const auto noCopy = [&] { QFile::remove(compacted); };
    const BenchFigures::Timing compact
        = BenchFigures::interleaved({noCopy, [&] { Database::compact(path, compacted); }, {}},
            {noCopy,
                [&] {
                    Bare b(path);
                    sqlite3_stmt *s = b.prepare("VACUUM INTO ?1");
                    sqlite3_bind_text(
                        s, 1, QFile::encodeName(compacted).constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(s);
                    sqlite3_finalize(s);
                },
                {}},
            g_rounds);
    QFile::remove(compacted);
    report("append", append.ours, append.bare);
    report("compact", compact.ours, compact.bare);
}

void graphFigure(const QString &path)
{
    const GraphFigures graph = graphFigures(path);
    report("graph", graph.ours, graph.bareIndex,
        QStringLiteral("%1 weeks, %2 months, %3 years, %4 rows read; bare scan %5 ms, ours/scan %6")
            .arg(graph.weeks)
            .arg(graph.months)
            .arg(graph.years)
            .arg(graph.rowsRead)
            .arg(graph.bareScan, 0, 'f', 2)
            .arg(graph.bareScan > 0 ? graph.ours / graph.bareScan : 0, 0, 'f', 2));
}

void reportFigure(const QString &path, const QString &folder)
{
    const ReportFigures reports = reportFigures(path, folder);
    report("report", reports.tsv, reports.bare, QStringLiteral("ours, then bare"));
    report("report-xls", reports.xls, reports.tsv, QStringLiteral("ours beside our TSV"));
    report("preview", reports.firstPage, reports.allPages, QStringLiteral("first page beside all"));
}

void detailsFigure(const QString &path)
{
    const DetailsFigures details = detailsFigures(path, 300000);
    report("details", details.ours, details.bare,
        QStringLiteral("%1 rows and %2 names among %3 detail rows; ours, then bare")
            .arg(details.rows)
            .arg(details.names)
            .arg(details.detailRows));
}

// --only: the figures asked for, by the name of any of their lines.
QStringList g_only;

bool wanted(std::initializer_list<const char *> names)
{
    if (g_only.isEmpty())
        return true;
    for (const char *name : names)
        if (g_only.contains(QLatin1String(name)))
            return true;
    return false;
}

QList<Figure> engineFigures(const BenchFigures::Context &context)
{
    g_figures.clear();
    g_rounds = context.rounds;
    const QString &path = context.path;
    const int workouts = context.workouts;
    QTemporaryDir dir(context.folder + QStringLiteral("/engine-XXXXXX"));

    if (wanted({"open"})) {
        const auto [openOurs, openBare] = openFigures(path);
        report("open", openOurs, openBare);
    }
    double heldMb = 0;
    if (wanted({"walk", "memory"})) {
        const auto [walkOurs, walkBare] = walkFigures(path, &heldMb);
        report("walk", walkOurs, walkBare);
    }
    if (wanted({"seek", "read"})) {
        const auto [seek, read] = seekReadFigures(path, workouts);
        report("seek", seek.ours, seek.bare);
        report("read", read.ours, read.bare);
    }
    if (wanted({"append", "compact"}))
        appendCompactFigures(path, dir.path());
    if (wanted({"save"})) {
        const auto [saveOurs, saveBare] = saveFigures(path);
        report("save", saveOurs, saveBare, QStringLiteral("twenty saves; ours, then bare"));
    }
    if (wanted({"store", "delete"})) {
        const StoreFigures store = storeFigures(path, workouts);
        report("store", store.store, store.storeBare, QStringLiteral("best of 7; ours, then bare"));
        report(
            "delete", store.remove, store.removeBare, QStringLiteral("best of 7; ours, then bare"));
    }
    if (wanted({"page"})) {
        const auto [pageOurs, pageBare] = pageFigures(path, workouts);
        report("page", pageOurs, pageBare, QStringLiteral("ours, then bare"));
    }
    if (wanted({"totals"})) {
        const auto [totalsOurs, totalsBare] = totalsFigures(path, workouts);
        report("totals", totalsOurs, totalsBare);
    }
    if (wanted({"query-apply", "query-end", "totals-query"})) {
        const QueryFigures query = queryFigures(path);
        report("query-apply", query.applied.ours, query.applied.bare,
            QStringLiteral("%1 of %2 workouts").arg(query.matched).arg(workouts));
        report("query-end", query.ended.ours, query.ended.bare);
        report("totals-query", query.totals.ours, query.totals.bare);
    }
    if (wanted({"graph"}))
        graphFigure(path);
    if (context.first && wanted({"import"})) {
        const auto [importOurs, importBare] = importFigures(dir.path(), g_importFiles);
        report("import", importOurs, importBare, QStringLiteral("best of 3"));
    }
    if (wanted({"report", "report-xls", "preview"}))
        reportFigure(path, dir.path());
    if (wanted({"details"}))
        detailsFigure(path);
    if (wanted({"walk", "memory"}))
        std::printf("memory %.1f MB held by the open record set\n", heldMb);
    return g_figures;
}

const BenchFigures::Group engine("engine", &engineFigures);

// The insight windows' figures (best of a few rounds, see InsightFigures.h).
QList<Figure> insightGroup(const BenchFigures::Context &context)
{
    g_figures.clear();
    for (const InsightFigure &figure : insightFigures(context.path, context.folder))
        if (context.wants(figure.name))
            report(figure.name, figure.ours, figure.bare, QStringLiteral("best of a few"));
    return g_figures;
}

const BenchFigures::Group insight("insight", &insightGroup);

// The file reopened for a query and for its end, timed apart from
// query-apply and query-end (best of a few rounds, see ReopenFigures.h).
QList<Figure> reopenGroup(const BenchFigures::Context &context)
{
    g_figures.clear();
    if (!context.wants("reopen-apply") && !context.wants("reopen-end"))
        return g_figures;
    const ReopenFigures reopen = reopenFigures(context.path);
    report("reopen-apply", reopen.apply, reopen.applyBare, QStringLiteral("best of a few"));
    report("reopen-end", reopen.end, reopen.endBare, QStringLiteral("best of a few"));
    return g_figures;
}

const BenchFigures::Group reopen("reopen", &reopenGroup);

// "10k", "1m", "250000".
int sizeFromText(QString text)
{
    text = text.trimmed().toLower();
    int factor = 1;
    if (text.endsWith(u'k'))
        factor = 1000;
    else if (text.endsWith(u'm'))
        factor = 1000000;
    if (factor > 1)
        text.chop(1);
    return text.toInt() * factor;
}

QString sizeLabel(int workouts)
{
    if (workouts % 1000000 == 0)
        return QString::number(workouts / 1000000) + u'm';
    if (workouts % 1000 == 0)
        return QString::number(workouts / 1000) + u'k';
    return QString::number(workouts);
}

// The kept file of a size: made by the generator when missing. The name
// carries the generator's seed, so a generator given another one makes
// files of its own.
QString keptFile(const QString &path, int workouts)
{
    if (QFile::exists(path))
        return path;
    QElapsedTimer made;
    made.start();
    const QString making = path + QStringLiteral(".making");
    QFile::remove(making);
    WorkoutGenerator::Options options;
    options.workouts = workouts;
    WorkoutGenerator(options).createFile(making);
    QFile::rename(making, path);
    std::printf("made %s in %.1f s\n", qPrintable(path), made.elapsed() / 1000.0);
    return path;
}

void printSummary(const QList<int> &sizes, const QList<QList<Figure>> &runs)
{
    std::printf("\nratios (ours / bare)\n%-13s", "figure");
    for (int size : sizes)
        std::printf(" %8s", qPrintable(sizeLabel(size)));
    std::printf("\n");
    QStringList names;
    for (const QList<Figure> &figures : runs)
        for (const Figure &f : figures)
            if (!names.contains(f.name))
                names << f.name;
    for (const QString &name : names) {
        std::printf("%-13s", qPrintable(name));
        for (const QList<Figure> &figures : runs) {
            const auto it = std::find_if(
                figures.begin(), figures.end(), [&](const Figure &f) { return f.name == name; });
            if (it == figures.end() || it->bare <= 0)
                std::printf(" %8s", "-");
            else
                std::printf(" %8.2f", it->ours / it->bare);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<int> sizes {100000};
    QString keep;
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/veltro-bench");
    int rounds = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--workouts"))
            sizes = {sizeFromText(args[i + 1])};
        else if (args[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : args[i + 1].split(u','))
                sizes << sizeFromText(s);
        } else if (args[i] == QLatin1String("--keep"))
            keep = args[i + 1];
        else if (args[i] == QLatin1String("--cache"))
            cache = args[i + 1];
        else if (args[i] == QLatin1String("--rounds"))
            rounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--only"))
            g_only = args[i + 1].split(QLatin1Char(','));
        else if (args[i] == QLatin1String("--import-files"))
            g_importFiles = args[i + 1].toInt();
    }
    QDir().mkpath(cache);
    QTemporaryDir work;
    QList<QList<Figure>> runs;
    for (int n = 0; n < sizes.size(); ++n) {
        const int workouts = sizes.at(n);
        const QString kept = keptFile(keep.isEmpty() ? QStringLiteral("%1/workouts-%2-%3.mdb")
                                                           .arg(cache)
                                                           .arg(workouts)
                                                           .arg(WorkoutGenerator::Options().seed)
                                                     : keep,
            workouts);
        if (g_only.contains(QLatin1String("make")))
            continue;
        BenchFigures::Context context;
        context.path = work.filePath(QStringLiteral("Bench.mdb"));
        context.folder = work.path();
        context.workouts = workouts;
        context.rounds = rounds > 0 ? rounds : (workouts >= 1000000 ? 3 : 5);
        context.first = n == 0;
        context.only = g_only;
        QFile::remove(context.path);
        QFile::copy(kept, context.path);
        QFile(context.path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        std::printf("\ndatabase %d workouts (%s)\n", workouts, qPrintable(kept));
        std::printf("%-13s %10s %10s %8s\n", "figure", "ours ms", "bare ms", "ratio");
        QList<Figure> figures;
        for (const BenchFigures::Registered &group : BenchFigures::groups())
            figures += group.produce(context);
        runs << figures;
        QFile::remove(context.path);
    }
    if (runs.size() > 1)
        printSummary(sizes, runs);
    return 0;
}

/*
 * Times the personal-records, strength-progress and training-load computations over one open
 * workout database, each rebuilt from a new VisibleWorkouts every round. For each, it also times
 * bare SQLite scanning the same tables with plain SELECTs. Each figure is the best of three
 * rounds, and the bare timings run after the database and recordset are released.
 */
#include "InsightFigures.h"
#include "BenchFigures.h"

#include "app/core/Settings.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "insight/core/PersonalRecords.h"
#include "insight/core/StrengthProgress.h"
#include "insight/core/TrainingLoad.h"
#include "insight/core/VisibleWorkouts.h"
#include "sports/core/SportLoader.h"

#include <QElapsedTimer>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int Rounds = 3;

// Results are written here so that the computed values are used and the work is not optimised
// away.
volatile double g_insightSink; // keeps the reads from being dropped

double bestMs(const std::function<void()> &work)
{
    return BenchFigures::best(work, Rounds);
}

// Every column the windows read, summed so that nothing is skipped.
double bareScan(sqlite3 *db, const char *sql)
{
    // Text columns add their byte length and other columns their numeric value, so every column is
    // fetched whatever its storage class.
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    double sum = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                sum += sqlite3_column_bytes(s, c);
            else
                sum += sqlite3_column_double(s, c);
        }
    }
    sqlite3_finalize(s);
    return sum;
}

const char AthleteScan[]
    = "SELECT \"Workout No\", Date, Sport, Distance, Totaltime, \"Heart Rate\" FROM Athlete";

double bareMs(const QString &path, std::initializer_list<const char *> scans)
{
    // Opening and closing the file are inside the timed work, matching ours, which reads through
    // an already opened database.
    return bestMs([&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        double sum = 0;
        for (const char *sql : scans)
            sum += bareScan(db, sql);
        g_insightSink = sum;
        sqlite3_close(db);
    });
}

} // namespace

QList<InsightFigure> insightFigures(const QString &path, const QString &folder)
{
    Settings settings(folder + QStringLiteral("/Insight.ini"));
    const SportList sports = SportLoader().loadSports(settings).sports;
    auto db = Database::open(path);
    auto table = db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    // The table recordset, ordered by Date and positioned on its first row, is shared by all three
    // figures.
    table->moveFirst();

    const double records = bestMs([&] {
        VisibleWorkouts visible(*db, *table, sports);
        const QList<SportRecords> list = PersonalRecords::compute(visible, sports, true, 2020);
        // Only the first result's first all-time entry is read, just enough to consume the result.
        g_insightSink = list.isEmpty() ? 0 : list.first().allTime.first().seconds;
    });
    const double strength = bestMs([&] {
        VisibleWorkouts visible(*db, *table, sports);
        const QList<ExerciseProgress> list
            = StrengthProgress::compute(visible, OneRepMaxFormula::Epley, WeekStart::Sunday);
        g_insightSink = list.isEmpty() ? 0 : list.first().bestEstimate;
    });
    const double load = bestMs([&] {
        VisibleWorkouts visible(*db, *table, sports);
        const QList<LoadDay> days = TrainingLoad::days(visible.workouts(), InsightOptions());
        g_insightSink = days.isEmpty() ? 0 : days.last().fitness;
    });
    // The recordset is released before the database closes, since it was opened from that
    // database.
    table.reset();
    db->close();

    // The bare side of load scans only Athlete, while records and strength also scan Splits and
    // SplitsW respectively, as the header describes.
    return {
        {"records", records,
            bareMs(path, {AthleteScan, "SELECT \"Workout No\", Distance, Totaltime FROM Splits"})},
        {"strength", strength,
            bareMs(path,
                {AthleteScan, "SELECT \"Workout No\", Exercise, Sets, Reps, Weight FROM SplitsW"})},
        {"load", load, bareMs(path, {AthleteScan})},
    };
}

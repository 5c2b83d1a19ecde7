/*
 * Times importing a folder of generated FIT files into a fresh database through WorkoutImporter,
 * then times raw SQLite reading the same files and inserting matching rows. Both sides run through
 * bestOf, which deletes and recreates the target file before each timed round, so every round
 * starts from an empty database. The result is the best milliseconds of each side.
 */
#include "ImportFigures.h"

#include "FitBuilder.h"
#include "app/core/Settings.h"
#include "db/core/Database.h"
#include "db/core/WorkoutSchema.h"
#include "import/core/ActivityConverter.h"
#include "import/core/ImportProgress.h"
#include "import/core/WorkoutImporter.h"
#include "sports/core/SportLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Shared by both sides: the number of rounds, and the laps, seconds and metres each generated ride
// has, so the bare rows match what the files describe.
constexpr int Rounds = 3;
constexpr int Laps = 6;
constexpr int Seconds = 3600;
constexpr double Metres = 12000;

// Files already present are skipped, so later runs reuse the rides written earlier. File i is
// named with four zero-padded digits, e.g. ride0007.fit, which also keeps name order equal to
// creation order.
void writeFiles(const QString &folder, int files)
{
    QDir().mkpath(folder);
    const QDateTime first(QDate(2020, 1, 1), QTime(6, 0), QTimeZone::utc());
    for (int i = 0; i < files; ++i) {
        QFile f(folder + QStringLiteral("/ride%1.fit").arg(i, 4, 10, QLatin1Char('0')));
        if (f.exists())
            continue;
        f.open(QIODevice::WriteOnly);
        // Each ride starts one day after the previous one and is one metre longer, so file 3 has
        // 12003 metres.
        f.write(FitBuilder::activity(first.addDays(i), Seconds, Metres + i, Laps, 3600));
    }
}

// Volatile, so the sum of bytes read is a visible side effect and the file reads stay in the timed
// work.
volatile qint64 g_bytesRead; // keeps the reads from being dropped

void exec(sqlite3 *db, const char *sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same rows as the importer writes, values taken as known.
void bareImport(const QString &target, const QString &folder)
{
    sqlite3 *db = nullptr;
    // Opened read-write without create, so the file must already exist; bestOf creates it with the
    // workout schema before each round.
    sqlite3_open_v2(QFile::encodeName(target).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    exec(db, R"(CREATE TABLE IF NOT EXISTS "Imported" ("Workout No" INTEGER, "Start" DATETIME,
        "Metres" DOUBLE, "File Hash" VARCHAR(64)))");
    sqlite3_stmt *workout = nullptr, *split = nullptr, *imported = nullptr;
    // The workout insert fixes every value except date, distance and route, so only the per-file
    // differences are bound.
    sqlite3_prepare_v2(db, R"(INSERT INTO Athlete (Date, Sport, Training, Racing, Distance,
        Timehour, Timeminute, Timesec, Totaltime, Pace, Route, Workout, Comments, "Heart Rate")
        VALUES (?1, 'Running', -1, 0, ?2, 1, 0, 0, 3600, '5:00 MPK', ?3, '', '', 145))",
        -1, &workout, nullptr);
    sqlite3_prepare_v2(db, R"(INSERT INTO Splits ("Workout No", Split, Distance, Timehour,
        Timeminute, Timesec, Totaltime, "Heart Rate") VALUES (?1, ?2, 2, 0, 10, 0, 600, 145))",
        -1, &split, nullptr);
    sqlite3_prepare_v2(
        db, R"(INSERT INTO "Imported" VALUES (?1, ?2, ?3, 'hash'))", -1, &imported, nullptr);
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        QFile f(folder + u'/' + names.at(i));
        f.open(QIODevice::ReadOnly);
        g_bytesRead = g_bytesRead + f.readAll().size();
        // One transaction per file, as the importer commits per file; the file's bytes are read
        // first, outside the transaction.
        exec(db, "BEGIN");
        sqlite3_bind_double(workout, 1, 43831 + i);
        // Distance goes in kilometres, e.g. file 3 gives 12003 / 1000 = 12.003.
        sqlite3_bind_double(workout, 2, (Metres + i) / 1000);
        const QByteArray route = names.at(i).toUtf8();
        // SQLITE_STATIC is valid here because route outlives the step and reset that use it. The
        // lap name below uses SQLITE_TRANSIENT so SQLite keeps its own copy.
        sqlite3_bind_text(workout, 3, route.constData(), int(route.size()), SQLITE_STATIC);
        sqlite3_step(workout);
        sqlite3_reset(workout);
        // The new workout's rowid is used as the Workout No of its six splits and of its import
        // record.
        const sqlite3_int64 number = sqlite3_last_insert_rowid(db);
        for (int lap = 1; lap <= Laps; ++lap) {
            const QByteArray name = "Lap " + QByteArray::number(lap);
            sqlite3_bind_int64(split, 1, number);
            sqlite3_bind_text(split, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_step(split);
            sqlite3_reset(split);
        }
        sqlite3_bind_int64(imported, 1, number);
        sqlite3_bind_double(imported, 2, 43831.25 + i);
        sqlite3_bind_double(imported, 3, Metres + i);
        sqlite3_step(imported);
        sqlite3_reset(imported);
        exec(db, "COMMIT");
    }
    sqlite3_finalize(workout);
    sqlite3_finalize(split);
    sqlite3_finalize(imported);
    sqlite3_close(db);
}

// The database is deleted and rebuilt before the timer starts, so schema creation never counts
// toward the figure. The best of Rounds rounds is returned.
template <typename Work> double bestOf(const QString &target, const Work &work)
{
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        QFile::remove(target);
        WorkoutSchema::createDatabaseFile(target);
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

std::pair<double, double> importFigures(const QString &folder, int files)
{
    const QString fitFolder = folder + QStringLiteral("/fit");
    writeFiles(fitFolder, files);
    const QString target = folder + QStringLiteral("/Imported.mdb");
    // Sports come from a settings file kept in the bench folder. The converter is built once,
    // outside the timing, and shared by every round.
    Settings settings(folder + QStringLiteral("/Veltro.ini"));
    const LoadedSports loaded = SportLoader().loadSports(settings);
    const ActivityConverter converter(
        loaded.sports, SportMapping::defaults(loaded.sports), true, u'.', QTimeZone::utc());
    int imported = 0;
    const double ours = bestOf(target, [&] {
        auto db = Database::open(target);
        WorkoutImporter importer(*db, converter);
        ImportProgress quiet;
        imported = importer.run({fitFolder}, quiet).workoutsImported();
    });
    // A count mismatch is only reported on stderr; the timing is still returned.
    if (imported != files)
        std::fprintf(stderr, "import: %d of %d files imported\n", imported, files);
    // The bare side runs after ours on the same target path, with its own fresh database each
    // round.
    const double bare = bestOf(target, [&] { bareImport(target, fitFolder); });
    return {ours, bare};
}

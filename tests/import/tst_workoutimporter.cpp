/*
 * Runs WorkoutImporter without a window over fixture files, files the tests write and a temporary
 * workout database. It then checks the rows stored in Athlete, Splits, SplitsW and Imported with
 * plain SQL. The import helper builds a fresh ActivityConverter and WorkoutImporter for each run
 * and returns the ImportSummary. Its per-file results, counts and totals text are compared with
 * ImportText messages. Fixtures come from the folder named by VELTRO_TEST_DATA.
 */
#include "FitBuilder.h"
#include "SportsFixture.h"
#include "WorkoutFixture.h"
#include "db/core/SqlStatement.h"
#include "import/core/ImportProgress.h"
#include "import/core/ImportText.h"
#include "import/core/WorkoutImporter.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString fixturePath(const QString &name)
{
    return qEnvironmentVariable("VELTRO_TEST_DATA") + u'/' + name;
}

void copyFixture(const QString &name, const QString &folder)
{
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so each fixture can be copied into a given folder only once.
    QVERIFY(QFile::copy(fixturePath(name), folder + u'/' + name));
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the first column of the first row as an integer, or -1 when the query returns no row.
qint64 scalar(Database &db, const QString &sql)
{
    SqlStatement s(db.handle(), sql);
    return s.step() ? s.int64(0) : -1;
}

// Returns all columns of the first row, or an empty list when the query returns no row.
QVariantList row(Database &db, const QString &sql)
{
    SqlStatement s(db.handle(), sql);
    QVariantList values;
    if (s.step()) {
        for (int c = 0; c < s.columnCount(); ++c)
            values << s.value(c);
    }
    return values;
}

QDateTime utc(const char *iso)
{
    // Parses an ISO time together with its offset and converts it to UTC, so expected starts
    // compare in one zone.
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toUTC();
}

// A log as our CSV report writes it.
const QByteArray OwnLog
    = "Date,Sport,Workout Type,Distance,Time,Pace,Location,Workout,Comments\r\n"
      "2024-04-20,Running,Training,5,0:25:00,5:00 MPK,Park,Easy,\"Sunny,\r\nwarm\"\r\n"
      "2024-04-21,Weights,Training,0,1:00:00,,Gym,\"Legs; core\",\r\n";

// Progress object that records each file index it is asked about and refuses the file at
// stopBefore. The importer then ends the run as cancelled, keeping the files before it.
struct CancelAt : ImportProgress
{
    int stopBefore;
    QList<int> started;
    explicit CancelAt(int index)
        : stopBefore(index)
    {
    }
    bool fileStarting(int index, int, const QString &) override
    {
        started << index;
        // Returning false for index 3 leaves that file unread, as cancelStopsBetweenFiles checks.
        return index != stopBefore;
    }
};

} // namespace

class TestWorkoutImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsAFolderThenSkipsItAllAgain();
    void sameActivityInAnotherFileIsSkipped();
    void failedFilesAreListedAndTheOthersGoOn();
    void aFileFailingWhileStoredLeavesNothing();
    void cancelStopsBetweenFiles();
    void deletingAWorkoutForgetsItsImport();

private:
    // Builds a converter and an importer for a single run. Progress is taken as an rvalue so
    // callers can pass a temporary, and a plain ImportProgress is used unless a test passes
    // another.
    ImportSummary import(Database &db, const QStringList &paths, const SportsFixture &sports,
        ImportProgress &&progress = ImportProgress())
    {
        const ActivityConverter converter = sports.converter();
        WorkoutImporter importer(db, converter);
        return importer.run(paths, progress);
    }

    SportsFixture m_sports;
};

void TestWorkoutImporter::importsAFolderThenSkipsItAllAgain()
{
    WorkoutFixture file;
    const QString folder = file.filePath(QStringLiteral("watch"));
    // Five fixtures go at the top level, one goes into a subfolder, and the CSV log and a photo
    // are added.
    for (const char *name : {"run_laps.fit", "ride.fit", "strength.fit", "walk.gpx", "walk.tcx"})
        copyFixture(QLatin1String(name), folder);
    copyFixture(QStringLiteral("devfields.fit"), folder + QStringLiteral("/older"));
    write(folder + QStringLiteral("/log.csv"), OwnLog);
    write(folder + QStringLiteral("/photo.jpg"), "not a workout");

    auto db = file.open();
    ImportSummary first = import(*db, {folder}, m_sports);
    // Subfolders are searched too. The .jpg is not listed, which leaves the five fixtures,
    // devfields.fit and log.csv.
    QCOMPARE(first.files().size(), 7); // the photo is not taken
    QCOMPARE(first.workoutsImported(), 9);
    QCOMPARE(first.duplicatesSkipped(), 0);
    QCOMPARE(first.filesFailed(), 0);
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 9);

    // The run: its local date, its pace as the record editing computes it, its laps.
    QCOMPARE(
        row(*db, QStringLiteral(R"(SELECT Date, Sport, Distance, Timeminute, Timesec, Totaltime,
        Pace, Route, "Heart Rate", Training FROM Athlete WHERE Pace = '4:33 MPK')")),
        (QVariantList {DateSerial::fromDate(QDate(2024, 5, 2)), "Running", 10, 45, 30, 2730,
            "4:33 MPK", "run_laps", 152, -1}));
    // The row checked above is 10 km in 45:30, which is 2730 seconds, so the pace is 273 seconds
    // per kilometre, or 4:33. Its route is the file's base name. Its date is the local one, a day
    // after the UTC start of 22:30 on 2024-05-01 used in sameActivityInAnotherFileIsSkipped. The
    // run has three laps in Splits.
    QCOMPARE(scalar(*db, QStringLiteral(R"(SELECT count(*) FROM Splits s JOIN Athlete a
        ON a."Workout No" = s."Workout No" WHERE a.Pace = '4:33 MPK')")),
        3);
    // Lap 2 is found by name and distance. Its 15:40 is stored as separate minutes and seconds.
    QCOMPARE(row(*db, QStringLiteral(R"(SELECT Split, Distance, Timeminute, Timesec, "Heart Rate"
        FROM Splits WHERE Split = 'Lap 2' AND Distance = 3.5)")),
        (QVariantList {"Lap 2", 3.5, 15, 40, 153}));
    // The lifting: weight sets.
    QCOMPARE(
        row(*db, QStringLiteral("SELECT Exercise, Sets, Reps, Weight FROM SplitsW ORDER BY rowid")),
        (QVariantList {"Bench Press", 2, 10, 60}));
    // There are three weight sets in all. The first in rowid order is the bench press checked
    // above.
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM SplitsW")), 3);
    // The walk from GPX: two segments, two splits; the log's quoted comment.
    QCOMPARE(scalar(*db, QStringLiteral(R"(SELECT count(*) FROM Splits s JOIN Athlete a
        ON a."Workout No" = s."Workout No" WHERE substr(a.Route, 1, 12) = 'Evening walk')")),
        2);
    // The quoted CSV comment keeps both its comma and its CRLF line break.
    QCOMPARE(row(*db, QStringLiteral("SELECT Workout, Comments FROM Athlete WHERE Route = 'Park'")),
        (QVariantList {"Easy", "Sunny,\r\nwarm"}));

    // The same folder again: every file is skipped as seen before.
    ImportSummary again = import(*db, {folder}, m_sports);
    QCOMPARE(again.workoutsImported(), 0);
    // Each of the 9 workouts from the first run counts as a duplicate.
    QCOMPARE(again.duplicatesSkipped(), 9);
    // Every file gets the file-seen reason, so files are recognised as a whole before their
    // activities would be compared.
    for (const ImportFileResult &result : again.files()) {
        QCOMPARE(result.outcome, ImportFileResult::Outcome::Duplicate);
        QCOMPARE(result.reason, ImportText(TextId::ImportDetailFileSeen));
    }
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 9);
}

void TestWorkoutImporter::sameActivityInAnotherFileIsSkipped()
{
    WorkoutFixture file;
    auto db = file.open();
    // A hand-entered 5 km, 25-minute run on 2024-04-20, the same as the first row of OwnLog.
    WorkoutFixture::addWorkout(*db, QDate(2024, 4, 20), QStringLiteral("Running"), 5, 25);
    QVERIFY(import(*db, {fixturePath(QStringLiteral("run_laps.fit"))}, m_sports).workoutsImported()
        == 1);

    // The run again from another device: a second later, 0.5% longer; and
    // a log holding the workout typed by hand and another one.
    const QString other = file.filePath(QStringLiteral("other.fit"));
    // This start is one second after run_laps, the duration is 2731 s against 2730, and the
    // distance is 10050 m against 10000, with one lap. It is still matched to the stored run.
    write(other, FitBuilder::activity(utc("2024-05-01T22:30:01Z"), 2731, 10050, 1, 7200));
    const QString log = file.filePath(QStringLiteral("log.csv"));
    write(log, OwnLog);
    const ImportSummary summary = import(*db, {other, log}, m_sports);
    QCOMPARE(summary.files().at(0).outcome, ImportFileResult::Outcome::Duplicate);
    // The file is a duplicate because every activity in it matched a stored one, not because the
    // file itself was seen before.
    QCOMPARE(summary.files().at(0).reason, ImportText(TextId::ImportDetailAllDuplicates));
    // The weights row is new, and the running row matches the hand-entered workout.
    QCOMPARE(summary.files().at(1).imported, 1);
    QCOMPARE(summary.files().at(1).duplicates, 1);
    // The hand-entered run, run_laps and the weights row from the log.
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 3);

    // Two runs on one day are two workouts when their starts differ.
    const QString evening = file.filePath(QStringLiteral("evening.fit"));
    // Same 2730 s and 10000 m as run_laps, but starting at 16:00Z rather than 22:30Z the day
    // before, so it is imported.
    write(evening, FitBuilder::activity(utc("2024-05-02T16:00:00Z"), 2730, 10000, 1, 7200));
    QCOMPARE(import(*db, {evening}, m_sports).workoutsImported(), 1);
}

void TestWorkoutImporter::failedFilesAreListedAndTheOthersGoOn()
{
    WorkoutFixture file;
    const QString folder = file.filePath(QStringLiteral("mixed"));
    copyFixture(QStringLiteral("ride.fit"), folder);
    QFile ride(fixturePath(QStringLiteral("ride.fit")));
    QVERIFY(ride.open(QIODevice::ReadOnly));
    // The full file size less 14 and 2, the figure the truncation message is expected to carry for
    // the cut copy.
    const QString recordBytes = QString::number(ride.size() - 14 - 2);
    // Keeps only the first 900 bytes of the ride.
    write(folder + QStringLiteral("/cut.fit"), ride.readAll().left(900));
    // Declares entities in a DOCTYPE, so it is refused with XmlDoctype.
    write(folder + QStringLiteral("/laughs.gpx"),
        R"(<?xml version="1.0"?><!DOCTYPE gpx [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;&a;">]><gpx>&b;</gpx>)");
    write(folder + QStringLiteral("/bad.csv"),
        "Date,Distance\n2024-01-01,5\n2024-01-02,5\n2024-01-03,x\n");
    QFile huge(folder + QStringLiteral("/huge.tcx"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(100 * 1024 * 1024)); // sparse: no disk is used
    huge.close();
    write(folder + QStringLiteral("/empty.csv"), "");

    auto db = file.open();
    // The missing path is given after the folder, so its result comes last.
    const ImportSummary summary
        = import(*db, {folder, file.filePath(QStringLiteral("missing.fit"))}, m_sports);
    QCOMPARE(summary.workoutsImported(), 1);
    // The six failures are cut, laughs, bad, huge, empty and missing. Only ride.fit is imported.
    QCOMPARE(summary.filesFailed(), 6);
    QStringList reasons;
    for (const ImportFileResult &r : summary.files()) {
        if (r.outcome == ImportFileResult::Outcome::Failed)
            reasons << QFileInfo(r.path).fileName() + u':' + r.reason;
    }
    // Files inside the folder are listed in name order, so the first five reasons are sorted by
    // file name.
    const QStringList expected {
        "bad.csv:" + ImportText(TextId::CsvBadNumber, {"4", "Distance", "x"}),
        "cut.fit:" + ImportText(TextId::FitTruncated, {recordBytes, "884"}),
        "empty.csv:" + ImportText(TextId::ImportEmptyFile),
        "huge.tcx:" + ImportText(TextId::ImportTooLarge, {"50"}),
        "laughs.gpx:" + ImportText(TextId::XmlDoctype),
    };
    QCOMPARE(reasons.mid(0, 5), expected);
    // Only the name is checked for the missing file, since its reason is not built from ImportText
    // here.
    QVERIFY(reasons.at(5).startsWith(QLatin1String("missing.fit:")));
    // Failed files add no rows, so the one row is the ride.
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 1);
}

// The third of three workouts cannot be stored (its sport's name is longer
// than the field): the two before it are taken back with it.
void TestWorkoutImporter::aFileFailingWhileStoredLeavesNothing()
{
    // The sports fixture is built with the sport name used in the third row.
    SportsFixture sports(QStringLiteral("Cross-country skiing"));
    WorkoutFixture file;
    const QString log = file.filePath(QStringLiteral("log.csv"));
    write(log,
        "Date,Sport,Distance\n2024-01-01,Running,5\n2024-01-02,Running,6\n"
        "2024-01-03,Cross-country skiing,20\n");
    auto db = file.open();
    const ImportSummary summary = import(*db, {log}, sports);
    QCOMPARE(summary.filesFailed(), 1);
    // The catalogue text, stripped of '|', is compared as a prefix, because the reason goes on
    // after it.
    QVERIFY2(summary.files().first().reason.startsWith(
                 ImportText(TextId::ImportWriteFailed).remove(u'|')),
        qPrintable(summary.files().first().reason));
    // Athlete and Imported both stay empty, so the failed file is not recorded as seen.
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 0);
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Imported")), 0);
    // The database goes on working.
    QCOMPARE(import(*db, {fixturePath(QStringLiteral("ride.fit"))}, sports).workoutsImported(), 1);
}

void TestWorkoutImporter::cancelStopsBetweenFiles()
{
    WorkoutFixture file;
    const QString folder = file.filePath(QStringLiteral("many"));
    QDir().mkpath(folder);
    for (int i = 0; i < 5; ++i)
        write(folder + QStringLiteral("/%1.fit").arg(i),
            FitBuilder::activity(utc("2024-02-01T07:00:00Z").addDays(i), 1800, 6000, 2));
    auto db = file.open();
    // Refuses the file at index 3, which cancels the run.
    CancelAt cancel(3);
    // Runs the import with cancel as the progress object, keeping the converter and the importer
    // local to the lambda.
    const ImportSummary summary = [&] {
        const ActivityConverter converter = m_sports.converter();
        WorkoutImporter importer(*db, converter);
        return importer.run({folder}, cancel);
    }();
    // Index 3 is asked about and refused. Index 4 is never asked about.
    QCOMPARE(cancel.started, (QList<int> {0, 1, 2, 3}));
    QVERIFY(summary.cancelled());
    // 3.fit and 4.fit are left.
    QCOMPARE(summary.filesLeft(), 2);
    // Only 0.fit to 2.fit were stored.
    QCOMPARE(summary.workoutsImported(), 3);
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Athlete")), 3);
    QVERIFY(summary.totalsText().contains(ImportText(TextId::ImportCancelled, {"2"})));
}

void TestWorkoutImporter::deletingAWorkoutForgetsItsImport()
{
    WorkoutFixture file;
    auto db = file.open();
    const QString ride = fixturePath(QStringLiteral("ride.fit"));
    QCOMPARE(import(*db, {ride}, m_sports).workoutsImported(), 1);
    // Deletes the ride's Athlete row through a table recordset, not through SQL.
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    rs->moveFirst();
    rs->deleteRecord();
    // Releases the recordset before the database is queried again.
    rs.reset();
    // Deleting the workout also removed its Imported row, so the file no longer counts as seen.
    QCOMPARE(scalar(*db, QStringLiteral("SELECT count(*) FROM Imported")), 0);
    // The same file therefore imports again.
    QCOMPARE(import(*db, {ride}, m_sports).workoutsImported(), 1);
}

QTEST_GUILESS_MAIN(TestWorkoutImporter)
#include "tst_workoutimporter.moc"

/*
 * Exercises compacting a workout file into a new file and repairing one in place, including files
 * damaged on purpose. Each test builds a file through WorkoutFixture and addWorkouts, damages it
 * with SQL on a bare SQLite connection or by overwriting whole 4096-byte pages or header bytes,
 * then calls Database::compact or Database::repair and checks the report against what the damaged
 * file still gave beforehand. readableRows and keysFound fetch every key on its own, so a lost
 * page costs only its own rows and the count they return is what repair must match. Other tests
 * cover refusals with their error numbers, leftover working files, and file names whose bytes are
 * not UTF-8.
 */
#include "LeafPages.h"
#include "WorkoutFixture.h"
#include "app/core/FileName.h"
#include "app/core/Strings.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkoutLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

class TestCompactRepair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compactCopiesEverything();
    void compactRefusesExistingDestination();
    void compactAndRepairRefuseFileInUse();
    void repairOfSoundFileKeepsIt();
    void repairSalvagesDamagedFile();
    void repairRefusesWhatIsNoDatabase();
    void compactReplacesLeftovers();
    void repairKeepsEveryReadableRow();
    void repairKeepsRowsBreakingFieldRules_data();
    void repairKeepsRowsBreakingFieldRules();
    void repairGivesDetailsTheirWorkout();
    void repairReplacesLeftovers();
    void repairFindsRowsNothingLists();
    void repairRebuildsWhatOpeningRefuses_data();
    void repairRebuildsWhatOpeningRefuses();
    void namesThatAreNotUtf8KeepTheirBytes();

private:
    // Adds count workouts in one transaction, dated one day apart from 1 January 2000, each with a
    // 300-character comment and a single split.
    static void addWorkouts(Database &db, int count);
    // Opens the file afresh on every call, so it also checks that the file opens.
    static int count(const QString &path, const QString &table);
};

namespace {

// Runs each step on a plain connection of its own, outside the engine's
// rules, to make the damage a test needs.
void rawExecute(const QString &path, const QStringList &steps)
{
    // A new connection per step means each step reads the schema as the step before left it; the
    // date-missing case relies on this, changing the stored schema text in one step and writing
    // under it in the next.
    for (const QString &step : steps) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(
                     QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(db, step.toUtf8().constData(), nullptr, nullptr, &error);
        // The message is copied, freed and the connection closed before the check, because a
        // failing QVERIFY2 returns from this function at once.
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        QVERIFY2(rc == SQLITE_OK, qPrintable(message));
    }
}

// The one value a query gives, as text; "null" for none.
QString valueOf(const QString &path, const QString &sql)
{
    auto db = Database::open(path);
    SqlStatement s(db->handle(), sql);
    // An empty string means the query gave no row, as against the text null for a NULL value.
    return s.step() ? (s.isNull(0) ? QStringLiteral("null") : s.text(0)) : QString();
}

// Row by row, what the damaged file still gives: key -> the row's values.
QMap<qint64, QString> readableRows(const QString &path, const QString &table, qint64 highestKey)
{
    QMap<qint64, QString> rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
        QStringLiteral("SELECT Date || '|' || Comments FROM %1 WHERE rowid = ?1")
            .arg(table)
            .toUtf8()
            .constData(),
        -1, &stmt, nullptr);
    // Each key is fetched by itself rather than by one scan, so a damaged page loses only its own
    // rows and later keys are still tried; keys with no readable row are absent from the map.
    for (qint64 key = 1; key <= highestKey; ++key) {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, key);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            rows.insert(key,
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// The keys under which a table gives a row, each looked up on its own.
QList<qint64> keysFound(const QString &path, const QString &table, qint64 highestKey)
{
    QList<qint64> keys;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
        QStringLiteral("SELECT rowid FROM %1 WHERE rowid = ?1").arg(table).toUtf8().constData(), -1,
        &stmt, nullptr);
    for (qint64 key = 1; key <= highestKey; ++key) {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, key);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            keys << key;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return keys;
}

// Writes the bytes at a byte offset of the file; page n of 4096 bytes starts at (n - 1) * 4096.
void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    file.write(bytes);
}

} // namespace

void TestCompactRepair::addWorkouts(Database &db, int count)
{
    db.beginTransaction();
    for (int i = 0; i < count; ++i) {
        const int no = WorkoutFixture::addWorkout(db, QDate(2000, 1, 1).addDays(i));
        // A long text per row spreads the rows over many pages.
        db.execute(QStringLiteral("UPDATE Athlete SET Comments = '%1' WHERE [Workout No] = %2")
                       .arg(QString(300, 'c'))
                       .arg(no));
        db.execute(
            QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (%1, 'Lap')").arg(no));
    }
    db.commitTransaction();
}

int TestCompactRepair::count(const QString &path, const QString &table)
{
    return Database::open(path)->openRecordset(table, RecordsetType::Table)->recordCount();
}

void TestCompactRepair::compactCopiesEverything()
{
    WorkoutFixture f;
    {
        // The connection lives only in this block, so the file is closed when compact runs; an
        // open file is refused with FileInUse.
        auto db = f.open();
        addWorkouts(*db, 50);
        db->execute(QStringLiteral("DELETE FROM Athlete WHERE [Workout No] > 10"));
    }
    const QString copy = f.filePath(QStringLiteral("Copy.mdb"));
    Database::compact(f.path(), copy);
    QCOMPARE(count(copy, QStringLiteral("Athlete")), 10);
    QCOMPARE(count(copy, QStringLiteral("Splits")), 10);
    // Deleting 40 of the 50 workouts leaves free pages that the copy does not carry, so the copy
    // must be smaller.
    QVERIFY(QFileInfo(copy).size() < QFileInfo(f.path()).size());
    // The relations came along.
    auto db = Database::open(copy);
    QCOMPARE(db->relations().size(), 2);
}

void TestCompactRepair::compactRefusesExistingDestination()
{
    WorkoutFixture f;
    QFile empty(f.filePath(QStringLiteral("Empty.mdb")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    try {
        Database::compact(f.path(), empty.fileName());
        QFAIL("compacted onto an existing file");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::DatabaseExists));
    }
    // A size of zero shows the refused compact left the existing file untouched.
    QCOMPARE(QFileInfo(empty.fileName()).size(), 0);
}

void TestCompactRepair::compactAndRepairRefuseFileInUse()
{
    WorkoutFixture f;
    auto held = f.open();
    try {
        Database::compact(f.path(), f.filePath(QStringLiteral("Copy.mdb")));
        QFAIL("compacted a file in use");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::FileInUse));
    }
    try {
        Database::repair(f.path());
        QFAIL("repaired a file in use");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::FileInUse));
    }
    // The refused repair must not have moved the original aside under the .damaged name.
    QVERIFY(!QFileInfo::exists(f.path() + QStringLiteral(".damaged")));
}

void TestCompactRepair::repairOfSoundFileKeepsIt()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 5);
    // A file without damage is neither rebuilt nor kept aside, and the report has nothing to
    // describe.
    const RepairReport report = Database::repair(f.path());
    QVERIFY(!report.rebuilt);
    QVERIFY(report.keptAs.isEmpty());
    QVERIFY(report.describe().isEmpty());
    QCOMPARE(count(f.path(), QStringLiteral("Athlete")), 5);
}

void TestCompactRepair::repairSalvagesDamagedFile()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 400);
    // Overwrite a few pages in the middle of the table's data.
    QFile file(f.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Pages are 4096 bytes; the two pages at the middle of 400 long rows lie in the workout data,
    // so some but not all workouts are lost.
    const qint64 pages = file.size() / 4096;
    for (qint64 p : {pages / 2, pages / 2 + 1}) {
        QVERIFY(file.seek(p * 4096));
        file.write(QByteArray(4096, '\xA5'));
    }
    file.close();

    const RepairReport report = Database::repair(f.path());
    // Some workouts must be lost and most kept; every row of the rebuilt table is either a
    // salvaged workout or one made to hold details.
    QVERIFY2(report.workouts > 300 && report.workouts < 400,
        qPrintable(QString::number(report.workouts)));
    QCOMPARE(count(f.path(), QStringLiteral("Athlete")), report.workouts + report.workoutsMade);
    QVERIFY(QFileInfo::exists(report.keptAs));
    // The repaired file is sound and keeps its rules.
    auto db = Database::open(f.path());
    QVERIFY(WorkoutLayout::isIntact(*db));
    QCOMPARE(db->relations().size(), 2);
    // The relations and the Date index being back shows repair rebuilt the layout, not only the
    // rows.
    QVERIFY(db->tableDef(QStringLiteral("Athlete")).index(QStringLiteral("Date")));
}

void TestCompactRepair::repairRefusesWhatIsNoDatabase()
{
    WorkoutFixture f;
    QFile junk(f.filePath(QStringLiteral("junk.mdb")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'j'));
    junk.close();
    try {
        Database::repair(junk.fileName());
        QFAIL("repaired a file that is no database");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::UnrecognizedFormat));
    }
    // The junk file keeps its 8192 bytes, so repair wrote nothing to it.
    QCOMPARE(QFileInfo(junk.fileName()).size(), 8192);
}

// A killed or failed compact leaves its working file; the next one to the
// same name is not blocked by it, and leaves nothing beside its copy.
void TestCompactRepair::compactReplacesLeftovers()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 5);
    const QString copy = f.filePath(QStringLiteral("Copy.mdb"));
    // Files with the working names a compact to Copy.mdb uses, filled with junk, as a killed
    // earlier run would leave them.
    for (const char *leftover : {".compacting", ".compacting-journal"}) {
        QFile file(copy + QLatin1String(leftover));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    Database::compact(f.path(), copy);
    QCOMPARE(count(copy, QStringLiteral("Athlete")), 5);
    // Only the copy and the fixture's Workouts.mdb remain, so the working file and its journal
    // were replaced and then removed.
    QCOMPARE(QDir(f.filePath(QString())).entryList(QDir::Files),
        (QStringList {QStringLiteral("Copy.mdb"), QStringLiteral("Workouts.mdb")}));
}

// One page of the workout table is lost. Every workout the damaged file still
// gives by its number comes through unchanged, and the details of the lost
// ones are kept, each with a workout made to hold them.
void TestCompactRepair::repairKeepsEveryReadableRow()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 400);
    // middleLeafPage gives a page number counted from 1, hence the seek to (page - 1) * 4096;
    // zeroing that one leaf loses the workouts stored on it.
    const qint64 page = middleLeafPage(f.path(), QStringLiteral("Athlete"));
    QFile file(f.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((page - 1) * 4096));
    file.write(QByteArray(4096, '\0'));
    file.close();
    const QMap<qint64, QString> readable = readableRows(f.path(), QStringLiteral("Athlete"), 400);
    // Between 350 and 399 readable rows shows that one page holding some, but not all, of the 400
    // rows was lost.
    QVERIFY(readable.size() > 350 && readable.size() < 400);

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    QCOMPARE(report.workouts, readable.size());
    // After repair every key from 1 to 400 gives a row: readable ones unchanged, lost ones filled
    // by made workouts.
    QCOMPARE(readableRows(f.path(), QStringLiteral("Athlete"), 400).size(), 400);
    QMap<qint64, QString> repaired = readableRows(f.path(), QStringLiteral("Athlete"), 400);
    QList<qint64> lost;
    for (qint64 key = 1; key <= 400; ++key) {
        if (readable.contains(key))
            QCOMPARE(repaired.value(key), readable.value(key));
        else
            lost << key;
    }
    QCOMPARE(report.lostWorkouts, lost);
    QCOMPARE(report.workoutsMade, int(lost.size()));
    // Each lost workout's split is kept, under a workout dated like the one before it.
    const QString path = f.path();
    // All 400 splits survive, including those of the lost workouts.
    QCOMPARE(valueOf(path, QStringLiteral("SELECT count(*) FROM Splits")), QStringLiteral("400"));
    const qint64 first = lost.first();
    // The first lost key takes the date of the key just before it, so a lost key 200 would get key
    // 199's date, and the fixed text for made workouts.
    QCOMPARE(valueOf(path, QStringLiteral("SELECT Date FROM Athlete WHERE rowid = %1").arg(first)),
        valueOf(path, QStringLiteral("SELECT Date FROM Athlete WHERE rowid = %1").arg(first - 1)));
    QCOMPARE(
        valueOf(path, QStringLiteral("SELECT Workout FROM Athlete WHERE rowid = %1").arg(first)),
        Strings::text(TextId::RepairMadeWorkoutText));
    auto db = Database::open(path);
    QVERIFY(WorkoutLayout::isIntact(*db));
    const QStringList message = report.describe();
    QVERIFY2(message.join(u'\n').contains(QStringLiteral("%1 workouts").arg(readable.size())),
        qPrintable(message.join(u'\n')));
    // The report's last line names where the damaged original was kept.
    QVERIFY(message.last().contains(report.keptAs));
}

void TestCompactRepair::repairKeepsRowsBreakingFieldRules_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("kept");
    const QString unchecked = QStringLiteral("PRAGMA ignore_check_constraints = 1; ");
    // Expected fits: a 10-character pace keeps its first 9 characters, a 20-character sport its
    // first 15, a heart rate of 99999 becomes 32767 and a yes/no of 5 becomes -1.
    QTest::newRow("pace too long")
        << QStringList {unchecked + "UPDATE Athlete SET Pace = '1234567890' WHERE rowid = 2"}
        << "SELECT Pace FROM Athlete WHERE rowid = 2"
        << "123456789";
    QTest::newRow("sport too long") << QStringList {unchecked
        + "UPDATE Athlete SET Sport = 'Cross Country Skiing' WHERE rowid = 2"}
                                    << "SELECT Sport FROM Athlete WHERE rowid = 2"
                                    << "Cross Country S";
    QTest::newRow("heart rate out of range")
        << QStringList {unchecked + "UPDATE Athlete SET [Heart Rate] = 99999 WHERE rowid = 2"}
        << "SELECT [Heart Rate] FROM Athlete WHERE rowid = 2"
        << "32767";
    QTest::newRow("yes/no neither yes nor no")
        << QStringList {unchecked + "UPDATE Athlete SET Racing = 5 WHERE rowid = 2"}
        << "SELECT Racing FROM Athlete WHERE rowid = 2"
        << "-1";
    // The stored schema text is loosened to allow a NULL date, the date is cleared, then NOT NULL
    // is put back, each on its own connection; the repaired row is expected to take row 1's date.
    QTest::newRow("date missing")
        << QStringList {"PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = replace(sql, "
                        "'\"Date\" DATETIME NOT "
                        "NULL', '\"Date\" DATETIME') WHERE name = 'Athlete'",
               "UPDATE Athlete SET Date = NULL WHERE rowid = 2",
               "PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = replace(sql, '\"Date\" "
               "DATETIME,', "
               "'\"Date\" DATETIME NOT NULL,') WHERE name = 'Athlete'"}
        << "SELECT Date = (SELECT Date FROM Athlete WHERE rowid = 1) FROM Athlete WHERE rowid = 2"
        << "1";
    // With the template-name index dropped, 'Tempo' and 'TEMPO' both go in; the second is expected
    // back as 'TEMPO 2'.
    QTest::newRow("template names alike")
        << QStringList {"DROP INDEX \"Frequent.Frequentrecord\"; INSERT INTO Frequent "
                        "(Frequentrecord) VALUES ('Tempo'), "
                        "('TEMPO')"}
        << "SELECT group_concat(Frequentrecord, ',') FROM (SELECT Frequentrecord FROM Frequent "
           "ORDER BY rowid)"
        << "Tempo,TEMPO 2";
}

// A row that breaks a field rule is kept, its value made to fit.
void TestCompactRepair::repairKeepsRowsBreakingFieldRules()
{
    QFETCH(QStringList, damage);
    QFETCH(QString, query);
    QFETCH(QString, kept);
    WorkoutFixture f;
    addWorkouts(*f.open(), 3);
    rawExecute(f.path(), damage);

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    // Exactly one row was fitted, and no workout row was lost doing so.
    QCOMPARE(report.fittedRows, 1);
    QCOMPARE(count(f.path(), QStringLiteral("Athlete")), 3);
    QCOMPARE(valueOf(f.path(), query), kept);
}

// Details whose workout is gone, or that name none, are kept under a
// workout made for them; the relation that would have kept them is back.
void TestCompactRepair::repairGivesDetailsTheirWorkout()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 3);
    // Without the cascade trigger, deleting workout 2 leaves its split behind, and a split naming
    // no workout is added.
    rawExecute(f.path(),
        {QStringLiteral(
            "DROP TRIGGER \"Athlete_Splits.cascade\"; DELETE FROM Athlete WHERE rowid = 2; "
            "INSERT INTO Splits ([Workout No], Split) VALUES (NULL, 'Lost')")});

    const RepairReport report = Database::repair(f.path());

    // Two workouts are made: number 2 again, for its orphaned split and dated like workout 1, and
    // number 4 for the split that named none.
    QCOMPARE(report.workoutsMade, 2);
    QCOMPARE(report.lostWorkouts, QList<qint64> {2});
    const QString path = f.path();
    QCOMPARE(valueOf(path,
                 QStringLiteral(
                     "SELECT count(*) FROM Splits WHERE [Workout No] NOT IN (SELECT [Workout No] "
                     "FROM Athlete) OR [Workout No] IS NULL")),
        QStringLiteral("0"));
    QCOMPARE(valueOf(path, QStringLiteral("SELECT [Workout No] FROM Splits WHERE Split = 'Lost'")),
        QStringLiteral("4"));
    QCOMPARE(valueOf(path, QStringLiteral("SELECT Date FROM Athlete WHERE rowid = 2")),
        valueOf(path, QStringLiteral("SELECT Date FROM Athlete WHERE rowid = 1")));
    auto db = Database::open(path);
    QVERIFY(WorkoutLayout::isIntact(*db));
    // Deleting workout 4 now takes its split along, leaving three of the four splits, which shows
    // the cascade relation is back.
    db->execute(QStringLiteral("DELETE FROM Athlete WHERE [Workout No] = 4"));
    QCOMPARE(db->openRecordset(QStringLiteral("Splits"), RecordsetType::Table)->recordCount(), 3);
}

// What a killed repair left beside the file does not block the next one,
// which leaves only the repaired file and the original it kept.
void TestCompactRepair::repairReplacesLeftovers()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 5);
    // Dropping an index is damage enough for repair to rebuild, so it must write its working files
    // where the leftovers lie.
    rawExecute(f.path(), {QStringLiteral("DROP INDEX \"Athlete.Date\"")});
    for (const char *leftover : {".repairing", ".repairing-journal"}) {
        QFile file(f.path() + QLatin1String(leftover));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    const RepairReport report = Database::repair(f.path());
    QCOMPARE(report.workouts, 5);
    QCOMPARE(QDir(f.filePath(QString())).entryList(QDir::Files),
        (QStringList {QStringLiteral("Workouts.mdb"), QStringLiteral("Workouts.mdb.damaged")}));
}

// A table no index, counter or detail lists, with one damaged page in the
// middle and its last page damaged: the rows between are found all the same.
void TestCompactRepair::repairFindsRowsNothingLists()
{
    WorkoutFixture f;
    // Notes gets 300 rows of 300 'n' characters each, with no index, counter or related table
    // pointing at them.
    rawExecute(f.path(),
        {QStringLiteral("CREATE TABLE Notes (Note TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                        "ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Notes (Note) SELECT "
                        "printf('%.300c', 'n') FROM n")});
    const QList<qint64> leaves = leafPages(f.path(), QStringLiteral("Notes"));
    QVERIFY(leaves.size() > 10);
    // One leaf a third of the way in and the last leaf are zeroed, so rows are lost both inside
    // and at the end of the table.
    for (qint64 page : {leaves.at(leaves.size() / 3), leaves.last()})
        overwrite(f.path(), (page - 1) * 4096, QByteArray(4096, '\0'));
    const QList<qint64> readable = keysFound(f.path(), QStringLiteral("Notes"), 300);
    // That leaves 250 to 289 of the 300 rows readable, the number repair must recover as other
    // rows.
    QVERIFY(readable.size() > 250 && readable.size() < 290);

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    QCOMPARE(report.otherRows, readable.size());
    // The same keys come back, so the rows keep their rowids.
    QCOMPARE(keysFound(f.path(), QStringLiteral("Notes"), 300), readable);
}

void TestCompactRepair::repairRebuildsWhatOpeningRefuses_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("headerAt");
    QTest::addColumn<QByteArray>("header");
    // Replaces the first occurrence of %1 in the Frequent table's stored SQL with %2 through
    // writable_schema, leaving the rows themselves as they are.
    const QString frequent = QStringLiteral(
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, instr(sql, "
        "'%1') - 1) || '%2' || substr(sql, instr(sql, '%1') + length('%1')) WHERE name = "
        "'Frequent'");
    // A headerAt of -1 means no header bytes are written; the last two rows have no SQL damage and
    // instead write their bytes at the given header offset.
    QTest::newRow("rule naming an unknown function") << frequent.arg(
        QStringLiteral("length(\"Workout\")"), QStringLiteral("ldngth(\"Workout\")"))
                                                     << -1 << QByteArray();
    QTest::newRow("field renamed") << frequent.arg(
        QStringLiteral("\"Timeminute\" SMALLINT"), QStringLiteral("\"Timeminqte\" SMALLINT"))
                                   << -1 << QByteArray();
    QTest::newRow("header forbids writing") << QString() << 18 << QByteArray("\x03");
    QTest::newRow("text encoding unknown") << QString() << 56 << QByteArray("\xa3\x4a\xe8\xdd");
}

// Damage that opening refuses while every row can still be read: Repair
// keeps them all in a file that opens again.
void TestCompactRepair::repairRebuildsWhatOpeningRefuses()
{
    QFETCH(QString, damage);
    QFETCH(int, headerAt);
    QFETCH(QByteArray, header);
    WorkoutFixture f;
    addWorkouts(*f.open(), 20);
    // Two templates give the Frequent table rows that the damage to its schema must not cost.
    rawExecute(f.path(),
        {QStringLiteral("INSERT INTO Frequent (Frequentrecord, Timeminute, Workout) VALUES "
                        "('Tempo', 40, 'Tempo run'), ('Hills', 55, 'Hill repeats')")});
    if (!damage.isEmpty())
        rawExecute(f.path(), {damage});
    if (headerAt >= 0)
        overwrite(f.path(), headerAt, header);
    // Each damage must make opening fail with DatabaseDamaged, yet repair then keeps all 20
    // workouts, both templates and 20 splits.
    try {
        Database::open(f.path());
        QFAIL("the damaged file was opened");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::DatabaseDamaged));
    }

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    QCOMPARE(report.workouts, 20);
    QCOMPARE(report.templates, 2);
    QCOMPARE(count(f.path(), QStringLiteral("Splits")), 20);
    QCOMPARE(valueOf(f.path(),
                 QStringLiteral("SELECT group_concat(Frequentrecord || ' ' || Timeminute || ' ' "
                                "|| Workout, '; ') FROM Frequent")),
        QStringLiteral("Tempo 40 Tempo run; Hills 55 Hill repeats"));
    // f.open() succeeding shows the rebuilt file opens again.
    QVERIFY(WorkoutLayout::isIntact(*f.open()));
}

// Every file the engine writes for such a name (the database, its compacted
// copy, the damaged original kept by repair) has exactly the name's bytes.
void TestCompactRepair::namesThatAreNotUtf8KeepTheirBytes()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // Names are built from raw bytes that are not valid UTF-8 and decoded into a QString through
    // FileName, as the application would.
    const QString path = FileName::decode(folder + "bad\xff\xfename.mdb");
    WorkoutSchema::createDatabaseFile(path);
    addWorkouts(*Database::open(path), 300);
    const QString copy = FileName::decode(folder + "copy\xe4.mdb");
    Database::compact(path, copy);
    QCOMPARE(count(copy, QStringLiteral("Athlete")), 300);

    // The file is opened by its encoded bytes with POSIX calls, and two pages starting at byte 30
    // * 4096 are overwritten so repair has damage to salvage.
    const int fd = ::open(FileName::encode(path).constData(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const QByteArray damage(2 * 4096, '\xA5');
    QCOMPARE(
        ::pwrite(fd, damage.constData(), size_t(damage.size()), 30 * 4096), ssize_t(damage.size()));
    ::close(fd);
    const RepairReport report = Database::repair(path);
    QVERIFY(report.workouts > 200);
    // Encoding the kept name must give back the database name's bytes followed by .damaged.
    QCOMPARE(FileName::encode(report.keptAs), folder + "bad\xff\xfename.mdb.damaged");
    QCOMPARE(count(path, QStringLiteral("Athlete")), report.workouts + report.workoutsMade);

    QStringList names;
    DIR *entries = ::opendir(folder.constData());
    // Names are compared as hex of their raw bytes; dot entries are skipped, and each file is
    // removed as it is listed.
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.')
            continue;
        names << QString::fromLatin1(QByteArray(entry->d_name).toHex());
        ::unlink((folder + entry->d_name).constData()); // Qt could not remove them
    }
    ::closedir(entries);
    names.sort();
    QStringList expected {QString::fromLatin1(QByteArray("bad\xff\xfename.mdb").toHex()),
        QString::fromLatin1(QByteArray("bad\xff\xfename.mdb.damaged").toHex()),
        QString::fromLatin1(QByteArray("copy\xe4.mdb").toHex())};
    expected.sort();
    // Exactly three files: the database, its kept damaged original and the compacted copy.
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(TestCompactRepair)
#include "tst_compactrepair.moc"

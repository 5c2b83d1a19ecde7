/*
 * Checks the four-table workout schema that WorkoutFixture writes. Each test makes its own fixture
 * file, so tests do not share data. The tests cover field definitions and defaults, the relations
 * that require a parent workout and delete its details, a unique name ignoring case, limits on
 * text size, empty text, and locking. They also check that the file opens for one connection at a
 * time and is readable by the sqlite3 shell once closed, plus errors from create and open and a
 * set of fixed queries.
 */
#include "ErrorNumber.h"
#include "WorkoutFixture.h"
#include "db/core/DbError.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newFileHasFourEmptyTables();
    void fieldsInOrderWithTypesAndSizes();
    void detailRowNeedsItsWorkout();
    void deletingWorkoutDeletesDetails();
    void templateNamesUniqueIgnoringCase();
    void textLongerThanFieldRefused();
    void emptyTextStoredAsNullUnlessAllowed();
    void shortRouteReadBackAsShort();
    void secondOpenRefused();
    void otherProcessCannotRead();
    void shellReadsEveryTable();
    void createRefusesExistingFile();
    void sampleQueriesRun_data();
    void sampleQueriesRun();
};

void TestSchema::newFileHasFourEmptyTables()
{
    WorkoutFixture f;
    auto db = f.open();
    QCOMPARE(db->tableNames(), (QStringList {"Athlete", "Frequent", "Splits", "SplitsW"}));
    for (const QString &t : db->tableNames())
        QCOMPARE(db->openRecordset(t, RecordsetType::Table)->recordCount(), 0);
    const QList<RelationDef> relations = db->relations();
    // Two relations, and the second one deletes details along with their workout.
    QCOMPARE(relations.size(), 2);
    QCOMPARE(relations.at(0).name, QStringLiteral("Athlete_Splits"));
    QCOMPARE(relations.at(0).table, QStringLiteral("Athlete"));
    QVERIFY(relations.at(1).cascadeDelete);
}

void TestSchema::fieldsInOrderWithTypesAndSizes()
{
    WorkoutFixture f;
    auto db = f.open();
    const TableDef athlete = db->tableDef(QStringLiteral("Athlete"));
    QStringList names;
    for (const FieldDef &fd : athlete.fields)
        names << fd.name;
    QCOMPARE(names,
        (QStringList {"Workout No", "Date", "Sport", "Training", "Racing", "Distance", "Timehour",
            "Timeminute", "Timesec", "Totaltime", "Pace", "Route", "Workout", "Comments", "Weight",
            "Heart Rate"}));
    // Workout No is a counter, and Date is required on every row.
    QVERIFY(athlete.field(QStringLiteral("Workout No"))->autoIncrement);
    QVERIFY(athlete.field(QStringLiteral("Date"))->required);
    QCOMPARE(athlete.field(QStringLiteral("Sport"))->declaredSize(), 15);
    QCOMPARE(athlete.field(QStringLiteral("Pace"))->declaredSize(), 9);
    // Pace accepts an empty text but Sport does not, which shows in
    // emptyTextStoredAsNullUnlessAllowed.
    QVERIFY(athlete.field(QStringLiteral("Pace"))->allowZeroLength);
    QVERIFY(!athlete.field(QStringLiteral("Sport"))->allowZeroLength);
    QCOMPARE(athlete.field(QStringLiteral("Route"))->declaredSize(), 255);
    // Distance is Currency, which is why it is kept to four decimals in tst_recordset.
    QCOMPARE(athlete.field(QStringLiteral("Distance"))->type, DataType::Currency);
    QCOMPARE(athlete.field(QStringLiteral("Heart Rate"))->type, DataType::Integer);
    QCOMPARE(db->tableDef(QStringLiteral("Splits")).field(QStringLiteral("Heart Rate"))->type,
        DataType::Byte);
    const IndexDef *byDate = athlete.index(QStringLiteral("Date"));
    // A descending Date index puts newest workouts first in sets opened on it.
    QVERIFY(byDate && byDate->fields.first().descending);
    QVERIFY(
        db->tableDef(QStringLiteral("Frequent")).index(QStringLiteral("Frequentrecord"))->unique);
    QCOMPARE(db->tableDef(QStringLiteral("SplitsW")).fields.size(), 6);

    // New workouts take the defaults: training, not racing.
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    // A new row shows its default values before it is stored.
    rs->addNew();
    QCOMPARE(rs->value(QStringLiteral("Training")), QVariant(true));
    QCOMPARE(rs->value(QStringLiteral("Racing")), QVariant(false));
}

void TestSchema::detailRowNeedsItsWorkout()
{
    WorkoutFixture f;
    auto db = f.open();
    QCOMPARE(errorNumberOf([&] {
        // No workout 42 exists, so a split for it is refused, whether written through SQL or
        // through a recordset.
        db->execute(QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (42, 'Lap')"));
    }),
        int(DbError::RelatedRecordRequired));
    auto sets = db->openRecordset(QStringLiteral("SplitsW"), RecordsetType::Table);
    sets->addNew();
    sets->setValue(QStringLiteral("Workout No"), 42);
    QCOMPARE(errorNumberOf([&] { sets->update(); }), int(DbError::RelatedRecordRequired));
    const int no = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1));
    // After the failed update, the add is still pending. Changing the key to a real workout lets
    // it store.
    sets->setValue(QStringLiteral("Workout No"), no);
    sets->update();
    QCOMPARE(db->openRecordset(QStringLiteral("SplitsW"), RecordsetType::Table)->recordCount(), 1);
}

void TestSchema::deletingWorkoutDeletesDetails()
{
    WorkoutFixture f;
    auto db = f.open();
    const int keep = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1));
    const int drop = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 2));
    // The workout to keep gets one split and one set row. The one to drop gets two of each.
    for (int no : {keep, drop, drop}) {
        db->execute(
            QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (%1, 'Lap')").arg(no));
        db->execute(
            QStringLiteral("INSERT INTO SplitsW ([Workout No], Exercise) VALUES (%1, 'Bench')")
                .arg(no));
    }
    auto rs = db->openRecordset(
        QStringLiteral("SELECT * FROM Athlete WHERE [Workout No] = %1").arg(drop),
        RecordsetType::Dynaset);
    // Deleting through a Dynaset removes the workout's split and set rows too, leaving only those
    // of the kept workout.
    rs->deleteRecord();
    QCOMPARE(db->openRecordset(QStringLiteral("SELECT * FROM Splits"), RecordsetType::Snapshot)
                 ->recordCount(),
        1);
    QCOMPARE(db->openRecordset(QStringLiteral("SELECT * FROM SplitsW"), RecordsetType::Snapshot)
                 ->recordCount(),
        1);
    // The key of a workout with details cannot change under them.
    QCOMPARE(errorNumberOf([&] {
        // Changing the key of a workout that has detail rows is refused. The change is not passed
        // on to them.
        db->execute(QStringLiteral("UPDATE Athlete SET [Workout No] = 99 WHERE [Workout No] = %1")
                        .arg(keep));
    }),
        int(DbError::RelatedRecordsExist));
}

void TestSchema::templateNamesUniqueIgnoringCase()
{
    WorkoutFixture f;
    auto db = f.open();
    auto rs = db->openRecordset(QStringLiteral("Frequent"), RecordsetType::Table);
    rs->addNew();
    rs->setValue(QStringLiteral("Frequentrecord"), QStringLiteral("Long Run"));
    rs->update();
    rs->addNew();
    rs->setValue(QStringLiteral("Frequentrecord"), QStringLiteral("LONG RUN"));
    // The second name differs only in case, and the unique index refuses it.
    QCOMPARE(errorNumberOf([&] { rs->update(); }), int(DbError::DuplicateKey));
    rs->cancelUpdate();
    rs->addNew();
    rs->setValue(QStringLiteral("Frequentrecord"), QStringLiteral("Élan"));
    rs->update();
    rs->addNew();
    rs->setValue(QStringLiteral("Frequentrecord"), QStringLiteral("élan"));
    // The refusal also holds for a non-ASCII letter differing only in case.
    QCOMPARE(errorNumberOf([&] { rs->update(); }), int(DbError::DuplicateKey));
    rs->cancelUpdate();
    // A template needs a name.
    rs->addNew();
    // A row with no name fails when it is stored.
    QCOMPARE(errorNumberOf([&] { rs->update(); }), int(DbError::RequiredNull));
}

void TestSchema::textLongerThanFieldRefused()
{
    WorkoutFixture f;
    auto db = f.open();
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    rs->addNew();
    // Date is required, so a new row needs it before update.
    rs->setValue(QStringLiteral("Date"), 37257);
    rs->setValue(QStringLiteral("Route"), QString(255, QChar(0x00e9))); // characters, not bytes
    QCOMPARE(errorNumberOf(
                 [&] { rs->setValue(QStringLiteral("Route"), QString(256, QLatin1Char('x'))); }),
        int(DbError::FieldTooSmall));
    // Workout has the same 255 limit as Route.
    QCOMPARE(errorNumberOf(
                 [&] { rs->setValue(QStringLiteral("Workout"), QString(256, QLatin1Char('x'))); }),
        int(DbError::FieldTooSmall));
    // The 255-character route stores.
    rs->update();
    // Other writers meet the same limit in the file itself.
    QCOMPARE(errorNumberOf([&] {
        // SQL writes are checked against the same sizes. So is a number too big for the Integer
        // Heart Rate field.
        db->execute(QStringLiteral("UPDATE Athlete SET Route = '%1'").arg(QString(256, 'x')));
    }),
        int(DbError::FieldTooSmall));
    QCOMPARE(errorNumberOf(
                 [&] { db->execute(QStringLiteral("UPDATE Athlete SET [Heart Rate] = 40000")); }),
        int(DbError::FieldTooSmall));
    rs->moveFirst();
    QCOMPARE(rs->value(QStringLiteral("Route")).toString().size(), 255);
}

void TestSchema::emptyTextStoredAsNullUnlessAllowed()
{
    WorkoutFixture f;
    auto db = f.open();
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    rs->addNew();
    rs->setValue(QStringLiteral("Date"), 37257);
    // Sport refuses an empty text, so it is stored as null. Route keeps the empty string.
    rs->setValue(QStringLiteral("Sport"), QString(""));
    rs->setValue(QStringLiteral("Route"), QString(""));
    rs->update();
    rs->moveFirst();
    QVERIFY(rs->value(QStringLiteral("Sport")).isNull());
    QCOMPARE(rs->value(QStringLiteral("Route")), QVariant(QString("")));
}

void TestSchema::shortRouteReadBackAsShort()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.mdb"));
    {
        auto db = Database::create(path);
        TableDef athlete = WorkoutSchema::athlete();
        for (FieldDef &fd : athlete.fields)
            if (fd.name == QLatin1String("Route"))
                fd.size = 50;
        db->createTable(athlete);
    }
    auto db = Database::open(path);
    auto rs = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    // The size is read from the file, so Route shows 50 while Workout keeps 255.
    QCOMPARE(rs->fieldSize(QStringLiteral("Route")), 50);
    QCOMPARE(rs->fieldSize(QStringLiteral("Workout")), 255);
}

void TestSchema::secondOpenRefused()
{
    WorkoutFixture f;
    auto first = f.open();
    try {
        // A second open of a file that is already open must fail.
        Database::open(f.path());
        QFAIL("a second connection opened the file");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::FileInUse));
        QVERIFY(e.description().contains(f.path()));
        QVERIFY(e.description().contains(QStringLiteral("already in use")));
    }
    // Once the first connection closes, the file opens again.
    first->close();
    QVERIFY(Database::open(f.path())->isOpen());
}

void TestSchema::otherProcessCannotRead()
{
    // Skipped where no sqlite3 shell is on the PATH.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    WorkoutFixture f;
    auto db = f.open();
    QProcess p;
    p.start(shell, {f.path(), QStringLiteral("SELECT count(*) FROM Athlete;")});
    // Waits at most 10 seconds. While this connection is open, the shell must fail and report the
    // file locked.
    QVERIFY(p.waitForFinished(10000));
    QVERIFY(p.exitCode() != 0);
    QVERIFY(p.readAllStandardError().contains("locked"));
}

void TestSchema::shellReadsEveryTable()
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    WorkoutFixture f;
    {
        auto db = f.open();
        const int no = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1));
        db->execute(QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (%1, 'Lap 1')")
                        .arg(no));
    }
    QProcess p;
    p.start(shell,
        {f.path(),
            QStringLiteral("SELECT count(*) FROM Athlete; SELECT Split FROM Splits; "
                           "SELECT count(*) FROM Frequent; SELECT count(*) FROM SplitsW;")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    // One workout, its split text, then two empty tables, each on its own output line.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        (QStringList {"1", "Lap 1", "0", "0"}));
}

void TestSchema::createRefusesExistingFile()
{
    WorkoutFixture f;
    // The fixture's file already exists, so creating it again is refused.
    QCOMPARE(errorNumberOf([&] { WorkoutSchema::createDatabaseFile(f.path()); }),
        int(DbError::DatabaseExists));
    QCOMPARE(errorNumberOf([&] { Database::open(f.filePath(QStringLiteral("missing.mdb"))); }),
        int(DbError::FileNotFound));
    // A file of 4096 'x' bytes is not a database and is refused as an unknown format.
    QFile junk(f.filePath(QStringLiteral("junk.mdb")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QCOMPARE(
        errorNumberOf([&] { Database::open(junk.fileName()); }), int(DbError::UnrecognizedFormat));
}

void TestSchema::sampleQueriesRun_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rows");
    QTest::newRow("splits of a workout") << "SELECT * From Splits Where [Workout No] = 1" << 2;
    QTest::newRow("sets of a workout") << "SELECT * FROM SplitsW Where [Workout No] = 2" << 1;
    // 'Mile 1' and 'mile 1' count as one, so DISTINCT ignores case here.
    QTest::newRow("split names")
        << "SELECT DISTINCT Split FROM Splits WHERE Split <> '' ORDER BY Split ASC" << 1;
    QTest::newRow("exercise names")
        << "SELECT DISTINCT Exercise FROM SplitsW WHERE Exercise <> '' ORDER BY Exercise ASC" << 1;
    QTest::newRow("weight graph")
        << "SELECT DISTINCT [Date], [Weight] FROM Athlete WHERE [DATE] BETWEEN 37257 AND "
           "37287 AND [Weight] > 0 ORDER BY [Date]"
        << 1;
    QTest::newRow("heart rate graph")
        << "SELECT DISTINCT [Date], [Heart Rate] FROM Athlete WHERE [DATE] BETWEEN "
           "37257 AND 37287 AND [Heart Rate] > 0 ORDER BY [Date]"
        << 1;
    QTest::newRow("query by date")
        << "Select Athlete.* from Athlete Where (Athlete.Date Between 37257 and 37287)"
           "Order by Athlete.Date Desc"
        << 2;
    QTest::newRow("query by distance") << "Select Athlete.* from Athlete Where (Athlete.distance "
                                          "Between 9 And 11)Order by Athlete.Date Desc"
                                       << 1;
    QTest::newRow("query by sport like")
        << "Select Athlete.* from Athlete Where (Athlete.Sport Like 'run*')"
           "Order by Athlete.Date Desc"
        << 1;
    QTest::newRow("sport equality ignores case")
        << "SELECT * FROM Athlete WHERE Sport = 'WEIGHTS'" << 1;
    // Both workouts take the default Training value, true.
    QTest::newRow("training flag") << "SELECT * FROM Athlete WHERE Training = True" << 2;
}

void TestSchema::sampleQueriesRun()
{
    QFETCH(QString, sql);
    QFETCH(int, rows);
    WorkoutFixture f;
    auto db = f.open();
    const int run
        = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 5), QStringLiteral("Running"), 10);
    const int lift
        = WorkoutFixture::addWorkout(*db, QDate(2002, 1, 6), QStringLiteral("Weights"), 0);
    // A new file numbers workouts from 1, and the literal [Workout No] values in the query rows
    // depend on that.
    QCOMPARE(run, 1);
    QCOMPARE(lift, 2);
    db->execute(QStringLiteral(
        "UPDATE Athlete SET Weight = 70.5, [Heart Rate] = 150 WHERE [Workout No] = 1"));
    db->execute(QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (1, 'Mile 1')"));
    // A second split that differs from the first only in case.
    db->execute(QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (1, 'mile 1')"));
    db->execute(QStringLiteral(
        "INSERT INTO SplitsW ([Workout No], Exercise, Sets) VALUES (2, 'Bench', 3)"));
    auto rs = db->openRecordset(sql, RecordsetType::Snapshot);
    QCOMPARE(rs->recordCount(), rows);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"

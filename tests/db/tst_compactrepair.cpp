#include "WorkoutFixture.h"
#include "db/core/DbError.h"

#include <QFile>
#include <QTest>

class TestCompactRepair : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compactCopiesEverything();
    void compactRefusesExistingDestination();
    void compactRefusesFileInUse();
    void repairOfSoundFileKeepsIt();
    void repairSalvagesDamagedFile();
    void repairRefusesWhatIsNoDatabase();

private:
    static void addWorkouts(Database &db, int count);
    static int count(const QString &path, const QString &table);
};

void TestCompactRepair::addWorkouts(Database &db, int count)
{
    db.beginTransaction();
    for (int i = 0; i < count; ++i) {
        const int no = WorkoutFixture::addWorkout(db, QDate(2000, 1, 1).addDays(i));
        // A long text per row spreads the rows over many pages.
        db.execute(QStringLiteral("UPDATE Athlete SET Comments = '%1' WHERE [Workout No] = %2").arg(QString(300, 'c')).arg(no));
        db.execute(QStringLiteral("INSERT INTO Splits ([Workout No], Split) VALUES (%1, 'Lap')").arg(no));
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
        auto db = f.open();
        addWorkouts(*db, 50);
        db->execute(QStringLiteral("DELETE FROM Athlete WHERE [Workout No] > 10"));
    }
    const QString copy = f.filePath(QStringLiteral("Copy.mdb"));
    Database::compact(f.path(), copy);
    QCOMPARE(count(copy, QStringLiteral("Athlete")), 10);
    QCOMPARE(count(copy, QStringLiteral("Splits")), 10);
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
    QCOMPARE(QFileInfo(empty.fileName()).size(), 0);
}

void TestCompactRepair::compactRefusesFileInUse()
{
    WorkoutFixture f;
    auto held = f.open();
    try {
        Database::compact(f.path(), f.filePath(QStringLiteral("Copy.mdb")));
        QFAIL("compacted a file in use");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::FileInUse));
    }
}

void TestCompactRepair::repairOfSoundFileKeepsIt()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 5);
    QCOMPARE(Database::repair(f.path()), QString());
    QCOMPARE(count(f.path(), QStringLiteral("Athlete")), 5);
}

void TestCompactRepair::repairSalvagesDamagedFile()
{
    WorkoutFixture f;
    addWorkouts(*f.open(), 400);
    // Overwrite a few pages in the middle of the table's data.
    QFile file(f.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pages = file.size() / 4096;
    for (qint64 p : {pages / 2, pages / 2 + 1}) {
        QVERIFY(file.seek(p * 4096));
        file.write(QByteArray(4096, '\xA5'));
    }
    file.close();

    const QString damaged = Database::repair(f.path());
    QVERIFY(!damaged.isEmpty());
    QVERIFY(QFileInfo::exists(damaged));
    const int rows = count(f.path(), QStringLiteral("Athlete"));
    QVERIFY2(rows > 300 && rows < 400, qPrintable(QString::number(rows)));
    // The repaired file is sound and keeps its rules.
    auto db = Database::open(f.path());
    QCOMPARE(db->relations().size(), 2);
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
    QCOMPARE(QFileInfo(junk.fileName()).size(), 8192);
}

QTEST_GUILESS_MAIN(TestCompactRepair)
#include "tst_compactrepair.moc"

/*
 * Checks that the data control's change history undoes workout deletes, stores and additions
 * newest first, putting back every column and detail row exactly. Each test starts from the four
 * workouts init builds, reaches one through goTo, changes it through the data control, and
 * compares workoutImage snapshots of its Athlete, Splits and SplitsW rows taken before and after.
 * Further tests check that a store changing nothing leaves no entry, that a failed undo writes
 * nothing and keeps its entry, and that the history survives reopening the same file but starts
 * empty for another file.
 */
#include "WorkoutFixture.h"
#include "db/core/ChangeHistory.h"
#include "db/core/DataControl.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkoutFile.h"

#include <QTest>
#include <sqlite3.h>

namespace {

// Every column of every row of a table that belongs to one workout, with its
// storage class and exact bytes.
QStringList rowsOf(Database &db, const QString &table, int number)
{
    // Rows come in rowid order so two images of the same rows line up one for one; the table name
    // is spliced into the text in brackets, while the workout number is bound.
    SqlStatement select(db.handle(),
        QStringLiteral("SELECT * FROM [%1] WHERE [Workout No] = ?1 ORDER BY rowid").arg(table));
    select.bindInt64(1, number);
    QStringList rows;
    while (select.step()) {
        QStringList row;
        sqlite3_stmt *stmt = select.handle();
        for (int c = 0; c < select.columnCount(); ++c) {
            // Each value is recorded as name=storage class:hex bytes, so an integer 1 and a float
            // 1.0, or text and a blob with the same bytes, still differ.
            const int type = sqlite3_column_type(stmt, c);
            QByteArray bytes;
            // A float is taken as the eight bytes of the double itself rather than through the
            // library's conversion, so a change in its last bit still shows.
            if (type == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(stmt, c);
                bytes = QByteArray(reinterpret_cast<const char *>(&d), sizeof d);
            } else {
                // For a NULL this gives zero bytes, so a NULL shows as its storage class with an
                // empty hex part.
                bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, c)),
                    sqlite3_column_bytes(stmt, c));
            }
            row << select.columnName(c) + u'=' + QString::number(type) + u':'
                    + QString::fromLatin1(bytes.toHex());
        }
        rows << row.join(u' ');
    }
    return rows;
}

// A workout's whole stored image: its Athlete row, then its run splits, then its weight sets; an
// empty list means nothing of it is left in any of the three tables.
QStringList workoutImage(Database &db, int number)
{
    return rowsOf(db, QStringLiteral("Athlete"), number)
        + rowsOf(db, QStringLiteral("Splits"), number)
        + rowsOf(db, QStringLiteral("SplitsW"), number);
}

} // namespace

// The history of the data control: deletes and stores of workouts come back
// in reverse order, with every column and detail row as it was.
class TestChangeHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deletesComeBackNewestFirst();
    void storeComesBackByteForByte();
    void addedWorkoutGoesAgain();
    void unchangedStoreIsNotRemembered();
    void failedUndoKeepsFileAndEntry();
    void anotherFileStartsEmpty();

private:
    // Valid only between init and cleanup, while the data control holds a database.
    Database &db() { return *m_data->database(); }
    // Makes the workout current in the data control.
    void goTo(int number);

    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<DataControl> m_data;
    // Workout numbers of init's four workouts in day order: index 3 is the weights workout,
    // indexes 0 to 2 are runs with 1, 2 and 3 splits.
    QList<int> m_numbers;
};

void TestChangeHistory::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    auto database = m_fixture->open();
    m_numbers.clear();
    // Days 1 to 3 are runs with as many splits as the day number; day 4 is a weights workout with
    // two sets, one with a NULL Size, which gives the images floats, NULLs and rows in both detail
    // tables.
    for (int day = 1; day <= 4; ++day) {
        const int number = WorkoutFixture::addWorkout(*database, QDate(2024, 3, day),
            day == 4 ? QStringLiteral("Weights") : QStringLiteral("Running"), 5 + day, 30 + day);
        m_numbers << number;
        database->execute(QStringLiteral("UPDATE Athlete SET Route = 'Lake', Comments = "
                                         "'day %1', Weight = 71.3, Pace = '6:12 MPK' "
                                         "WHERE [Workout No] = %2")
                              .arg(day)
                              .arg(number));
        if (day == 4) {
            database->execute(QStringLiteral("INSERT INTO SplitsW ([Workout No], Exercise, Sets, "
                                             "Reps, Weight, Size) VALUES (%1, 'Squat', 3, 10, "
                                             "82.5, 0.25), (%1, 'Row', 2, 12, 40, NULL)")
                                  .arg(number));
        } else {
            for (int lap = 1; lap <= day; ++lap)
                database->execute(
                    QStringLiteral("INSERT INTO Splits ([Workout No], Split, Distance, Timehour, "
                                   "Timeminute, Timesec, Totaltime, [Heart Rate]) VALUES (%1, "
                                   "'Lap %2', 1.6093, 0, 7, 12.25, 432.25, 151)")
                        .arg(number)
                        .arg(lap));
        }
    }
    // The data control gets the database only after every row is written, so its record set opens
    // over the finished four workouts.
    m_data = std::make_unique<DataControl>();
    m_data->setDatabase(std::move(database));
    m_data->setRecordset(WorkoutFile::openWorkouts(db()));
}

void TestChangeHistory::cleanup()
{
    // The data control, which holds the database, is released before the fixture that opened it.
    m_data.reset();
    m_fixture.reset();
}

void TestChangeHistory::goTo(int number)
{
    // The bookmark is the workout number as eight bytes in the machine's own order; the comparison
    // confirms the move landed on that workout.
    const qint64 key = number;
    m_data->setBookmark(QByteArray(reinterpret_cast<const char *>(&key), sizeof key));
    QCOMPARE(m_data->value(QStringLiteral("Workout No")).toInt(), number);
}

void TestChangeHistory::deletesComeBackNewestFirst()
{
    // Images are taken before any delete so each restored workout can be compared with its exact
    // former state.
    QList<QStringList> before;
    for (int number : m_numbers)
        before << workoutImage(db(), number);
    // The weights workout with its sets, then two runs with their splits.
    const QList<int> deleted = {m_numbers.at(3), m_numbers.at(1), m_numbers.at(2)};
    for (int number : deleted) {
        goTo(number);
        m_data->deleteRecord();
        QVERIFY(workoutImage(db(), number).isEmpty());
    }
    QCOMPARE(m_data->history().size(), 3);

    // Two undos restore the last two deletes, deleted.at(2) and then deleted.at(1); the weights
    // workout, deleted first, stays gone and its entry stays in the history.
    for (int undo = 0; undo < 2; ++undo) {
        const ChangeHistory::Undone undone = m_data->undoLastChange();
        QCOMPARE(undone.change, ChangeHistory::Change::Deleted);
        QCOMPARE(undone.number, qint64(deleted.at(2 - undo)));
    }
    QCOMPARE(workoutImage(db(), m_numbers.at(2)), before.at(2));
    QCOMPARE(workoutImage(db(), m_numbers.at(1)), before.at(1));
    QVERIFY(workoutImage(db(), m_numbers.at(3)).isEmpty());
    QCOMPARE(m_data->history().size(), 1);

    // The record set shows them again, the last one to come back current.
    QCOMPARE(m_data->recordset()->recordCount(), 3);
    QCOMPARE(m_data->value(QStringLiteral("Workout No")).toInt(), deleted.at(1));
}

void TestChangeHistory::storeComesBackByteForByte()
{
    const int number = m_numbers.at(1);
    const QStringList before = workoutImage(db(), number);
    goTo(number);
    // Numeric, text and float fields of the Athlete row all change, so the undo has to restore
    // each kind.
    m_data->setValue(QStringLiteral("Distance"), 21.0975);
    m_data->setValue(QStringLiteral("Timehour"), 1);
    m_data->setValue(QStringLiteral("Route"), QStringLiteral("Harbour"));
    m_data->setValue(QStringLiteral("Comments"), QStringLiteral("Half marathon"));
    m_data->setValue(QStringLiteral("Weight"), 70.1);
    m_data->updateRecord();
    QVERIFY(workoutImage(db(), number) != before);
    QCOMPARE(m_data->history().size(), 1);

    const ChangeHistory::Undone undone = m_data->undoLastChange();
    QCOMPARE(undone.change, ChangeHistory::Change::Stored);
    QCOMPARE(workoutImage(db(), number), before);
    QVERIFY(m_data->history().isEmpty());
    // The workout at index 1 is dated 2 March 2024, which the description writes month first as
    // 3/2/2024.
    QCOMPARE(ChangeHistory::describe(undone),
        QStringLiteral("Undone: the save of the workout of 3/2/2024."));
}

void TestChangeHistory::addedWorkoutGoesAgain()
{
    // Undoing an addition deletes the new workout, so the record set returns to init's four
    // workouts.
    m_data->addNew();
    m_data->setValue(QStringLiteral("Date"), DateSerial::fromDate(QDate(2024, 4, 1)));
    m_data->setValue(QStringLiteral("Sport"), QStringLiteral("Cycling"));
    m_data->updateRecord();
    QCOMPARE(m_data->history().size(), 1);
    const ChangeHistory::Undone undone = m_data->undoLastChange();
    QCOMPARE(undone.change, ChangeHistory::Change::Added);
    QVERIFY(workoutImage(db(), int(undone.number)).isEmpty());
    QCOMPARE(m_data->recordset()->recordCount(), 4);
}

void TestChangeHistory::unchangedStoreIsNotRemembered()
{
    goTo(m_numbers.at(0));
    // init already set Route to 'Lake' on every workout, so this store writes no different value
    // and must leave no entry.
    m_data->setValue(QStringLiteral("Route"), QStringLiteral("Lake"));
    m_data->updateRecord();
    QVERIFY(m_data->history().isEmpty());
}

// A workout number taken again behind the history's back stops the undo of
// its delete; nothing of the undo is written and the entry stays.
void TestChangeHistory::failedUndoKeepsFileAndEntry()
{
    const int number = m_numbers.at(3);
    goTo(number);
    m_data->deleteRecord();
    // This insert takes the deleted workout's number without the data control; the undo must then
    // throw and leave this row as it is.
    db().execute(QStringLiteral("INSERT INTO Athlete ([Workout No], [Date], Sport) VALUES "
                                "(%1, 45000, 'Misc')")
                     .arg(number));
    const QStringList taken = workoutImage(db(), number);
    QVERIFY_THROWS_EXCEPTION(AppError, m_data->undoLastChange());
    QCOMPARE(workoutImage(db(), number), taken);
    QCOMPARE(m_data->history().size(), 1);
}

void TestChangeHistory::anotherFileStartsEmpty()
{
    goTo(m_numbers.at(0));
    m_data->deleteRecord();
    // Reopening the same path keeps the delete's entry, while opening another fixture's file
    // empties the history.
    const QString path = db().path();
    m_data->closeDatabase();
    m_data->setDatabase(Database::open(path));
    QCOMPARE(m_data->history().size(), 1);

    WorkoutFixture other;
    m_data->setDatabase(other.open());
    QVERIFY(m_data->history().isEmpty());
}

QTEST_GUILESS_MAIN(TestChangeHistory)
#include "tst_changehistory.moc"

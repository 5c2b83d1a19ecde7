/*
 * Tests DataControl, which sits between a recordset and the editing form. Each move or update
 * first emits validate with the action and whether a save is pending, and the test's handler
 * records that pair and can cancel the call. After a move, reposition fires. Typed values are
 * stored on leaving the record, on update and on close, and are dropped by updateControls and
 * cancelUpdate. init builds a fresh database of three workouts for each test and binds the control
 * to its Athlete table, and cleanup tears it all down again.
 */
#include "ErrorNumber.h"
#include "WorkoutFixture.h"
#include "db/core/DataControl.h"
#include "db/core/DbError.h"

#include <QSignalSpy>
#include <QTest>

// Three workouts on the 1st, 2nd and 3rd, shown newest first.
class TestDataControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void movesRaiseValidateThenReposition();
    void refusedValidationKeepsRecord();
    void typedValuesStoredOnLeaving();
    void newRecordStoredOnLeaving();
    void cancelDropsTypedValues();
    void updateWithoutChangesWritesRecord();
    void closeStoresPending();
    void closingDatabaseReleasesFile();

private:
    // Reads the current record's Date field as a serial number and returns its day of the month,
    // so the tests can name records 1, 2 and 3.
    int day() const
    {
        return DateSerial::toDate(m_data->value(QStringLiteral("Date")).toDouble()).day();
    }

    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<DataControl> m_data;
    // Each validate emission is appended in order, so a test can compare the whole sequence of
    // requests.
    QList<QPair<int, bool>> m_asked; // action, save
    // When true, the handler sets *cancel, and the move or update then fails with ActionCancelled.
    bool m_refuse = false;
};

void TestDataControl::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    m_db = m_fixture->open();
    for (int d : {1, 2, 3})
        WorkoutFixture::addWorkout(*m_db, QDate(2002, 1, d));
    m_data = std::make_unique<DataControl>();
    m_asked.clear();
    m_refuse = false;
    connect(m_data.get(), &DataControl::validate, this,
        [this](DataControl::Action action, bool save, bool *cancel) {
            m_asked.append({int(action), save});
            *cancel = m_refuse;
        });
    // Right after this the current record is the day-3 workout, which every test takes as its
    // starting point.
    m_data->setRecordset(m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
}

void TestDataControl::cleanup()
{
    // Torn down in reverse order of creation: the control before the database it reads, and the
    // database before the fixture holding its file.
    m_data.reset();
    m_db.reset();
    m_fixture.reset();
}

void TestDataControl::movesRaiseValidateThenReposition()
{
    QSignalSpy moved(m_data.get(), &DataControl::reposition);
    // Trace: start on day 3, moveNext to 2, moveLast to 1, movePrevious to 2, and move(-1) back to
    // 3. That is four moves and four reposition signals, and move(-1) is reported as MovePrevious.
    QCOMPARE(day(), 3);
    m_data->moveNext();
    QCOMPARE(day(), 2);
    m_data->moveLast();
    m_data->movePrevious();
    m_data->move(-1);
    QCOMPARE(day(), 3);
    QCOMPARE(moved.count(), 4);
    QCOMPARE(m_asked,
        (QList<QPair<int, bool>> {{DataControl::MoveNext, false}, {DataControl::MoveLast, false},
            {DataControl::MovePrevious, false}, {DataControl::MovePrevious, false}}));
}

void TestDataControl::refusedValidationKeepsRecord()
{
    m_data->setValue(QStringLiteral("Timeminute"), 75);
    m_refuse = true;
    QSignalSpy moved(m_data.get(), &DataControl::reposition);
    // errorNumberOf runs the call and returns the error number it raised. Both the move and the
    // update are refused, so the record stays current and its edit stays pending. The first
    // request says save is true because a value was typed.
    QCOMPARE(errorNumberOf([&] { m_data->moveNext(); }), int(DbError::ActionCancelled));
    QCOMPARE(errorNumberOf([&] { m_data->updateRecord(); }), int(DbError::ActionCancelled));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(day(), 3);
    QCOMPARE(m_data->editMode(), EditMode::Editing);
    QCOMPARE(m_data->value(QStringLiteral("Timeminute")).toInt(), 75);
    QCOMPARE(m_asked.first(), qMakePair(int(DataControl::MoveNext), true));
}

void TestDataControl::typedValuesStoredOnLeaving()
{
    QSignalSpy mode(m_data.get(), &DataControl::editModeChanged);
    m_data->setValue(QStringLiteral("Route"), QStringLiteral("Hill Loop"));
    QCOMPARE(m_data->editMode(), EditMode::Editing);
    // Leaving a record with a pending edit stores it without asking the user, and the mode returns
    // to None. moveFirst then goes back to day 3 to read the stored route.
    m_data->moveNext();
    QCOMPARE(m_data->editMode(), EditMode::None);
    m_data->moveFirst();
    QCOMPARE(m_data->value(QStringLiteral("Route")).toString(), QStringLiteral("Hill Loop"));
    // Expects at least the change into Editing and the change back to None.
    QVERIFY(mode.count() >= 2);
}

void TestDataControl::newRecordStoredOnLeaving()
{
    m_data->addNew();
    QCOMPARE(m_data->editMode(), EditMode::Adding);
    QCOMPARE(m_data->value(QStringLiteral("Training")), QVariant(true)); // the field's default
    m_data->setValue(QStringLiteral("Date"), DateSerial::fromDate(QDate(2002, 1, 10)));
    // Moving away saves the added record: the count rises to 4, and the new day-10 workout is now
    // first.
    m_data->moveFirst();
    QCOMPARE(m_asked.last(), qMakePair(int(DataControl::MoveFirst), true));
    QCOMPARE(m_data->recordset()->recordCount(), 4);
    QCOMPARE(day(), 10);
}

void TestDataControl::cancelDropsTypedValues()
{
    m_data->setValue(QStringLiteral("Route"), QStringLiteral("Somewhere"));
    // updateControls reloads the fields from the stored record, so the typed route is lost and the
    // stored null shows again.
    m_data->updateControls();
    QCOMPARE(m_data->editMode(), EditMode::None);
    QVERIFY(m_data->value(QStringLiteral("Route")).isNull());
    m_data->addNew();
    m_data->setValue(QStringLiteral("Date"), 1.0);
    // Drops the unsaved new record: the count stays at 3 and the day-3 record is current again.
    m_data->cancelUpdate();
    QCOMPARE(m_data->editMode(), EditMode::None);
    QCOMPARE(m_data->recordset()->recordCount(), 3);
    QCOMPARE(day(), 3);
}

void TestDataControl::updateWithoutChangesWritesRecord()
{
    // Even with nothing edited, an update is requested with save true and leaves the mode at None.
    m_data->updateRecord();
    QCOMPARE(m_asked.last(), qMakePair(int(DataControl::Update), true));
    QCOMPARE(m_data->editMode(), EditMode::None);
    QCOMPARE(day(), 3);
}

void TestDataControl::closeStoresPending()
{
    m_data->setValue(QStringLiteral("Comments"), QStringLiteral("late"));
    // close writes the pending comment before letting go of the recordset. A freshly opened
    // recordset, whose first record is day 3, shows it was stored.
    m_data->close();
    QVERIFY(!m_data->hasRecordset());
    auto rs = m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    QCOMPARE(rs->value(QStringLiteral("Comments")).toString(), QStringLiteral("late"));
}

void TestDataControl::closingDatabaseReleasesFile()
{
    // Detaches the shared control and drops m_db so that only owner holds the file.
    m_data->detachRecordset();
    m_db.reset();
    DataControl owner;
    owner.setDatabase(m_fixture->open());
    owner.setRecordset(
        owner.database()->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table));
    QVERIFY(owner.hasRecords());
    owner.closeDatabase();
    QVERIFY(!owner.hasRecordset() && !owner.database());
    // The open succeeds only because closeDatabase released both the recordset and the database.
    QVERIFY(m_fixture->open()->isOpen()); // the file is free again
}

QTEST_GUILESS_MAIN(TestDataControl)
#include "tst_datacontrol.moc"

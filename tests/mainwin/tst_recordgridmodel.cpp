/*
 * Checks RecordGridModel against a DataControl that holds the Athlete recordset opened with the
 * "Date" index from a WorkoutFixture database. The model takes its rows from whatever recordset
 * the DataControl holds. It must follow records being added, deleted, swapped in and taken away.
 * Further tests check the fourteen captions, the number and check-box formats, and that reading
 * rows never moves the control's current record.
 */
#include "WorkoutFixture.h"
#include "db/core/DataControl.h"
#include "mainwin/core/RecordGridModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestRecordGridModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsFollowTheRecordSet();
    void headersAndFormats();
    void numberTexts_data();
    void numberTexts();
    void readingRowsKeepsCurrentRecord();
};

void TestRecordGridModel::rowsFollowTheRecordSet()
{
    WorkoutFixture f;
    auto db = f.open();
    DataControl data;
    RecordGridModel model(&data);
    // In QtTest mode the tester turns any inconsistent model signal or index into a test failure
    // while rows come and go below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    for (int d : {1, 2})
        WorkoutFixture::addWorkout(*db, QDate(2002, 1, d));
    data.setRecordset(
        db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    QCOMPARE(model.rowCount(), 2);
    // Row 0 holds the later of the two dates, 1/2/2002 rather than 1/1/2002, in month/day/year
    // form.
    QCOMPARE(model.displayText(0, 0), QStringLiteral("1/2/2002"));
    data.addNew();
    data.setValue(QStringLiteral("Date"), DateSerial::fromDate(QDate(2002, 1, 5)));
    // The test expects the new record as a row only after this move follows the edit; with date
    // 1/5 it then sorts into row 0.
    data.moveFirst();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.displayText(0, 0), QStringLiteral("1/5/2002"));
    data.deleteRecord();
    data.moveNext();
    QCOMPARE(model.rowCount(), 2);
    // With the recordset taken away the model has nothing to read and reports no rows.
    data.takeRecordset();
    QCOMPARE(model.rowCount(), 0);
}

void TestRecordGridModel::headersAndFormats()
{
    WorkoutFixture f;
    auto db = f.open();
    WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1), QStringLiteral("Running"), 10.5, 7);
    // Updates the single workout: 5.5 seconds, Racing on, Training off.
    db->execute(
        QStringLiteral("UPDATE Athlete SET Timesec = 5.5, Racing = True, Training = False"));
    DataControl data;
    data.setRecordset(
        db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    RecordGridModel model(&data);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers,
        (QStringList {"Date", "Sport", "Distance", "Training", "Competition", "Hr(s)", "Min(s)",
            "Sec(s)", "Pace", "Location", "Workout", "Comments", "Weight", "Heart Rate"}));
    QCOMPARE(model.displayText(0, 2), QStringLiteral("10.5"));
    // Minutes and seconds are padded to two digits: 7 becomes "07" and 5.5 becomes "05.50".
    QCOMPARE(model.displayText(0, 6), QStringLiteral("07"));
    QCOMPARE(model.displayText(0, 7), QStringLiteral("05.50"));
    // Columns 3 and 4 are check boxes: Training false shows unchecked, and the stored Racing flag
    // drives the Competition column.
    QCOMPARE(model.data(model.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.data(model.index(0, 4), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.displayText(0, 12), QString()); // no weight stored
}

// Distances and weights show the decimals they have, up to two, and never a
// bare decimal point.
void TestRecordGridModel::numberTexts_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("distanceText");
    QTest::addColumn<QString>("weightText");
    QTest::newRow("whole") << 40.0 << 160.0 << "40"
                           << "160";
    QTest::newRow("small whole") << 3.0 << 99.0 << "3"
                                 << "99";
    QTest::newRow("yards") << 2000.0 << 163.5 << "2000"
                           << "163.5";
    QTest::newRow("more decimals than shown") << 6.2137 << 160.3103 << "6.21"
                                              << "160.31";
    QTest::newRow("rounds up to whole") << 4.999 << 159.999 << "5"
                                        << "160";
}

void TestRecordGridModel::numberTexts()
{
    QFETCH(double, distance);
    QFETCH(double, weight);
    WorkoutFixture f;
    auto db = f.open();
    WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1), QStringLiteral("Running"), distance, 7);
    // Weight is written with four decimals, so the stored value can carry more digits than the
    // grid shows, as in 160.3103.
    db->execute(QStringLiteral("UPDATE Athlete SET Weight = %1").arg(weight, 0, 'f', 4));
    DataControl data;
    data.setRecordset(
        db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    RecordGridModel model(&data);
    // Traced through the rows: 6.2137 gives "6.21", 4.999 rounds to "5" with no trailing ".00",
    // and 2000 stays "2000".
    QTEST(model.displayText(0, 2), "distanceText");
    QTEST(model.displayText(0, 12), "weightText");
}

void TestRecordGridModel::readingRowsKeepsCurrentRecord()
{
    WorkoutFixture f;
    auto db = f.open();
    for (int d = 1; d <= 300; ++d)
        WorkoutFixture::addWorkout(*db, QDate(2001, 1, 1).addDays(d));
    DataControl data;
    data.setRecordset(
        db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    // The current record sits at position 5 before the model exists, so any move caused by reading
    // rows would show up at the end.
    data.move(5);
    RecordGridModel model(&data);
    // Reading every seventh of the 300 rows backwards from the last forces reads far from the
    // current record.
    for (int r = model.rowCount() - 1; r >= 0; r -= 7)
        QVERIFY(!model.displayText(r, 1).isEmpty());
    QCOMPARE(data.recordset()->absolutePosition(), 5);
}

QTEST_MAIN(TestRecordGridModel)
#include "tst_recordgridmodel.moc"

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
    void readingRowsKeepsCurrentRecord();
};

void TestRecordGridModel::rowsFollowTheRecordSet()
{
    WorkoutFixture f;
    auto db = f.open();
    DataControl data;
    RecordGridModel model(&data);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    for (int d : {1, 2})
        WorkoutFixture::addWorkout(*db, QDate(2002, 1, d));
    data.setRecordset(db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.displayText(0, 0), QStringLiteral("1/2/2002"));
    data.addNew();
    data.setValue(QStringLiteral("Date"), DateSerial::fromDate(QDate(2002, 1, 5)));
    data.moveFirst();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.displayText(0, 0), QStringLiteral("1/5/2002"));
    data.deleteRecord();
    data.moveNext();
    QCOMPARE(model.rowCount(), 2);
    data.takeRecordset();
    QCOMPARE(model.rowCount(), 0);
}

void TestRecordGridModel::headersAndFormats()
{
    WorkoutFixture f;
    auto db = f.open();
    WorkoutFixture::addWorkout(*db, QDate(2002, 1, 1), QStringLiteral("Running"), 10.5, 7);
    db->execute(QStringLiteral("UPDATE Athlete SET Timesec = 5.5, Racing = True, Training = False"));
    DataControl data;
    data.setRecordset(db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    RecordGridModel model(&data);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Date", "Sport", "Distance", "Training", "Competition", "Hr(s)", "Min(s)",
                                   "Sec(s)", "Pace", "Location", "Workout", "Comments", "Weight", "Heart Rate"}));
    QCOMPARE(model.displayText(0, 2), QStringLiteral("10.5"));
    QCOMPARE(model.displayText(0, 6), QStringLiteral("07"));
    QCOMPARE(model.displayText(0, 7), QStringLiteral("05.50"));
    QCOMPARE(model.data(model.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.data(model.index(0, 4), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.displayText(0, 12), QString()); // no weight stored
}

void TestRecordGridModel::readingRowsKeepsCurrentRecord()
{
    WorkoutFixture f;
    auto db = f.open();
    for (int d = 1; d <= 300; ++d)
        WorkoutFixture::addWorkout(*db, QDate(2001, 1, 1).addDays(d));
    DataControl data;
    data.setRecordset(db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    data.move(5);
    RecordGridModel model(&data);
    for (int r = model.rowCount() - 1; r >= 0; r -= 7)
        QVERIFY(!model.displayText(r, 1).isEmpty());
    QCOMPARE(data.recordset()->absolutePosition(), 5);
}

QTEST_MAIN(TestRecordGridModel)
#include "tst_recordgridmodel.moc"

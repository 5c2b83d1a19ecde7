/*
 * Runs a DetailGridModel over a DataControl whose record set the test changes directly, once for a
 * splits sport and once for a weight-sets sport. The sport's split type picks a DetailLayout, and
 * that layout supplies the model's columns, its name field and the SQL for a workout's rows. The
 * model reads rows only when reload is called, so the test calls reload after each change before
 * checking rowCount and displayText.
 */
#include "WorkoutFixture.h"
#include "db/core/DataControl.h"
#include "details/core/DetailGridModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The details grid's model, checked by Qt's model tester while it reads the
// data control's rows again, as the details window has it do after each
// store and delete: rows read, added, deleted and the record set taken away,
// for splits and for weight sets.
class TestDetailGridModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsFollowTheRecordSet_data();
    void rowsFollowTheRecordSet();
};

// Each row pairs a split kind with the field the layout must use as its name field: "Split" for
// splits, "Exercise" for weight sets.
void TestDetailGridModel::rowsFollowTheRecordSet_data()
{
    QTest::addColumn<int>("splitType");
    QTest::addColumn<QString>("nameField");
    QTest::newRow("splits") << int(SplitKind::Splits) << "Split";
    QTest::newRow("weight sets") << int(SplitKind::Sets) << "Exercise";
}

void TestDetailGridModel::rowsFollowTheRecordSet()
{
    QFETCH(int, splitType);
    QFETCH(QString, nameField);
    WorkoutFixture fixture;
    auto db = fixture.open();
    const int workout = WorkoutFixture::addWorkout(*db, QDate(2003, 5, 1));
    const Sport sport(
        QStringLiteral("Sport"), DistanceKind::Long, PaceKind::PerUnit, splitType, {});
    const DetailLayout layout = DetailLayout::forSport(sport);
    QCOMPARE(layout.nameField, nameField);
    // The name column is found by matching field names, so displayText is checked in the right
    // column whatever the layout's column order is; the layout has to contain a column for its own
    // name field.
    int nameColumn = 0;
    while (layout.columns.at(nameColumn).field != nameField)
        ++nameColumn;

    DataControl data;
    DetailGridModel model(&data, layout, DetailPace {sport, true, u'.'});
    // The tester is attached before any record set exists, so the model with no data source is
    // checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);

    // The dynaset is opened on the layout's own row query for this workout, which lets rows be
    // added and deleted through the data control.
    data.setRecordset(db->openRecordset(layout.rowsSql(workout), RecordsetType::Dynaset));
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    // Each new row gets this workout's number, so the query's workout filter matches it, and
    // updateRecord stores it.
    for (const char *name : {"First", "Second"}) {
        data.addNew();
        data.setValue(QStringLiteral("Workout No"), workout);
        data.setValue(layout.nameField, QLatin1String(name));
        data.updateRecord();
    }
    model.reload();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.displayText(0, nameColumn), QStringLiteral("First"));
    QCOMPARE(model.columnCount(), int(layout.columns.size()));

    // Deleting leaves no current record, so moveNext makes "Second" current; after reload it is
    // the only row and shows in row 0.
    data.moveFirst();
    data.deleteRecord();
    data.moveNext();
    model.reload();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.displayText(0, nameColumn), QStringLiteral("Second"));

    // Once takeRecordset has removed the record set from the data control, reload finds no record
    // set and gives an empty model again.
    data.takeRecordset();
    model.reload();
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestDetailGridModel)
#include "tst_detailgridmodel.moc"

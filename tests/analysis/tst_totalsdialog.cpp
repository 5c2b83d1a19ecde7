/*
 * Drives the totals dialog against a shared database of seven workouts filled once in
 * initTestCase, with a recordset placed on a dated record before each dialog is built. The dialog
 * selects the sport of the current record, fills the rows whose boxes are ticked, and fills them
 * again on Calculate or Return. ScriptedPlatform collects every message the dialog shows, and init
 * empties that list so each test sees only its own. Other tests cover how a query's sort order
 * limits the rows, a current record without a date, and an empty recordset.
 */
#include "ScriptedPlatform.h"
#include "WorkoutFixture.h"
#include "WorkoutRows.h"
#include "analysis/ui/TotalsDialog.h"
#include "app/core/AppError.h"
#include "db/core/WorkoutFile.h"
#include "sports/core/SportList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// With the dialog's default, weeks start on Sunday, so Current begins its week and 9 March falls
// in the week before.
const QDate Current(2024, 3, 10); // a Sunday

constexpr TotalsPeriod Week = TotalsPeriod::Week;
constexpr TotalsPeriod Month = TotalsPeriod::Month;
constexpr TotalsPeriod Year = TotalsPeriod::Year;
constexpr TotalsPeriod All = TotalsPeriod::AllRecords;

// Reads the four labels of one kind, in Week, Month, Year, All Records order, through a pointer to
// a TotalsDialog getter.
QStringList column(const TotalsDialog &dialog, QLabel *(TotalsDialog::*label)(TotalsPeriod) const)
{
    QStringList texts;
    for (TotalsPeriod period : {Week, Month, Year, All})
        texts << (dialog.*label)(period)->text();
    return texts;
}

// A click on the box itself, at the left of the check box's row.
void tick(QCheckBox *box)
{
    // Each click toggles the box, so ticking a row that is already ticked unticks it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

class TotalsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void fourRowsForASportAndAllSports();
    void optionsTickTheRows_data();
    void optionsTickTheRows();
    void queryOrder_data();
    void queryOrder();
    void currentRecordWithoutDate();
    void noCurrentRecordOpensNothing();
    void keys();

private:
    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
    SportList m_sports;
    ScriptedPlatform m_platform;
};

void TotalsDialogTest::initTestCase()
{
    // The order of adding sets the combo indices used below: 0 Running, 1 Swimming, 2 Weights,
    // then All Sports at 3.
    m_sports.add(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    m_sports.add(QStringLiteral("Swimming"), DistanceKind::Short, PaceKind::Per100, 0, {});
    m_sports.add(QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, 1, {});
    m_db = m_fixture.open();
    // Running sums: the week holds 10 and 12 March (10 km, 4200 s); the month adds 9 March, the
    // year 28 February, all records June 2023.
    addWorkoutRows(*m_db,
        {
            {Current, "Running", 10, 3000},
            {QDate(2024, 3, 9), "Running", 5, 1500}, // Saturday: the week before
            {QDate(2024, 3, 12), "Running", {}, 1200}, // counts in number and time only
            {QDate(2024, 3, 12), "Swimming", 1500, 1800},
            {QDate(2024, 2, 28), "Running", 8, 2400},
            {QDate(2023, 6, 1), "Running", 21.1, 7200},
            {QDate(2024, 3, 11), {}, {}, 600},
        });
}

void TotalsDialogTest::init()
{
    // Starts each test with no collected messages, so message checks see only what that test
    // triggered.
    m_platform.clear();
}

void TotalsDialogTest::fourRowsForASportAndAllSports()
{
    auto records = tableOn(*m_db, Current);
    TotalsOptions options;
    options.metric = true;
    TotalsDialog dialog(*m_db, *records, m_sports, options);
    dialog.show();

    QCOMPARE(dialog.objectName(), QStringLiteral("frm_Summary"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Totals"));
    // Running is chosen because the current record of 10 March is a run.
    QCOMPARE(dialog.sportList()->currentText(), QStringLiteral("Running"));
    QCOMPARE(dialog.sportList()->itemText(3), QStringLiteral("All Sports"));
    QCOMPARE(dialog.unitHeading()->text(), QStringLiteral("(Kilometers) "));
    // Paces: 4200 s over 10 km is 7:00; 5700 s over 15 km 6:20; 8100 s over 23 km is 352 s, 5:52;
    // 15300 s over 44.1 km is 346 s, 5:46. Year and all records show two decimals.
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), QStringList({"2", "3", "4", "5"}));
    QCOMPARE(column(dialog, &TotalsDialog::timeLabel),
        QStringList({"1:10:00", "1:35:00", "2:15:00", "4:15:00"}));
    QCOMPARE(
        column(dialog, &TotalsDialog::distanceLabel), QStringList({"10", "15", "23.00", "44.10"}));
    QCOMPARE(column(dialog, &TotalsDialog::paceLabel),
        QStringList({"7:00 MPK", "6:20 MPK", "5:52 MPK", "5:46 MPK"}));

    // Another sport clears the rows; Calculate fills them again.
    dialog.sportList()->setCurrentIndex(3);
    // Changing the sport empties the rows and the unit heading at once, while the distance heading
    // keeps its text until Calculate runs.
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), QStringList({"", "", "", ""}));
    QCOMPARE(dialog.distanceHeading()->text(), QStringLiteral("Distance "));
    QCOMPARE(dialog.unitHeading()->text(), QString());
    QTest::mouseClick(dialog.calculateButton(), Qt::LeftButton);
    // All Sports counts every row: 4 in the week (two runs, the swim and the row without sport),
    // then 5, 6 and 7; distance and pace stay empty.
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), QStringList({"4", "5", "6", "7"}));
    QCOMPARE(column(dialog, &TotalsDialog::distanceLabel), QStringList({"", "", "", ""}));
    QCOMPARE(column(dialog, &TotalsDialog::paceLabel), QStringList({"", "", "", ""}));
    QCOMPARE(dialog.distanceHeading()->text(), QString());
    QCOMPARE(dialog.paceHeading()->text(), QString());

    // An unticked row keeps what it shows.
    tick(dialog.rowCheck(Week));
    // Index 1 is Swimming; its one swim of 12 March counts in month, year and all records, while
    // the unticked week stays empty after the sport change cleared it.
    dialog.sportList()->setCurrentIndex(1);
    QTest::mouseClick(dialog.calculateButton(), Qt::LeftButton);
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), QStringList({"", "1", "1", "1"}));
    // The year shows whole kilometres: 1500 m is 1.5 km, rounded to 2.
    QCOMPARE(dialog.distanceLabel(Year)->text(), QStringLiteral("2"));
    QCOMPARE(dialog.unitHeading()->text(), QStringLiteral("(Meters/Kilometers) "));
    QVERIFY(m_platform.messages.isEmpty());
}

void TotalsDialogTest::optionsTickTheRows_data()
{
    QTest::addColumn<QList<bool>>("automatic");
    QTest::addColumn<QStringList>("counts");
    QTest::newRow("week and year")
        << QList<bool> {true, false, true, false} << QStringList({"2", "", "4", ""});
    QTest::newRow("none: nothing calculated")
        << QList<bool> {false, false, false, false} << QStringList({"", "", "", ""});
}

void TotalsDialogTest::optionsTickTheRows()
{
    QFETCH(QList<bool>, automatic);
    QFETCH(QStringList, counts);
    auto records = tableOn(*m_db, Current);
    TotalsOptions options;
    // autoCalculate is indexed by period with Week first, matching TotalsPeriod(k) below.
    std::copy(automatic.begin(), automatic.end(), options.autoCalculate.begin());
    TotalsDialog dialog(*m_db, *records, m_sports, options);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(dialog.rowCheck(TotalsPeriod(k))->isChecked(), automatic.at(k));
    // Ticked rows are filled on opening: Running counts 2 for the week and 4 for the year.
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), counts);
}

void TotalsDialogTest::queryOrder_data()
{
    QTest::addColumn<QuerySortOrder>("queryOrder");
    QTest::addColumn<bool>("queryResult");
    QTest::addColumn<bool>("onlyAllRecords");
    using O = QuerySortOrder;
    QTest::newRow("query by time") << O::Time << true << true;
    QTest::newRow("query by distance") << O::Distance << true << true;
    QTest::newRow("query by date") << O::Date << true << false;
    QTest::newRow("table with a distance order left over") << O::Distance << false << false;
}

void TotalsDialogTest::queryOrder()
{
    QFETCH(QuerySortOrder, queryOrder);
    QFETCH(bool, queryResult);
    QFETCH(bool, onlyAllRecords);
    // Indexed by int(queryOrder), which takes the enum as ordered Date, Distance, Time.
    const char *orders[] = {"Date DESC", "Distance DESC", "Totaltime ASC"};
    auto records = queryResult ? WorkoutFile::openQuery(*m_db,
                       QStringLiteral("SELECT * FROM Athlete WHERE Sport = 'Running' ORDER BY ")
                           + QLatin1String(orders[int(queryOrder)]))
                               : WorkoutFile::openWorkouts(*m_db);
    // Both sources hold a single row for 10 March, and it becomes current.
    records->findFirst(QStringLiteral("[Date] = %1").arg(DateSerial::fromDate(Current)));
    TotalsOptions options;
    options.queryOrder = queryOrder;
    options.autoCalculate = {false, false, false, false};
    TotalsDialog dialog(*m_db, *records, m_sports, options);

    for (TotalsPeriod period : {Week, Month, Year}) {
        // A query sorted by time or distance disables and unticks the dated rows and calculates
        // All Records even with every automatic option off, counting all five runs.
        QCOMPARE(dialog.rowCheck(period)->isEnabled(), !onlyAllRecords);
        QVERIFY(!dialog.rowCheck(period)->isChecked());
    }
    QCOMPARE(dialog.rowCheck(All)->isChecked(), onlyAllRecords);
    QCOMPARE(dialog.countLabel(All)->text(), onlyAllRecords ? QStringLiteral("5") : QString());
    // Date order, or a table whatever the option says, leaves the dated rows usable: ticking the
    // week and clicking Calculate counts the runs of 10 and 12 March.
    if (!onlyAllRecords) {
        tick(dialog.rowCheck(Week));
        QTest::mouseClick(dialog.calculateButton(), Qt::LeftButton);
        QCOMPARE(dialog.countLabel(Week)->text(), QStringLiteral("2"));
    }
}

void TotalsDialogTest::currentRecordWithoutDate()
{
    // Every row of this Snapshot has a null date, so the current one does too.
    auto records = m_db->openRecordset(
        QStringLiteral("SELECT NULL AS [Date], Sport, Distance, Totaltime FROM Athlete"),
        RecordsetType::Snapshot);
    TotalsDialog dialog(*m_db, *records, m_sports, TotalsOptions());
    // Building the dialog shows one message, and only the All Records row is filled, with five,
    // the Running total.
    QCOMPARE(m_platform.messageTexts(), QStringList({"Invalid use of Null"}));
    QCOMPARE(column(dialog, &TotalsDialog::countLabel), QStringList({"", "", "", "5"}));
}

void TotalsDialogTest::noCurrentRecordOpensNothing()
{
    // A fresh fixture with no workouts, so the opened recordset has no current record.
    WorkoutFixture empty;
    auto db = empty.open();
    auto records = WorkoutFile::openWorkouts(*db);
    try {
        TotalsDialog dialog(*db, *records, m_sports, TotalsOptions());
        QFAIL("the dialog opened without a current record");
    } catch (const AppError &error) {
        // The constructor throws AppError with number 3021 rather than showing a message, so
        // nothing reaches the platform.
        QCOMPARE(error.number(), 3021);
    }
    QVERIFY(m_platform.messages.isEmpty());
}

void TotalsDialogTest::keys()
{
    auto records = tableOn(*m_db, Current);
    TotalsOptions options;
    options.autoCalculate = {true, false, false, false};
    TotalsDialog dialog(*m_db, *records, m_sports, options);
    dialog.show();
    // Key clicks reach the dialog only once its window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Index 0 is Running; only the week is automatic, so Year starts unticked and the tick turns
    // it on.
    dialog.sportList()->setCurrentIndex(0);
    tick(dialog.rowCheck(Year));
    // Return acts as Calculate and fills Year with its 4 runs; Escape then closes the dialog.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.countLabel(Year)->text(), QStringLiteral("4"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TotalsDialogTest)
#include "tst_totalsdialog.moc"

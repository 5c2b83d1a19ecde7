/*
 * Checks RecordGridView shown over thirty January 2002 workouts. A new fixture, database,
 * DataControl and view are built for each test and released afterwards. The view and the
 * DataControl must keep the same current record whether a click, a key or the control itself moves
 * it. The control's validate signal is wired to m_refuse, so a test can cancel moves. Further
 * tests check hiding and showing column groups and the two-line header.
 */
#include "WorkoutFixture.h"
#include "db/core/DataControl.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/RecordGridView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

class TestRecordGridView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void sameCurrentRecordBothWays();
    void refusedMoveKeepsSelection();
    void weightAndHeartRateGroups();
    void headerHoldsTwoRowsOfCaptions();

private:
    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<DataControl> m_data;
    std::unique_ptr<RecordGridView> m_view;
    // When true, the validate handler cancels every action the DataControl asks about.
    bool m_refuse = false;
};

void TestRecordGridView::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    m_db = m_fixture->open();
    // Odd days are Running and even days Cycling; day d has distance d and value 30 + d.
    for (int d = 1; d <= 30; ++d)
        WorkoutFixture::addWorkout(*m_db, QDate(2002, 1, d),
            d % 2 ? QStringLiteral("Running") : QStringLiteral("Cycling"), d, 30 + d);
    m_data = std::make_unique<DataControl>();
    m_refuse = false;
    connect(m_data.get(), &DataControl::validate, this,
        [this](DataControl::Action, bool, bool *cancel) { *cancel = m_refuse; });
    m_data->setRecordset(m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date")));
    m_view = std::make_unique<RecordGridView>(m_data.get());
    m_view->resize(900, 400);
    m_view->show();
    // Waits for the window to be exposed, so that visualRect and mouse clicks hit laid-out cells.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestRecordGridView::cleanup()
{
    // The view was built on m_data, and m_data was given a recordset opened from m_db, so each is
    // released before what it was made from.
    m_view.reset();
    m_data.reset();
    m_db.reset();
    m_fixture.reset();
}

void TestRecordGridView::sameCurrentRecordBothWays()
{
    QCOMPARE(m_view->currentIndex().row(), 0);
    // A click on the fourth row makes it the current record.
    const QRect cell = m_view->visualRect(m_view->model()->index(3, 1));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_data->recordset()->absolutePosition(), 3);
    // Rows run newest first, so row 3 of January 1 to 30 is January 27.
    QCOMPARE(DateSerial::toDate(m_data->value(QStringLiteral("Date")).toDouble()).day(), 27);
    // Keys move the record too.
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_data->recordset()->absolutePosition(), 4);
    // A move of the data control moves the selection.
    m_data->moveLast();
    // The last record is the oldest workout, at row 29 of 30.
    QCOMPARE(m_view->currentIndex().row(), 29);
}

void TestRecordGridView::refusedMoveKeepsSelection()
{
    // The Down key's move is now cancelled, so both the record and the selection must stay at 0.
    m_refuse = true;
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_data->recordset()->absolutePosition(), 0);
    QCOMPARE(m_view->currentIndex().row(), 0);
}

void TestRecordGridView::weightAndHeartRateGroups()
{
    // Weight is the second-to-last column and Heart Rate the last.
    const int weight = RecordGridModel::columns().size() - 2;
    m_view->setGroupVisible(RecordGridModel::weightGroup(), false);
    m_view->setGroupVisible(RecordGridModel::heartRateGroup(), true, 1100);
    QVERIFY(m_view->isColumnHidden(weight));
    QVERIFY(!m_view->isColumnHidden(weight + 1));
    QVERIFY(m_view->columnWidth(weight + 1) > 50);
    m_view->grab().save(QStringLiteral("grid.png"));
}

void TestRecordGridView::headerHoldsTwoRowsOfCaptions()
{
    const QHeaderView *header = m_view->horizontalHeader();
    // Each of the two caption rows takes one font line plus 8 pixels.
    QCOMPARE(header->height(), 2 * (header->fontMetrics().height() + 8));
    QCOMPARE(m_view->viewport()->geometry().top(), header->geometry().bottom() + 1);
    // A point 1 pixel into the viewport already lies on row 0, so no gap is left under the header.
    QCOMPARE(m_view->rowAt(1), 0);
}

QTEST_MAIN(TestRecordGridView)
#include "tst_recordgridview.moc"

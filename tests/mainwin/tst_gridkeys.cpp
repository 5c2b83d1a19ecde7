/*
 * Drives the grid view of a real main window with the keyboard alone, on a 300-workout database
 * that an EditingSession opens. initTestCase builds the window once and clicks the grid's tab.
 * Each test then clicks a row, which gives the grid the focus and a starting record, and sends
 * keys to whatever widget holds the focus. After each press checkFollowing compares the grid's
 * current row with the recordset's absolute position, and the record panel's date with the stored
 * Date. The window, the grid pointer and the current record carry over from one test to the next,
 * so each test sets its own start row with clickRow.
 */
#include "EditingSession.h"
#include "db/core/DataControl.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/DateBox.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The grid view of the real main window driven by the keyboard alone after
// one click in a cell: every navigation key moves the current workout, the
// grid keeps the focus whatever sport the workout landed on, and the record
// view shows the workout the grid stands on.
class TestGridKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keysMoveTheCurrentWorkout_data();
    void keysMoveTheCurrentWorkout();
    void homeAndEndChangeTheColumnOnly();

private:
    // Scrolls row into view and clicks its second column, making it the current record and giving
    // the grid the focus.
    void clickRow(int row);
    int position() const;
    // Presses the key where the keyboard focus is, as the user's keyboard does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Fails with where in the message when the grid lost the focus, its row differs from the
    // recordset, or the panel's date differs from the stored Date.
    void checkFollowing(const char *where);

    // Owns the session that opens the database and starts the window; cleanupTestCase releases the
    // window before it.
    std::unique_ptr<EditingSession> m_session;
    std::unique_ptr<MainWindow> m_window;
    // Points into m_window; set by initTestCase and valid until cleanupTestCase resets the window.
    RecordGridView *m_grid = nullptr;
};

namespace {

// Row count of the test database; the keys test clamps expected positions to 0..Workouts - 1.
constexpr int Workouts = 300;

// Sports with and without a distance, mixed, so that moves land on both.
QList<EditingSession::Workout> mixedWorkouts()
{
    const QString sports[] = {QStringLiteral("Running"), QStringLiteral("Weights"),
        QStringLiteral("Cycling"), QStringLiteral("Aerobics"), QStringLiteral("Swimming")};
    QList<EditingSession::Workout> list;
    for (int i = 0; i < Workouts; ++i) {
        // Each workout gets its own first value, 40000 + i, and the sport cycles every five rows,
        // e.g. row 7 takes sports[2], Cycling.
        EditingSession::Workout w {40000.0 + i, sports[i % 5]};
        // Rows 1, 3, 6, 8, ... (Weights and Aerobics) get a null distance, so every run of five
        // rows mixes both kinds.
        if (i % 5 == 1 || i % 5 == 3)
            w.distance = QVariant();
        list.append(w);
    }
    return list;
}

} // namespace

void TestGridKeys::initTestCase()
{
    m_session = std::make_unique<EditingSession>();
    m_window = m_session->start(m_session->database(QStringLiteral("Mixed.mdb"), mixedWorkouts()));
    m_window->resize(900, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTabBar *tabs = m_window->viewTabs()->tabBar();
    // Switches to the second tab by a real click, so the grid is shown before any test measures or
    // clicks it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    m_grid = m_window->gridView();
    QVERIFY(m_grid->isVisible());
    // All 300 rows must be in the model, or rows near the end could not be clicked or reached.
    QCOMPARE(m_grid->model()->rowCount(), Workouts);
}

void TestGridKeys::cleanupTestCase()
{
    // The window goes before the session that started it.
    m_window->close();
    m_window.reset();
    m_session.reset();
}

void TestGridKeys::clickRow(int row)
{
    // A row off the screen has a visual rect outside the viewport, so it must be scrolled in first
    // or the click would miss it.
    m_grid->scrollTo(m_grid->model()->index(row, 1));
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
}

int TestGridKeys::position() const
{
    // The recordset's position is what the grid and the record view must both follow.
    return m_window->dataControl()->recordset()->absolutePosition();
}

void TestGridKeys::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The key goes where the focus really is, so a focus that left the grid shows up as a wrong
    // move rather than being hidden. A failed check returns from press only; callers see it
    // through QTest::currentTestFailed.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void TestGridKeys::checkFollowing(const char *where)
{
    QVERIFY2(m_grid->hasFocus(),
        qPrintable(QStringLiteral("%1: the focus left the grid for %2")
                       .arg(QLatin1String(where),
                           QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                       : QStringLiteral("nothing"))));
    // Row and absolute position count from 0 alike.
    QCOMPARE(m_grid->currentIndex().row(), position());
    const double stored = m_window->dataControl()->value(QStringLiteral("Date")).toDouble();
    // The panel must show the date of the record the grid stands on, converted with
    // DateSerial::toDate.
    QCOMPARE(m_window->recordPanel()->dateEdit()->date(), DateSerial::toDate(stored));
}

void TestGridKeys::keysMoveTheCurrentWorkout_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step"); // rows a press moves; 0: one page
    QTest::addColumn<int>("presses");

    const int none = int(Qt::NoModifier);
    // Down from row 2, 30 presses: each one moves a row, ending on row 32.
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << none << 1 << 30;
    QTest::newRow("Up") << 40 << int(Qt::Key_Up) << none << -1 << 30;
    QTest::newRow("PgDn") << 2 << int(Qt::Key_PageDown) << none << 0 << 12;
    // PgUp starts three rows from the end and pages up, reaching row 0 within 12 presses when a
    // page holds 25 rows or more.
    QTest::newRow("PgUp") << Workouts - 3 << int(Qt::Key_PageUp) << none << 0 << 12;
    // A step of Workouts clamps to the last row: clamp(2 + 300, 0, 299) = 299, and the second
    // press must stay there.
    QTest::newRow("Ctrl+End") << 2 << int(Qt::Key_End) << int(Qt::ControlModifier) << Workouts << 2;
    QTest::newRow("Ctrl+Home") << Workouts - 3 << int(Qt::Key_Home) << int(Qt::ControlModifier)
                               << -Workouts << 2;
}

void TestGridKeys::keysMoveTheCurrentWorkout()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    QFETCH(int, presses);

    clickRow(start);
    QCOMPARE(position(), start);
    checkFollowing("after the click");
    // One page as the grid shows it, e.g. a 480-pixel viewport with 24-pixel rows gives 20.
    const int page = m_grid->viewport()->height() / m_grid->rowHeight(start);
    // With page at 2 or less, the tolerance page - 1 could accept a press that moved no row, or a
    // move of a single row.
    QVERIFY(page > 2);
    // PgDn has step 0, so the key itself says down; for the other keys the sign of step does.
    const bool down = key == Qt::Key_PageDown || step > 0;
    for (int i = 0; i < presses; ++i) {
        const int before = position();
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QByteArray where = QByteArray("press ") + QByteArray::number(i + 1);
        checkFollowing(where.constData());
        // Stops at the first failing press so one lost focus does not pile up 30 failures.
        if (QTest::currentTestFailed())
            return;
        // The row a paging key stops at: 299 going down, 0 going up.
        const int end = down ? Workouts - 1 : 0;
        if (step != 0) {
            // E.g. Up from 40: the first press expects clamp(39, 0, 299) = 39; Ctrl+Home from 297
            // expects clamp(-3, 0, 299) = 0.
            QCOMPARE(position(), std::clamp(before + step, 0, Workouts - 1));
        } else if (before == end) {
            QCOMPARE(position(), end);
        } else {
            // A page is the rows the grid shows, give or take the one cut off.
            const int moved = std::abs(position() - before);
            // A page that would pass the end stops on it, e.g. PgDn from 290 with page 20 lands on
            // 299 after 9 rows.
            QVERIFY2(position() == end || (moved >= page - 1 && moved <= page + 1),
                qPrintable(QStringLiteral("%1: from %2 to %3, page %4")
                               .arg(QLatin1String(where))
                               .arg(before)
                               .arg(position())
                               .arg(page)));
        }
    }
}

void TestGridKeys::homeAndEndChangeTheColumnOnly()
{
    clickRow(5);
    // The rightmost column not hidden, scanning leftwards and stopping at 0, is where End must
    // land.
    const int lastColumn = [this] {
        int c = m_grid->model()->columnCount() - 1;
        while (c > 0 && m_grid->isColumnHidden(c))
            --c;
        return c;
    }();
    // Three rounds show that the keys keep working after Home and End, not only once.
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_End);
        QCOMPARE(m_grid->currentIndex().column(), lastColumn);
        QCOMPARE(position(), 5);
        press(Qt::Key_Home);
        QCOMPARE(m_grid->currentIndex().column(), 0);
        QCOMPARE(position(), 5);
        checkFollowing("Home and End");
        // Down then Up, pressed from column 0 after Home, still move the record by one row each.
        press(Qt::Key_Down);
        QCOMPARE(position(), 6);
        press(Qt::Key_Up);
        QCOMPARE(position(), 5);
    }
}

// QTEST_MAIN makes the QApplication the widgets and QTest need.
QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"

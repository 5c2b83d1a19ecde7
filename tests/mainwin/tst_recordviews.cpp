#include "MainWindowSession.h"
#include "db/core/Recordset.h"
#include "db/core/DataControl.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/RecordViewMouse.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The two views of the main window on a real window: which fields show, the
// same workout current in both, the panel's proportions, the status pane's
// help under the pointer, double clicks and dropped text.
class TestRecordViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optionalFieldsShowInBothViews_data();
    void optionalFieldsShowInBothViews();
    void gridRowBecomesTheCurrentWorkout();
    void resizeKeepsThePanelInProportion();
    void paneNamesTheControlUnderThePointer();
    void doubleClicksAskForGraphs();
    void droppedTextIsInsertedWhereItFalls();
};

namespace {

constexpr int WeightColumn = 12;
constexpr int HeartRateColumn = 13;

using Session = MainWindowSession;

// A database of that many workouts that the window opens at start.
void openAtStart(Session &session, int workouts)
{
    session.store().write(
        "Database", "LastDataName", session.database(QStringLiteral("Log.mdb"), workouts));
}

std::unique_ptr<MainWindow> shown(Session &session)
{
    auto window = session.start();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    return window;
}

QString pane(const MainWindow &window)
{
    return window.commandBar()->paneText(QStringLiteral("sbHelpText"));
}

// A place of the panel where no control is.
QPoint background(RecordPanel *panel)
{
    for (int y = 2; y < panel->height(); y += 3)
        for (int x = 2; x < panel->width(); x += 3)
            if (!panel->childAt(x, y))
                return {x, y};
    return {};
}

QRectF relative(QWidget *child)
{
    const QSizeF size = child->parentWidget()->size();
    const QRect g = child->geometry();
    return {g.x() / size.width(), g.y() / size.height(), g.width() / size.width(),
        g.height() / size.height()};
}

} // namespace

void TestRecordViews::optionalFieldsShowInBothViews_data()
{
    QTest::addColumn<bool>("weight");
    QTest::addColumn<bool>("heartRate");
    QTest::newRow("neither") << false << false;
    QTest::newRow("weight") << true << false;
    QTest::newRow("heart rate") << false << true;
}

void TestRecordViews::optionalFieldsShowInBothViews()
{
    QFETCH(bool, weight);
    QFETCH(bool, heartRate);
    Session session;
    session.store().write("StartUp", "Weight", weight ? "True" : "False");
    session.store().write("StartUp", "Heart Rate", heartRate ? "True" : "False");
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    QCOMPARE(panel->fieldEdit(RecordField::Weight)->isVisible(), weight);
    QCOMPARE(panel->fieldLabel(RecordLabel::Weight)->isVisible(), weight);
    QCOMPARE(panel->fieldEdit(RecordField::HeartRate)->isVisible(), heartRate);
    QCOMPARE(panel->fieldLabel(RecordLabel::HeartRate)->isVisible(), heartRate);
    QCOMPARE(window->gridView()->isColumnHidden(WeightColumn), !weight);
    QCOMPARE(window->gridView()->isColumnHidden(HeartRateColumn), !heartRate);
    // No database, no rows: the grid waits disabled.
    QVERIFY(!window->gridView()->isEnabled());
    window->close();
}

void TestRecordViews::gridRowBecomesTheCurrentWorkout()
{
    Session session;
    openAtStart(session, 4);
    auto window = shown(session);
    QVERIFY(window->state().DatabaseOpen);
    RecordGridView *grid = window->gridView();
    QVERIFY(grid->isEnabled());
    window->viewTabs()->tabBar()->setCurrentIndex(1);
    QVERIFY(grid->isVisible());
    QVERIFY(!window->recordPanel()->isVisible());

    grid->setCurrentIndex(grid->model()->index(2, 0));
    Recordset *records = window->dataControl()->recordset();
    QCOMPARE(records->absolutePosition(), 2);
    // Newest first: the third row is the second oldest workout.
    QCOMPARE(window->dataControl()->value(QStringLiteral("Date")).toDouble(), 40001.0);

    // And back: a move of the data control selects its row in the grid.
    window->dataControl()->moveFirst();
    QCOMPARE(grid->currentIndex().row(), 0);
    window->viewTabs()->tabBar()->setCurrentIndex(0);
    QVERIFY(window->recordPanel()->isVisible());
    window->close();
}

void TestRecordViews::resizeKeepsThePanelInProportion()
{
    Session session;
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    QTRY_VERIFY(panel->width() > 0);
    QTest::qWait(50);
    QList<QWidget *> watched = {panel->fieldEdit(RecordField::Distance),
        panel->fieldEdit(RecordField::Comments), panel->dateEdit(), panel->workoutTypeGroup()};
    QList<QRectF> before;
    for (QWidget *w : watched)
        before.append(relative(w));

    const QSize panelBefore = panel->size();
    window->resize(window->width() * 13 / 10, window->height() * 12 / 10);
    QTRY_VERIFY(panel->width() > panelBefore.width() && panel->height() > panelBefore.height());
    QTest::qWait(50);
    for (int i = 0; i < watched.size(); ++i) {
        const QRectF after = relative(watched[i]);
        const double tolerance = 2.0 / panel->width();
        QVERIFY2(qAbs(after.x() - before[i].x()) < tolerance, qPrintable(watched[i]->objectName()));
        QVERIFY2(qAbs(after.width() - before[i].width()) < 2 * tolerance,
            qPrintable(watched[i]->objectName()));
        QVERIFY2(qAbs(after.y() - before[i].y()) < 2.0 / panel->height(),
            qPrintable(watched[i]->objectName()));
    }
    // The sport picture keeps its fixed size.
    const QSize picture = panel->sportPicture()->size();
    window->resize(window->width() * 11 / 10, window->height());
    QTest::qWait(50);
    QCOMPARE(panel->sportPicture()->size(), picture);
    window->close();
}

void TestRecordViews::paneNamesTheControlUnderThePointer()
{
    Session session;
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    const auto over = [&](QWidget *widget, QPoint at = {}) {
        QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
        QCoreApplication::processEvents();
        return pane(*window);
    };
    QCOMPARE(over(panel, background(panel)), QStringLiteral("Record View."));
    QCOMPARE(over(panel->fieldLabel(RecordLabel::Date)), QStringLiteral("Record View"));
    QCOMPARE(over(panel, background(panel)), QStringLiteral("Record View."));
    QCOMPARE(over(panel->fieldEdit(RecordField::Distance)),
        QStringLiteral("Enter distance (ex. 100.09)."));
    QCOMPARE(over(panel->fieldEdit(RecordField::Seconds)),
        QStringLiteral("Enter number seconds (ex. 34.99)."));
    QCOMPARE(over(panel->fieldEdit(RecordField::Workout)),
        QStringLiteral("Enter description of workout. Double click for details."));
    QCOMPARE(over(panel->dateEdit()), QStringLiteral("Enter the date of the workout."));
    QCOMPARE(over(panel->workoutTypeButton(1)), QStringLiteral("Competition workout."));
    QCOMPARE(over(panel->workoutTypeGroup(), {3, 3}), QStringLiteral("Select workout type."));
    QCOMPARE(over(panel->fieldLabel(RecordLabel::Pace)), QStringLiteral("Pace of workout."));
    QCOMPARE(over(panel->fieldLabel(RecordLabel::DistanceUnit)), QStringLiteral("Distance units."));
    QCOMPARE(over(panel->sportPicture()), QStringLiteral("Workout sport icon."));
    QCOMPARE(over(window->viewTabs()->tabBar()), QStringLiteral("Select Record or Grid View."));
    window->viewTabs()->setCurrentIndex(1);
    QCOMPARE(over(window->gridView()->viewport()), QStringLiteral("Grid View."));
    window->close();
}

void TestRecordViews::doubleClicksAskForGraphs()
{
    Session session;
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    QTest::mouseDClick(panel->fieldEdit(RecordField::HeartRate), Qt::LeftButton);
    QCOMPARE(window->state().GraphKind, 2);
    QTest::mouseDClick(panel->fieldEdit(RecordField::Weight), Qt::LeftButton);
    QCOMPARE(window->state().GraphKind, 1);
    auto *mouse = window->findChild<RecordViewMouse *>();
    QVERIFY(mouse);
    QSignalSpy details(mouse, &RecordViewMouse::details);
    auto *workout = qobject_cast<QPlainTextEdit *>(panel->fieldEdit(RecordField::Workout));
    QTest::mouseDClick(workout->viewport(), Qt::LeftButton);
    QCOMPARE(details.count(), 1);
    window->close();
}

void TestRecordViews::droppedTextIsInsertedWhereItFalls()
{
    Session session;
    auto window = shown(session);
    auto *workout
        = qobject_cast<QPlainTextEdit *>(window->recordPanel()->fieldEdit(RecordField::Workout));
    QVERIFY(workout);
    workout->setEnabled(true);
    workout->setPlainText(QStringLiteral("Easy run"));
    QTextCursor start(workout->document());
    const QPoint at = workout->cursorRect(start).center();

    QMimeData mime;
    mime.setText(QStringLiteral("Hill "));
    mime.setHtml(QStringLiteral("<b>Hill </b>"));
    QWidget *target = workout->viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(workout->toPlainText(), QStringLiteral("Hill Easy run"));
    window->close();
}

QTEST_MAIN(TestRecordViews)
#include "tst_recordviews.moc"

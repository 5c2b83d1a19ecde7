#include "MainWindowSession.h"
#include "db/core/DataControl.h"
#include "db/core/Recordset.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/RecordViewMouse.h"
#include "winutil/ui/WindowSizeLimits.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The two views of the main window on a real window: which fields show, the
// same workout current in both, the panel's layout as the window grows, the
// status pane's help under the pointer, double clicks and dropped text.
class TestRecordViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void optionalFieldsShowInBothViews_data();
    void optionalFieldsShowInBothViews();
    void gridRowBecomesTheCurrentWorkout();
    void gridIsMadeWhenItsTabFirstShows();
    void resizeKeepsTheArrangement();
    void boxesKeepTheirNaturalHeight_data();
    void boxesKeepTheirNaturalHeight();
    void weightShowsWholeInItsBox();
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

// The panel's controls the user sees, each with its place in the panel.
QList<QWidget *> shownControls(RecordPanel *panel)
{
    QList<QWidget *> shown;
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(panel))
            shown.append(child);
    return shown;
}

// The boxes of the record view: the date, the text boxes, the workout type.
QList<QWidget *> boxes(RecordPanel *panel)
{
    QList<QWidget *> list {panel->dateEdit(), panel->workoutTypeGroup()};
    for (RecordField field : RecordFields::TextBoxes)
        list.append(panel->fieldEdit(field));
    return list;
}

// Fails on a shown control outside the panel or on top of another one.
void verifyInsideAndApart(RecordPanel *panel)
{
    const QList<QWidget *> shown = shownControls(panel);
    for (QWidget *control : shown) {
        QVERIFY2(panel->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget *other : shown)
            QVERIFY2(control == other || !control->geometry().intersects(other->geometry()),
                qPrintable(control->objectName() + QLatin1Char('/') + other->objectName()));
    }
}

// Waits until the window has taken that size and its layouts have settled.
// The window's limits, taken from the screen, give way to the sizes tried;
// the test's screen is large enough for them all.
void resizeTo(MainWindow &window, const QSize &size)
{
    window.minMax()->destroy();
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
    QCoreApplication::processEvents();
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
    QVERIFY(window->state().databaseOpen());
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

void TestRecordViews::gridIsMadeWhenItsTabFirstShows()
{
    Session session;
    session.store().write("StartUp", "Heart Rate", "True");
    openAtStart(session, 4);
    auto window = shown(session);
    QVERIFY(!window->findChild<RecordGridView *>());
    QTabBar *tabs = window->viewTabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto *grid = window->findChild<RecordGridView *>(QStringLiteral("dbgVelt"));
    QVERIFY(grid);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->size(), grid->parentWidget()->size());
    // What the window set before the grid was made.
    QVERIFY(!grid->isColumnHidden(HeartRateColumn));
    QVERIFY(grid->isColumnHidden(WeightColumn));
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(window->gridView(), grid);
    window->close();
}

// A larger window keeps every control in its row and column: the same
// order across and down, the free-text boxes as wide as the panel allows,
// and the sport picture at its size.
// A weight with more decimals than the box has room for shows to two
// decimals, whole, in the box and in the grid.
void TestRecordViews::weightShowsWholeInItsBox()
{
    Session session;
    session.store().write("StartUp", "Weight", "True");
    const QString path = session.database(QStringLiteral("Log.mdb"), 1);
    Database::open(path)->execute(QStringLiteral("UPDATE Athlete SET Weight = 160.3103"));
    session.store().write("Database", "LastDataName", path);
    auto window = shown(session);
    auto *box = qobject_cast<QLineEdit *>(window->recordPanel()->fieldEdit(RecordField::Weight));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("160.31"));
    QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->contentsRect().width());
    window->close();
}

void TestRecordViews::resizeKeepsTheArrangement()
{
    Session session;
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    QTRY_VERIFY(panel->width() > 0);
    verifyInsideAndApart(panel);
    const QList<QWidget *> controls = shownControls(panel);
    QHash<QWidget *, QRect> before;
    for (QWidget *control : controls)
        before.insert(control, control->geometry());
    const int rightMargin
        = panel->width() - panel->fieldEdit(RecordField::Comments)->geometry().right();
    const QSize picture = panel->sportPicture()->size();

    resizeTo(*window, QSize(window->width() * 13 / 10, window->height() * 12 / 10));
    verifyInsideAndApart(panel);
    for (QWidget *a : controls) {
        for (QWidget *b : controls) {
            const QRect was = before.value(a), other = before.value(b);
            const QString pair = a->objectName() + QLatin1Char('/') + b->objectName();
            if (was.right() < other.left())
                QVERIFY2(a->geometry().right() < b->geometry().left(), qPrintable(pair));
            if (was.bottom() < other.top())
                QVERIFY2(a->geometry().bottom() < b->geometry().top(), qPrintable(pair));
        }
    }
    for (RecordField field : {RecordField::Location, RecordField::Workout, RecordField::Comments})
        QCOMPARE(panel->width() - panel->fieldEdit(field)->geometry().right(), rightMargin);
    QCOMPARE(panel->sportPicture()->size(), picture);
    window->close();
}

void TestRecordViews::boxesKeepTheirNaturalHeight_data()
{
    QTest::addColumn<QSize>("size"); // empty: the designed size
    QTest::addColumn<int>("points"); // of the application's font; 0: as it is
    QTest::newRow("designed size") << QSize() << 0;
    QTest::newRow("1024x720") << QSize(1024, 720) << 0;
    QTest::newRow("1024x720, large font") << QSize(1024, 720) << 14;
}

// However large the window and its font, a box of one line is as tall as its
// own size hint and as tall as at the designed size, and the one-line rows
// keep their distance from each other: the extra height goes to the
// free-text boxes, which always show two lines at the least. Nothing leaves
// the panel or overlaps. (The offscreen screen is too small for the designed
// window in the large font, which is measured at the larger size only.)
void TestRecordViews::boxesKeepTheirNaturalHeight()
{
    QFETCH(QSize, size);
    QFETCH(int, points);
    const QFont standard = QApplication::font();
    if (points) {
        QFont larger = standard;
        larger.setPointSize(points);
        QApplication::setFont(larger);
    }
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(standard); });
    Session session;
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    auto window = shown(session);
    RecordPanel *panel = window->recordPanel();
    QTRY_VERIFY(panel->width() > 0);
    QHash<QWidget *, QRect> designed;
    for (QWidget *box : boxes(panel))
        designed.insert(box, box->geometry());
    const auto isText = [](QWidget *box) { return qobject_cast<QPlainTextEdit *>(box) != nullptr; };
    const QList<RecordField> textFields {
        RecordField::Location, RecordField::Workout, RecordField::Comments};

    if (size.isValid())
        resizeTo(*window, size);
    verifyInsideAndApart(panel);
    QWidget *date = panel->dateEdit();
    for (QWidget *box : boxes(panel)) {
        const QByteArray name = box->objectName().toLatin1();
        QVERIFY2(box->isVisible(), name);
        if (isText(box))
            continue;
        if (!points) {
            QVERIFY2(box->height() == designed.value(box).height(), name);
            QVERIFY2(
                box->y() - date->y() == designed.value(box).y() - designed.value(date).y(), name);
        }
        QVERIFY2(box->height() == box->sizeHint().height(), name);
    }
    // Two lines of text show in each free-text box; a taller window makes
    // each of them taller, the comments most.
    const int lines = 2 * panel->fontMetrics().lineSpacing();
    for (RecordField field : textFields) {
        auto *text = qobject_cast<QPlainTextEdit *>(panel->fieldEdit(field));
        QVERIFY2(text->viewport()->height() >= lines, qPrintable(text->objectName()));
        if (size.isValid() && !points)
            QVERIFY2(
                text->height() > designed.value(text).height(), qPrintable(text->objectName()));
    }
    QVERIFY(panel->fieldEdit(RecordField::Comments)->height()
        > panel->fieldEdit(RecordField::Location)->height());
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
    QCOMPARE(window->session().lastGraph(), GraphRequest::fieldGraph(GraphKind::HeartRate));
    QTest::mouseDClick(panel->fieldEdit(RecordField::Weight), Qt::LeftButton);
    QCOMPARE(window->session().lastGraph(), GraphRequest::fieldGraph(GraphKind::Weight));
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

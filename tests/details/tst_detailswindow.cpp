// The details window as a user drives it: its three modes, the edit row with
// Insert, Save and Delete, the refusals of a bad split, name completion, the
// detail graphs and closing; and the window opened from the main window.
#include "EditingSession.h"
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "WorkoutFixture.h"
#include "analysis/core/PointGraph.h"
#include "db/core/DataControl.h"
#include "details/core/DetailGridModel.h"
#include "details/ui/DetailsWindow.h"
#include "sports/core/SportList.h"
#include "sports/core/SportLoader.h"

#include "TabOrder.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// A row of the Splits table as addSplit writes it; hours are always stored as 0.
struct Split
{
    QString name;
    double distance;
    int minutes;
    double seconds;
};

// A fixed day that is used both as the default workout date and as the date the window's context
// is given.
QDate raceDay()
{
    return QDate(1988, 6, 10);
}

// A database with one workout of the sport and its splits; the workout's
// number is workoutNumber.
struct DetailFixture
{
    TemporarySettings settings;
    // Records the messages and print requests the window sends, and answers them with whatever the
    // test has queued.
    ScriptedPlatform platform;
    WorkoutFixture file;
    std::unique_ptr<Database> db;
    SportList sports;
    // The workout that open() shows; addWorkout overwrites it each time, so a test that adds
    // another workout afterwards sets it back.
    qint64 workoutNumber = 0;

    DetailFixture()
        : db(file.open())
    {
        // The sports come from the temporary settings store, so names such as Running, Aerobics
        // and Weights are looked up in that list.
        sports = SportLoader().loadSports(settings.store()).sports;
    }

    // Looks a sport up by its position in the list; the name has to be one the loaded list
    // contains.
    const Sport &sport(const QString &name) const { return sports.item(sports.positionOf(name)); }

    qint64 addWorkout(const QString &sport, const QDate &date = raceDay(), int minutes = 45)
    {
        // The date, sport and minutes are passed through to WorkoutFixture::addWorkout, and the
        // number it returns becomes the workout open() shows.
        workoutNumber = WorkoutFixture::addWorkout(*db, date, sport, 10, minutes);
        return workoutNumber;
    }

    void addSplit(qint64 workout, const Split &split)
    {
        // Writes straight to the Splits table, not through the window; Totaltime is minutes * 60 +
        // seconds, so 6 min 30 s stores 390.
        auto rs = db->openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
        rs->addNew();
        rs->setValue(QStringLiteral("Workout No"), workout);
        rs->setValue(QStringLiteral("Split"), split.name);
        rs->setValue(QStringLiteral("Distance"), split.distance);
        rs->setValue(QStringLiteral("Timehour"), 0);
        rs->setValue(QStringLiteral("Timeminute"), split.minutes);
        rs->setValue(QStringLiteral("Timesec"), split.seconds);
        rs->setValue(QStringLiteral("Totaltime"), split.minutes * 60 + split.seconds);
        rs->update();
    }

    std::unique_ptr<DetailsWindow> open(const QString &sportName)
    {
        // The context gives the window the database, the workout, the sport whose mode it uses and
        // raceDay as the workout date, whatever date the workout was added with.
        DetailsContext context;
        context.database = db.get();
        context.workoutNumber = workoutNumber;
        context.sport = sport(sportName);
        context.workoutDate = DateSerial::fromDate(raceDay());
        auto window = std::make_unique<DetailsWindow>(context, DetailPrintOptions {});
        window->show();
        window->activateWindow();
        // Tests that check focus need an active window; if it does not become active, only a
        // warning is printed and the test goes on.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the details window did not become active");
        return window;
    }

    // Counts the rows in the database itself with a fresh snapshot, so the result shows what was
    // really stored, not what the grid shows.
    int storedRows(const QString &table)
    {
        auto rs = db->openRecordset(
            QStringLiteral("SELECT * FROM %1").arg(table), RecordsetType::Snapshot);
        return rs->recordCount();
    }
};

// The value boxes are txtFields0 to txtFields4, and the buttons are cmdDetails0 to cmdDetails4 in
// the order of the enum below.
QLineEdit *box(DetailsWindow &window, int i)
{
    return window.findChild<QLineEdit *>(QStringLiteral("txtFields%1").arg(i));
}

QComboBox *nameBox(DetailsWindow &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("cmbExercise"));
}

QPushButton *button(DetailsWindow &window, int i)
{
    return window.findChild<QPushButton *>(QStringLiteral("cmdDetails%1").arg(i));
}

QTableView *grid(DetailsWindow &window)
{
    return window.findChild<QTableView *>(QStringLiteral("dbgSplits"));
}

// Hidden columns are skipped, so the result matches the headings a user sees.
QStringList shownHeadings(DetailsWindow &window)
{
    QStringList headings;
    QTableView *view = grid(window);
    for (int i = 0; i < view->model()->columnCount(); ++i) {
        if (!view->isColumnHidden(i))
            headings << view->model()->headerData(i, Qt::Horizontal).toString();
    }
    return headings;
}

// Types into a box as a user does: select all, then the keys.
void type(QWidget *widget, const QString &text)
{
    // Focus comes first so that the key events reach this widget; selecting all makes the typed
    // text replace what was there.
    widget->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->selectAll();
    QTest::keyClicks(widget, text);
}

// The values match the cmdDetails numbers: Insert 0, Save 1, Delete 2, Print 3, Close 4.
enum { Insert, Save, Delete, Print, Close };

} // namespace

class tst_DetailsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modes_data();
    void modes();
    void splitsWithPace();
    void insertSaveDelete();
    void weightSets();
    void refusedSplit_data();
    void refusedSplit();
    void keysAndClearedBoxes();
    void completion_data();
    void completion();
    void detailGraphs();
    void closingWithInvalidNewRow();
    void printing();
    void printedTextsWhole();
    void opensWithItsControlsAndTenRows_data();
    void opensWithItsControlsAndTenRows();
    void remembersTheUsersSize();
    void fromMainWindow();
    void tabFollowsTheWindow();
};

void tst_DetailsWindow::modes_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<QStringList>("captions"); // of the shown value boxes
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("pace");

    // Only Running, with distance splits, shows a distance box and the pace labels; Aerobics
    // leaves distance out, and Weights relabels the four boxes for sets.
    QTest::newRow("Running: distance splits")
        << "Running" << QStringList {"Distance:", "Hr(s):", "Min(s):", "Sec(s):", "Heart Rate:"}
        << QStringList {"Details", "Distance", "Hr(s)", "Min(s)", "Sec(s)", "Heart Rate", "Pace"}
        << true;
    QTest::newRow("Aerobics: time splits")
        << "Aerobics" << QStringList {"Hr(s):", "Min(s):", "Sec(s):", "Heart Rate:"}
        << QStringList {"Details", "Hr(s)", "Min(s)", "Sec(s)", "Heart Rate"} << false;
    QTest::newRow("Weights: weight sets")
        << "Weights" << QStringList {"Sets:", "Reps:", "Weight:", "Size:"}
        << QStringList {"Details", "Sets", "Reps", "Weight", "Size"} << false;
}

void tst_DetailsWindow::modes()
{
    QFETCH(QString, sport);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, headings);
    QFETCH(bool, pace);
    DetailFixture f;
    f.addWorkout(sport);
    auto window = f.open(sport);
    QCOMPARE(window->objectName(), QStringLiteral("frmSplits"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Workout Details"));
    QStringList shown;
    // Label 0 is skipped, so only the captions of the value boxes, labels 1 to 5, are compared.
    for (int i = 0; i <= 5; ++i) {
        auto *label = window->findChild<QLabel *>(QStringLiteral("lblItem%1").arg(i));
        if (i > 0 && label->isVisible())
            shown << label->text();
    }
    QCOMPARE(shown, captions);
    QCOMPARE(shownHeadings(*window), headings);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblPace"))->isVisible(), pace);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblPaceName"))->isVisible(), pace);
    // No rows yet: only Insert and Close.
    QVERIFY(!nameBox(*window)->isEnabled());
    QVERIFY(!box(*window, 1)->isEnabled());
    QVERIFY(button(*window, Insert)->isEnabled());
    QVERIFY(!button(*window, Save)->isEnabled());
    QVERIFY(!button(*window, Delete)->isEnabled());
    QVERIFY(!button(*window, Print)->isEnabled());
}

void tst_DetailsWindow::splitsWithPace()
{
    DetailFixture f;
    const qint64 race = f.addWorkout(QStringLiteral("Running"));
    f.addSplit(race, {QStringLiteral("Mile 1"), 1, 6, 30});
    f.addSplit(race, {QStringLiteral("Mile 2"), 1, 6, 15.5});
    // A split on another workout the next day must not appear in this grid; because addWorkout
    // changed workoutNumber, the next line sets it back to the race.
    f.addSplit(f.addWorkout(QStringLiteral("Running"), raceDay().addDays(1)), {"Other", 1, 7, 0});
    f.workoutNumber = race;
    auto window = f.open(QStringLiteral("Running"));
    QAbstractItemModel *model = grid(*window)->model();
    QCOMPARE(model->rowCount(), 2);
    const int paceColumn = model->columnCount() - 1;
    // One mile in 6 min 30 s gives a pace of 6:30 MPM, shown in the last column.
    QCOMPARE(model->index(0, paceColumn).data().toString(), QStringLiteral("6:30 MPM"));
    // The grid shows Mile 2's 15.5 seconds with two decimals, while the edit box further down
    // shows 15.5.
    QCOMPARE(model->index(1, 5).data().toString(), QStringLiteral("15.50"));
    QCOMPARE(nameBox(*window)->currentText(), QStringLiteral("Mile 1"));
    QCOMPARE(
        window->findChild<QLabel *>(QStringLiteral("lblPace"))->text(), QStringLiteral("6:30 MPM"));
    // The second row in the grid goes into the edit row.
    grid(*window)->selectRow(1);
    // QTRY_COMPARE runs the event loop until the edit row has caught up with the new selection.
    QTRY_COMPARE(nameBox(*window)->currentText(), QStringLiteral("Mile 2"));
    QCOMPARE(box(*window, 3)->text(), QStringLiteral("15.5"));
    // Typing a faster time shows its pace at once.
    type(box(*window, 2), QStringLiteral("5"));
    QCOMPARE(
        window->findChild<QLabel *>(QStringLiteral("lblPace"))->text(), QStringLiteral("5:15 MPM"));
    // The list offers the names of the whole database.
    QCOMPARE(nameBox(*window)->count(), 3);
}

void tst_DetailsWindow::insertSaveDelete()
{
    DetailFixture f;
    const qint64 race = f.addWorkout(QStringLiteral("Running"));
    auto window = f.open(QStringLiteral("Running"));
    // Insert switches to adding: Insert, Delete and Print are disabled, Save is enabled, and the
    // edit row is enabled with focus on the name box.
    QTest::mouseClick(button(*window, Insert), Qt::LeftButton);
    QVERIFY(!button(*window, Insert)->isEnabled());
    QVERIFY(button(*window, Save)->isEnabled());
    QVERIFY(!button(*window, Delete)->isEnabled());
    QVERIFY(!button(*window, Print)->isEnabled());
    QVERIFY(nameBox(*window)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), nameBox(*window));
    // Keys for the name go to the combo box's line edit, because type() would select and focus the
    // combo box itself.
    QTest::keyClicks(nameBox(*window)->lineEdit(), QStringLiteral("Mile 1"));
    type(box(*window, 0), QStringLiteral("1"));
    type(box(*window, 2), QStringLiteral("6"));
    type(box(*window, 3), QStringLiteral("30"));
    type(box(*window, 4), QStringLiteral("160"));
    QTest::mouseClick(button(*window, Save), Qt::LeftButton);
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(button(*window, Insert)->isEnabled());
    QVERIFY(!button(*window, Save)->isEnabled());
    QVERIFY(button(*window, Delete)->isEnabled());
    QVERIFY(button(*window, Print)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), button(*window, Insert));
    QCOMPARE(grid(*window)->model()->rowCount(), 1);
    {
        auto rs
            = f.db->openRecordset(QStringLiteral("SELECT * FROM Splits"), RecordsetType::Snapshot);
        QCOMPARE(rs->recordCount(), 1);
        QCOMPARE(rs->value(QStringLiteral("Workout No")).toLongLong(), race);
        QCOMPARE(rs->value(QStringLiteral("Split")).toString(), QStringLiteral("Mile 1"));
        // The hours box was never typed in and counts as 0, so 6 * 60 + 30 = 390.
        QCOMPARE(rs->value(QStringLiteral("Totaltime")).toFloat(), 390.f);
        QCOMPARE(rs->value(QStringLiteral("Heart Rate")).toInt(), 160);
    }
    // The stored name joins the list at once.
    QCOMPARE(nameBox(*window)->findText(QStringLiteral("Mile 1")), 0);

    // Cancel keeps the row; OK deletes it, and with it gone the edit row is off.
    f.platform.answerNextMessage(MsgResult::Cancel);
    QTest::mouseClick(button(*window, Delete), Qt::LeftButton);
    // Cancel leaves the row in the database.
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 1);
    f.platform.answerNextMessage(MsgResult::Ok);
    QTest::mouseClick(button(*window, Delete), Qt::LeftButton);
    // Both messages are deletion prompts; the save before them raised none.
    QCOMPARE(f.platform.messages.size(), 2);
    const ScriptedPlatform::Message &ask = f.platform.messages.last();
    QCOMPARE(ask.caption, QStringLiteral("Confirm Deletion"));
    QCOMPARE(ask.text,
        QStringLiteral(
            "Are you sure you want to delete\nthe current record?\nIf you do this record "
            "will be permanently lost.\nChose Ok to make deletion, Cancel to ignore.\n"));
    // The prompt asks OK or Cancel and shows the exclamation icon.
    QCOMPARE(ask.style, MsgStyle::OkCancel | MsgStyle::Exclamation);
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 0);
    QCOMPARE(grid(*window)->model()->rowCount(), 0);
    QVERIFY(!nameBox(*window)->isEnabled());
    QVERIFY(!box(*window, 0)->isEnabled());
    QVERIFY(!button(*window, Delete)->isEnabled());
    QVERIFY(!button(*window, Print)->isEnabled());
    QVERIFY(button(*window, Insert)->isEnabled());
}

void tst_DetailsWindow::weightSets()
{
    DetailFixture f;
    f.addWorkout(QStringLiteral("Weights"));
    auto window = f.open(QStringLiteral("Weights"));
    // Each entry is the exercise name, then the values for boxes 0 to 3: sets, reps, weight and
    // size.
    const QList<QStringList> exercises {{"Bench Press", "3", "10", "60.5", "0"},
        {"Squat", "4", "8", "80", "0"}, {"Curl", "3", "12", "15", "2"}};
    for (const QStringList &exercise : exercises) {
        QTest::mouseClick(button(*window, Insert), Qt::LeftButton);
        QTest::keyClicks(nameBox(*window)->lineEdit(), exercise[0]);
        for (int i = 0; i < 4; ++i)
            type(box(*window, i), exercise[i + 1]);
        QTest::mouseClick(button(*window, Save), Qt::LeftButton);
    }
    QVERIFY(f.platform.messages.isEmpty());
    // Weight sets are stored in SplitsW, not in Splits.
    QCOMPARE(f.storedRows(QStringLiteral("SplitsW")), 3);
    QCOMPARE(grid(*window)->model()->rowCount(), 3);
    // Column 4 shows the weight as 60.5, without the two decimals that split seconds get.
    QCOMPARE(grid(*window)->model()->index(0, 4).data().toString(), QStringLiteral("60.5"));
    // Sets, reps: digits only; weight and size take one separator.
    type(box(*window, 0), QStringLiteral("1.5"));
    // '.' is refused in the sets box, so typing "1.5" leaves "15".
    QCOMPARE(box(*window, 0)->text(), QStringLiteral("15"));
    type(box(*window, 2), QStringLiteral("7.5.1"));
    // The weight box takes one '.', and the second one is dropped: "7.5.1" becomes "7.51".
    QCOMPARE(box(*window, 2)->text(), QStringLiteral("7.51"));
}

void tst_DetailsWindow::refusedSplit_data()
{
    QTest::addColumn<int>("boxNumber");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("minutes 60") << 2 << "60"
                                << "Minutes must be less than 60";
    QTest::newRow("seconds 60") << 3 << "60"
                                << "Seconds must be less than 60";
    QTest::newRow("heart rate 256") << 4 << "256"
                                    << "Heart rate must be less than 255.";
    // An empty message means the value is accepted and the split is stored.
    QTest::newRow("heart rate 255") << 4 << "255"
                                    << "";
}

void tst_DetailsWindow::refusedSplit()
{
    QFETCH(int, boxNumber);
    QFETCH(QString, value);
    QFETCH(QString, message);
    DetailFixture f;
    f.addWorkout(QStringLiteral("Running"));
    auto window = f.open(QStringLiteral("Running"));
    QTest::mouseClick(button(*window, Insert), Qt::LeftButton);
    QTest::keyClicks(nameBox(*window)->lineEdit(), QStringLiteral("Lap"));
    // Five minutes give the split a valid time before the box under test is overwritten.
    type(box(*window, 2), QStringLiteral("5"));
    type(box(*window, boxNumber), value);
    QTest::mouseClick(button(*window, Save), Qt::LeftButton);
    if (message.isEmpty()) {
        QVERIFY(f.platform.messages.isEmpty());
        QVERIFY(!window->detailInvalid());
        QCOMPARE(f.storedRows(QStringLiteral("Splits")), 1);
        return;
    }
    // Exactly one message was shown, and it has this text.
    QCOMPARE(f.platform.messageTexts(), QStringList {message});
    QCOMPARE(f.platform.messages.first().style, int(MsgStyle::Exclamation));
    QVERIFY(window->detailInvalid());
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 0);
    // Focus goes back to the refused box with its value selected, so the next keys replace it.
    QCOMPARE(QApplication::focusWidget(), box(*window, boxNumber));
    QCOMPARE(box(*window, boxNumber)->selectedText(), value);
    // Still being added: mended, it is stored.
    QVERIFY(button(*window, Save)->isEnabled());
    // Typing "1" replaces the selected bad value with a valid one.
    type(box(*window, boxNumber), QStringLiteral("1"));
    QTest::mouseClick(button(*window, Save), Qt::LeftButton);
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 1);
    QVERIFY(!window->detailInvalid());
}

void tst_DetailsWindow::keysAndClearedBoxes()
{
    DetailFixture f;
    f.addSplit(f.addWorkout(QStringLiteral("Running")), {QStringLiteral("Mile 1"), 1, 6, 30});
    auto window = f.open(QStringLiteral("Running"));
    // The separator here is '.': 'a' is dropped and so is the second '.', which leaves "1.25".
    type(box(*window, 0), QStringLiteral("1a.2.5"));
    QCOMPARE(box(*window, 0)->text(), QStringLiteral("1.25"));
    type(box(*window, 2), QStringLiteral("7.5"));
    // The minutes box takes no separator, so "7.5" becomes "75", a value that would be refused if
    // it were saved.
    QCOMPARE(box(*window, 2)->text(), QStringLiteral("75"));
    box(*window, 2)->selectAll();
    QTest::keyClick(box(*window, 2), Qt::Key_Backspace);
    // A cleared box shows "0" instead of staying empty.
    QCOMPARE(box(*window, 2)->text(), QStringLiteral("0"));
    QTest::mouseClick(button(*window, Save), Qt::LeftButton);
    QVERIFY(f.platform.messages.isEmpty());
    auto rs = f.db->openRecordset(QStringLiteral("SELECT * FROM Splits"), RecordsetType::Snapshot);
    QCOMPARE(rs->value(QStringLiteral("Timeminute")).toInt(), 0);
    // With minutes at 0, only the 30 seconds of the stored split remain, so Totaltime is 30.
    QCOMPARE(rs->value(QStringLiteral("Totaltime")).toFloat(), 30.f);
    QCOMPARE(rs->value(QStringLiteral("Distance")).toDouble(), 1.25);
}

void tst_DetailsWindow::completion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    // "mi" completes to the first matching stored name in ascending order, Mile 1 rather than Mile
    // 2, with the stored name's case; only the completed tail is selected.
    QTest::newRow("first in ascending order") << "mi"
                                              << "Mile 1"
                                              << "le 1";
    // Keys other than letters and digits propose nothing.
    QTest::newRow("apostrophe typed last") << "O'"
                                           << "O'"
                                           << "";
    // Once a letter follows the apostrophe, the names are matched again, and "o'b" completes to
    // "O'Brien Loop".
    QTest::newRow("apostrophe completes") << "o'b"
                                          << "O'Brien Loop"
                                          << "rien Loop";
    QTest::newRow("apostrophe without a match") << "X'y"
                                                << "X'y"
                                                << "";
    // A star typed last proposes nothing, and "lap*t" matches a literal star in "Lap*Two", not a
    // pattern.
    QTest::newRow("star is no pattern") << "L*"
                                        << "L*"
                                        << "";
    QTest::newRow("star completes") << "lap*t"
                                    << "Lap*Two"
                                    << "wo";
    // Spaces and an apostrophe inside the typed text still match "Lap O'Hara".
    QTest::newRow("apostrophe inside the name") << "lap o'h"
                                                << "Lap O'Hara"
                                                << "ara";
}

void tst_DetailsWindow::completion()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    DetailFixture f;
    // All the names are stored on an earlier workout while the open workout has none, so
    // completion draws on the whole database.
    const qint64 other = f.addWorkout(QStringLiteral("Running"), raceDay().addDays(-3));
    for (const char *name : {"Mile 2", "Mile 1", "O'Brien Loop", "Lap*Two", "Lap 1", "Lap O'Hara"})
        f.addSplit(other, {QString::fromUtf8(name), 1, 6, 0});
    f.addWorkout(QStringLiteral("Running"));
    auto window = f.open(QStringLiteral("Running"));
    QTest::mouseClick(button(*window, Insert), Qt::LeftButton);
    // The keys go where a user's keys go: to the combo box, which hands them
    // to its line edit.
    QTest::keyClicks(nameBox(*window), typed);
    QCOMPARE(nameBox(*window)->currentText(), text);
    QCOMPARE(nameBox(*window)->lineEdit()->selectedText(), selected);
    // The cursor stays right after the typed characters, ahead of the selected tail.
    QCOMPARE(nameBox(*window)->lineEdit()->cursorPosition(), typed.size());
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_DetailsWindow::detailGraphs()
{
    DetailFixture f;
    // Three workouts, two months before, one month before and on race day, each have a Mile 1,
    // giving 7, 0 and 6.5 minutes in date order (6 min 30 s = 6.5).
    const qint64 early = f.addWorkout(QStringLiteral("Running"), raceDay().addMonths(-2));
    f.addSplit(early, {QStringLiteral("Mile 1"), 1, 7, 0});
    const qint64 untimed = f.addWorkout(QStringLiteral("Running"), raceDay().addMonths(-1));
    f.addSplit(untimed, {QStringLiteral("Mile 1"), 1, 0, 0});
    const qint64 race = f.addWorkout(QStringLiteral("Running"));
    f.addSplit(race, {QStringLiteral("Mile 1"), 1, 6, 30});
    auto window = f.open(QStringLiteral("Running"));
    QList<PointGraph> graphs;
    connect(window.get(), &DetailsWindow::detailGraph, this,
        [&graphs](const PointGraph &graph) { graphs << graph; });

    // The minutes box graphs the split's time in minutes across the period.
    QTest::mouseDClick(box(*window, 2), Qt::LeftButton);
    QCOMPARE(graphs.size(), 1);
    QCOMPARE(graphs[0].header, QStringLiteral("Mile 1"));
    QCOMPARE(graphs[0].values, (QList<double> {7, 0, 6.5}));
    // The pace of a workout without a time is 0.
    QTest::mouseDClick(window->findChild<QLabel *>(QStringLiteral("lblPace")), Qt::LeftButton);
    QCOMPARE(graphs.size(), 2);
    // For one-mile splits the pace in minutes per mile equals the time in minutes, so the values
    // are again 7, 0 and 6.5.
    QCOMPARE(graphs[1].values, (QList<double> {7, 0, 6.5}));

    // Without a name there is nothing to graph.
    nameBox(*window)->lineEdit()->clear();
    QTest::mouseDClick(box(*window, 4), Qt::LeftButton);
    // No graph is sent; an information message is shown instead.
    QCOMPARE(graphs.size(), 2);
    QCOMPARE(f.platform.messageTexts(), QStringList {"You must enter a detail to create a graph."});
    QCOMPARE(f.platform.messages.first().style, int(MsgStyle::Information));
}

void tst_DetailsWindow::closingWithInvalidNewRow()
{
    DetailFixture f;
    f.addWorkout(QStringLiteral("Running"));
    auto window = f.open(QStringLiteral("Running"));
    QTest::mouseClick(button(*window, Insert), Qt::LeftButton);
    QTest::keyClicks(nameBox(*window)->lineEdit(), QStringLiteral("Lap"));
    // 75 minutes are refused when Close is clicked, so the window stays open and nothing is
    // stored.
    type(box(*window, 2), QStringLiteral("75"));
    QTest::mouseClick(button(*window, Close), Qt::LeftButton);
    QCOMPARE(f.platform.messageTexts(), QStringList {"Minutes must be less than 60"});
    QVERIFY(window->isVisible());
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 0);
    // Mended, the row is stored as the window closes.
    type(box(*window, 2), QStringLiteral("15"));
    // Escape closes the window as Close does, and the now valid row is stored on the way.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QCOMPARE(f.storedRows(QStringLiteral("Splits")), 1);
}

// Print goes through the print dialog; cancelled, nothing is printed.
void tst_DetailsWindow::printing()
{
    DetailFixture f;
    f.addSplit(f.addWorkout(QStringLiteral("Running")), {QStringLiteral("Mile 1"), 1, 6, 30});
    auto window = f.open(QStringLiteral("Running"));
    // No printer answer is queued, so the print dialog counts as cancelled: a request is recorded
    // but no job is made.
    QTest::mouseClick(button(*window, Print), Qt::LeftButton);
    QCOMPARE(f.platform.printRequests.size(), 1);
    QVERIFY(f.platform.printJobs.isEmpty());
    // A default PrintSetup is queued as the answer to the next print dialog, so this Print gives
    // one job.
    f.platform.answerNextPrinter(PrintSetup {});
    QTest::mouseClick(button(*window, Print), Qt::LeftButton);
    QCOMPARE(f.platform.printJobs.size(), 1);
    QCOMPARE(f.platform.printJobs[0].pages, 1);
    // The document name starts with the sport name and the window's title.
    QVERIFY(f.platform.printJobs[0].documentName.startsWith(
        QStringLiteral("Running Workout Details - ")));
    QVERIFY(f.platform.messages.isEmpty());

    // The preview shows the same page without asking for a printer first;
    // printing from it gives the job.
    auto *preview = window->findChild<QPushButton *>(QStringLiteral("cmdPreview"));
    QVERIFY(preview && preview->isEnabled());
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(f.platform.previewJobs.size(), 1);
    QCOMPARE(f.platform.previewJobs[0].pages, 1);
    // The preview added no printer request of its own; both requests come from the two Print
    // clicks.
    QCOMPARE(f.platform.printRequests.size(), 2);
    QCOMPARE(f.platform.printJobs.size(), 1);
    // With previewPrints set, the preview prints, which gives the second job.
    f.platform.previewPrints = true;
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(f.platform.printJobs.size(), 2);
}

// The printed table read back by Poppler: the header, every heading and every
// row come out whole, a row's cells on one line, the rows that do not fit
// going on to a second page.
void tst_DetailsWindow::printedTextsWhole()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The test is skipped on machines that do not have pdftotext.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    DetailFixture f;
    const qint64 workout = f.addWorkout(QStringLiteral("Running"));
    // Sixty rows do not fit on one page, so the job has two pages.
    constexpr int Rows = 60;
    for (int i = 1; i <= Rows; ++i)
        f.addSplit(workout, {QStringLiteral("Lap O'Hara %1").arg(i), 1.5, 6, 30});
    auto window = f.open(QStringLiteral("Running"));
    f.platform.answerNextPrinter(PrintSetup {});
    QTest::mouseClick(button(*window, Print), Qt::LeftButton);
    QCOMPARE(f.platform.printJobs.size(), 1);
    QCOMPARE(f.platform.printJobs[0].pages, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("details.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(f.platform.printJobs[0].pdf);
    file.close();
    QProcess process;
    // -layout keeps each printed row's cells on one text line, and "-" sends the text to standard
    // output.
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // Returns the first line that contains the text, with its whitespace collapsed, or an empty
    // string if no line has it.
    const auto lineWith = [&lines](const QString &text) {
        for (const QString &line : lines) {
            if (line.contains(text))
                return line.simplified();
        }
        return QString();
    };
    // The prefix is 26 characters long, so a length over 30 means the header goes on past it.
    QVERIFY(lineWith(QStringLiteral("Running Workout Details - ")).size() > 30);
    QCOMPARE(lineWith(QStringLiteral("Heart Rate")),
        QStringLiteral("Details Distance Hr(s) Min(s) Sec(s) Heart Rate Pace"));
    for (int i = 1; i <= Rows; ++i) {
        // The trailing space keeps "Lap O'Hara 1 " from matching "Lap O'Hara 10"; 390 s over 1.5
        // miles is 260 s, which prints as 4:20 MPM.
        const QString row = lineWith(QStringLiteral("Lap O'Hara %1 ").arg(i));
        QVERIFY2(row.startsWith(QStringLiteral("Lap O'Hara %1 1.50 0 6 30.00 4:20 MPM").arg(i)),
            qPrintable(row));
    }
}

void tst_DetailsWindow::opensWithItsControlsAndTenRows_data()
{
    QTest::addColumn<QString>("sport");
    QTest::newRow("distance splits") << "Running";
    QTest::newRow("time splits") << "Aerobics";
    QTest::newRow("weight sets") << "Weights";
}

// Ten rows in view, every heading whole, every box of the edit row and the
// pace at least as wide as it asks to be, and no column beyond the grid's
// right edge.
void tst_DetailsWindow::opensWithItsControlsAndTenRows()
{
    QFETCH(QString, sport);
    DetailFixture f;
    f.addWorkout(sport);
    auto window = f.open(sport);
    QTableView *view = grid(*window);
    // Ten rows of the default height must fit in the viewport.
    QVERIFY(view->viewport()->height() >= 10 * view->verticalHeader()->defaultSectionSize());
    QHeaderView *header = view->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        if (!view->isColumnHidden(i))
            QVERIFY2(header->sectionSize(i) >= header->sectionSizeHint(i),
                qPrintable(view->model()->headerData(i, Qt::Horizontal).toString()));
    }
    // The header's total length must fit within the viewport's width.
    QVERIFY(header->length() <= view->viewport()->width());
    QList<QWidget *> edits {nameBox(*window)};
    for (int i = 0; i < 5; ++i)
        edits << box(*window, i);
    edits << window->findChild<QLabel *>(QStringLiteral("lblPace"));
    for (QWidget *edit : edits) {
        if (!edit->isVisible())
            continue;
        // Each visible control must lie inside the window and be at least as wide as its minimum
        // size hint.
        const QRect inWindow(edit->mapTo(window.get(), QPoint()), edit->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(edit->objectName()));
        QVERIFY2(edit->width() >= edit->minimumSizeHint().width(), qPrintable(edit->objectName()));
    }
}

// The size the user leaves the window at is the size it opens at next time,
// at the same display scale; a size saved at another scale is not used.
void tst_DetailsWindow::remembersTheUsersSize()
{
    EditingSession session;
    // One workout is enough; the window is opened through the main window's abDetails command and
    // found as one of its children by name.
    const QString path
        = session.database(QStringLiteral("Log.mdb"), {EditingSession::Workout {40000}});
    auto main = session.start(path);
    const auto openDetails = [&main] {
        command(*main, QStringLiteral("abDetails"));
        return main->findChild<DetailsWindow *>(QStringLiteral("frmSplits"));
    };
    DetailsWindow *details = openDetails();
    QVERIFY(details);
    const QSize opening = details->size();
    // The chosen size differs from the opening size in both width and height.
    const QSize chosen = opening + QSize(-40, 30);
    details->resize(chosen);
    QTest::mouseClick(button(*details, Close), Qt::LeftButton);
    // QTRY_VERIFY waits until the closed window has been removed from the main window's children.
    QTRY_VERIFY(!main->findChild<DetailsWindow *>(QStringLiteral("frmSplits")));
    // Closing the window wrote its width to the settings store.
    QVERIFY(session.store().number(SettingsKey::DetailsWidth) > 0);

    details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->size(), chosen);
    QTest::mouseClick(button(*details, Close), Qt::LeftButton);
    QTRY_VERIFY(!main->findChild<DetailsWindow *>(QStringLiteral("frmSplits")));

    // A different scale value is stored, so the saved size no longer applies and the window opens
    // at its first size again.
    session.store().setNumber(SettingsKey::DetailsScale, 3);
    details = openDetails();
    QVERIFY(details);
    QCOMPARE(details->size(), opening);
}

// The Details command opens the current workout's details in the mode of the
// sport the record view shows; deleting the workout deletes its details.
void tst_DetailsWindow::fromMainWindow()
{
    EditingSession session;
    // Curling is not a sport in the list, and being the newest it is current when the session
    // starts.
    const QString path = session.database(QStringLiteral("Log.mdb"),
        {EditingSession::Workout {40000, QStringLiteral("Weights")},
            EditingSession::Workout {40001, QStringLiteral("Curling")}});
    auto main = session.start(path);
    QVERIFY(main->state().databaseOpen());
    // Newest first: the workout of an unknown sport is current.
    command(*main, QStringLiteral("abDetails"));
    auto *details = main->findChild<DetailsWindow *>(QStringLiteral("frmSplits"));
    QVERIFY(details);
    QVERIFY(details->isVisible());
    const Sport &shown = main->sports().item(main->session().currentSport());
    // For the unknown sport, the mode is whatever the sport shown in the record view gives.
    QCOMPARE(details->layout().mode, DetailLayout::forSport(shown).mode);
    QTest::mouseClick(button(*details, Close), Qt::LeftButton);
    QTRY_VERIFY(!main->findChild<DetailsWindow *>(QStringLiteral("frmSplits")));

    // abPrevious moves to the Weights workout, so the window opens in weight-sets mode.
    command(*main, QStringLiteral("abPrevious"));
    command(*main, QStringLiteral("abDetails"));
    details = main->findChild<DetailsWindow *>(QStringLiteral("frmSplits"));
    QCOMPARE(details->layout().mode, DetailMode::WeightSets);
    // A row with only a name and a sets count is stored on Close without a message.
    QTest::mouseClick(button(*details, Insert), Qt::LeftButton);
    QTest::keyClicks(nameBox(*details)->lineEdit(), QStringLiteral("Squat"));
    type(box(*details, 0), QStringLiteral("3"));
    QTest::mouseClick(button(*details, Close), Qt::LeftButton);
    QTRY_VERIFY(!main->findChild<DetailsWindow *>(QStringLiteral("frmSplits")));
    QVERIFY(session.platform.messages.isEmpty());

    // OK answers the deletion prompt, so the current Weights workout is deleted.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*main, QStringLiteral("abDelete"));
    main->close();
    // The main window is destroyed before the file is opened again directly to check the tables.
    main.reset();
    auto db = Database::open(path);
    auto rows = db->openRecordset(QStringLiteral("SELECT * FROM SplitsW"), RecordsetType::Snapshot);
    // No weight sets are left, because deleting the workout removed its sets too.
    QCOMPARE(rows->recordCount(), 0);
}

// Tab goes from the grid through the boxes and along the buttons as they
// are shown, then back to the grid.
void tst_DetailsWindow::tabFollowsTheWindow()
{
    DetailFixture f;
    const qint64 workout = f.addWorkout(QStringLiteral("Running"));
    f.addSplit(workout, {QStringLiteral("Lap 1"), 1.0, 5, 0.0});
    auto window = f.open(QStringLiteral("Running"));
    // Focus is put on the grid so that the tab chain starts there.
    window->findChild<QWidget *>(QStringLiteral("dbgSplits"))->setFocus();
    const QList<QWidget *> chain = tabChain();
    QStringList names;
    for (QWidget *widget : chain)
        names << widget->objectName();
    // cmdDetails1, Save, is not in the chain at this point; Print (3) is followed by cmdPreview
    // and then Close (4).
    QCOMPARE(names,
        (QStringList {"dbgSplits", "cmbExercise", "txtFields0", "txtFields1", "txtFields2",
            "txtFields3", "txtFields4", "cmdDetails0", "cmdDetails2", "cmdDetails3", "cmdPreview",
            "cmdDetails4"}));
    // An empty string means no widget in the chain is out of reading order.
    QCOMPARE(outOfReadingOrder(chain), QString());
}

// QTEST_MAIN, not the GUI-less form, because these tests create and show widgets.
QTEST_MAIN(tst_DetailsWindow)
#include "tst_detailswindow.moc"

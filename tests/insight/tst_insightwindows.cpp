/*
 * GUI tests driving the main window as a user would, through an EditingSession. Each test starts
 * the program over a database made by workouts() and runs commands by tool name. Modal windows are
 * not shown for real: the session's platform calls modalScript with each modal window, records
 * their names in modalWindows in order and collects message-box texts. Nested windows, such as a
 * graph opened from a dialog, reach the same script, which tells them apart by object name.
 */
#include "../analysis/WorkoutRows.h"
#include "EditingSession.h"
#include "WorkoutFixture.h"
#include "analysis/ui/GraphChart.h"
#include "analysis/ui/GraphWindow.h"
#include "db/core/DataControl.h"
#include "details/ui/DetailsWindow.h"
#include "insight/ui/PersonalRecordsDialog.h"
#include "insight/ui/StrengthDialog.h"
#include "insight/ui/TrainingLoadDialog.h"
#include "mainwin/core/RecordField.h"
#include "mainwin/ui/RecordPanel.h"
#include "options/core/OptionsHost.h"
#include "options/ui/OptionsDialog.h"
#include "sports/core/SportList.h"
#include "winutil/ui/CommandBand.h"
#include "winutil/ui/CommandBar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The records, strength and training-load windows as the user meets them:
// from the Tools menu over an open database, a record double-clicked, a
// graph shown in the graph window, and the news of a record in the status
// bar when a workout is saved.
class TestInsightWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new session for every test, with metric units so distances read in km and paces per km.
    void init();
    void menuOffersTheThreeWindows();
    void doubleClickedRecordBecomesCurrent();
    void strengthGraphShowsEstimateAndVolume();
    void loadGraphFollowsThePeriod();
    void emptyDatabaseGivesEmptyWindows();
    void savedRecordIsAnnounced();
    void savedSetIsAnnounced();
    void insightPageStoresItsSection();

private:
    // Builds the database file and returns its path for the session to open.
    QString workouts();
    std::unique_ptr<EditingSession> m_session;
};

namespace {

// Finds a named child and warns with its name when there is none, so a failed lookup is easy to
// trace.
template <typename T> T *child(QObject &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

// The record panel's editor for the field, or null when that editor is not a QLineEdit.
QLineEdit *box(MainWindow &window, RecordField field)
{
    return qobject_cast<QLineEdit *>(window.recordPanel()->fieldEdit(field));
}

} // namespace

void TestInsightWindows::init()
{
    // The old session is destroyed before the new one is built, so two never exist at once.
    m_session.reset();
    m_session = std::make_unique<EditingSession>();
    m_session->store().setBoolean(SettingsKey::Metric, true);
}

// Two runs of 10 km, the faster one older; two bench sessions a week apart.
QString TestInsightWindows::workouts()
{
    const QString path = m_session->data.filePath(QStringLiteral("w.mdb"));
    WorkoutSchema::createDatabaseFile(path);
    auto db = Database::open(path);
    // 2492 s is 41:32 and 2700 s is 45:00, so the older run holds the 10 km record.
    addWorkoutRows(*db,
        {{QDate(2025, 1, 5), QStringLiteral("Running"), 10.0, 2492.0},
            {QDate(2025, 2, 5), QStringLiteral("Running"), 10.0, 2700.0}});
    const int first = addWorkoutRow(*db, {QDate(2025, 2, 10), QStringLiteral("Weights")});
    WorkoutFixture::addSet(*db, first, QStringLiteral("Bench Press"), 3, 5, 100);
    const int second = addWorkoutRow(*db, {QDate(2025, 2, 17), QStringLiteral("Weights")});
    // Epley gives 102.5 × (1 + 5/30) = 119.6 for this session against 116.7 for the first.
    WorkoutFixture::addSet(*db, second, QStringLiteral(" bench press"), 3, 5, 102.5);
    // Closed before the session opens the same file.
    db->close();
    return path;
}

void TestInsightWindows::menuOffersTheThreeWindows()
{
    auto main = m_session->start(workouts());
    QStringList tools;
    for (CommandTool *tool : main->commandBar()->band(QStringLiteral("mnuTools"))->tools())
        tools.append(tool->name());
    // The records tool must come after the report tool on the Tools menu.
    QVERIFY(tools.indexOf(QStringLiteral("abRecords")) > tools.indexOf(QStringLiteral("abReport")));
    QVERIFY(tools.contains(QStringLiteral("abStrength")));
    QVERIFY(tools.contains(QStringLiteral("abLoad")));
    // The drop-down the user may add to a toolbar holds the three.
    CommandTool *dropDown = barTool(*main, QStringLiteral("abInsight"));
    QVERIFY(dropDown && dropDown->popupBand());
    QStringList held;
    for (CommandTool *tool : dropDown->popupBand()->tools())
        held.append(tool->name());
    QCOMPARE(held, QStringList({"abRecords", "abStrength", "abLoad"}));
    CommandBand *toolbar = main->commandBar()->band(QStringLiteral("SToolbar"));
    // The drop-down is added to the toolbar so its button can be checked once shown.
    QVERIFY(toolbar->insertTool(-1, dropDown, true));
    main->resize(1400, 600); // room for one tool more than the designed toolbar
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetFor(dropDown));
    QVERIFY(button);
    // A click on the button opens the menu of three at once.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(dropDown->popupBand()->menu()->actions().size(), 3);
    for (const char *name : {"abRecords", "abStrength", "abLoad"})
        QVERIFY2(toolEnabled(*main, QLatin1String(name)), name);
    for (const char *name : {"abRecords", "abStrength", "abLoad"})
        command(*main, QLatin1String(name));
    QCOMPARE(
        m_session->platform.modalWindows, QStringList({"frm_Records", "frm_Strength", "frm_Load"}));
    QVERIFY(m_session->platform.messageTexts().isEmpty());

    // Closing the database switches them off with the totals.
    command(*main, QStringLiteral("abClose"));
    for (const char *name : {"abTotals", "abRecords", "abStrength", "abLoad"})
        QVERIFY2(!toolEnabled(*main, QLatin1String(name)), name);
}

void TestInsightWindows::doubleClickedRecordBecomesCurrent()
{
    auto main = m_session->start(workouts());
    // The newest workout, the second bench session, is current after start.
    QCOMPARE(
        main->dataControl()->value(QStringLiteral("Sport")).toString(), QStringLiteral("Weights"));
    QString best;
    // Runs inside the modal dialog. A failing QVERIFY returns only from this lambda, but QTest
    // still records the failure.
    m_session->platform.modalScript = [&](QObject &window) {
        auto &dialog = static_cast<QWidget &>(window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *sports = child<QComboBox>(window, QStringLiteral("cmbSport"));
        sports->setCurrentIndex(sports->findText(QStringLiteral("Running")));
        QTreeWidget *list = child<QTreeWidget>(window, QStringLiteral("lstRecords"));
        const QList<QTreeWidgetItem *> rows
            = list->findItems(QStringLiteral("10 km"), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        // Column 1 holds the record's value, here the 41:32 of the older run.
        best = rows.first()->text(1);
        const QRect place = list->visualItemRect(rows.first());
        // A double click follows a press, as the view expects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    };
    command(*main, QStringLiteral("abRecords"));
    QCOMPARE(best, QStringLiteral("41:32"));
    // The double-clicked record's workout, the 2492 s run, is now the current record.
    QCOMPARE(main->dataControl()->value(QStringLiteral("Totaltime")).toDouble(), 2492.0);
}

void TestInsightWindows::strengthGraphShowsEstimateAndVolume()
{
    auto main = m_session->start(workouts());
    QStringList rows;
    QString header;
    int lines = 0;
    int bars = 0;
    bool secondAxis = false;
    m_session->platform.modalScript = [&](QObject &window) {
        // Clicking Graph in the strength dialog opens the graph window modally, and the same
        // script is called with it.
        if (window.objectName() == QLatin1String("frm_VTGraph")) {
            GraphChart *chart = static_cast<GraphWindow &>(window).chart();
            header = chart->headerText();
            lines = chart->seriesCount();
            bars = chart->barCount();
            secondAxis = chart->barsOnSecondAxis();
            return;
        }
        QTreeWidget *list = child<QTreeWidget>(window, QStringLiteral("lstExercises"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.append(list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(2));
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("cmdGraph")), Qt::LeftButton);
    };
    command(*main, QStringLiteral("abStrength"));
    // One exercise, as the two spellings of the bench press merge, and 119.6 from the second
    // session.
    QCOMPARE(rows, QStringList {QStringLiteral("Bench Press|119.6")});
    QCOMPARE(m_session->platform.modalWindows, QStringList({"frm_Strength", "frm_VTGraph"}));
    QVERIFY(header.startsWith(QStringLiteral("Bench Press")));
    QCOMPARE(lines, 1);
    // One volume bar per week: the sessions are a week apart, so two bars on the second axis under
    // the estimate line.
    QCOMPARE(bars, 2);
    QVERIFY(secondAxis);
}

void TestInsightWindows::loadGraphFollowsThePeriod()
{
    auto main = m_session->start(workouts());
    QStringList legend;
    int bars = 0;
    QString fitness;
    m_session->platform.modalScript = [&](QObject &window) {
        if (window.objectName() == QLatin1String("frm_VTGraph")) {
            GraphChart *chart = static_cast<GraphWindow &>(window).chart();
            legend = chart->legendTexts();
            bars = chart->barCount();
            return;
        }
        // Read before the period changes, to check the dialog shows a fitness value at all.
        fitness = child<QLabel>(window, QStringLiteral("lblValue1"))->text();
        auto *period = child<QComboBox>(window, QStringLiteral("cmbPeriod"));
        period->setCurrentIndex(3); // all
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("cmdGraph")), Qt::LeftButton);
    };
    command(*main, QStringLiteral("abLoad"));
    QVERIFY(!fitness.isEmpty());
    QCOMPARE(legend, QStringList({"Fitness", "Fatigue", "Form", "Load"}));
    // 27 days in January from the 5th plus 17 in February makes 44 days, one load bar each.
    QCOMPARE(bars, 44); // 5 January to 17 February
}

void TestInsightWindows::emptyDatabaseGivesEmptyWindows()
{
    const QString path = m_session->data.filePath(QStringLiteral("empty.mdb"));
    WorkoutSchema::createDatabaseFile(path);
    auto db = Database::open(path);
    auto table = db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    SportList sports;
    // Only Running has a distance kind here, so the records dialog lists one sport.
    sports.add(QStringLiteral("Running"), 2, 1, 0, {});
    sports.add(QStringLiteral("Weights"), 0, 0, 1, {});

    PersonalRecordsDialog records(*db, *table, sports, true, 1);
    QCOMPARE(records.sportList()->count(), 1);
    QVERIFY(records.recordList()->topLevelItemCount() > 0);
    // Records exist for the sport but none is set, so the value column is blank.
    QVERIFY(records.recordList()->topLevelItem(0)->text(1).isEmpty());
    records.show();
    QVERIFY(QTest::qWaitForWindowExposed(&records));
    QSignalSpy chosen(&records, &PersonalRecordsDialog::workoutChosen);
    const QPoint first
        = records.recordList()->visualItemRect(records.recordList()->topLevelItem(0)).center();
    QTest::mouseClick(records.recordList()->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(records.recordList()->viewport(), Qt::LeftButton, {}, first);
    // No workout holds the record, so a double click emits no workoutChosen.
    QCOMPARE(chosen.count(), 0); // a record nobody holds has no workout

    StrengthDialog strength(*db, *table, sports, OneRepMaxFormula::Epley, WeekStart::Sunday);
    QCOMPARE(strength.exerciseList()->topLevelItemCount(), 0);
    // With no exercises the graph button stays disabled.
    QVERIFY(!strength.graphButton()->isEnabled());

    TrainingLoadDialog load(*db, *table, sports, InsightOptions());
    QVERIFY(load.days().isEmpty());
    QVERIFY(!load.graphButton()->isEnabled());
    QCOMPARE(child<QLabel>(load, QStringLiteral("lblLastDay"))->text(),
        QStringLiteral("No workouts to show."));
}

void TestInsightWindows::savedRecordIsAnnounced()
{
    auto main = m_session->start(workouts());
    command(*main, QStringLiteral("abInsert"));
    command(*main, QStringLiteral("abSrunning"));
    // 10 km in 40 minutes is 2400 s, faster than the 41:32 record.
    QTest::keyClicks(box(*main, RecordField::Distance), QStringLiteral("10"));
    QTest::keyClicks(box(*main, RecordField::Minutes), QStringLiteral("40"));
    command(*main, QStringLiteral("abSave"));
    // No message box may appear on saving; any texts are printed on failure.
    QVERIFY2(m_session->platform.messageTexts().isEmpty(),
        qPrintable(m_session->platform.messageTexts().join(u'|')));
    // The status bar's help pane carries the announcement.
    const QString pane = main->commandBar()->paneText(QStringLiteral("sbHelpText"));
    QVERIFY2(pane.startsWith(QStringLiteral("New record")), qPrintable(pane));
    QVERIFY2(pane.contains(QStringLiteral("10 km in 40:00")), qPrintable(pane));
}

// The newest workout is the second bench session; a heavier set saved in
// its details raises the best estimate.
void TestInsightWindows::savedSetIsAnnounced()
{
    auto main = m_session->start(workouts());
    command(*main, QStringLiteral("abDetails"));
    auto *details = main->findChild<DetailsWindow *>(QStringLiteral("frmSplits"));
    QVERIFY(details);
    const auto detailBox = [details](int i) {
        return details->findChild<QLineEdit *>(QStringLiteral("txtFields%1").arg(i));
    };
    const auto detailButton = [details](int i) {
        return details->findChild<QPushButton *>(QStringLiteral("cmdDetails%1").arg(i));
    };
    QTest::mouseClick(detailButton(0), Qt::LeftButton); // Insert
    QTest::keyClicks(child<QComboBox>(*details, QStringLiteral("cmbExercise"))->lineEdit(),
        QStringLiteral("Bench Press"));
    // One set of 3 repetitions at 120 in the detail boxes 0, 1 and 2.
    for (const auto &[i, text] : {std::pair {0, "1"}, std::pair {1, "3"}, std::pair {2, "120"}}) {
        detailBox(i)->setFocus();
        QTest::keyClicks(detailBox(i), QLatin1String(text));
    }
    QTest::mouseClick(detailButton(1), Qt::LeftButton); // Save
    QVERIFY2(m_session->platform.messageTexts().isEmpty(),
        qPrintable(m_session->platform.messageTexts().join(u'|')));
    // Epley: 120 × (1 + 3/30) = 132, which beats the 119.6 from the sessions already saved.
    QCOMPARE(main->commandBar()->paneText(QStringLiteral("sbHelpText")),
        QStringLiteral("New record: Bench Press 1RM 132"));
    QTest::mouseClick(detailButton(4), Qt::LeftButton); // Close
}

void TestInsightWindows::insightPageStoresItsSection()
{
    auto main = m_session->start(workouts());
    const auto host = main->makeOptionsHost();
    OptionsDialog dialog(*host, m_session->store(), main->sportImages(), main.get());
    dialog.show();
    QTabWidget *tabs = dialog.pages();
    // The Insight page is the last tab of the options dialog.
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Insight"));
    tabs->setCurrentIndex(tabs->count() - 1);
    QSpinBox *rest = child<QSpinBox>(dialog, QStringLiteral("txtRestHeartRate"));
    // An unset resting heart rate shows as "Not set".
    QCOMPARE(rest->text(), QStringLiteral("Not set"));
    rest->selectAll();
    QTest::keyClicks(rest, QStringLiteral("52"));
    QTest::mouseClick(child<QRadioButton>(dialog, QStringLiteral("optBrzycki")), Qt::LeftButton);
    // Stores the page: the resting rate is written as 52 and Brzycki as formula 1.
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cmdOptions2")), Qt::LeftButton);
    QCOMPARE(m_session->store().read(QStringLiteral("Insight"), QStringLiteral("RestHeartRate")),
        QStringLiteral("52"));
    QCOMPARE(m_session->store().integer(SettingsKey::OneRepMaxFormula), 1);
    // The maximum heart rate was never touched, so it stays unstored.
    QVERIFY(!m_session->store().contains(SettingsKey::MaxHeartRate));
}

// Widgets need a full application, so QTEST_MAIN in place of QTEST_GUILESS_MAIN.
QTEST_MAIN(TestInsightWindows)
#include "tst_insightwindows.moc"

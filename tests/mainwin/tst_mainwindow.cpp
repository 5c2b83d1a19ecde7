/*
 * Checks the main window as MainWindowSession starts it: with a settings store, application folder
 * and data folder of the test's own, and a platform stub that records message boxes, help
 * requests, opened URLs and clipboard text and supplies the lock-key states. Most tests start a
 * fresh session, preset settings with store().write, start a window and act on it through tools
 * named in its command bar. They then read back the window, the store, files in the application
 * folder or the stub's records. Session::stop shuts a window down so that what it writes on exit
 * can be checked, and a later start reads it back. Two tests call loadWindow and openStartDatabase
 * themselves to see the state between window and database.
 */
#include "MainWindowSession.h"
#include "app/core/AppError.h"
#include "app/core/InstanceLock.h"
#include "db/core/DataControl.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/SportCatalog.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/ui/ToolbarCustomizeDialog.h"
#include "winutil/ui/Twips.h"

#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

// The main window as the user meets it: start-up and shut-down on a settings
// store and an application folder of the test's own, the window's states,
// its menus and toolbars, and what the command bar shows and does.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstRunOpensNoDatabase();
    void optionalFieldsFollowTheSettings();
    void placementIsKeptBetweenRuns_data();
    void placementIsKeptBetweenRuns();
    void stateRoutinesSwitchTheirTools_data();
    void stateRoutinesSwitchTheirTools();
    void sportAndGraphMenusListTheUserSports();
    void sportAndGraphCommandsSetTheirState();
    void customisedToolbarSurvivesARestart();
    void defaultToolbarsComeBack();
    void lastDatabaseReopensOnlyWhenItMay_data();
    void lastDatabaseReopensOnlyWhenItMay();
    void secondInstanceStartsWithoutADatabase();
    void windowShowsBeforeTheDatabaseOpens();
    void applicationFolderIsMadeOnceTheWindowShows();
    void editMenuFollowsTheFocus();
    void statusPaneShowsToolHelp();
    void lockPanesFollowTheKeyboard();
    void helpAndWebGoThroughThePlatform();
    void barErrorEndsTheApplication();
};

namespace {

// The grid's Weight and Heart Rate groups have one column each.
constexpr int WeightColumn = 12;
// The tests expect these columns hidden or shown according to the StartUp settings for Weight and
// Heart Rate.
constexpr int HeartRateColumn = 13;
using Session = MainWindowSession;
// The caption while no database is open.
const QString DataView = QStringLiteral("Veltro [Data View]");
} // namespace

void TestMainWindow::firstRunOpensNoDatabase()
{
    Session session;
    auto window = session.start();
    // The window keeps the object name the tests and the toolbar layout find it by.
    QCOMPARE(window->objectName(), QStringLiteral("frmVelt"));
    QCOMPARE(window->windowTitle(), DataView);
    QVERIFY(!window->state().databaseOpen());
    QVERIFY(!window->dataControl()->database());
    QVERIFY(session.platform.messages.isEmpty());
    // The application folder is reported with a trailing slash.
    QCOMPARE(window->state().appDir(), session.appDir.path() + u'/');
    // The toolbar layout file is written during start, even without a database.
    QVERIFY(QFile::exists(session.appDir.filePath("VtLayout.tb2")));
    QCOMPARE(window->helpFile(), session.appDir.filePath("velt32.hlp"));
    // With an empty store, tips at start-up read as on.
    QVERIFY(session.store().boolean(SettingsKey::ShowTipsAtStartup));

    // Centred at the designed size.
    const QRectF placed = Twips::placement(window.get());
    const QSizeF screen = Twips::screenSize(window.get());
    const double pixel = Twips::perPixelX(window.get());
    // Placement is in twips and checked to within one pixel, e.g. 15 twips at 96 pixels per inch,
    // since 1440 twips make an inch.
    QVERIFY(qAbs(placed.width() - 9465) <= pixel && qAbs(placed.height() - 6825) <= pixel);
    // Centred: on a screen 28800 twips wide the left edge must be (28800 - 9465) / 2 = 9667.5
    // twips, give or take a pixel.
    QVERIFY(qAbs(placed.left() - (screen.width() - 9465) / 2) <= pixel);
    QVERIFY(qAbs(placed.top() - (screen.height() - 6825) / 2) <= pixel);
    // At that size the whole toolbar shows, the template list too: nothing
    // waits behind the toolbar's overflow button.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto toolbars = window->findChildren<QToolBar *>();
    QVERIFY(!toolbars.isEmpty());
    for (QToolBar *toolbar : toolbars) {
        for (QAction *action : toolbar->actions()) {
            QWidget *shown = toolbar->widgetForAction(action);
            // QTRY_VERIFY2 waits while the toolbar lays out after the window shows; only actions
            // meant to be visible that have a widget are checked.
            if (shown && action->isVisible())
                QTRY_VERIFY2(shown->isVisible(), qPrintable(action->objectName()));
        }
    }

    RecordPanel *panel = window->recordPanel();
    // With an empty store the optional Weight and Heart Rate fields are hidden in the record view,
    // the grid and the graph menu alike.
    QVERIFY(panel->fieldEdit(RecordField::Weight)->isHidden()
        && panel->fieldLabel(RecordLabel::Weight)->isHidden());
    QVERIFY(panel->fieldEdit(RecordField::HeartRate)->isHidden()
        && panel->fieldLabel(RecordLabel::HeartRate)->isHidden());
    QVERIFY(window->gridView()->isColumnHidden(WeightColumn));
    QVERIFY(window->gridView()->isColumnHidden(HeartRateColumn));
    QVERIFY(!tool(*window, "abGweight")->isVisible());
    QVERIFY(!tool(*window, "abGheartrate")->isVisible());

    // Captions from the string table, the record view in front.
    QCOMPARE(window->viewTabs()->tabText(0), QStringLiteral("Record View"));
    QCOMPARE(window->viewTabs()->tabText(1), QStringLiteral("Grid View"));
    // The record view, not the grid, is in front at start.
    QCOMPARE(window->viewTabs()->currentWidget(), panel);
    QCOMPARE(panel->fieldLabel(RecordLabel::Date)->text(), QStringLiteral("&Date:"));
    QCOMPARE(window->gridView()->model()->headerData(0, Qt::Horizontal).toString(),
        QStringLiteral("Date"));
    QCOMPARE(window->gridView()->model()->headerData(4, Qt::Horizontal).toString(),
        QStringLiteral("Competition"));
    QCOMPARE(window->gridView()->model()->headerData(7, Qt::Horizontal).toString(),
        QStringLiteral("Sec(s)"));
    // The help pane's idle text.
    QCOMPARE(window->commandBar()->paneText("sbHelpText"), QStringLiteral("Ready."));

    Session::stop(window);
    // With no database used, the recent-files count is written as 0 when the window stops.
    QCOMPARE(session.store().read("Database", "NumMRUs"), QStringLiteral("0"));
    // Stopping sends a last request to the help file, whose text begins with the help file's path.
    QVERIFY(session.platform.helpRequests.last().startsWith(session.appDir.filePath("velt32.hlp")));
}

void TestMainWindow::optionalFieldsFollowTheSettings()
{
    Session session;
    // Turning both optional fields on in the store shows them everywhere at the next start.
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    auto window = session.start();
    RecordPanel *panel = window->recordPanel();
    QVERIFY(!panel->fieldEdit(RecordField::Weight)->isHidden()
        && !panel->fieldLabel(RecordLabel::Weight)->isHidden());
    QVERIFY(!panel->fieldEdit(RecordField::HeartRate)->isHidden()
        && !panel->fieldLabel(RecordLabel::HeartRate)->isHidden());
    RecordGridView *grid = window->gridView();
    QVERIFY(!grid->isColumnHidden(WeightColumn));
    QVERIFY(!grid->isColumnHidden(HeartRateColumn));
    const double pixel = Twips::perPixelX(window.get());
    // Column widths are set in twips: 1000 for Weight and 1100 for Heart Rate, within a pixel.
    QVERIFY(qAbs(grid->columnWidth(WeightColumn) * pixel - 1000) <= pixel);
    QVERIFY(qAbs(grid->columnWidth(HeartRateColumn) * pixel - 1100) <= pixel);
    QVERIFY(tool(*window, "abGweight")->isVisible());
    QVERIFY(tool(*window, "abGheartrate")->isVisible());
}

void TestMainWindow::placementIsKeptBetweenRuns_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("nextMaximized");
    QTest::addColumn<bool>("rectangleWritten");
    // Each row gives the state at shut-down, whether the next start is maximised, and whether the
    // rectangle is written: only a normal window writes it.
    QTest::newRow("normal") << int(Qt::WindowNoState) << false << true;
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << true << false;
    QTest::newRow("minimised") << int(Qt::WindowMinimized) << false << false;
}

void TestMainWindow::placementIsKeptBetweenRuns()
{
    QFETCH(int, state);
    QFETCH(bool, nextMaximized);
    QFETCH(bool, rectangleWritten);
    Session session;
    // The stored rectangle in twips: left 1500, top 900, width 9900, height 7200.
    session.store().write("Settings", "MainLeft", "1500");
    session.store().write("Settings", "MainTop", "900");
    session.store().write("Settings", "MainWidth", "9900");
    session.store().write("Settings", "MainHeight", "7200");
    auto window = session.start();
    const double pixel = Twips::perPixelX(window.get());
    const QRectF started = Twips::placement(window.get());
    QVERIFY(qAbs(started.left() - 1500) <= pixel && qAbs(started.width() - 9900) <= pixel);

    // Moves the window 10 pixels right, about 150 twips at 15 twips a pixel, so a written left
    // edge differs from 1500.
    window->move(window->pos() + QPoint(10, 20));
    // Taken before the state changes, since a maximised or minimised window no longer has this
    // rectangle.
    const QRectF moved = Twips::placement(window.get());
    window->setWindowState(Qt::WindowState(state));
    Session::stop(window);

    QCOMPARE(session.store().boolean(SettingsKey::Maximize), nextMaximized);
    const double left = session.store().number(SettingsKey::MainLeft);
    // Exactly one of these holds: the moved left edge was written, or the stored 1500 stayed.
    QCOMPARE(qAbs(left - moved.left()) <= pixel, rectangleWritten);
    QCOMPARE(qAbs(left - 1500) <= pixel, !rectangleWritten);
    // A minimised window writes no Maximize key at all; normal and maximised ones write it.
    QCOMPARE(session.store().contains(SettingsKey::Maximize), state != Qt::WindowMinimized);

    // The next start must restore what the previous one wrote.
    window = session.start();
    QCOMPARE(window->windowState().testFlag(Qt::WindowMaximized), nextMaximized);
    if (!nextMaximized)
        QVERIFY(qAbs(Twips::placement(window.get()).left() - left) <= pixel);
}

void TestMainWindow::stateRoutinesSwitchTheirTools_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    // Tools that need a current record; both routines with no record turn them all off.
    const QStringList noRecordOff = {"abDelete", "abCancel", "abDetails", "abBookmark", "abReturn",
        "abFind", "abQbe", "abEndqbe", "abTotals", "abGraph", "abGraphdefault", "abReport",
        "abFrequent", "mnuSport"};
    QTest::newRow("NoRecordState") << "NoRecordState" << QStringList {"abInsert"} << noRecordOff;
    // With no database, the tools that need one go off as well, and only compacting and repairing
    // stay on.
    QTest::newRow("NoDatabaseState") << "NoDatabaseState" << QStringList {"abCompact", "abRepair"}
                                     << noRecordOff
            + QStringList {"abInsert", "abClose", "abAppend", "abInsertfrequent", "abNext",
                "abPageup", "abFirst", "abPrevious", "abPagedown", "abLast"};
    // Each row names a routine, the tools it must turn on and the tools it must turn off; tools
    // not listed are not checked.
    QTest::newRow("EnableRecordDatabase")
        << "EnableRecordDatabase"
        << QStringList {"abInsert", "abDelete", "abCancel", "abDetails", "abBookmark", "abFrequent",
               "abFind", "abQbe", "abTotals", "abGraph", "abGraphdefault", "abReport", "mnuSport"}
        << QStringList {"abEndqbe"};
    QTest::newRow("database opened") << "DatabaseOpened" << QStringList {"abAppend", "abClose"}
                                     << QStringList {"abCompact", "abRepair"};
    QTest::newRow("NewRecord") << "NewRecord" << QStringList {"abSave"}
                               << QStringList {"abInsert", "abDelete", "abInsertfrequent"};
    QTest::newRow("added record saved")
        << "AddedRecordSaved" << QStringList {"abInsert", "abDelete"} << QStringList {"abSave"};
    QTest::newRow("SetBookmark") << "SetBookmark" << QStringList {"abReturn"} << QStringList {};
    QTest::newRow("bookmarked record deleted")
        << "BookmarkedRecordDeleted" << QStringList {} << QStringList {"abReturn"};
    QTest::newRow("query applied")
        << "QueryApplied" << QStringList {"abEndqbe"}
        << QStringList {"abQbe", "abInsert", "abDelete", "abGraphdefault", "abGraph", "abReturn",
               "abInsertfrequent", "abAppend", "abFrequent"};
    QTest::newRow("query not in date order")
        << "QueryNotInDateOrder" << QStringList {} << QStringList {"abFind", "abReport"};
    QTest::newRow("EndQBE") << "EndQBE" << QStringList {"abQbe", "abAppend", "abFrequent"}
                            << QStringList {"abEndqbe", "abReturn"};
    QTest::newRow("UpButtons") << "UpButtons" << QStringList {"abNext", "abPageup", "abFirst"}
                               << QStringList {};
    QTest::newRow("DownButtons") << "DownButtons"
                                 << QStringList {"abPrevious", "abPagedown", "abLast"}
                                 << QStringList {};
    QTest::newRow("DisableBookmark")
        << "DisableBookmark" << QStringList {} << QStringList {"abBookmark", "abReturn"};
}

void TestMainWindow::stateRoutinesSwitchTheirTools()
{
    QFETCH(QString, routine);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    Session session;
    auto window = session.start();
    // Every tool starts the other way round, and a bystander in both states.
    for (const QString &name : on)
        tool(*window, name)->setEnabled(false);
    for (const QString &name : off)
        tool(*window, name)->setEnabled(true);
    // Two bystanders in opposite states must come out as they went in, so a routine that touches
    // every tool would fail.
    tool(*window, "abHsearch")->setEnabled(false);
    tool(*window, "abAbout")->setEnabled(true);

    using R = StateTable::Routine;
    // Built once for all rows; each row's routine name must be one of these keys.
    static const QHash<QString, std::function<void(MainWindow &)>> routines = {
        {"NoRecordState", [](MainWindow &w) { w.windowStates()->showNoRecordState(); }},
        {"NoDatabaseState", [](MainWindow &w) { w.windowStates()->showNoDatabaseState(); }},
        {"EnableRecordDatabase", [](MainWindow &w) { w.windowStates()->enableRecordDatabase(); }},
        {"DatabaseOpened", [](MainWindow &w) { w.windowStates()->apply(R::DatabaseOpened); }},
        {"NewRecord", [](MainWindow &w) { w.windowStates()->apply(R::NewRecord); }},
        {"AddedRecordSaved", [](MainWindow &w) { w.windowStates()->apply(R::AddedRecordSaved); }},
        {"SetBookmark", [](MainWindow &w) { w.windowStates()->apply(R::SetBookmark); }},
        {"BookmarkedRecordDeleted",
            [](MainWindow &w) { w.windowStates()->apply(R::BookmarkedRecordDeleted); }},
        {"QueryApplied", [](MainWindow &w) { w.windowStates()->apply(R::QueryApplied); }},
        {"QueryNotInDateOrder",
            [](MainWindow &w) { w.windowStates()->apply(R::QueryNotInDateOrder); }},
        {"EndQBE", [](MainWindow &w) { w.windowStates()->apply(R::EndQBE); }},
        {"UpButtons", [](MainWindow &w) { w.windowStates()->setUpButtonsEnabled(true); }},
        {"DownButtons", [](MainWindow &w) { w.windowStates()->setDownButtonsEnabled(true); }},
        {"DisableBookmark", [](MainWindow &w) { w.windowStates()->disableBookmark(); }},
    };
    routines.value(routine)(*window);
    for (const QString &name : on)
        QVERIFY2(enabled(*window, name), qPrintable(name));
    for (const QString &name : off)
        QVERIFY2(!enabled(*window, name), qPrintable(name));
    QVERIFY(!enabled(*window, "abHsearch"));
    QVERIFY(enabled(*window, "abAbout"));
}

void TestMainWindow::sportAndGraphMenusListTheUserSports()
{
    Session session;
    // Two user sports stored as User8 and User9 follow the seven built-in ones.
    session.store().write("Sports", "NumUserSports", "2");
    session.store().write("Sports", "User8", "Rowing");
    session.store().write("Sports", "User9", "Skiing");
    // A default sport of 12, beyond the nine sports, is read back as 1, whose default graph is
    // Cycling.
    session.store().write("StartUp", "DefaultSport", "12");
    auto window = session.start();
    QCOMPARE(int(window->sports().count()), 9);
    QCOMPARE(window->state().options().defaultSport, 1);
    QCOMPARE(tool(*window, "abGraphdefault")->toolTipText(), QStringLiteral("Show Cycling Graph"));

    const QStringList sportMenu = bandTools(*window, "mnuSport");
    QCOMPARE(sportMenu.size(), 9);
    // Seven built-in entries come first, the seventh being abSMisc, then one tool per user sport
    // named by its number.
    QCOMPARE(sportMenu.mid(6), (QStringList {"abSMisc", "s8", "s9"}));
    QCOMPARE(tool(*window, "s9")->caption(), QStringLiteral("Skiing"));
    QCOMPARE(tool(*window, "s9")->tag(), 9);
    // The graph menu lists the sports, then all sports, weight and heart rate: 9 + 3 = 12 entries.
    QCOMPARE(bandTools(*window, "mnuGraph").mid(6),
        (QStringList {"abGmisc", "g8", "g9", "gAllsports", "abGweight", "abGheartrate"}));

    // Loading the list again, as the options and the default toolbars do,
    // leaves one entry per sport.
    window->sportCatalog()->load();
    QCOMPARE(bandTools(*window, "mnuSport").size(), 9);
    QCOMPARE(bandTools(*window, "mnuGraph").size(), 12);

    // Opening the Sport menu checks the current record's sport only.
    window->session().setCurrentSport(8);
    // Emitting aboutToShow runs what opening the menu runs.
    Q_EMIT window->commandBar()->band("mnuSport")->menu()->aboutToShow();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(window->commandBar()->band("mnuSport")->tool(i)->isChecked(), i == 7);
}

void TestMainWindow::sportAndGraphCommandsSetTheirState()
{
    Session session;
    session.store().write("Sports", "NumUserSports", "1");
    session.store().write("Sports", "User8", "Rowing");
    auto window = session.start();
    // The Running tool sets sport 2, a user tool the sport of its number.
    click(*window, "abSrunning");
    QCOMPARE(window->session().currentSport(), 2);
    click(*window, "s8");
    QCOMPARE(window->session().currentSport(), 8);
    const MainSession &graphs = window->session();
    click(*window, "gAllsports");
    QCOMPARE(graphs.lastGraph(), GraphRequest::sportGraph(SportChoice::allSports()));
    click(*window, "abGwalking");
    QCOMPARE(graphs.lastGraph(), GraphRequest::sportGraph(SportChoice::at(4)));
    click(*window, "abGheartrate");
    QCOMPARE(graphs.lastGraph(), GraphRequest::fieldGraph(GraphKind::HeartRate));
    click(*window, "abGweight");
    QCOMPARE(graphs.lastGraph(), GraphRequest::fieldGraph(GraphKind::Weight));
    // The default-graph tool needs a record; enabling the record state turns it on before the
    // click.
    window->state().options().defaultSport = 3;
    window->windowStates()->enableRecordDatabase();
    click(*window, "abGraphdefault");
    QCOMPARE(graphs.lastGraph(), GraphRequest::sportGraph(SportChoice::at(3)));
    // No command here may raise a message box.
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::customisedToolbarSurvivesARestart()
{
    Session session;
    auto window = session.start();
    QVERIFY(bandTools(*window, "SToolbar").contains("abFind"));
    ToolbarCustomizeDialog *dialog
        = window->commandBar()->customize(window->commandBar()->band("SToolbar"));
    // Removes abFind from the standard toolbar; accepting the dialog writes the user-changes file.
    QVERIFY(dialog->removeTool(dialog->currentTools().indexOf("abFind")));
    dialog->accept();
    QVERIFY(QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    Session::stop(window);

    // The restart reads the changes back: abFind is off the toolbar but still in the Tools menu.
    window = session.start();
    QVERIFY(!bandTools(*window, "SToolbar").contains("abFind"));
    QVERIFY(bandTools(*window, "mnuTools").contains("abFind"));

    // Ending a customisation without changes writes nothing.
    QFile::remove(session.appDir.filePath("VtUserChanges.tb2"));
    // Opening and accepting the dialog without changes must leave no user-changes file.
    window->commandBar()->customize(window->commandBar()->band("SToolbar"))->accept();
    QVERIFY(!QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
}

void TestMainWindow::defaultToolbarsComeBack()
{
    Session session;
    // Naming the database as the last one opens it at start, so the reset below has run-time
    // entries to rebuild.
    const QString path = session.database("Log.mdb", 2);
    session.store().write("Database", "LastDataName", path);
    session.store().write("Sports", "NumUserSports", "1");
    session.store().write("Sports", "User8", "Rowing");
    auto window = session.start();
    QVERIFY(window->state().databaseOpen());
    ToolbarCustomizeDialog *dialog
        = window->commandBar()->customize(window->commandBar()->band("SToolbar"));
    // The first tool on the standard toolbar is abNew, as the check below shows.
    dialog->removeTool(0);
    dialog->accept();
    QVERIFY(QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    QVERIFY(!bandTools(*window, "SToolbar").contains("abNew"));

    // Resetting restores the default toolbars and deletes the user-changes file.
    window->commandBar()->requestReset();
    QVERIFY(bandTools(*window, "SToolbar").contains("abNew"));
    QVERIFY(!QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    // The database is open again, the run-time entries and states are back.
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    // The recent-files list keeps the database as entry 1, checked.
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
    QVERIFY(tool(*window, "MRUFile1")->isChecked());
    // Seven built-in sports plus the one user sport.
    QCOMPARE(bandTools(*window, "mnuSport").size(), 8);
    QVERIFY(bandTools(*window, "mnuGraph").contains("gAllsports"));
    // States match an open database with a record: Insert on, Compact off.
    QVERIFY(enabled(*window, "abInsert") && !enabled(*window, "abCompact"));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::lastDatabaseReopensOnlyWhenItMay_data()
{
    QTest::addColumn<QString>("autoload");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<bool>("opens");
    // The last database reopens only when Autoload is True and the stored name is an existing
    // file.
    QTest::newRow("auto-load") << "True"
                               << "Log.mdb" << true;
    QTest::newRow("auto-load off") << "False"
                                   << "Log.mdb" << false;
    // An empty name leaves the data folder itself as the stored path.
    QTest::newRow("a folder") << "True"
                              << "" << false;
    QTest::newRow("a wildcard") << "True"
                                << "*.mdb" << false;
    QTest::newRow("a missing file") << "True"
                                    << "Gone.mdb" << false;
}

void TestMainWindow::lastDatabaseReopensOnlyWhenItMay()
{
    QFETCH(QString, autoload);
    QFETCH(QString, lastName);
    QFETCH(bool, opens);
    Session session;
    session.database("Log.mdb", 1);
    session.store().write("Database", "Autoload", autoload);
    // The stored path is the data folder plus the row's name.
    session.store().write("Database", "LastDataName", session.data.path() + u'/' + lastName);
    auto window = session.start();
    QCOMPARE(window->state().databaseOpen(), opens);
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->windowTitle() == DataView, !opens);
}

void TestMainWindow::secondInstanceStartsWithoutADatabase()
{
    Session session;
    const QString path = session.database("Log.mdb", 1);
    session.store().write("Database", "LastDataName", path);
    auto first = session.start();
    QVERIFY(first->state().databaseOpen());
    // A second start while the first window is running opens no database and names no data file.
    auto second = session.start();
    QVERIFY(!second->state().databaseOpen());
    QVERIFY(second->state().dataFileName().isEmpty());
    QVERIFY(session.platform.messages.isEmpty());
    // The second window is dropped without stop; the first is stopped normally.
    second.reset();
    Session::stop(first);
}

// The window is whole and placed before the database opens in it; the
// files it writes at start wait until then too.
void TestMainWindow::windowShowsBeforeTheDatabaseOpens()
{
    Session session;
    const QString path = session.database("Log.mdb", 2);
    session.store().write("Database", "LastDataName", path);
    // Built directly, not by session.start, so loading the window and opening the database can be
    // checked apart.
    auto window = std::make_unique<MainWindow>();
    window->loadWindow();
    QCOMPARE(window->windowTitle(), DataView);
    QVERIFY(!window->state().databaseOpen());
    QVERIFY(!window->dataControl()->database());
    QVERIFY(!QFile::exists(session.appDir.filePath("VtLayout.tb2")));
    // Insert stays off until a database is open.
    QVERIFY(!window->commandBar()->tool(QLatin1String(CommandName::Insert))->isEnabled());

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Opens the database named by LastDataName, once the window is exposed.
    window->openStartDatabase();
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), QStringLiteral("Veltro [%1]").arg(path));
    QVERIFY(window->commandBar()->tool(QLatin1String(CommandName::Insert))->isEnabled());
    QVERIFY(QFile::exists(session.appDir.filePath("VtLayout.tb2")));
    QVERIFY(session.platform.messages.isEmpty());
    Session::stop(window);
}

// Without a database named at start, nothing is made in the application
// folder (not even the folder) until the window has shown.
void TestMainWindow::applicationFolderIsMadeOnceTheWindowShows()
{
    Session session;
    const QString folder = session.appDir.filePath(QStringLiteral("first run"));
    // Points the application folder at a subfolder that does not exist yet.
    AppDirectory::setOverride(folder);
    auto window = std::make_unique<MainWindow>();
    window->loadWindow();
    QCOMPARE(window->state().appDir(), folder + u'/');
    QVERIFY(!QFileInfo::exists(folder));

    window->show();
    window->openStartDatabase();
    // After the window shows, the folder holds the instance lock file and the toolbar layout.
    QVERIFY(QFile::exists(folder + u'/' + QLatin1String(InstanceLock::FileName)));
    QVERIFY(QFile::exists(folder + QStringLiteral("/VtLayout.tb2")));
    QVERIFY(session.platform.messages.isEmpty());
    Session::stop(window);
}

void TestMainWindow::editMenuFollowsTheFocus()
{
    Session session;
    session.store().write("Database", "LastDataName", session.database("Log.mdb", 1));
    auto window = session.start();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenu *editMenu = window->commandBar()->band("mnuEdit")->menu();

    auto *distance
        = qobject_cast<QLineEdit *>(window->recordPanel()->fieldEdit(RecordField::Distance));
    distance->setFocus();
    distance->setText("12.5");
    distance->selectAll();
    // An empty clipboard keeps Paste off while text is selected.
    session.platform.clipboard.clear();
    // The edit tools are refreshed the way opening the Edit menu refreshes them.
    Q_EMIT editMenu->aboutToShow();
    QVERIFY(enabled(*window, "abCut") && enabled(*window, "abCopy"));
    QVERIFY(!enabled(*window, "abPaste"));

    // Cutting the selected text puts it on the stub's clipboard.
    click(*window, "abCut");
    QCOMPARE(session.platform.clipboard, QStringLiteral("12.5"));
    // A number box the user empties reads 0 again.
    QCOMPARE(distance->text(), QStringLiteral("0"));
    QVERIFY(enabled(*window, "abPaste") && enabled(*window, "abUndo"));
    // Nothing is selected after the cut, so Cut and Copy go off while Paste and Undo come on.
    QVERIFY(!enabled(*window, "abCut") && !enabled(*window, "abCopy"));
    distance->selectAll();
    // Paste replaces the selected 0 with the clipboard text.
    click(*window, "abPaste");
    QCOMPARE(distance->text(), QStringLiteral("12.5"));
    click(*window, "abUndo");
    QVERIFY(enabled(*window, "abCut") && enabled(*window, "abCopy"));

    // With the focus on the date box, every text editing tool is off and Options stays on.
    window->recordPanel()->dateEdit()->setFocus();
    Q_EMIT editMenu->aboutToShow();
    for (const char *name : {"abUndo", "abCut", "abCopy", "abPaste"})
        QVERIFY2(!enabled(*window, name), name);
    QVERIFY(enabled(*window, "abOptions"));
}

void TestMainWindow::statusPaneShowsToolHelp()
{
    Session session;
    auto window = session.start();
    CommandBar *bar = window->commandBar();
    // Entering a tool shows its help text in the pane; leaving it brings back the idle text.
    Q_EMIT bar->mouseEnter(tool(*window, "abOpen"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Open an existing database."));
    Q_EMIT bar->mouseExit(tool(*window, "abOpen"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Ready."));
    Q_EMIT bar->mouseEnter(bar->moreToolsTool());
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Click to customize toolbar."));
    // A status pane has no help text, so the pane shows the idle text.
    Q_EMIT bar->mouseEnter(tool(*window, "sbCAPS"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Ready."));
    // Menu items show their help text the same way as toolbar tools.
    Q_EMIT bar->menuItemEnter(tool(*window, "abAbout"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("About Veltro."));
}

// A lock pane reads normally while its lock is on, greyed while it is off,
// after the lock key is pressed and when the program comes back to the front.
void TestMainWindow::lockPanesFollowTheKeyboard()
{
    Session session;
    // The stub reports CAPS off and NUM on at start, so CAPS reads greyed and NUM normal.
    session.platform.lockKeyState = {true, false, true};
    auto window = session.start();
    const auto pane
        = [&window](const char *name) { return window->findChild<QLabel *>(QLatin1String(name)); };
    QVERIFY(pane("sbCAPS") && pane("sbNUM"));
    QVERIFY(!pane("sbCAPS")->isEnabled());
    QVERIFY(pane("sbNUM")->isEnabled());
    session.platform.lockKeyState = {true, true, false};
    // Pressing a lock key makes the panes read the states again.
    QTest::keyClick(window.get(), Qt::Key_CapsLock);
    QVERIFY(pane("sbCAPS")->isEnabled());
    QVERIFY(!pane("sbNUM")->isEnabled());
    session.platform.lockKeyState = {true, false, true};
    // The program coming back to the front makes them read the states again too.
    QEvent activate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activate);
    QVERIFY(!pane("sbCAPS")->isEnabled());
    QVERIFY(pane("sbNUM")->isEnabled());
    // A window system that does not tell leaves both in their normal look.
    session.platform.lockKeyState = {};
    QTest::keyClick(window.get(), Qt::Key_NumLock);
    QVERIFY(pane("sbCAPS")->isEnabled() && pane("sbNUM")->isEnabled());
}

void TestMainWindow::helpAndWebGoThroughThePlatform()
{
    Session session;
    auto window = session.start();
    const QString help = session.appDir.filePath("velt32.hlp");
    click(*window, "abHcontents");
    click(*window, "abHsearch");
    // Each help request records the help file, the command number and an empty third part,
    // separated by bars.
    QCOMPARE(session.platform.helpRequests,
        (QStringList {help + '|' + QString::number(int(HelpCommand::Contents)) + '|',
            help + '|' + QString::number(int(HelpCommand::Search)) + '|'}));
    // The support page is read from the store when its tool is clicked; the home page is not
    // written by the test.
    session.store().write("Web", "SupportPage", "https://support.example/");
    click(*window, "abSupport");
    click(*window, "abHomepage");
    QCOMPARE(session.platform.openedUrls,
        (QStringList {"https://support.example/", "https://veltro.example.org/"}));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::barErrorEndsTheApplication()
{
    Session session;
    auto window = session.start();
    window->show();
    // Error 91 from the command bar shows one OK-only message with the Veltro caption, then hides
    // the window.
    window->commandBar()->reportError(91, "Object variable not set");
    QCOMPARE(session.messageTexts(), QStringList {"Error Number: 91\r\nObject variable not set"});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::OkOnly));
    QCOMPARE(session.platform.messages.last().caption, QStringLiteral("Veltro"));
    QVERIFY(!window->isVisible());
}

// QTEST_MAIN makes the QApplication the windows need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

/*
 * Tests the main window frmVelt as a user meets it over one or more runs, where each run is a
 * fresh window built and loaded by Session::start on the same temporary settings store,
 * application folder and data folder. ScriptedPlatform takes the user's place at every dialog and
 * outside call: it answers or cancels file dialogs and records message boxes, help requests,
 * opened URLs and clipboard text, and the tests assert on what it collected. The helpers find
 * command-bar tools by name and read their state. Session::stop closes the window so shut-down
 * writes the store before the next start reads it.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/AppDirectory.h"
#include "app/AppError.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "db/WorkoutSchema.h"
#include "mainwin/CommandBar.h"
#include "mainwin/DataControl.h"
#include "mainwin/RecordPanel.h"
#include "mainwin/ToolbarCustomizeDialog.h"
#include "mainwin/WorkoutGrid.h"
#include "mainwin/frmVelt.h"
#include "winutil/Twips.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The main window as the user meets it: start-up and shut-down on a settings
// store and an application folder of the test's own, the command table's
// states, the database files, the recent-file list and the toolbars.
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
    void cancelledFileDialogShowsNothing_data();
    void cancelledFileDialogShowsNothing();
    void newDatabaseIsCreatedAndOpened();
    void newDatabaseNeverOverwrites();
    void failedCreationKeepsTheOpenDatabase();
    void openShowsThePathInTheTitle();
    void recentFilesAcrossRuns();
    void closeLeavesNothingToReopen();
    void failedOpenLeavesNoDatabase_data();
    void failedOpenLeavesNoDatabase();
    void missingFrequentTableKeepsTheDatabaseOpen();
    void previousVersionIsWarned();
    void compactAndRepairOnlyWithoutADatabase();
    void endingAQueryReturnsToTheWholeTable();
    void lastDatabaseReopensOnlyWhenItMay_data();
    void lastDatabaseReopensOnlyWhenItMay();
    void secondInstanceStartsWithoutADatabase();
    void editMenuFollowsTheFocus();
    void statusPaneShowsToolHelp();
    void helpAndWebGoThroughThePlatform();
    void barErrorEndsTheApplication();
};

namespace {

// One user's machine: a settings store, an application folder and a folder
// of databases, all temporary; the platform answers from a script.
struct Session
{
    // Queued file answers and every recorded message, help request and URL live here for the whole
    // session, across restarts.
    ScriptedPlatform platform;
    TemporarySettings settings;
    // Becomes the application folder, where start-up writes the toolbar layout and customisation
    // writes user changes.
    QTemporaryDir appDir;
    QTemporaryDir data;

    // Overrides the application folder for the whole process while the session lives, and the
    // destructor clears it so the next test starts fresh.
    Session() { AppDirectory::setOverride(appDir.path()); }
    ~Session() { AppDirectory::setOverride({}); }

    Settings &store() { return settings.store(); }

    std::unique_ptr<frmVelt> start()
    {
        auto window = std::make_unique<frmVelt>();
        // Load runs start-up without showing the window: it reads the settings, may reopen the
        // last database and writes the toolbar layout.
        window->Load();
        return window;
    }

    static void stop(std::unique_ptr<frmVelt> &window)
    {
        // Closing before destroying runs the window's shut-down, which writes what the tests then
        // read from the store, such as placement and recent files.
        window->close();
        window.reset();
    }

    // A workout database with that many workouts, one a day.
    QString database(const QString &name, int workouts = 0)
    {
        // Creates the file with the full schema, then appends rows to Athlete with Date values one
        // apart, all Running.
        const QString path = data.filePath(name);
        WorkoutSchema::createDatabaseFile(path);
        auto db = Database::open(path);
        auto athlete = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        for (int i = 0; i < workouts; ++i) {
            athlete->addNew();
            athlete->setValue(QStringLiteral("Date"), 40000.0 + i);
            athlete->setValue(QStringLiteral("Sport"), QStringLiteral("Running"));
            athlete->update();
        }
        // Both are closed so the window can open the file afterwards; the locked case below shows
        // that a file held open fails to load.
        athlete->close();
        db->close();
        return path;
    }

    QStringList messageTexts() const { return platform.messageTexts(); }
};

CommandTool *tool(frmVelt &window, const QString &name)
{
    // Looks the tool up on the command bar by name, warning on an unknown name and returning null.
    CommandTool *t = window.abVelt()->tool(name);
    if (!t)
        qWarning("no tool %s", qPrintable(name));
    return t;
}

bool enabled(frmVelt &window, const QString &name)
{
    CommandTool *t = tool(window, name);
    // A tool that does not exist counts as disabled.
    return t && t->isEnabled();
}

void click(frmVelt &window, const QString &name)
{
    tool(window, name)->trigger();
}

QStringList bandTools(frmVelt &window, const QString &band)
{
    QStringList names;
    for (CommandTool *t : window.abVelt()->band(band)->tools())
        names.append(t->name());
    return names;
}

QString recentCaption(frmVelt &window, int i)
{
    // Recent-file entries are the tools MRUFile1, MRUFile2 and so on, and a hidden entry reads as
    // empty, which is how an unused slot shows.
    CommandTool *t = tool(window, QStringLiteral("MRUFile") + QString::number(i));
    return t && t->isVisible() ? t->caption() : QString();
}

// Title of the window while no database is open.
const QString DataView = QStringLiteral("Veltro [Data View]");
// Tail of the load-table failure text; its spaces and line breaks must match the window's message
// exactly.
const QString LoadTableHint = QStringLiteral(
    "If this database was created with a previous \nversion of Veltro use append to add "
    "the\nrecords to a new database.\n");

} // namespace

void TestMainWindow::firstRunOpensNoDatabase()
{
    Session session;
    auto window = session.start();
    QCOMPARE(window->objectName(), QStringLiteral("frmVelt"));
    QCOMPARE(window->windowTitle(), DataView);
    // With an empty store, nothing is opened and nothing is reported.
    QVERIFY(!window->state().DatabaseOpen);
    QVERIFY(!window->datVelt()->database());
    QVERIFY(session.platform.messages.isEmpty());
    // AppDir keeps a trailing slash after the folder path.
    QCOMPARE(window->state().AppDir, session.appDir.path() + u'/');
    QVERIFY(QFile::exists(session.appDir.filePath("VtLayout.tb2")));
    QCOMPARE(window->helpFile(), session.appDir.filePath("velt32.hlp"));
    // Tips at start-up default to on when the store holds nothing.
    QVERIFY(session.store().boolean(SettingsKey::ShowTipsAtStartup));

    // Centred at the designed size.
    const QRectF placed = Twips::placement(window.get());
    const QSizeF screen = Twips::screenSize(window.get());
    const double pixel = Twips::perPixelX(window.get());
    // Sizes are in twips, and each check allows one pixel's worth for rounding; left is half the
    // leftover width, so a screen 19200 twips wide gives (19200 - 9465) / 2 = 4867.5.
    QVERIFY(qAbs(placed.width() - 9465) <= pixel && qAbs(placed.height() - 6825) <= pixel);
    QVERIFY(qAbs(placed.left() - (screen.width() - 9465) / 2) <= pixel);
    QVERIFY(qAbs(placed.top() - (screen.height() - 6825) / 2) <= pixel);

    RecordPanel *panel = window->fraHolder();
    // The weight and heart-rate edits and labels start hidden, as do the matching grid groups and
    // graph tools.
    QVERIFY(panel->txtdbRecord(4)->isHidden() && panel->lblRecord(7)->isHidden());
    QVERIFY(panel->txtdbRecord(5)->isHidden() && panel->lblRecord(8)->isHidden());
    QVERIFY(!window->dbgVelt()->isGroupVisible(WorkoutGrid::WeightGroup));
    QVERIFY(!window->dbgVelt()->isGroupVisible(WorkoutGrid::HeartRateGroup));
    QVERIFY(!tool(*window, "abGweight")->isVisible());
    QVERIFY(!tool(*window, "abGheartrate")->isVisible());

    // Captions from the string table, the record view in front.
    QCOMPARE(window->tbstpVeltMain()->tabText(0), QStringLiteral("Record View"));
    QCOMPARE(window->tbstpVeltMain()->tabText(1), QStringLiteral("Grid View"));
    QCOMPARE(window->tbstpVeltMain()->currentWidget(), panel);
    QCOMPARE(panel->lblRecord(0)->text(), QStringLiteral("&Date:"));
    QCOMPARE(window->dbgVelt()->headerText(0), QStringLiteral("Date"));
    QCOMPARE(window->dbgVelt()->headerText(4), QStringLiteral("Competition"));
    QCOMPARE(window->dbgVelt()->headerText(7), QStringLiteral("Sec(s)"));
    QCOMPARE(window->abVelt()->paneText("sbHelpText"), QStringLiteral("Ready."));

    // With no recent files, shut-down stores a count of zero, and the last help request recorded
    // names the help file.
    Session::stop(window);
    QCOMPARE(session.store().read("Database", "NumMRUs"), QStringLiteral("0"));
    QVERIFY(session.platform.helpRequests.last().startsWith(session.appDir.filePath("velt32.hlp")));
}

void TestMainWindow::optionalFieldsFollowTheSettings()
{
    Session session;
    // Writing True under StartUp shows the optional weight and heart-rate fields in the panel, the
    // grid and the graph menu.
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    auto window = session.start();
    RecordPanel *panel = window->fraHolder();
    QVERIFY(!panel->txtdbRecord(4)->isHidden() && !panel->lblRecord(7)->isHidden());
    QVERIFY(!panel->txtdbRecord(5)->isHidden() && !panel->lblRecord(8)->isHidden());
    WorkoutGrid *grid = window->dbgVelt();
    QVERIFY(grid->isGroupVisible(WorkoutGrid::WeightGroup));
    QVERIFY(grid->isGroupVisible(WorkoutGrid::HeartRateGroup));
    const double pixel = Twips::perPixelX(window.get());
    // Column widths are in pixels; converted to twips they must be 1000 and 1100 within one pixel,
    // so at 15 twips per pixel a width of 67 gives 1005 and passes.
    QVERIFY(qAbs(grid->columnWidth(12) * pixel - 1000) <= pixel);
    QVERIFY(qAbs(grid->columnWidth(13) * pixel - 1100) <= pixel);
    QCOMPARE(grid->groupAlignment(WorkoutGrid::WeightGroup), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(tool(*window, "abGweight")->isVisible());
    QVERIFY(tool(*window, "abGheartrate")->isVisible());
}

void TestMainWindow::placementIsKeptBetweenRuns_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("nextMaximized");
    QTest::addColumn<bool>("rectangleWritten");
    // Only a normal window writes its rectangle; a maximised one writes only the flag, and a
    // minimised one writes neither, so the old rectangle is kept and the Maximize key stays
    // absent.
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
    // The stored placement, in twips, is applied at start.
    session.store().write("Settings", "MainLeft", "1500");
    session.store().write("Settings", "MainTop", "900");
    session.store().write("Settings", "MainWidth", "9900");
    session.store().write("Settings", "MainHeight", "7200");
    auto window = session.start();
    const double pixel = Twips::perPixelX(window.get());
    const QRectF started = Twips::placement(window.get());
    QVERIFY(qAbs(started.left() - 1500) <= pixel && qAbs(started.width() - 9900) <= pixel);

    // A 10-pixel move lets a written rectangle be told apart from the 1500 read at start, so
    // exactly one of the two left checks holds.
    window->move(window->pos() + QPoint(10, 20));
    const QRectF moved = Twips::placement(window.get());
    window->setWindowState(Qt::WindowState(state));
    Session::stop(window);

    QCOMPARE(session.store().boolean(SettingsKey::Maximize), nextMaximized);
    const double left = session.store().number(SettingsKey::MainLeft);
    QCOMPARE(qAbs(left - moved.left()) <= pixel, rectangleWritten);
    QCOMPARE(qAbs(left - 1500) <= pixel, !rectangleWritten);
    QCOMPARE(session.store().contains(SettingsKey::Maximize), state != Qt::WindowMinimized);

    // A second run on the same store shows what the first run left behind.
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
    // Tools turned off by both no-record routines; without a database, navigation, insert and file
    // tools also go off.
    const QStringList noRecordOff = {"abDelete", "abCancel", "abDetails", "abBookmark", "abReturn",
        "abFind", "abQbe", "abEndqbe", "abTotals", "abGraph", "abGraphdefault", "abReport",
        "abFrequent", "mnuSport"};
    QTest::newRow("NoRecordState") << "NoRecordState" << QStringList {"abInsert"} << noRecordOff;
    QTest::newRow("NoDatabaseState") << "NoDatabaseState" << QStringList {"abCompact", "abRepair"}
                                     << noRecordOff
            + QStringList {"abInsert", "abClose", "abAppend", "abInsertfrequent", "abNext",
                "abPageup", "abFirst", "abPrevious", "abPagedown", "abLast"};
    // Each row names only the tools its routine must switch, and the test checks those plus two
    // bystanders.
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
    tool(*window, "abHsearch")->setEnabled(false);
    tool(*window, "abAbout")->setEnabled(true);

    using R = StateTable::Routine;
    // Maps each row name to the call under test: named state methods, ApplyState with a table
    // routine, or UpButtons and DownButtons with true.
    static const QHash<QString, std::function<void(frmVelt &)>> routines = {
        {"NoRecordState", [](frmVelt &w) { w.NoRecordState(); }},
        {"NoDatabaseState", [](frmVelt &w) { w.NoDatabaseState(); }},
        {"EnableRecordDatabase", [](frmVelt &w) { w.EnableRecordDatabase(); }},
        {"DatabaseOpened", [](frmVelt &w) { w.ApplyState(R::DatabaseOpened); }},
        {"NewRecord", [](frmVelt &w) { w.ApplyState(R::NewRecord); }},
        {"AddedRecordSaved", [](frmVelt &w) { w.ApplyState(R::AddedRecordSaved); }},
        {"SetBookmark", [](frmVelt &w) { w.ApplyState(R::SetBookmark); }},
        {"BookmarkedRecordDeleted", [](frmVelt &w) { w.ApplyState(R::BookmarkedRecordDeleted); }},
        {"QueryApplied", [](frmVelt &w) { w.ApplyState(R::QueryApplied); }},
        {"EndQBE", [](frmVelt &w) { w.ApplyState(R::EndQBE); }},
        {"UpButtons", [](frmVelt &w) { w.UpButtons(true); }},
        {"DownButtons", [](frmVelt &w) { w.DownButtons(true); }},
        {"DisableBookmark", [](frmVelt &w) { w.DisableBookmark(); }},
    };
    routines.value(routine)(*window);
    for (const QString &name : on)
        QVERIFY2(enabled(*window, name), qPrintable(name));
    for (const QString &name : off)
        QVERIFY2(!enabled(*window, name), qPrintable(name));
    // The bystanders must keep their forced states, so a routine that set every tool would fail
    // here.
    QVERIFY(!enabled(*window, "abHsearch"));
    QVERIFY(enabled(*window, "abAbout"));
}

void TestMainWindow::sportAndGraphMenusListTheUserSports()
{
    Session session;
    // Two user sports take numbers 8 and 9, and the default sport 12 lies beyond the count.
    session.store().write("Sports", "NumUserSports", "2");
    session.store().write("Sports", "User8", "Rowing");
    session.store().write("Sports", "User9", "Skiing");
    session.store().write("StartUp", "DefaultSport", "12");
    auto window = session.start();
    // SportCount 9 is the seven built-in sports plus the two user ones, and the out-of-range
    // default falls back to 1.
    QCOMPARE(window->state().SportCount, 9);
    QCOMPARE(window->state().DefaultSport, 1);
    // Sport 1 appears as Cycling in the default-graph tooltip.
    QCOMPARE(tool(*window, "abGraphdefault")->toolTipText(), QStringLiteral("Show Cycling Graph"));

    const QStringList sportMenu = bandTools(*window, "mnuSport");
    QCOMPARE(sportMenu.size(), 9);
    // Entries 7 to 9 are the built-in Misc and the user tools s8 and s9, each tagged with its
    // sport number.
    QCOMPARE(sportMenu.mid(6), (QStringList {"abSMisc", "s8", "s9"}));
    QCOMPARE(tool(*window, "s9")->caption(), QStringLiteral("Skiing"));
    QCOMPARE(tool(*window, "s9")->tag(), 9);
    // After its sports, the graph menu adds all sports, weight and heart rate, 12 entries in all.
    QCOMPARE(bandTools(*window, "mnuGraph").mid(6),
        (QStringList {"abGmisc", "g8", "g9", "gAllsports", "abGweight", "abGheartrate"}));

    // Loading the list again, as the options and the default toolbars do,
    // leaves one entry per sport.
    window->LoadSports();
    QCOMPARE(bandTools(*window, "mnuSport").size(), 9);
    QCOMPARE(bandTools(*window, "mnuGraph").size(), 12);

    // Opening the Sport menu checks the current record's sport only.
    window->state().CurrentSport = 8;
    Q_EMIT window->abVelt()->band("mnuSport")->menu()->aboutToShow();
    // Sport numbers start at 1, so the checked sport 8 is menu index 7.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(window->abVelt()->band("mnuSport")->tool(i)->isChecked(), i == 7);
}

void TestMainWindow::sportAndGraphCommandsSetTheirState()
{
    Session session;
    session.store().write("Sports", "NumUserSports", "1");
    session.store().write("Sports", "User8", "Rowing");
    auto window = session.start();
    // Sport tools set CurrentSport to their number, such as 2 for running and 8 for the user tool
    // s8.
    click(*window, "abSrunning");
    QCOMPARE(window->state().CurrentSport, 2);
    click(*window, "s8");
    QCOMPARE(window->state().CurrentSport, 8);
    // All sports graphs as 9, one past the eight sports this session has.
    click(*window, "gAllsports");
    QCOMPARE(window->state().GraphSport, 9);
    click(*window, "abGwalking");
    QCOMPARE(window->state().GraphSport, 4);
    // GraphKind is 2 for heart rate and 1 for weight.
    click(*window, "abGheartrate");
    QCOMPARE(window->state().GraphKind, 2);
    click(*window, "abGweight");
    QCOMPARE(window->state().GraphKind, 1);
    // EnableRecordDatabase turns on the default-graph tool, which then graphs DefaultSport, here
    // 3.
    window->state().DefaultSport = 3;
    window->EnableRecordDatabase();
    click(*window, "abGraphdefault");
    QCOMPARE(window->state().GraphSport, 3);
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::customisedToolbarSurvivesARestart()
{
    Session session;
    auto window = session.start();
    QVERIFY(bandTools(*window, "SToolbar").contains("abFind"));
    // Removing a tool and accepting the customise dialog writes the user changes to
    // VtUserChanges.tb2 in the application folder.
    ToolbarCustomizeDialog *dialog
        = window->abVelt()->customize(window->abVelt()->band("SToolbar"));
    QVERIFY(dialog->removeTool(dialog->currentTools().indexOf("abFind")));
    dialog->accept();
    QVERIFY(QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    Session::stop(window);

    // The next run reads those changes: the toolbar lacks abFind, while the Tools menu still has
    // it.
    window = session.start();
    QVERIFY(!bandTools(*window, "SToolbar").contains("abFind"));
    QVERIFY(bandTools(*window, "mnuTools").contains("abFind"));

    // Ending a customisation without changes writes nothing.
    QFile::remove(session.appDir.filePath("VtUserChanges.tb2"));
    window->abVelt()->customize(window->abVelt()->band("SToolbar"))->accept();
    QVERIFY(!QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
}

void TestMainWindow::defaultToolbarsComeBack()
{
    Session session;
    const QString path = session.database("Log.mdb", 2);
    session.store().write("Database", "LastDataName", path);
    session.store().write("Sports", "NumUserSports", "1");
    session.store().write("Sports", "User8", "Rowing");
    auto window = session.start();
    QVERIFY(window->state().DatabaseOpen);
    ToolbarCustomizeDialog *dialog
        = window->abVelt()->customize(window->abVelt()->band("SToolbar"));
    // Drops the first tool, abNew, as the check below shows.
    dialog->removeTool(0);
    dialog->accept();
    QVERIFY(QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    QVERIFY(!bandTools(*window, "SToolbar").contains("abNew"));

    // requestReset restores the default layout and deletes the user-change file.
    window->abVelt()->requestReset();
    QVERIFY(bandTools(*window, "SToolbar").contains("abNew"));
    QVERIFY(!QFile::exists(session.appDir.filePath("VtUserChanges.tb2")));
    // The database is open again, the run-time entries and states are back.
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
    QVERIFY(tool(*window, "MRUFile1")->isChecked());
    // Eight sport entries: the seven built-in ones plus the single user sport.
    QCOMPARE(bandTools(*window, "mnuSport").size(), 8);
    QVERIFY(bandTools(*window, "mnuGraph").contains("gAllsports"));
    QVERIFY(enabled(*window, "abInsert") && !enabled(*window, "abCompact"));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::cancelledFileDialogShowsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "abNew";
    QTest::newRow("open") << "abOpen";
}

void TestMainWindow::cancelledFileDialogShowsNothing()
{
    QFETCH(QString, command);
    Session session;
    auto window = session.start();
    // The next file dialog returns a cancel, so exactly one request is made and nothing else
    // changes.
    session.platform.cancelNextFile();
    click(*window, command);
    QCOMPARE(session.platform.fileRequests.size(), 1);
    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(!window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), DataView);
}

void TestMainWindow::newDatabaseIsCreatedAndOpened()
{
    Session session;
    auto window = session.start();
    const QString path = session.data.filePath("Fresh.mdb");
    // Queues the path that the next file dialog returns.
    session.platform.answerNextFile(path);
    click(*window, "abNew");

    // The Save As request is checked as handed to the platform: pipe-separated filter pairs,
    // starting in AppDir, owned by the window.
    const FileDialogRequest &request = session.platform.fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("Save As"));
    QCOMPARE(request.filter, QStringLiteral("Veltro Files (*.MDB)|*.MDB|All Files (*.*)|*.*"));
    QCOMPARE(request.initialDir, window->state().AppDir);
    QCOMPARE(request.defaultExt, QStringLiteral("MDB"));
    QCOMPARE(request.owner, window.get());

    QCOMPARE(
        session.messageTexts(), QStringList {path + " creation complete.\r\nClick OK to Open."});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Information));
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QCOMPARE(session.store().text(SettingsKey::LastDataName), path);
    QCOMPARE(window->datVelt()->recordset()->recordCount(), 0);
    // A new file holds four tables and no workouts.
    QCOMPARE(window->datVelt()->database()->tableNames().size(), 4);
    // An empty database: records can be inserted, nothing else.
    QVERIFY(enabled(*window, "abInsert") && enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abDelete") && !enabled(*window, "abFind"));
    // With no templates, the frequent list stays off as well.
    QVERIFY(!enabled(*window, "abInsertfrequent"));
}

void TestMainWindow::newDatabaseNeverOverwrites()
{
    Session session;
    const QString path = session.database("Kept.mdb", 3);
    auto window = session.start();
    session.platform.answerNextFile(path);
    click(*window, "abNew");
    // Picking an existing file only reports it; the file still holds its three workouts when
    // opened directly.
    QCOMPARE(
        session.messageTexts(), QStringList {"File already exist please select a different name"});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Information));
    QVERIFY(!window->state().DatabaseOpen);
    QCOMPARE(
        Database::open(path)->openRecordset("Athlete", RecordsetType::Table)->recordCount(), 3);
}

void TestMainWindow::failedCreationKeepsTheOpenDatabase()
{
    Session session;
    const QString open = session.database("Open.mdb", 1);
    session.store().write("Database", "LastDataName", open);
    auto window = session.start();
    // Creating a file inside folders that do not exist yields the exact error text that the
    // window's message must contain.
    const QString path = session.data.filePath("missing/folder/New.mdb");
    QString description;
    try {
        WorkoutSchema::createDatabaseFile(path);
    } catch (const AppError &e) {
        description = e.description();
    }
    QVERIFY(!description.isEmpty());
    session.platform.answerNextFile(path);
    click(*window, "abNew");
    // The failure keeps the database that was already open, along with its file name and title.
    QCOMPARE(session.messageTexts(), QStringList {"Unable to create new table.\n" + description});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->state().DataFileName, open);
    QCOMPARE(window->windowTitle(), "Veltro [" + open + "]");
}

void TestMainWindow::openShowsThePathInTheTitle()
{
    Session session;
    const QString path = session.database("Log.mdb", 3);
    auto window = session.start();
    // Shown and active, so the focus check at the end can hold.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    const FileDialogRequest &request = session.platform.fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("Open Veltro File"));
    // The open dialog requires the chosen file to exist.
    QVERIFY(request.flags & FileDialogFlag::FileMustExist);

    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QCOMPARE(window->state().DataFileName, path);
    QCOMPARE(window->datVelt()->recordset()->recordCount(), 3);
    // The table is opened on the Date index.
    QCOMPARE(window->datVelt()->recordset()->index(), QStringLiteral("Date"));
    QVERIFY(enabled(*window, "abDelete") && enabled(*window, "abAppend"));
    QVERIFY(!enabled(*window, "abCompact") && !enabled(*window, "abRepair"));
    // The newest of three: nothing newer, older ones to go to.
    QVERIFY(!enabled(*window, "abNext") && enabled(*window, "abPrevious"));
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
    // Focus lands on the record panel's date control.
    QCOMPARE(QApplication::focusWidget(), window->fraHolder()->dcalDate());
}

void TestMainWindow::recentFilesAcrossRuns()
{
    Session session;
    QStringList paths;
    // Five empty databases, to be opened in turn to fill the list.
    for (const char *name : {"a.mdb", "b.mdb", "c.mdb", "d.mdb", "e.mdb"})
        paths.append(session.database(QLatin1String(name)));
    auto window = session.start();
    for (int i = 0; i < 3; ++i) {
        session.platform.answerNextFile(paths[i]);
        click(*window, "abOpen");
    }
    // Newest first: after opening a, b and c, the list reads c, b, a, and slot 4 stays hidden.
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[2]);
    QCOMPARE(recentCaption(*window, 3), "&3 " + paths[0]);
    QVERIFY(recentCaption(*window, 4).isEmpty());
    QVERIFY(tool(*window, "abMRUSep")->isVisible());

    // The third entry moves to the top; the others shift down.
    click(*window, "MRUFile3");
    QCOMPARE(window->state().DataFileName, paths[0]);
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[0]);
    QCOMPARE(recentCaption(*window, 2), "&2 " + paths[2]);
    QCOMPARE(recentCaption(*window, 3), "&3 " + paths[1]);

    // Opening d and then e leaves the count at 4 and the list e, d, a, c, so b, the oldest, drops
    // off.
    for (int i = 3; i < 5; ++i) {
        session.platform.answerNextFile(paths[i]);
        click(*window, "abOpen");
    }
    QCOMPARE(window->state().RecentFileCount, 4);
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[4]);
    QCOMPARE(recentCaption(*window, 4), "&4 " + paths[2]);
    Session::stop(window);
    QCOMPARE(session.store().read("Database", "NumMRUs"), QStringLiteral("4"));

    // The next run reopens the last file, e, and restores the same order.
    window = session.start();
    QCOMPARE(window->state().DataFileName, paths[4]);
    const QStringList order = {paths[4], paths[3], paths[0], paths[2]};
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(recentCaption(*window, i), u'&' + QString::number(i) + u' ' + order[i - 1]);

    // A failed open from the list keeps the entry and clears the last name.
    QFile::remove(paths[3]);
    click(*window, "MRUFile2");
    QVERIFY(!window->state().DatabaseOpen);
    QCOMPARE(session.store().text(SettingsKey::LastDataName), QString());
    QCOMPARE(recentCaption(*window, 2), "&2 " + paths[3]);
    // With nothing open, the first entry is not checked.
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
}

void TestMainWindow::closeLeavesNothingToReopen()
{
    Session session;
    const QString path = session.database("Log.mdb", 1);
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    QVERIFY(window->state().DatabaseOpen);
    // The entry of the open database is checked.
    QVERIFY(tool(*window, "MRUFile1")->isChecked());
    click(*window, "abClose");
    QVERIFY(!window->state().DatabaseOpen);
    QVERIFY(!window->datVelt()->database());
    QCOMPARE(window->windowTitle(), DataView);
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
    // Once closed, compact is back, close and insert are off, and the date control is disabled.
    QVERIFY(enabled(*window, "abCompact") && !enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abInsert") && !window->fraHolder()->dcalDate()->isEnabled());
    Session::stop(window);

    // The next run opens nothing, yet the file stays first in the recent list.
    window = session.start();
    QVERIFY(!window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), DataView);
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
}

void TestMainWindow::failedOpenLeavesNoDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("locked file") << "locked";
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("no workout table") << "noAthlete";
}

void TestMainWindow::failedOpenLeavesNoDatabase()
{
    QFETCH(QString, kind);
    Session session;
    const QString good = session.database("Good.mdb", 2);
    const QString path = session.data.filePath("Bad.mdb");
    // In the locked case, this handle keeps Bad.mdb open for the rest of the test, so the window's
    // open fails too.
    std::unique_ptr<Database> holder;
    QString expected;
    // Each branch makes the load fail here first, so the expected message carries the exact error
    // description.
    if (kind == "locked") {
        session.database("Bad.mdb");
        holder = Database::open(path);
        try {
            Database::open(path);
        } catch (const AppError &e) {
            expected = "Unable to load Database.\n" + e.description();
        }
    } else if (kind == "garbage") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of x make a file that is not a database.
        file.write(QByteArray(4096, 'x'));
        file.close();
        try {
            Database::open(path);
        } catch (const AppError &e) {
            expected = "Unable to load Database.\n" + e.description();
        }
    } else {
        // A database with only the Frequent table, so opening Athlete on the Date index fails and
        // the load-table text with its hint is expected.
        auto db = Database::create(path);
        db->createTable(WorkoutSchema::frequent());
        try {
            db->openRecordset("Athlete", RecordsetType::Table, "Date");
        } catch (const AppError &e) {
            expected = "Unable to load table.\n" + LoadTableHint + e.description();
        }
        db->close();
    }
    // Every kind must have produced an error before the window is tried.
    QVERIFY(!expected.isEmpty());

    // A good database is open at start, so the failure must also leave it closed.
    session.store().write("Database", "LastDataName", good);
    auto window = session.start();
    QVERIFY(window->state().DatabaseOpen);
    session.platform.answerNextFile(path);
    click(*window, "abOpen");

    QCOMPARE(session.messageTexts(), QStringList {expected});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    QCOMPARE(session.platform.messages.last().owner, window.get());
    QVERIFY(!window->state().DatabaseOpen);
    QVERIFY(!window->datVelt()->database());
    QCOMPARE(window->windowTitle(), DataView);
    // The last name is cleared after the failure.
    QCOMPARE(session.store().text(SettingsKey::LastDataName), QString());
    QVERIFY(enabled(*window, "abCompact") && !enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abInsert"));
    // The failed path never made it into the list.
    QCOMPARE(recentCaption(*window, 1), "&1 " + good);
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
}

void TestMainWindow::missingFrequentTableKeepsTheDatabaseOpen()
{
    Session session;
    const QString path = session.data.filePath("NoTemplates.mdb");
    QString description;
    {
        // Only Athlete exists, and the error from opening Frequent on its index is captured for
        // the expected message.
        auto db = Database::create(path);
        db->createTable(WorkoutSchema::athlete());
        try {
            db->openRecordset("Frequent", RecordsetType::Table, "Frequentrecord");
        } catch (const AppError &e) {
            description = e.description();
        }
        db->close();
    }
    auto window = session.start();
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    QCOMPARE(session.messageTexts(),
        QStringList {"Unable to open Frequent table.\nIf this database was created with a "
                     "previous\nversion of Veltro use append to add the\nrecords to a new "
                     "database.\n"
            + description});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    // The error is reported, yet the database stays open and only the frequent list stays off.
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QVERIFY(!enabled(*window, "abInsertfrequent"));
}

void TestMainWindow::previousVersionIsWarned()
{
    Session session;
    const QString path = session.data.filePath("Old.mdb");
    {
        // The Athlete table with Route resized to 50 is what the window treats as a
        // previous-version database here.
        TableDef athlete = WorkoutSchema::athlete();
        for (FieldDef &field : athlete.fields)
            if (field.name == QLatin1String("Route"))
                field.size = 50;
        auto db = Database::create(path);
        db->createTable(athlete);
        db->createTable(WorkoutSchema::frequent());
        db->close();
    }
    // Opening it at start-up from the last name already warns once.
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    const QString warning = QStringLiteral(
        "This database was created in a previous version\r\nof Veltro. You can damage your "
        "database\r\nby using it in this version. Please close\r\nthe database, create a new "
        "one, and then append\r\nyour old database.");
    QCOMPARE(session.messageTexts(), QStringList {warning});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Exclamation));
    QVERIFY(window->state().DatabaseOpen);

    // Opening it from the menu warns again; a current database does not.
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    QCOMPARE(session.messageTexts(), (QStringList {warning, warning}));
    session.platform.answerNextFile(session.database("Current.mdb"));
    click(*window, "abOpen");
    // Still two messages: the current database adds none.
    QCOMPARE(session.platform.messages.size(), 2);
}

void TestMainWindow::compactAndRepairOnlyWithoutADatabase()
{
    Session session;
    const QString path = session.database("Log.mdb");
    auto window = session.start();
    // Without a database, compact and repair are on and append is off; opening flips all three.
    QVERIFY(enabled(*window, "abCompact") && enabled(*window, "abRepair"));
    QVERIFY(!enabled(*window, "abAppend"));
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    QVERIFY(!enabled(*window, "abCompact") && !enabled(*window, "abRepair"));
    QVERIFY(enabled(*window, "abAppend"));
    click(*window, "abClose");
    QVERIFY(enabled(*window, "abCompact") && enabled(*window, "abRepair"));

    // Compact reaches the maintenance commands through the window.
    const QString copy = session.data.filePath("Copy.mdb");
    // Two queued answers: the source file first, then the path of the copy.
    session.platform.answerNextFile(path);
    session.platform.answerNextFile(copy);
    click(*window, "abCompact");
    QVERIFY(QFile::exists(copy));
    QCOMPARE(session.messageTexts().last(), "Database: " + path + " Compacted to: \r\n" + copy);
}

void TestMainWindow::endingAQueryReturnsToTheWholeTable()
{
    Session session;
    const QString path = session.database("Log.mdb", 3);
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    // The query keeps rows with Date above 40000, which are the fixture's second and third
    // workouts, hence 2.
    QVERIFY(window->OpenDatabase("SELECT * FROM Athlete WHERE [Date] > 40000", 1));
    window->ApplyState(StateTable::Routine::QueryApplied);
    QCOMPARE(window->datVelt()->recordset()->recordCount(), 2);
    // A bookmark and a query order are set so that ending the query can be seen to reset them.
    window->state().SavedBookmark = "1";
    window->state().QueryOrder = 2;

    // Ending the query goes back to the whole table: 3 rows, the bookmark and order cleared, and
    // the query tools switched back.
    click(*window, "abEndqbe");
    QVERIFY(window->state().DatabaseOpen);
    QCOMPARE(window->datVelt()->recordset()->type(), RecordsetType::Table);
    QCOMPARE(window->datVelt()->recordset()->recordCount(), 3);
    QVERIFY(window->state().SavedBookmark.isEmpty());
    QCOMPARE(window->state().QueryOrder, 0);
    QVERIFY(enabled(*window, "abQbe") && enabled(*window, "abAppend"));
    QVERIFY(!enabled(*window, "abEndqbe") && !enabled(*window, "abReturn"));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestMainWindow::lastDatabaseReopensOnlyWhenItMay_data()
{
    QTest::addColumn<QString>("autoload");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<bool>("opens");
    // Only Autoload True with an existing, plain file reopens; the folder row uses an empty name,
    // so the path ends in a slash.
    QTest::newRow("auto-load") << "True"
                               << "Log.mdb" << true;
    QTest::newRow("auto-load off") << "False"
                                   << "Log.mdb" << false;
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
    // LastDataName is the data folder joined with the row's name.
    session.store().write("Database", "LastDataName", session.data.path() + u'/' + lastName);
    auto window = session.start();
    QCOMPARE(window->state().DatabaseOpen, opens);
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->windowTitle() == DataView, !opens);
}

void TestMainWindow::secondInstanceStartsWithoutADatabase()
{
    Session session;
    const QString path = session.database("Log.mdb", 1);
    session.store().write("Database", "LastDataName", path);
    auto first = session.start();
    QVERIFY(first->state().DatabaseOpen);
    // A second window, while the first holds the database, starts with nothing open and no file
    // name, and without a message.
    auto second = session.start();
    QVERIFY(!second->state().DatabaseOpen);
    QVERIFY(second->state().DataFileName.isEmpty());
    QVERIFY(session.platform.messages.isEmpty());
    second.reset();
    Session::stop(first);
}

void TestMainWindow::editMenuFollowsTheFocus()
{
    Session session;
    session.store().write("Database", "LastDataName", session.database("Log.mdb", 1));
    auto window = session.start();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenu *editMenu = window->abVelt()->band("mnuEdit")->menu();

    // txtdbRecord(0) is a line edit, used here as the distance box.
    auto *distance = qobject_cast<QLineEdit *>(window->fraHolder()->txtdbRecord(0));
    distance->setFocus();
    distance->setText("12.5");
    distance->selectAll();
    // With the clipboard emptied, the menu's aboutToShow runs the enable logic for the focused
    // edit.
    session.platform.clipboard.clear();
    Q_EMIT editMenu->aboutToShow();
    // Selected text allows cut and copy, and there is nothing to paste.
    QVERIFY(enabled(*window, "abCut") && enabled(*window, "abCopy"));
    QVERIFY(!enabled(*window, "abPaste"));

    // Cut moves the text to the platform clipboard and leaves nothing selected, so cut and copy go
    // off while paste and undo come on.
    click(*window, "abCut");
    QCOMPARE(session.platform.clipboard, QStringLiteral("12.5"));
    QCOMPARE(distance->text(), QString());
    QVERIFY(enabled(*window, "abPaste") && enabled(*window, "abUndo"));
    QVERIFY(!enabled(*window, "abCut") && !enabled(*window, "abCopy"));
    click(*window, "abPaste");
    QCOMPARE(distance->text(), QStringLiteral("12.5"));
    // After undo, cut and copy are on again.
    click(*window, "abUndo");
    QVERIFY(enabled(*window, "abCut") && enabled(*window, "abCopy"));

    // On the date control, none of the text edit commands apply, but Options stays on.
    window->fraHolder()->dcalDate()->setFocus();
    Q_EMIT editMenu->aboutToShow();
    for (const char *name : {"abUndo", "abCut", "abCopy", "abPaste"})
        QVERIFY2(!enabled(*window, name), name);
    QVERIFY(enabled(*window, "abOptions"));
}

void TestMainWindow::statusPaneShowsToolHelp()
{
    Session session;
    auto window = session.start();
    CommandBar *bar = window->abVelt();
    // Entering a tool shows its help in sbHelpText, and leaving it shows Ready.
    Q_EMIT bar->mouseEnter(tool(*window, "abOpen"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Open an existing database."));
    Q_EMIT bar->mouseExit(tool(*window, "abOpen"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Ready."));
    // The more-tools button has its own text, while a status pane tool such as sbCAPS only shows
    // Ready.
    Q_EMIT bar->mouseEnter(bar->moreToolsTool());
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Click to customize toolbar."));
    Q_EMIT bar->mouseEnter(tool(*window, "sbCAPS"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("Ready."));
    // Menu items report their help through menuItemEnter instead of mouseEnter.
    Q_EMIT bar->menuItemEnter(tool(*window, "abAbout"));
    QCOMPARE(bar->paneText("sbHelpText"), QStringLiteral("About Veltro."));
}

void TestMainWindow::helpAndWebGoThroughThePlatform()
{
    Session session;
    auto window = session.start();
    const QString help = session.appDir.filePath("velt32.hlp");
    click(*window, "abHcontents");
    click(*window, "abHsearch");
    // Each help request is recorded as file, command number and an empty trailing part, joined by
    // pipes.
    QCOMPARE(session.platform.helpRequests,
        (QStringList {help + '|' + QString::number(int(HelpCommand::Contents)) + '|',
            help + '|' + QString::number(int(HelpCommand::Search)) + '|'}));
    // The support page is opened as read from the store, while the home page comes from the window
    // itself.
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
    // A command-bar error shows its number and text in a plain message with the window's caption.
    window->abVelt()->reportError(91, "Object variable not set");
    QCOMPARE(session.messageTexts(), QStringList {"Error Number: 91\r\nObject variable not set"});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::OkOnly));
    QCOMPARE(session.platform.messages.last().caption, QStringLiteral("Veltro"));
    // After the message, the window is no longer visible.
    QVERIFY(!window->isVisible());
}

// A full application object is built because these tests create and show windows.
QTEST_MAIN(TestMainWindow)
#include "tst_frmvelt.moc"

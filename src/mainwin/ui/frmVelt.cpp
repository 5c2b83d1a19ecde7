/*
 * The main window: the constructor builds the bar, the tab strip with the record panel and the
 * grid, the data control and the helper objects, and wires the views; Load() runs the start-up
 * steps under an hourglass, and Unload(), reached from closeEvent(), saves and closes once. Most
 * public routines forward to one helper: the database files, the editor, the navigator, the window
 * states, the dispatcher or the database commands. The data control's reposition signal drives
 * OnReposition(), which turns the recordset's position into button states and loads the record.
 * Unload() does nothing unless Load() ran first.
 */
#include "mainwin/ui/frmVelt.h"

#include "app/core/AppDirectory.h"
#include "app/ui/Captions.h"
#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/InstanceLock.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/StartFile.h"
#include "app/core/Strings.h"
#include "db/ui/DatabaseCommands.h"
#include "db/core/Recordset.h"
#include "help/ui/ContextHelp.h"
#include "mainwin/ui/CommandBar.h"
#include "mainwin/ui/CommandDispatcher.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/DataControl.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/MainCommandBar.h"
#include "mainwin/core/MainCommandLayout.h"
#include "mainwin/ui/MainDatabaseHost.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordNavigator.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/RecordViewMouse.h"
#include "mainwin/core/RepositionRules.h"
#include "mainwin/ui/SportMenuTools.h"
#include "mainwin/ui/StatusHelp.h"
#include "mainwin/ui/ToolbarLayouts.h"
#include "mainwin/ui/WindowStates.h"
#include "mainwin/ui/frm_Frequent.h"
#include "misc/ui/frmabout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Keys into Strings::text (the help file name and the data-view title) and the values stored as
// tab data on the two tabs.
enum : int {
    HelpFileName = 2126,
    DataView = 2108,
    RecordViewTab = 2200,
    GridViewTab = 2201,
};

} // namespace

frmVelt::frmVelt(QWidget *parent)
    : QMainWindow(parent)
{
    // The decimal separator comes from the locale before the window is built.
    m_state.DecimalSeparator = AppState::localeDecimalSeparator();
    buildWindow();
}

frmVelt::~frmVelt()
{
    // The helpers hold on to the bar and the panels; they go first.
    delete m_navigator;
    delete m_editor;
    // The database commands go before the host they were built from; with the lines around them,
    // this reverses the construction order of buildWindow().
    m_commands.reset();
    m_host.reset();
    m_dispatcher.reset();
    m_layouts.reset();
    m_files.reset();
    m_states.reset();
    m_recentMenu.reset();
}

void frmVelt::buildWindow()
{
    setObjectName(QStringLiteral("frmVelt"));
    setWindowTitle(title());
    // The bar comes first: the layout, the recent menu and the window states below take it.
    m_bar = MainCommandBar::create(this);

    m_data = new DataControl(this);
    m_data->setObjectName(QStringLiteral("datVelt"));
    // The panel and the grid get their parent when addTab() puts them into the tab widget.
    m_panel = new RecordPanel;
    m_grid = new RecordGridView(m_data);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbstpVeltMain"));
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(m_panel, QString());
    m_tabs->addTab(m_grid, QString());
    m_tabs->tabBar()->setTabData(0, RecordViewTab);
    m_tabs->tabBar()->setTabData(1, GridViewTab);
    // The optional fields start hidden; loadSteps() shows them as the saved options say.
    m_panel->setWeightVisible(false);
    m_panel->setHeartRateVisible(false);
    m_grid->setGroupVisible(RecordGridModel::weightGroup(), false);
    m_grid->setGroupVisible(RecordGridModel::heartRateGroup(), false);

    m_layout = new MainWindowLayout(this, m_bar, m_panel, m_grid);
    m_recentMenu = std::make_unique<RecentFileMenu>(m_bar);
    m_states = std::make_unique<WindowStates>(m_bar, m_panel, m_grid);
    m_files = std::make_unique<DatabaseFiles>(*this);
    m_layouts = std::make_unique<ToolbarLayouts>(*this);
    m_dispatcher = std::make_unique<CommandDispatcher>(*this);
    m_host = std::make_unique<MainDatabaseHost>(*this);
    m_commands = std::make_unique<DatabaseCommands>(*m_host);
    m_editor = new RecordEditor(*this);
    m_navigator = new RecordNavigator(*this);

    // Connected last: OnReposition() uses the window states and the editor, which exist only from
    // here on.
    connect(m_data, &DataControl::reposition, this, &frmVelt::OnReposition);
    wireViews();
}

void frmVelt::wireViews()
{
    connect(m_grid, &RecordGridView::moveFailed, this, [this](const QString &description) {
        ShowMessage(description, MsgStyle::Exclamation, QString(), this);
    });
    m_statusHelp = new StatusHelp(m_bar, QLatin1String(MainCommandLayout::HelpPane), this);
    m_statusHelp->watchRecordView(m_panel, m_grid, m_tabs);
    m_viewMouse = new RecordViewMouse(m_panel, this);
    connect(m_viewMouse, &RecordViewMouse::weightGraph, this, [this] {
        // 1 for the weight field, 2 for heart rate; set before ShowFieldGraph() runs.
        m_state.GraphKind = 1;
        ShowFieldGraph();
    });
    connect(m_viewMouse, &RecordViewMouse::heartRateGraph, this, [this] {
        m_state.GraphKind = 2;
        ShowFieldGraph();
    });
    connect(m_viewMouse, &RecordViewMouse::details, this, &frmVelt::ShowDetails);
}

CMinMax *frmVelt::minMax() const
{
    return m_layout->minMax();
}

QString frmVelt::title() const
{
    return AppTitle() + Strings::text(DataView);
}

// ---- Start-up and shut-down

void frmVelt::Load()
{
    // Set before the steps, so Unload() still runs when a step throws.
    m_loaded = true;
    Hourglass hourglass;
    try {
        loadSteps(hourglass);
    } catch (const std::exception &error) {
        // The normal cursor is back before the error message shows.
        hourglass.restore();
        ReportError(error, this);
    }
}

void frmVelt::loadSteps(Hourglass &hourglass)
{
    m_bar->setClientArea(m_tabs);
    m_bar->recalcLayout();
    ApplyCaptions(this);
    // Must precede loadAtStart() and the help path, which are built from AppDir, and the settings
    // and start-file checks, which ask the instance lock made here.
    prepareAppDir();
    m_layouts->loadAtStart();
    m_tabs->setCurrentWidget(m_panel);
    m_layout->registerStretch();
    m_helpFile = m_state.AppDir + Strings::text(HelpFileName);
    watchContextHelp();
    m_state.LoadSettings(Settings::current(), m_instance->otherInstanceRunning());
    // After the settings are read, so the start file takes the place of the database used last.
    if (!m_startFile.isEmpty())
        useStartFile();
    m_bar->setDisplayToolTips(m_state.ShowToolTips);
    LoadRecentFiles();
    LoadSports();
    // A database file that no longer exists leaves the window in the no-database state.
    if (FileExists(m_state.DataFileName)) {
        m_files->reopen();
    } else {
        m_state.DatabaseOpen = false;
        NoDatabaseState();
    }
    // Only when the reopen left a database open.
    if (m_state.DatabaseOpen)
        CheckDatabaseVersion();
    m_layout->setSizeLimits();
    hourglass.restore();
    m_layout->showOptionalFields(m_state.ShowWeight, m_state.ShowHeartRate);
    m_layout->place(Settings::current());
}

// F1 and What's This in every window of the application open the topic of
// the control or window in the help file.
void frmVelt::watchContextHelp()
{
    // The application-wide filter is installed once; later calls only change the file and the
    // control topics.
    if (!m_contextHelp) {
        m_contextHelp = new ContextHelp(m_helpFile, this);
        qApp->installEventFilter(m_contextHelp);
    }
    m_contextHelp->setHelpFile(m_helpFile);
    ContextHelp::assign(this, HelpContexts::mainWindowControls());
}

// The database given at start replaces the one used last; one that cannot be
// opened is reported and the window starts without a database.
void frmVelt::useStartFile()
{
    const QString problem = StartFile::problem(m_startFile, m_instance->otherInstanceRunning());
    if (problem.isEmpty()) {
        // Kept as an absolute path, so it does not depend on the current folder.
        m_state.DataFileName = QFileInfo(m_startFile).absoluteFilePath();
        return;
    }
    ShowMessage(problem, MsgStyle::Exclamation, QString(), this);
    // With no name, the start goes on without a database.
    m_state.DataFileName.clear();
}

void frmVelt::prepareAppDir()
{
    m_state.AppDir = AppDirectory::prepare();
    m_instance = std::make_unique<InstanceLock>(m_state.AppDir);
}

void frmVelt::Unload()
{
    // Runs only after Load() and only once; the flag is set before any step, so a second close
    // returns at once.
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    m_layouts->saveMenuUsage();
    // When the pending edit cannot be committed, the steps below are skipped.
    if (m_state.DatabaseOpen && !CommitPendingChanges())
        return;
    // The database is closed and the no-database state shown before the recent files and the
    // placement are saved.
    m_data->closeDatabase();
    m_state.DatabaseOpen = false;
    m_recentMenu->setFirstChecked(false);
    NoDatabaseState();
    m_grid->viewport()->update();
    SaveRecentFiles();
    // The help viewer is told to quit as the window closes.
    Platform::instance().showHelp(this, m_helpFile, HelpCommand::Quit, QString());
    m_layout->savePlacement(Settings::current());
}

void frmVelt::closeEvent(QCloseEvent *event)
{
    Unload();
    // The close goes ahead whatever Unload() did.
    event->accept();
}

void frmVelt::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The base resize runs first, so the find window is placed against the new size.
    placeFindWindow();
}

void frmVelt::placeFindWindow()
{
    // The find-by-date window, while open, follows the window's top-right corner.
    if (m_navigator)
        m_navigator->placeFindWindow();
}

// ---- States

void frmVelt::ApplyState(StateTable::Routine routine)
{
    m_states->apply(routine);
}

void frmVelt::NoRecordState()
{
    m_states->apply(StateTable::Routine::NoRecordState);
    // Without a record there is nothing for the find-by-date window to work on, so it closes.
    if (m_navigator)
        m_navigator->closeFindWindow();
}

void frmVelt::NoDatabaseState()
{
    m_states->apply(StateTable::Routine::NoDatabaseState);
    // The frequent-template list is emptied and the title goes back to the no-database title.
    DatabaseFiles::clearFrequentCombo(m_bar);
    setWindowTitle(title());
    if (m_navigator)
        m_navigator->closeFindWindow();
}

void frmVelt::EnableRecordDatabase()
{
    m_states->apply(StateTable::Routine::EnableRecordDatabase);
}

void frmVelt::UpButtons(bool enabled)
{
    m_states->setEnabled(StateTable::upGroup(), enabled);
}

void frmVelt::DownButtons(bool enabled)
{
    m_states->setEnabled(StateTable::downGroup(), enabled);
}

void frmVelt::DisableBookmark()
{
    m_states->setEnabled(StateTable::bookmarkTools(), false);
}

void frmVelt::OnReposition()
{
    Recordset *records = m_data->recordset();
    // Without a recordset there is nothing to decide.
    if (!records)
        return;
    RepositionRules::Position at;
    // Any recordset type other than a table counts as query order.
    at.queryOrder = records->type() != RecordsetType::Table;
    at.count = records->recordCount();
    at.absolutePosition = records->absolutePosition();
    at.percentPosition = records->percentPosition();
    at.onRecord = records->hasCurrent();
    at.pastEnd = records->eof();
    // RepositionRules::decide() picks, from this snapshot of the position, which steps below run.
    const RepositionRules::Outcome outcome = RepositionRules::decide(at);
    if (outcome.noRecords) {
        // No records: every move, the bookmark and abCancel are disabled before the no-record
        // state, and nothing is loaded.
        UpButtons(false);
        DownButtons(false);
        DisableBookmark();
        m_states->setEnabled({QStringLiteral("abCancel")}, false);
        NoRecordState();
        return;
    }
    if (outcome.enableRecordDatabase)
        EnableRecordDatabase();
    // The move to the last record comes before the buttons are set and the record is loaded, so
    // both see the new position.
    if (outcome.moveToLast)
        records->moveLast();
    UpButtons(outcome.up);
    DownButtons(outcome.down);
    if (outcome.loadRecord)
        LoadRecordIntoView();
}

// ---- Commands

void frmVelt::DispatchCommand(CommandTool *tool)
{
    m_dispatcher->DispatchCommand(tool);
}

void frmVelt::UpdateEditMenu()
{
    m_dispatcher->UpdateEditMenu();
}

void frmVelt::SaveToolbarChanges()
{
    m_layouts->SaveToolbarChanges();
}

void frmVelt::RestoreDefaultToolbars()
{
    m_layouts->RestoreDefaultToolbars();
}

void frmVelt::removeSportTools()
{
    SportMenuTools::removeRunTimeTools(m_bar);
}

void frmVelt::ShowFieldGraph()
{
    // Pending edits are committed first; a refusal cancels the graph.
    if (!CommitPendingChanges())
        return;
    try {
        OpenFieldSeries();
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

void frmVelt::ShowSportGraph()
{
    if (!CommitPendingChanges())
        return;
    try {
        Hourglass hourglass;
        if (BuildSportSeries(m_state.GraphSport)) {
            // The busy cursor ends once the series are built, before the graph window opens.
            hourglass.restore();
            ShowGraphWindow();
        }
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

void frmVelt::ShowHelpTopic(int kind)
{
    // 0 opens the contents; any other kind opens the search.
    Platform::instance().showHelp(
        this, m_helpFile, kind == 0 ? HelpCommand::Contents : HelpCommand::Search, QString());
}

void frmVelt::OpenWebPage(const QString &address)
{
    Platform::instance().openUrl(address);
}

void frmVelt::ToggleLockKey(int)
{
    // The lock keys belong to the window system here: an application can
    // neither synthesise their presses nor rewrite the keyboard state, so the
    // panes only show their names.
}

void frmVelt::EndQBE()
{
    try {
        m_files->reopen();
        m_states->apply(StateTable::Routine::EndQBE);
        // Ending the query clears the saved bookmark and resets the query order after the whole
        // table is reopened.
        m_state.SavedBookmark.clear();
        m_state.QueryOrder = 0;
        // Focus goes to the date control only when there are records.
        if (m_data->hasRecords())
            m_panel->dcalDate()->setFocus();
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

// ---- Database files

void frmVelt::CreateNewDatabase()
{
    try {
        m_files->CreateNewDatabase();
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

bool frmVelt::OpenDatabase(const QString &strSQL, short RSetType)
{
    return m_files->OpenDatabase(strSQL, RSetType);
}

bool frmVelt::ReopenDatabase()
{
    return m_files->reopen();
}

void frmVelt::OpenNewDatabase()
{
    try {
        m_files->OpenNewDatabase();
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

void frmVelt::OpenRecentFile(const QString &caption)
{
    try {
        m_files->OpenRecentFile(caption);
    } catch (const std::exception &) {
        // A recent file that fails has said so already, or says nothing.
    }
}

void frmVelt::CloseDatabase()
{
    try {
        m_files->CloseDatabase();
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

int frmVelt::AddRecentFile(const QString &path)
{
    return m_files->AddRecentFile(path);
}

void frmVelt::LoadRecentFiles()
{
    m_files->LoadRecentFiles();
}

void frmVelt::SaveRecentFiles()
{
    m_files->SaveRecentFiles();
}

void frmVelt::CheckDatabaseVersion()
{
    m_files->CheckDatabaseVersion();
}

void frmVelt::OpenFrequentTable()
{
    m_files->OpenFrequentTable();
}

// ---- Routines that other features fill

bool frmVelt::CommitPendingChanges()
{
    return m_editor->CommitPendingChanges();
}

bool frmVelt::SaveRecord()
{
    return m_editor->SaveRecord();
}

void frmVelt::LoadRecordIntoView()
{
    m_editor->LoadRecordIntoView();
}

void frmVelt::NewRecord()
{
    m_editor->NewRecord();
}

void frmVelt::CancelChanges()
{
    m_editor->CancelChanges();
}

void frmVelt::DeleteRecord()
{
    m_editor->DeleteRecord();
}

void frmVelt::SelectSportImage()
{
    m_editor->SelectSportImage();
}

void frmVelt::ShowRecordPace()
{
    m_editor->ShowRecordPace();
}

void frmVelt::ShowDetails()
{
    // The details window opens here.
}

void frmVelt::SetBookmark()
{
    m_navigator->SetBookmark();
}

void frmVelt::GotoBookmark()
{
    m_navigator->GotoBookmark();
}

void frmVelt::GotoFirstRecord()
{
    m_navigator->GotoFirstRecord();
}

void frmVelt::MovePageUp()
{
    m_navigator->MovePageUp();
}

void frmVelt::NextRecord()
{
    m_navigator->NextRecord();
}

void frmVelt::PreviousRecord()
{
    m_navigator->PreviousRecord();
}

void frmVelt::MovePageDown()
{
    m_navigator->MovePageDown();
}

void frmVelt::LastRecord()
{
    m_navigator->LastRecord();
}

void frmVelt::FindRecord()
{
    m_navigator->FindRecord();
}

void frmVelt::CreateQBE()
{
    // The query-by-example dialog opens here.
}

void frmVelt::TotalRecords()
{
    // The totals dialog opens here.
}

void frmVelt::PrintReport()
{
    // The report dialog opens here.
}

void frmVelt::ShowOptions()
{
    // The options dialog opens here.
}

void frmVelt::ShowFrequentRecords()
{
    // Modal and on the stack: exec() returns after the dialog closes, and it is destroyed at the
    // end of this routine.
    frm_Frequent dialog(*this);
    dialog.exec();
}

void frmVelt::InsertFrequent(const QString &name)
{
    m_editor->InsertFrequent(name);
}

void frmVelt::AppendFromDatabase()
{
    m_commands->AppendFromDatabase();
}

void frmVelt::CompactDatabaseFile()
{
    m_commands->CompactDatabaseFile();
}

void frmVelt::RepairDatabaseFile()
{
    m_commands->RepairDatabaseFile();
}

void frmVelt::ShowAbout()
{
    frmabout about(m_sportImages, this);
    about.exec();
}

void frmVelt::LoadSports()
{
    // Sport tools from an earlier load are removed before the new ones are applied.
    removeSportTools();
    LoadedSports loaded = m_sportLoader.loadSports(Settings::current());
    m_sports = std::move(loaded.sports);
    m_sportImages.addUserIcons(loaded.userIcons);
    // The state keeps the sport count and the default sport of this load.
    m_state.SportCount = m_sports.count();
    m_state.DefaultSport = loaded.defaultSport;
    SportMenuTools::apply(m_bar, loaded);
}

void frmVelt::OpenFieldSeries()
{
    // The graph of the Weight or Heart Rate field opens here.
}

// Always returns false, so ShowSportGraph() does not reach ShowGraphWindow().
bool frmVelt::BuildSportSeries(int)
{
    // The graph series of a sport are built here.
    return false;
}

void frmVelt::ShowGraphWindow()
{
    // The graph window opens here.
}

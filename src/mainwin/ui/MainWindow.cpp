/*
 * Builds the main window in its constructor: the command bar, the data control, and a tab strip
 * holding the record panel and the grid page. It then creates the helpers in the order of their
 * references, connects their signals, fills the table of command names to actions, and wires the
 * views. Start-up runs in two halves, loadWindow before the window shows and openStartDatabase
 * after it. Each half runs inside runStartStep, so a thrown exception is reported and stops only
 * that half. unload saves state and closes the database once, closeEvent calls it, and the
 * destructor frees the helpers before the parts they refer to.
 */
#include "mainwin/ui/MainWindow.h"

#include "db/core/CheckedFiles.h"

#include "app/core/AppDirectory.h"
#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/InstanceLock.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/CheckedFiles.h"
#include "db/core/DataControl.h"
#include "db/core/StartFile.h"
#include "db/ui/DatabaseCommands.h"
#include "help/ui/ContextHelp.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/CommandDispatcher.h"
#include "mainwin/ui/CommandShortcutKeys.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/FeatureWindows.h"
#include "mainwin/ui/GridPage.h"
#include "mainwin/ui/MainCommandBar.h"
#include "mainwin/ui/MainDatabaseHost.h"
#include "mainwin/ui/MainOptionsHost.h"
#include "mainwin/ui/MainQueryHost.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordNavigator.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/RecordViewMouse.h"
#include "mainwin/ui/SportCatalog.h"
#include "mainwin/ui/StatusHelp.h"
#include "mainwin/ui/TemplatesDialog.h"
#include "mainwin/ui/ToolbarLayouts.h"
#include "mainwin/ui/WindowStates.h"
#include "misc/ui/AboutDialog.h"
#include "options/ui/OptionsDialog.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/ScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Set before anything is built, so every helper made below finds the locale's separator
    // already in the state.
    m_state.setDecimalSeparator(AppState::localeDecimalSeparator());
    // Every window of the program, this one first, stays on the screen.
    ScreenFit::watchApplication();
    buildWindow();
}

MainWindow::~MainWindow()
{
    // The helpers hold on to the bar and the panels; they go first.
    m_dispatcher.reset();
    m_features.reset();
    // The navigator and editor are raw pointers deleted by hand. They go after the dispatcher and
    // feature windows, which were given references to the editor, and the navigator goes before
    // the editor it refers to.
    delete m_navigator;
    delete m_editor;
    m_queryHost.reset();
    m_commands.reset();
    m_host.reset();
    m_layouts.reset();
    m_files.reset();
    m_states.reset();
    // The catalog, the instance lock and the value members go afterwards, by ordinary member
    // destruction, once nothing above still refers to them.
    m_recentMenu.reset();
}

void MainWindow::buildWindow()
{
    setObjectName(QStringLiteral("frmVelt"));
    setWindowTitle(title());
    m_bar = MainCommandBar::create(this);

    m_data = new DataControl(this);
    m_data->setObjectName(QStringLiteral("datVelt"));
    m_panel = new RecordPanel;
    // The grid page gets the data control now, but its grid view is made later; see gridView and
    // the gridMade signal.
    m_grid = new GridPage(m_data);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbstpVeltMain"));
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(m_panel, QString());
    m_tabs->addTab(m_grid, QString());
    // The tabs start with no text; each carries the id of its caption text as tab data.
    m_tabs->tabBar()->setTabData(0, int(TextId::MainWindowRecordViewTab));
    m_tabs->tabBar()->setTabData(1, int(TextId::MainWindowGridViewTab));
    // From the tab strip Tab enters the record view at its first box.
    setTabOrder(m_tabs->tabBar(), m_panel->dateEdit());
    // Weight and heart rate start hidden in both views; showOptionalFields turns them on from the
    // options during start-up.
    m_panel->setWeightVisible(false);
    m_panel->setHeartRateVisible(false);
    m_grid->setGroupVisible(RecordGridModel::weightGroup(), false);
    m_grid->setGroupVisible(RecordGridModel::heartRateGroup(), false);

    // Needs the bar, panel and grid already made; its constructor also resizes the window to the
    // designed size.
    m_layout = new MainWindowLayout(this, m_bar, m_panel, m_grid);
    // Helpers must exist before wireHelpers connects them and before setCommandActions captures
    // their pointers.
    buildHelpers();
    wireHelpers();
    setCommandActions();
    wireViews();
}

void MainWindow::buildHelpers()
{
    // The order follows the references each constructor takes. The editor needs the catalog and
    // states, the navigator needs the editor, and the files need the editor and recent menu. The
    // hosts need the files, and the dispatcher needs the feature windows.
    m_sports = std::make_unique<SportCatalog>(*m_bar, m_state);
    m_recentMenu = std::make_unique<RecentFileMenu>(m_bar);
    m_states = std::make_unique<WindowStates>(m_bar, m_panel, m_grid);
    m_editor = new RecordEditor(
        *m_panel, *m_data, m_state, m_session, *m_sports, *m_bar, *m_states, *this);
    m_navigator
        = new RecordNavigator(*m_data, m_state, m_session, *m_bar, *m_states, *m_editor, *this);
    m_files = std::make_unique<DatabaseFiles>(*this, m_state, m_session, *m_data, *m_editor,
        m_recent, DatabaseFiles::Views {*m_bar, *m_panel, *m_grid, *m_states, *m_recentMenu});
    m_layouts = std::make_unique<ToolbarLayouts>(*m_bar, m_state,
        ToolbarLayouts::RunTimeTools {m_recent, *m_recentMenu, *m_sports}, *m_files, *m_states);
    m_host = std::make_unique<MainDatabaseHost>(*this, m_state, *m_data, *m_editor, *m_files);
    m_commands = std::make_unique<DatabaseCommands>(*m_host);
    m_queryHost = std::make_unique<MainQueryHost>(
        m_state, m_session, *m_data, *m_files, MainQueryHost::Views {*this, *m_panel, *m_states});
    m_features = std::make_unique<FeatureWindows>(*this,
        FeatureWindows::Records {*m_data, *m_editor, *m_files}, m_sports->list(), m_state,
        m_session, *m_queryHost);
    m_dispatcher = std::make_unique<CommandDispatcher>(
        *m_bar, *this, m_state, m_session, *m_editor, *m_features);
}

void MainWindow::wireHelpers()
{
    // A reposition of the data control and the deletion of every record both go through the
    // navigator's onReposition.
    connect(m_data, &DataControl::reposition, m_navigator, &RecordNavigator::onReposition);
    connect(m_sports.get(), &SportCatalog::loaded, m_editor, &RecordEditor::sportsReloaded);
    connect(
        m_editor, &RecordEditor::allRecordsDeleted, m_navigator, &RecordNavigator::onReposition);
    connect(m_states.get(), &WindowStates::noRecordStateShown, m_navigator,
        &RecordNavigator::closeFindWindow);
    // With no database shown, the title returns to the plain title, dropping any query count, and
    // the find window closes.
    connect(m_states.get(), &WindowStates::noDatabaseStateShown, this, [this] {
        setWindowTitle(title());
        m_navigator->closeFindWindow();
    });
    connect(m_bar, &CommandBar::customizeEnd, this, [this](bool changed) {
        if (changed)
            m_layouts->saveToolbarChanges();
    });
    connect(
        m_bar, &CommandBar::resetRequested, this, [this] { m_layouts->restoreDefaultToolbars(); });
}

namespace {

// Turns a member function without arguments into a dispatcher action that ignores the clicked
// tool. Any return value is discarded, so a bool-returning routine such as commitPendingChanges
// fits too.
template <typename Helper, typename Result>
CommandDispatcher::Action run(Helper *helper, Result (Helper::*routine)())
{
    return [helper, routine](CommandTool *) { (helper->*routine)(); };
}

} // namespace

void MainWindow::setCommandActions()
{
    RecordEditor *editor = m_editor;
    RecordNavigator *navigator = m_navigator;
    DatabaseFiles *files = m_files.get();
    DatabaseCommands *commands = m_commands.get();
    FeatureWindows *features = m_features.get();
    // Each page command reads its address from the settings when clicked, so a changed setting
    // applies without rebuilding the table.
    const auto openPage = [](SettingsKey key) {
        return
            [key](CommandTool *) { Platform::instance().openUrl(Settings::current().text(key)); };
    };
    // The lock keys belong to the window system here: an application can
    // neither synthesise their presses nor rewrite the keyboard state, so the
    // panes only show their names.
    const auto lockKey = [](CommandTool *) {};
    // The lambdas capture the helper pointers taken above; the dispatcher that calls them is the
    // first thing released in the destructor.
    QHash<QString, CommandDispatcher::Action> actions {
        {CommandName::New, run(files, &DatabaseFiles::createNewDatabase)},
        {CommandName::Open, run(files, &DatabaseFiles::openDatabaseFile)},
        {CommandName::Close, run(files, &DatabaseFiles::closeDatabase)},
        {CommandName::Append, run(commands, &DatabaseCommands::appendFromDatabase)},
        {CommandName::Import, run(features, &FeatureWindows::importWorkouts)},
        {CommandName::ImportFolder, run(features, &FeatureWindows::importFolder)},
        {CommandName::ImportFromDevice, run(features, &FeatureWindows::importFromDevice)},
        {CommandName::Compact, run(commands, &DatabaseCommands::compactDatabaseFile)},
        {CommandName::Repair, run(commands, &DatabaseCommands::repairDatabaseFile)},
        {CommandName::Exit, [this](CommandTool *) { close(); }},
        {CommandName::Options, run(this, &MainWindow::showOptions)},
        {CommandName::Insert, run(editor, &RecordEditor::newRecord)},
        {CommandName::Save, run(editor, &RecordEditor::commitPendingChanges)},
        {CommandName::Delete, run(editor, &RecordEditor::deleteRecord)},
        {CommandName::Cancel, run(editor, &RecordEditor::cancelChanges)},
        {CommandName::UndoRecord, run(editor, &RecordEditor::undoLastChange)},
        {CommandName::Details, run(features, &FeatureWindows::showDetails)},
        {CommandName::Bookmark, run(navigator, &RecordNavigator::setBookmark)},
        {CommandName::ReturnToBookmark, run(navigator, &RecordNavigator::returnToBookmark)},
        {CommandName::First, run(navigator, &RecordNavigator::moveToFirst)},
        {CommandName::PageUp, run(navigator, &RecordNavigator::movePageUp)},
        {CommandName::Next, run(navigator, &RecordNavigator::moveUp)},
        {CommandName::Previous, run(navigator, &RecordNavigator::moveDown)},
        {CommandName::PageDown, run(navigator, &RecordNavigator::movePageDown)},
        {CommandName::Last, run(navigator, &RecordNavigator::moveToLast)},
        {CommandName::Templates, run(this, &MainWindow::showTemplates)},
        {CommandName::FindByDate, run(navigator, &RecordNavigator::findByDate)},
        {CommandName::QueryByExample, run(features, &FeatureWindows::startQueryByExample)},
        {CommandName::EndQueryByExample, run(m_queryHost.get(), &MainQueryHost::endQueryByExample)},
        {CommandName::Totals, run(features, &FeatureWindows::showTotals)},
        {CommandName::PersonalRecords, run(features, &FeatureWindows::showPersonalRecords)},
        {CommandName::Strength, run(features, &FeatureWindows::showStrength)},
        {CommandName::TrainingLoad, run(features, &FeatureWindows::showTrainingLoad)},
        {CommandName::Report, run(features, &FeatureWindows::showReport)},
        {CommandName::GraphDefault,
            [this, features](CommandTool *) {
                // The default sport is read from the options when the command runs, not when this
                // table is built.
                features->showSportGraph(SportChoice::at(m_state.options().defaultSport));
            }},
        {CommandName::HelpContents, [this](CommandTool *) { showHelpTopic(true); }},
        {CommandName::HelpSearch, [this](CommandTool *) { showHelpTopic(false); }},
        {CommandName::Support, openPage(SettingsKey::SupportPage)},
        {CommandName::HomePage, openPage(SettingsKey::HomePage)},
        {CommandName::About, run(this, &MainWindow::showAbout)},
        {CommandName::CapsLockPane, lockKey},
        {CommandName::NumLockPane, lockKey},
    };
    // Recent-file tools are numbered from 1 to ToolCount, and the clicked tool's caption is what
    // names the file to open.
    for (int i = 1; i <= RecentFileMenu::ToolCount; ++i)
        actions.insert(RecentFileMenu::toolName(i),
            [files](CommandTool *tool) { files->openRecentFile(tool->caption()); });
    m_dispatcher->setActions(actions);
}

void MainWindow::wireViews()
{
    m_statusHelp = new StatusHelp(m_bar, QLatin1String(CommandName::HelpPane), this);
    m_statusHelp->watchRecordView(m_panel, m_tabs);
    // The grid is made on demand, so its own signals can only be connected once gridMade hands it
    // over.
    connect(m_grid, &GridPage::gridMade, this, [this](RecordGridView *grid) { wireGrid(grid); });
    (new CommandShortcutKeys(this))->watch(m_panel);
    m_viewMouse = new RecordViewMouse(m_panel, this);
    FeatureWindows *features = m_features.get();
    connect(m_viewMouse, &RecordViewMouse::weightGraph, this,
        [features] { features->showFieldGraph(GraphKind::Weight); });
    connect(m_viewMouse, &RecordViewMouse::heartRateGraph, this,
        [features] { features->showFieldGraph(GraphKind::HeartRate); });
    connect(m_viewMouse, &RecordViewMouse::details, this, [features] { features->showDetails(); });
}

// The grid, once made: its failed moves are reported, the status band
// explains it, and F1 opens its topic.
void MainWindow::wireGrid(RecordGridView *grid)
{
    connect(grid, &RecordGridView::moveFailed, this, [this](const QString &description) {
        showMessage(description, MsgStyle::Exclamation, QString(), this);
    });
    m_statusHelp->watchGrid(grid);
    // Assigned once the grid exists, so the newly made view is covered as well.
    ContextHelp::assign(m_grid, HelpContexts::mainWindowControls());
}

RecordGridView *MainWindow::gridView()
{
    return m_grid->grid();
}

WindowSizeLimits *MainWindow::minMax() const
{
    return m_layout->minMax();
}

const SportList &MainWindow::sports() const
{
    return m_sports->list();
}

SportImageList &MainWindow::sportImages()
{
    return m_sports->images();
}

QString MainWindow::title() const
{
    return appTitle() + Strings::text(TextId::MainWindowDataView);
}

// ---- Start-up and shut-down

void MainWindow::load()
{
    loadWindow();
    openStartDatabase();
}

void MainWindow::loadWindow()
{
    // Set before the steps run, so openStartDatabase and unload still go ahead when a step throws
    // part way through.
    m_loaded = true;
    runStartStep([this] { loadWindowSteps(); });
}

void MainWindow::openStartDatabase()
{
    // Skipped until the first half has run and left an application folder in the state.
    if (!m_loaded || m_state.appDir().isEmpty())
        return;
    runStartStep([this] { openStartDatabaseSteps(); });
}

// A step that fails says why and leaves the window as far as it got.
void MainWindow::runStartStep(const std::function<void()> &step)
{
    // The hourglass lasts for the whole step; on failure it is restored before the error box so
    // the user gets a normal cursor.
    Hourglass hourglass;
    try {
        step();
    } catch (const std::exception &error) {
        hourglass.restore();
        reportError(error, this);
    }
}

void MainWindow::loadWindowSteps()
{
    m_bar->setClientArea(m_tabs);
    m_bar->recalcLayout();
    applyCaptions(this);
    // The folder is only located here; chooseStartDatabase prepares it later.
    m_state.setAppDir(AppDirectory::location());
    m_layouts->loadAtStart();
    m_tabs->setCurrentWidget(m_panel);
    m_helpFile = m_state.appDir() + Strings::text(TextId::MainWindowHelpFileName);
    // Options are read before the tooltips, optional fields and start database that depend on
    // them.
    m_state.options().read(Settings::current());
    // A database named at start that cannot be used is reported before the
    // window shows; without one the folder waits until the window is shown.
    if (!m_startFile.isEmpty())
        chooseStartDatabase();
    m_bar->setDisplayToolTips(m_state.options().showToolTips);
    m_files->loadRecentFiles();
    m_sports->load();
    // The window always enters the no-database state here; any database opens in the second half.
    m_state.setDatabaseOpen(false);
    m_states->showNoDatabaseState();
    m_layout->setSizeLimits();
    // showOptionalFields only turns fields on; the hidden start from buildWindow covers the off
    // case.
    m_layout->showOptionalFields(m_state.options().showWeight, m_state.options().showHeartRate);
    m_layout->place(Settings::current());
}

// The application folder and the files the window writes or copies into it,
// the keys of context help, and the database come after the window is shown:
// the user sees it at once and watches the database arrive.
void MainWindow::openStartDatabaseSteps()
{
    // Placed here because the help file name is only set during the first half.
    watchContextHelp();
    // m_instance is made only in chooseStartDatabase, so a start file already handled in the first
    // half is not handled twice.
    if (!m_instance)
        chooseStartDatabase();
    m_layouts->writeDesignedLayout();
    AppDirectory::seedFromInstallation(m_state.appDir());
    CheckedFiles::setStoreFile(m_state.appDir() + QLatin1String("Veltro.checked"));
    // When the chosen data file does not exist, the window stays in the no-database state set in
    // the first half.
    if (!fileExists(m_state.dataFileName()))
        return;
    m_files->reopen();
    // The version is checked only when the reopen actually left a database open.
    if (m_state.databaseOpen())
        m_files->checkDatabaseVersion();
}

// F1 and What's This in every window of the application open the topic of
// the control or window in the help file.
void MainWindow::watchContextHelp()
{
    // The filter is created and installed on the application once; later calls only update its
    // help file.
    if (!m_contextHelp) {
        m_contextHelp = new ContextHelp(m_helpFile, this);
        qApp->installEventFilter(m_contextHelp);
    }
    m_contextHelp->setHelpFile(m_helpFile);
    ContextHelp::assign(this, HelpContexts::mainWindowControls());
}

// The database given at start replaces the one used last; one that cannot be
// opened is reported and the window starts without a database.
void MainWindow::useStartFile()
{
    // Called only from chooseStartDatabase after m_instance is made, so the lock is there to ask;
    // no problem text means the file can be used.
    const QString problem = StartFile::problem(m_startFile, m_instance->otherInstanceRunning());
    if (problem.isEmpty()) {
        // Stored as an absolute path, so a relative path from the command line keeps naming the
        // same file.
        m_state.setDataFileName(QFileInfo(m_startFile).absoluteFilePath());
        return;
    }
    showMessage(problem, MsgStyle::Exclamation, QString(), this);
    m_state.setDataFileName({});
}

// The folder is made when missing and held for this instance; the database
// used last is reopened only by the first instance, and one named at start
// replaces it.
void MainWindow::chooseStartDatabase()
{
    m_state.setAppDir(AppDirectory::prepare());
    // The lock is made for the folder prepared just above, so these two calls stay in this order.
    m_instance = std::make_unique<InstanceLock>(m_state.appDir());
    m_state.chooseLastDatabase(Settings::current(), m_instance->otherInstanceRunning());
    if (!m_startFile.isEmpty())
        useStartFile();
}

void MainWindow::unload()
{
    // m_unloaded makes unload run once, though it can be called directly and again from
    // closeEvent. It is set before the commit, so an unload stopped by a failed commit is not
    // retried.
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    m_layouts->saveMenuUsage();
    // A pending edit that cannot be committed stops the unload here, before the database is closed
    // and anything is saved.
    if (m_state.databaseOpen() && !m_editor->commitPendingChanges())
        return;
    m_data->closeDatabase();
    m_state.setDatabaseOpen(false);
    m_recentMenu->setFirstChecked(false);
    m_states->showNoDatabaseState();
    m_grid->refreshRows();
    m_files->saveRecentFiles();
    // Sends the quit command for this window's help file.
    Platform::instance().showHelp(this, m_helpFile, HelpCommand::Quit, QString());
    m_layout->savePlacement(Settings::current());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    unload();
    // The close is accepted even when unload stopped early.
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // m_navigator may still be null while the window is being built and already resized.
    QMainWindow::resizeEvent(event);
    // The find-by-date window, while open, follows the window's top-right corner.
    if (m_navigator)
        m_navigator->placeFindWindow();
}

// ---- Dialogs of the window itself

void MainWindow::showHelpTopic(bool contents)
{
    Platform::instance().showHelp(
        this, m_helpFile, contents ? HelpCommand::Contents : HelpCommand::Search, QString());
}

std::unique_ptr<OptionsHost> MainWindow::makeOptionsHost()
{
    return std::make_unique<MainOptionsHost>(m_state, *m_sports, *m_bar, *m_data, *m_layout);
}

// The command dispatcher has committed the pending record before this runs.
void MainWindow::showOptions()
{
    // The host refers into this window and lives only while the dialog runs.
    const std::unique_ptr<OptionsHost> host = makeOptionsHost();
    OptionsDialog dialog(*host, Settings::current(), m_sports->images(), this);
    Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
}

void MainWindow::showTemplates()
{
    TemplatesDialog dialog(TemplatesDialog::Record {*m_data, m_state, *m_panel, m_sports->list(),
                               m_session.currentSport()},
        m_states->frequentTemplates(), this);
    // Changes to the frequent templates reach the window states while the dialog is still open.
    connect(&dialog, &TemplatesDialog::templatesChanged, m_states.get(),
        &WindowStates::setFrequentTemplates);
    Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
}

void MainWindow::showAbout()
{
    AboutDialog about(m_sports->images(), this);
    Platform::instance().runModal(about, [&about] { about.exec(); });
}

#include "mainwin/ui/MainWindow.h"

#include "app/core/AppDirectory.h"
#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/InstanceLock.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "db/core/StartFile.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/Recordset.h"
#include "help/ui/ContextHelp.h"
#include "winutil/ui/CommandBar.h"
#include "mainwin/ui/CommandDispatcher.h"
#include "db/ui/DatabaseCommands.h"
#include "mainwin/core/CommandTable.h"
#include "db/core/DataControl.h"
#include "mainwin/core/MainCommandLayout.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/core/RepositionRules.h"
#include "winutil/ui/CommandBar.h"
#include "mainwin/ui/CommandDispatcher.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/FeatureWindows.h"
#include "mainwin/ui/MainCommandBar.h"
#include "mainwin/ui/MainDatabaseHost.h"
#include "mainwin/ui/MainQueryHost.h"
#include "mainwin/ui/MainOptionsHost.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordNavigator.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/RecordViewMouse.h"
#include "mainwin/ui/SportMenuTools.h"
#include "mainwin/ui/StatusHelp.h"
#include "mainwin/ui/TemplatesDialog.h"
#include "mainwin/ui/ToolbarLayouts.h"
#include "mainwin/ui/WindowStates.h"
#include "misc/ui/AboutDialog.h"
#include "options/ui/OptionsDialog.h"
#include "analysis/core/PointGraph.h"
#include "analysis/ui/GraphWindow.h"
#include "app/core/SettingsKey.h"
#include "details/ui/DetailsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

enum : int {
    HelpFileName = 2126,
    DataView = 2108,
    RecordViewTab = 2200,
    GridViewTab = 2201,
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    m_state.DecimalSeparator = AppState::localeDecimalSeparator();
    buildWindow();
}

MainWindow::~MainWindow()
{
    // The helpers hold on to the bar and the panels; they go first.
    delete m_navigator;
    delete m_editor;
    m_commands.reset();
    m_host.reset();
    m_dispatcher.reset();
    m_layouts.reset();
    m_files.reset();
    m_states.reset();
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
    m_grid = new RecordGridView(m_data);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbstpVeltMain"));
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(m_panel, QString());
    m_tabs->addTab(m_grid, QString());
    m_tabs->tabBar()->setTabData(0, RecordViewTab);
    m_tabs->tabBar()->setTabData(1, GridViewTab);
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
    m_queryHost = std::make_unique<MainQueryHost>(*this);
    m_features = std::make_unique<FeatureWindows>(*this, *m_data, m_sports, m_state, *m_queryHost);
    m_editor = new RecordEditor(*this);
    m_navigator = new RecordNavigator(*this);

    connect(m_data, &DataControl::reposition, this, &MainWindow::onReposition);
    wireViews();
}

void MainWindow::wireViews()
{
    connect(m_grid, &RecordGridView::moveFailed, this, [this](const QString &description) {
        showMessage(description, MsgStyle::Exclamation, QString(), this);
    });
    m_statusHelp = new StatusHelp(m_bar, QLatin1String(MainCommandLayout::HelpPane), this);
    m_statusHelp->watchRecordView(m_panel, m_grid, m_tabs);
    m_viewMouse = new RecordViewMouse(m_panel, this);
    connect(m_viewMouse, &RecordViewMouse::weightGraph, this, [this] {
        m_state.GraphKind = 1;
        showFieldGraph();
    });
    connect(m_viewMouse, &RecordViewMouse::heartRateGraph, this, [this] {
        m_state.GraphKind = 2;
        showFieldGraph();
    });
    connect(m_viewMouse, &RecordViewMouse::details, this, &MainWindow::showDetails);
}

WindowSizeLimits *MainWindow::minMax() const
{
    return m_layout->minMax();
}

QString MainWindow::title() const
{
    return appTitle() + Strings::text(DataView);
}

// ---- Start-up and shut-down

void MainWindow::load()
{
    m_loaded = true;
    Hourglass hourglass;
    try {
        loadSteps(hourglass);
    } catch (const std::exception &error) {
        hourglass.restore();
        reportError(error, this);
    }
}

void MainWindow::loadSteps(Hourglass &hourglass)
{
    m_bar->setClientArea(m_tabs);
    m_bar->recalcLayout();
    applyCaptions(this);
    prepareAppDir();
    m_layouts->loadAtStart();
    m_tabs->setCurrentWidget(m_panel);
    m_layout->registerStretch();
    m_helpFile = m_state.AppDir + Strings::text(HelpFileName);
    watchContextHelp();
    m_state.loadSettings(Settings::current(), m_instance->otherInstanceRunning());
    if (!m_startFile.isEmpty())
        useStartFile();
    m_bar->setDisplayToolTips(m_state.ShowToolTips);
    loadRecentFiles();
    loadSports();
    if (fileExists(m_state.DataFileName)) {
        m_files->reopen();
    } else {
        m_state.DatabaseOpen = false;
        showNoDatabaseState();
    }
    if (m_state.DatabaseOpen)
        checkDatabaseVersion();
    m_layout->setSizeLimits();
    hourglass.restore();
    m_layout->showOptionalFields(m_state.ShowWeight, m_state.ShowHeartRate);
    m_layout->place(Settings::current());
}

// F1 and What's This in every window of the application open the topic of
// the control or window in the help file.
void MainWindow::watchContextHelp()
{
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
    const QString problem = StartFile::problem(m_startFile, m_instance->otherInstanceRunning());
    if (problem.isEmpty()) {
        m_state.DataFileName = QFileInfo(m_startFile).absoluteFilePath();
        return;
    }
    showMessage(problem, MsgStyle::Exclamation, QString(), this);
    m_state.DataFileName.clear();
}

void MainWindow::prepareAppDir()
{
    m_state.AppDir = AppDirectory::prepare();
    m_instance = std::make_unique<InstanceLock>(m_state.AppDir);
}

void MainWindow::unload()
{
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    m_layouts->saveMenuUsage();
    if (m_state.DatabaseOpen && !commitPendingChanges())
        return;
    m_data->closeDatabase();
    m_state.DatabaseOpen = false;
    m_recentMenu->setFirstChecked(false);
    showNoDatabaseState();
    m_grid->viewport()->update();
    saveRecentFiles();
    Platform::instance().showHelp(this, m_helpFile, HelpCommand::Quit, QString());
    m_layout->savePlacement(Settings::current());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    unload();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeFindWindow();
}

void MainWindow::placeFindWindow()
{
    // The find-by-date window, while open, follows the window's top-right corner.
    if (m_navigator)
        m_navigator->placeFindWindow();
}

// ---- States

void MainWindow::applyState(StateTable::Routine routine)
{
    m_states->apply(routine);
}

void MainWindow::showNoRecordState()
{
    m_states->apply(StateTable::Routine::NoRecordState);
    if (m_navigator)
        m_navigator->closeFindWindow();
}

void MainWindow::showNoDatabaseState()
{
    m_states->apply(StateTable::Routine::NoDatabaseState);
    DatabaseFiles::clearFrequentCombo(m_bar);
    setWindowTitle(title());
    if (m_navigator)
        m_navigator->closeFindWindow();
}

void MainWindow::enableRecordDatabase()
{
    m_states->apply(StateTable::Routine::EnableRecordDatabase);
}

void MainWindow::setUpButtonsEnabled(bool enabled)
{
    m_states->setEnabled(StateTable::upGroup(), enabled);
}

void MainWindow::setDownButtonsEnabled(bool enabled)
{
    m_states->setEnabled(StateTable::downGroup(), enabled);
}

void MainWindow::disableBookmark()
{
    m_states->setEnabled(StateTable::bookmarkTools(), false);
}

void MainWindow::onReposition()
{
    Recordset *records = m_data->recordset();
    if (!records)
        return;
    RepositionRules::Position at;
    at.queryOrder = records->type() != RecordsetType::Table;
    at.count = records->recordCount();
    at.absolutePosition = records->absolutePosition();
    at.percentPosition = records->percentPosition();
    at.onRecord = records->hasCurrent();
    at.pastEnd = records->eof();
    const RepositionRules::Outcome outcome = RepositionRules::decide(at);
    if (outcome.noRecords) {
        setUpButtonsEnabled(false);
        setDownButtonsEnabled(false);
        disableBookmark();
        m_states->setEnabled({QStringLiteral("abCancel")}, false);
        showNoRecordState();
        return;
    }
    if (outcome.enableRecordDatabase)
        enableRecordDatabase();
    if (outcome.moveToLast)
        records->moveLast();
    setUpButtonsEnabled(outcome.up);
    setDownButtonsEnabled(outcome.down);
    if (outcome.loadRecord)
        loadRecordIntoView();
}

// ---- Commands

void MainWindow::dispatchCommand(CommandTool *tool)
{
    m_dispatcher->dispatchCommand(tool);
}

void MainWindow::updateEditMenu()
{
    m_dispatcher->updateEditMenu();
}

void MainWindow::saveToolbarChanges()
{
    m_layouts->saveToolbarChanges();
}

void MainWindow::restoreDefaultToolbars()
{
    m_layouts->restoreDefaultToolbars();
}

void MainWindow::removeSportTools()
{
    SportMenuTools::removeRunTimeTools(m_bar);
}

void MainWindow::showFieldGraph()
{
    if (!commitPendingChanges())
        return;
    m_features->showFieldGraph();
}

void MainWindow::showSportGraph()
{
    if (!commitPendingChanges())
        return;
    m_features->showSportGraph();
}

void MainWindow::showHelpTopic(int kind)
{
    Platform::instance().showHelp(
        this, m_helpFile, kind == 0 ? HelpCommand::Contents : HelpCommand::Search, QString());
}

void MainWindow::openWebPage(const QString &address)
{
    Platform::instance().openUrl(address);
}

void MainWindow::toggleLockKey(int)
{
    // The lock keys belong to the window system here: an application can
    // neither synthesise their presses nor rewrite the keyboard state, so the
    // panes only show their names.
}

void MainWindow::endQueryByExample()
{
    try {
        m_files->reopen();
        m_states->apply(StateTable::Routine::EndQBE);
        m_state.SavedBookmark.clear();
        m_state.QueryOrder = 0;
        if (m_data->hasRecords())
            m_panel->dateEdit()->setFocus();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

// ---- Database files

void MainWindow::createNewDatabase()
{
    try {
        m_files->createNewDatabase();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

bool MainWindow::openDatabase(const QString &source, short kind)
{
    return m_files->openDatabase(source, kind);
}

bool MainWindow::reopenDatabase()
{
    return m_files->reopen();
}

void MainWindow::openDatabaseFile()
{
    try {
        m_files->openDatabaseFile();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

void MainWindow::openRecentFile(const QString &caption)
{
    try {
        m_files->openRecentFile(caption);
    } catch (const std::exception &) {
        // A recent file that fails has said so already, or says nothing.
    }
}

void MainWindow::closeDatabase()
{
    try {
        m_files->closeDatabase();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

int MainWindow::addRecentFile(const QString &path)
{
    return m_files->addRecentFile(path);
}

void MainWindow::loadRecentFiles()
{
    m_files->loadRecentFiles();
}

void MainWindow::saveRecentFiles()
{
    m_files->saveRecentFiles();
}

void MainWindow::checkDatabaseVersion()
{
    m_files->checkDatabaseVersion();
}

void MainWindow::openTemplatesTable()
{
    m_files->openTemplatesTable();
}

// ---- Routines that other features fill

bool MainWindow::commitPendingChanges()
{
    return m_editor->commitPendingChanges();
}

bool MainWindow::saveRecord()
{
    return m_editor->saveRecord();
}

void MainWindow::loadRecordIntoView()
{
    m_editor->loadRecordIntoView();
}

void MainWindow::newRecord()
{
    m_editor->newRecord();
}

void MainWindow::cancelChanges()
{
    m_editor->cancelChanges();
}

void MainWindow::deleteRecord()
{
    m_editor->deleteRecord();
}

void MainWindow::selectSportImage()
{
    m_editor->selectSportImage();
}

void MainWindow::showRecordPace()
{
    m_editor->showRecordPace();
}

// The details of the current workout, in a window modal over this one that
// goes when it closes; its detail graphs open over it.
void MainWindow::showDetails()
{
    if (!m_state.DatabaseOpen || !m_data->hasRecordset() || !commitPendingChanges())
        return;
    try {
        if (m_data->value(QStringLiteral("Workout No")).isNull())
            return; // no stored workout to hold details
        const Settings &settings = Settings::current();
        const DetailPrintOptions print {settings.integer(SettingsKey::DOver),
            settings.integer(SettingsKey::COver), settings.boolean(SettingsKey::Color)};
        auto *details = new DetailsWindow(detailsContext(), print, this);
        details->setAttribute(Qt::WA_DeleteOnClose);
        connect(details, &DetailsWindow::detailGraph, this, [this, details](const PointGraph &graph) {
            GraphWindow window(m_sports, Settings::current(), m_state.AppDir, details);
            window.showPointGraph(graph);
            Platform::instance().runModal(window, [&window] { window.exec(); });
        });
        details->open();
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}

DetailsContext MainWindow::detailsContext() const
{
    DetailsContext context;
    context.database = m_data->database();
    context.workoutNumber = m_data->value(QStringLiteral("Workout No")).toLongLong();
    context.workoutDate = m_data->value(QStringLiteral("Date")).toDouble();
    context.sport = m_sports.item(m_state.CurrentSport);
    context.metric = m_state.Metric;
    context.decimalSeparator = m_state.decimalPoint();
    context.graphWholeYear = m_state.GraphYear;
    return context;
}

void MainWindow::setBookmark()
{
    m_navigator->setBookmark();
}

void MainWindow::returnToBookmark()
{
    m_navigator->returnToBookmark();
}

void MainWindow::moveToFirst()
{
    m_navigator->moveToFirst();
}

void MainWindow::movePageUp()
{
    m_navigator->movePageUp();
}

void MainWindow::moveUp()
{
    m_navigator->moveUp();
}

void MainWindow::moveDown()
{
    m_navigator->moveDown();
}

void MainWindow::movePageDown()
{
    m_navigator->movePageDown();
}

void MainWindow::moveToLast()
{
    m_navigator->moveToLast();
}

void MainWindow::findByDate()
{
    m_navigator->findByDate();
}

void MainWindow::startQueryByExample()
{
    if (commitPendingChanges())
        m_features->startQueryByExample();
}

void MainWindow::showTotals()
{
    if (commitPendingChanges())
        m_features->showTotals();
}

void MainWindow::importWorkouts()
{
    if (!commitPendingChanges() || !m_features->importWorkouts())
        return;
    // The new workouts take their places in the date order.
    reopenDatabase();
}

void MainWindow::importFolder()
{
    if (!commitPendingChanges() || !m_features->importFolder())
        return;
    reopenDatabase();
}

void MainWindow::printReport()
{
    if (commitPendingChanges())
        m_features->showReport();
}

std::unique_ptr<OptionsHost> MainWindow::makeOptionsHost()
{
    return std::make_unique<MainOptionsHost>(*this, *m_layout);
}

// The command dispatcher has committed the pending record before this runs.
void MainWindow::showOptions()
{
    const std::unique_ptr<OptionsHost> host = makeOptionsHost();
    OptionsDialog dialog(*host, Settings::current(), m_sportImages, this);
    dialog.exec();
}

void MainWindow::showTemplates()
{
    TemplatesDialog dialog(*this);
    dialog.exec();
}

void MainWindow::insertTemplate(const QString &name)
{
    m_editor->insertTemplate(name);
}

void MainWindow::appendFromDatabase()
{
    m_commands->appendFromDatabase();
}

void MainWindow::compactDatabaseFile()
{
    m_commands->compactDatabaseFile();
}

void MainWindow::repairDatabaseFile()
{
    m_commands->repairDatabaseFile();
}

void MainWindow::showAbout()
{
    AboutDialog about(m_sportImages, this);
    about.exec();
}

void MainWindow::loadSports()
{
    removeSportTools();
    LoadedSports loaded = m_sportLoader.loadSports(Settings::current());
    m_sports = std::move(loaded.sports);
    m_sportImages.addUserIcons(loaded.userIcons);
    m_state.SportCount = m_sports.count();
    m_state.DefaultSport = loaded.defaultSport;
    SportMenuTools::apply(m_bar, loaded);
}

void MainWindow::setSport(int position, const Sport &sport)
{
    m_sports.item(position) = sport;
}

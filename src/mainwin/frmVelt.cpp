#include "mainwin/frmVelt.h"

#include "app/AppDirectory.h"
#include "app/Captions.h"
#include "app/FileExists.h"
#include "app/Hourglass.h"
#include "app/InstanceLock.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/Settings.h"
#include "app/Strings.h"
#include "db/DatabaseCommands.h"
#include "db/Recordset.h"
#include "mainwin/CommandBar.h"
#include "mainwin/CommandDispatcher.h"
#include "mainwin/CommandTable.h"
#include "mainwin/DataControl.h"
#include "mainwin/DatabaseFiles.h"
#include "mainwin/MainCommandBar.h"
#include "mainwin/MainDatabaseHost.h"
#include "mainwin/RecentFileMenu.h"
#include "mainwin/RecordPanel.h"
#include "mainwin/RepositionRules.h"
#include "mainwin/SportMenuTools.h"
#include "mainwin/ToolbarLayouts.h"
#include "mainwin/WindowPlacement.h"
#include "mainwin/WindowStates.h"
#include "mainwin/WorkoutGrid.h"
#include "misc/frmabout.h"
#include "winutil/CMinMax.h"
#include "winutil/CStretch.h"
#include "winutil/Twips.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

enum : int {
    FirstGroupCaption = 2110,
    FirstColumnCaption = 2121,
    HelpFileName = 2126,
    DataView = 2108,
    RecordViewTab = 2200,
    GridViewTab = 2201,
};

constexpr int FirstCaptionedColumn = 3;
constexpr int LastCaptionedColumn = 7;
constexpr double MinWidthShare = 0.8855;
constexpr double MinHeightShare = 0.98;
constexpr double WeightGroupTwips = 1000;
constexpr double HeartRateGroupTwips = 1100;
constexpr double SportPictureTwips = 600;
constexpr double LocationLabelTwips = 555;

} // namespace

frmVelt::frmVelt(QWidget *parent)
    : QMainWindow(parent)
{
    m_state.DecimalSeparator = AppState::localeDecimalSeparator();
    buildWindow();
}

frmVelt::~frmVelt()
{
    // The helpers hold on to the bar and the panels; they go first.
    m_commands.reset();
    m_host.reset();
    m_dispatcher.reset();
    m_layouts.reset();
    m_files.reset();
    m_states.reset();
    m_recentMenu.reset();
    m_typeStretch.reset();
    m_panelStretch.reset();
    m_minMax.reset();
}

void frmVelt::buildWindow()
{
    setObjectName(QStringLiteral("frmVelt"));
    setWindowTitle(title());
    m_bar = MainCommandBar::create(this);

    m_panel = new RecordPanel;
    m_grid = new WorkoutGrid;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tbstpVeltMain"));
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(m_panel, QString());
    m_tabs->addTab(m_grid, QString());
    m_tabs->tabBar()->setTabData(0, RecordViewTab);
    m_tabs->tabBar()->setTabData(1, GridViewTab);
    m_panel->setWeightVisible(false);
    m_panel->setHeartRateVisible(false);
    m_grid->setGroupVisible(WorkoutGrid::WeightGroup, false);
    m_grid->setGroupVisible(WorkoutGrid::HeartRateGroup, false);

    m_data = new DataControl(this);
    m_data->setObjectName(QStringLiteral("datVelt"));
    m_minMax = std::make_unique<CMinMax>();
    m_panelStretch = std::make_unique<CStretch>();
    m_typeStretch = std::make_unique<CStretch>();
    m_recentMenu = std::make_unique<RecentFileMenu>(m_bar);
    m_states = std::make_unique<WindowStates>(m_bar, m_panel, m_grid);
    m_files = std::make_unique<DatabaseFiles>(*this);
    m_layouts = std::make_unique<ToolbarLayouts>(*this);
    m_dispatcher = std::make_unique<CommandDispatcher>(*this);
    m_host = std::make_unique<MainDatabaseHost>(*this);
    m_commands = std::make_unique<DatabaseCommands>(*this->m_host);

    connect(m_panel, &RecordPanel::resized, this, &frmVelt::stretchPanelSoon);
    connect(m_data, &DataControl::reposition, this, &frmVelt::OnReposition);
    resize(Twips::toPixels(
        this, QRectF(0, 0, WindowPlacement::DesignedWidth, WindowPlacement::DesignedHeight))
               .size());
}

QString frmVelt::title() const
{
    return AppTitle() + Strings::text(DataView);
}

// ---- Start-up and shut-down

void frmVelt::Load()
{
    m_loaded = true;
    Hourglass hourglass;
    try {
        loadSteps(hourglass);
    } catch (const std::exception &error) {
        hourglass.restore();
        ReportError(error, this);
    }
}

void frmVelt::loadSteps(Hourglass &hourglass)
{
    m_bar->setClientArea(m_tabs);
    m_bar->recalcLayout();
    ApplyCaptions(this);
    setGridCaptions();
    prepareAppDir();
    m_layouts->loadAtStart();
    m_tabs->setCurrentWidget(m_panel);
    registerStretch();
    m_helpFile = m_state.AppDir + Strings::text(HelpFileName);
    m_state.LoadSettings(Settings::current(), m_instance->otherInstanceRunning());
    m_bar->setDisplayToolTips(m_state.ShowToolTips);
    LoadRecentFiles();
    LoadSports();
    if (FileExists(m_state.DataFileName)) {
        m_files->reopen();
    } else {
        m_state.DatabaseOpen = false;
        NoDatabaseState();
    }
    if (m_state.DatabaseOpen)
        CheckDatabaseVersion();
    setSizeLimits();
    hourglass.restore();
    applyOptionalFields();
    placeWindow();
}

void frmVelt::setGridCaptions()
{
    for (int group = 0; group < WorkoutGrid::GroupCount; ++group)
        m_grid->setGroupCaption(group, Strings::text(FirstGroupCaption + group));
    for (int column = FirstCaptionedColumn; column <= LastCaptionedColumn; ++column)
        m_grid->setColumnCaption(
            column, Strings::text(FirstColumnCaption + column - FirstCaptionedColumn));
}

void frmVelt::prepareAppDir()
{
    m_state.AppDir = AppDirectory::prepare();
    m_instance = std::make_unique<InstanceLock>(m_state.AppDir);
}

void frmVelt::registerStretch()
{
    // The controls' places refer to the designed panel; the tab strip may
    // have sized it already.
    m_panel->resize(RecordPanel::designSize());
    m_panelStretch->setMode(CStretch::Both);
    m_panelStretch->setClient(m_panel);
    m_panelStretch->addChildren(m_panel->stretchedControls());
    m_typeStretch->setMode(CStretch::Both);
    m_typeStretch->setClient(m_panel->fraWorkoutType());
    m_typeStretch->addChildren(m_panel->workoutTypeButtons());
}

void frmVelt::stretchPanelSoon()
{
    // While the window is shown or laid out the panel passes through sizes
    // of the tab strip's own choosing. Labels never get narrower than their
    // captions, so scaling through a small passing size would leave them
    // wider than designed; the panel is scaled once the sizes have settled.
    if (m_stretchPending)
        return;
    m_stretchPending = true;
    QMetaObject::invokeMethod(this, &frmVelt::stretchPanel, Qt::QueuedConnection);
}

void frmVelt::stretchPanel()
{
    m_stretchPending = false;
    // A hidden panel is scaled from the last size it was shown at, once it
    // shows again.
    if (isMinimized() || !m_panel->isVisible() || !m_panelStretch->client())
        return;
    m_panel->setUpdatesEnabled(false);
    m_panelStretch->stretch();
    m_typeStretch->stretch();
    const QRect picture = Twips::toPixels(this, QRectF(0, 0, SportPictureTwips, SportPictureTwips));
    m_panel->imgSport()->resize(picture.size());
    QLabel *location = m_panel->lblRecord(11);
    location->resize(
        location->width(), Twips::toPixels(this, QRectF(0, 0, 0, LocationLabelTwips)).height());
    m_panel->setUpdatesEnabled(true);
}

void frmVelt::setSizeLimits()
{
    m_minMax->create(this);
    const QSizeF screen = Twips::screenSize(this);
    m_minMax->setMaxWidth(screen.width());
    m_minMax->setMaxHeight(screen.height());
    const QRectF now = Twips::outerRect(this);
    m_minMax->setMinWidth(MinWidthShare * now.width());
    m_minMax->setMinHeight(MinHeightShare * now.height());
}

void frmVelt::applyOptionalFields()
{
    const auto show = [this](bool on, int group, double twips, const char *graphTool) {
        if (!on)
            return;
        m_grid->setGroupVisible(group, true);
        m_grid->setGroupWidth(group, twips);
        m_grid->setGroupAlignment(group, Qt::AlignCenter);
        if (CommandTool *tool = m_bar->tool(QLatin1String(graphTool)))
            tool->setVisible(true);
    };
    if (m_state.ShowWeight)
        m_panel->setWeightVisible(true);
    show(m_state.ShowWeight, WorkoutGrid::WeightGroup, WeightGroupTwips, "abGweight");
    if (m_state.ShowHeartRate)
        m_panel->setHeartRateVisible(true);
    show(m_state.ShowHeartRate, WorkoutGrid::HeartRateGroup, HeartRateGroupTwips, "abGheartrate");
}

void frmVelt::placeWindow()
{
    const WindowPlacement::Start start
        = WindowPlacement::read(Settings::current(), Twips::screenSize(this));
    if (start.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    Twips::setPlacement(this, start.rect);
}

void frmVelt::savePlacement()
{
    using Shown = WindowPlacement::Shown;
    const Shown shown = isMaximized() ? Shown::Maximized
        : isMinimized()               ? Shown::Minimized
                                      : Shown::Normal;
    WindowPlacement::save(Settings::current(), shown, Twips::placement(this));
}

void frmVelt::Unload()
{
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    m_layouts->saveMenuUsage();
    if (m_state.DatabaseOpen && !CommitPendingChanges())
        return;
    m_data->closeDatabase();
    m_state.DatabaseOpen = false;
    m_recentMenu->setFirstChecked(false);
    NoDatabaseState();
    m_grid->viewport()->update();
    SaveRecentFiles();
    Platform::instance().showHelp(this, m_helpFile, HelpCommand::Quit, QString());
    savePlacement();
}

void frmVelt::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}

void frmVelt::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeFindWindow();
}

void frmVelt::placeFindWindow()
{
    // The find-by-date window, while open, follows the window's top-right corner.
}

// ---- States

void frmVelt::ApplyState(StateTable::Routine routine)
{
    m_states->apply(routine);
}

void frmVelt::NoRecordState()
{
    m_states->apply(StateTable::Routine::NoRecordState);
    // An open find-by-date window closes here.
}

void frmVelt::NoDatabaseState()
{
    m_states->apply(StateTable::Routine::NoDatabaseState);
    DatabaseFiles::clearFrequentCombo(m_bar);
    setWindowTitle(title());
    // An open find-by-date window closes here.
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
        UpButtons(false);
        DownButtons(false);
        DisableBookmark();
        m_states->setEnabled({QStringLiteral("abCancel")}, false);
        NoRecordState();
        return;
    }
    if (outcome.enableRecordDatabase)
        EnableRecordDatabase();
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
            hourglass.restore();
            ShowGraphWindow();
        }
    } catch (const std::exception &error) {
        ReportError(error, this);
    }
}

void frmVelt::ShowHelpTopic(int kind)
{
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
        m_state.SavedBookmark.clear();
        m_state.QueryOrder = 0;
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
    // Record editing stores the pending record here.
    return true;
}

bool frmVelt::SaveRecord()
{
    // Record editing stores the record being added or edited here.
    return true;
}

void frmVelt::LoadRecordIntoView()
{
    // Record editing shows the current record's sport and workout type here.
}

void frmVelt::NewRecord()
{
    // Record editing starts a new workout here.
}

void frmVelt::CancelChanges()
{
    // Record editing drops the pending changes here.
}

void frmVelt::DeleteRecord()
{
    // Record editing deletes the current workout here.
}

void frmVelt::SelectSportImage()
{
    // Record editing shows the current sport's picture and units here.
}

void frmVelt::ShowDetails()
{
    // The details window opens here.
}

void frmVelt::SetBookmark()
{
    // Navigation marks the current workout here.
}

void frmVelt::GotoBookmark()
{
    // Navigation returns to the marked workout here.
}

void frmVelt::GotoFirstRecord()
{
    // Navigation moves to the newest workout here.
}

void frmVelt::MovePageUp()
{
    // Navigation moves up by the scroll amount here.
}

void frmVelt::NextRecord()
{
    // Navigation moves to the next newer workout here.
}

void frmVelt::PreviousRecord()
{
    // Navigation moves to the next older workout here.
}

void frmVelt::MovePageDown()
{
    // Navigation moves down by the scroll amount here.
}

void frmVelt::LastRecord()
{
    // Navigation moves to the oldest workout here.
}

void frmVelt::FindRecord()
{
    // The find-by-date window opens here.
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
    // The frequent-records dialog opens here.
}

void frmVelt::InsertFrequent(const QString &)
{
    // Frequent records start a new workout from the chosen template here.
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
    removeSportTools();
    LoadedSports loaded = m_sportLoader.loadSports(Settings::current());
    m_sports = std::move(loaded.sports);
    m_sportImages.addUserIcons(loaded.userIcons);
    m_state.SportCount = m_sports.count();
    m_state.DefaultSport = loaded.defaultSport;
    SportMenuTools::apply(m_bar, loaded);
}

void frmVelt::OpenFieldSeries()
{
    // The graph of the Weight or Heart Rate field opens here.
}

bool frmVelt::BuildSportSeries(int)
{
    // The graph series of a sport are built here.
    return false;
}

void frmVelt::ShowGraphWindow()
{
    // The graph window opens here.
}

/*
 * Shows one graph at a time in a modal main window whose command bar drives it. The constructor
 * sizes the window, builds the bar, reads its layout files and applies captions and styles.
 * showSportGraph keeps the database, the options and a series cache, fills the sport list, syncs
 * the tools and draws. Each later choice of period, graph by or sport updates m_period, m_by or
 * m_sport, re-checks the tools through syncTools or applySportRule, and redraws from the same
 * cache. Export commands reach the exporter first; point and dated graphs hide the toolbar, and
 * dispatch then ignores the period and graph-by tools.
 */
#include "analysis/ui/GraphWindow.h"

#include "analysis/core/GraphCommandLayout.h"
#include "analysis/core/GraphCommandName.h"
#include "analysis/core/GraphTitles.h"
#include "analysis/core/PointGraph.h"
#include "analysis/core/SportPlot.h"
#include "analysis/core/SportSeriesCache.h"
#include "analysis/ui/GraphChart.h"
#include "analysis/ui/GraphExporter.h"
#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "sports/core/SportChoice.h"
#include "sports/core/SportList.h"
#include "winutil/ui/CentreWindow.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/Twips.h"
#include "winutil/ui/WindowSizeLimits.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QToolBar>

namespace {

using Layout = GraphCommandLayout;

// Lower size limits in twips, handed to WindowSizeLimits in setSizeLimits; the upper limits come
// from the screen size instead.
constexpr double MinWidthTwips = 9000;
constexpr double MinHeightTwips = 6000;
// The size the window takes when it is restored from maximised.
constexpr double NormalWidthTwips = 10800;
constexpr double NormalHeightTwips = 7800;
// The description carried by the bar's overflow tool; showToolHelp puts the customise hint in the
// status pane in its place.
constexpr char MoreToolsDescription[] = "tbtMoreTools";

// Linear search of a tool-name table. The position found is used directly as the enum value, so
// the tables must list the tools in enum order. For example, a name equal to tools[2] gives 2,
// which dispatch turns into GraphPeriodKind(2).
int indexOf(const char *const tools[], int count, const QString &name)
{
    for (int i = 0; i < count; ++i)
        if (name == QLatin1String(tools[i]))
            return i;
    // No match: dispatch then tries the next table or does nothing.
    return -1;
}

} // namespace

GraphWindow::GraphWindow(
    const SportList &sports, const Settings &settings, const QString &appDir, QWidget *owner)
    : QMainWindow(owner, Qt::Window)
    , m_sports(sports)
    , m_appDir(appDir)
    , m_styles(GraphStyles::read(settings))
{
    Hourglass hourglass;
    setObjectName(QStringLiteral("frm_VTGraph"));
    setProperty(Captions::TagProperty, int(TextId::GraphCaption));
    m_chart = new GraphChart(this);
    // The exporter gets the chart it pictures and the application folder; dispatch offers it every
    // command before the window's own.
    m_exporter = std::make_unique<GraphExporter>(m_chart, this, appDir);
    setSizeLimits();
    buildCommandBar();
    // Runs after buildCommandBar has applied the designed layout, so the user's changes and menu
    // usage are applied on top of it.
    loadLayoutFiles();
    applyCaptions(this);
    // The styles were read from the settings in the initialiser list; the chart gets them once its
    // parent window is fully built.
    m_chart->applyStyles(m_styles);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::setSizeLimits()
{
    // The normal size is converted from twips to pixels for this window's screen and used as the
    // initial size.
    resize(Twips::toPixels(this, QRectF(0, 0, NormalWidthTwips, NormalHeightTwips)).size());
    m_limits = new WindowSizeLimits(this);
    m_limits->create(this);
    const QSizeF screen = Twips::screenSize(this);
    // The maximum is the whole screen measured in twips, the same unit as the minimums below.
    m_limits->setMaxWidth(screen.width());
    m_limits->setMaxHeight(screen.height());
    m_limits->setMinWidth(MinWidthTwips);
    m_limits->setMinHeight(MinHeightTwips);
}

void GraphWindow::buildCommandBar()
{
    m_bar = new CommandBar(this);
    m_bar->setObjectName(QLatin1String(GraphCommandName::Bar));
    // The designed layout comes from code; loadLayoutFiles writes it out as the layout file when
    // that file is missing.
    m_bar->applyLayout(Layout::designed());
    m_bar->setClientArea(m_chart);
    if (CommandBand *toolbar = m_bar->band(QLatin1String(Layout::Toolbar)))
        if (QToolBar *widget = toolbar->toolBar())
            widget->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_bar->recalcLayout();
    connect(m_bar, &CommandBar::toolClick, this, &GraphWindow::dispatch);
    // Only a selection change in the sport list is acted on; any other combo on the bar is
    // ignored.
    connect(m_bar, &CommandBar::comboSelChange, this, [this](CommandTool *tool) {
        if (tool->name() == QLatin1String(Layout::SportList))
            chooseSport();
    });
    connect(
        m_bar, &CommandBar::mouseEnter, this, [this](CommandTool *t) { showToolHelp(t, true); });
    connect(
        m_bar, &CommandBar::mouseExit, this, [this](CommandTool *t) { showToolHelp(t, false); });
    connect(m_bar, &CommandBar::menuItemEnter, this, [this](CommandTool *tool) {
        if (!tool->description().isEmpty())
            showHelpText(tool->description());
    });
    // customizeEnd reports whether anything changed; saveUserChanges writes the file only then.
    connect(m_bar, &CommandBar::customizeEnd, this, &GraphWindow::saveUserChanges);
    connect(m_bar, &CommandBar::resetRequested, this, &GraphWindow::restoreDefaultLayout);
}

QString GraphWindow::layoutPath(const char *file) const
{
    // No separator is added, so m_appDir must already end with one for the file to land inside the
    // folder.
    return m_appDir + QLatin1String(file);
}

void GraphWindow::loadLayoutFiles()
{
    if (m_appDir.isEmpty())
        return;
    // Writing the designed layout when missing gives Reset a file to read back later.
    if (!fileExists(layoutPath(Layout::LayoutFile)))
        m_bar->saveLayout(layoutPath(Layout::LayoutFile));
    if (fileExists(layoutPath(Layout::UserChangesFile)))
        m_bar->loadUserChanges(layoutPath(Layout::UserChangesFile));
    if (fileExists(layoutPath(Layout::MenuUsageFile)))
        m_bar->loadMenuUsage(layoutPath(Layout::MenuUsageFile));
}

void GraphWindow::saveUserChanges(bool changed)
{
    if (changed && !m_appDir.isEmpty())
        m_bar->saveUserChanges(layoutPath(Layout::UserChangesFile));
}

void GraphWindow::restoreDefaultLayout()
{
    if (m_appDir.isEmpty())
        return;
    if (fileExists(layoutPath(Layout::LayoutFile))) {
        // Reloading the designed layout resets every tool's checked and enabled state, so
        // syncTools puts the window's current choices back on the new tools.
        m_bar->loadLayout(layoutPath(Layout::LayoutFile));
        m_bar->recalcLayout();
        syncTools();
    }
    if (fileExists(layoutPath(Layout::UserChangesFile)))
        QFile::remove(layoutPath(Layout::UserChangesFile));
}

// ---- Drawing

bool GraphWindow::showSportGraph(Database &database, const SportGraphOptions &options)
{
    // Only a pointer is kept, so the database must outlive the window's use of the sport graph.
    m_database = &database;
    m_options = options;
    // The cache is replaced on every call and covers the options' date range, graph year, week
    // start and metric; later redraws read it for each sport and period.
    m_series = std::make_unique<SportSeriesCache>(database,
        SportSeriesRequest {options.currentDate, options.oldestDate, nullptr, options.graphYear,
            options.weekStart, options.metric});
    m_sportGraph = true;
    // A sport the list does not hold starts the graph with the first sport.
    m_sport = options.sport.isIn(m_sports) ? options.sport : SportChoice::at(1);
    const int period = options.defaultGraphPeriod;
    // Only 0 to 2 are accepted; for example a stored -1 or 5 starts the graph with period 0.
    m_period = GraphPeriodKind(period >= 0 && period <= 2 ? period : 0);
    CommandTool *list = m_bar->tool(QLatin1String(Layout::SportList));
    // The list is rebuilt each time: the sports in list order, then one entry for all sports at
    // the end.
    list->clearItems();
    for (const Sport &each : m_sports)
        list->addItem(each.sportName());
    list->addItem(Strings::text(TextId::GraphAllSports));
    // Syncing before drawing lets applySportRule swap Distance or Pace for Time before the first
    // plot is made.
    syncTools();
    // The result tells the caller whether the first drawing succeeded.
    return drawSportGraph();
}

void GraphWindow::showPointGraph(const PointGraph &graph)
{
    Hourglass hourglass;
    // Clearing the flag makes dispatch ignore the period and graph-by tools while this graph is
    // shown.
    m_sportGraph = false;
    if (CommandBand *toolbar = m_bar->band(QLatin1String(Layout::Toolbar)))
        toolbar->setVisible(false);
    m_chart->showPointGraph(graph);
}

void GraphWindow::showDatedGraph(const DatedGraph &graph)
{
    Hourglass hourglass;
    m_sportGraph = false;
    if (CommandBand *toolbar = m_bar->band(QLatin1String(Layout::Toolbar)))
        toolbar->setVisible(false);
    m_chart->showDatedGraph(graph);
}

const Sport *GraphWindow::sport() const
{
    // May give no sport; the cache, plot and titles receive the pointer as it is.
    return m_sport.in(m_sports);
}

bool GraphWindow::drawSportGraph()
{
    Hourglass hourglass;
    // The toolbar is shown again in case a point or dated graph hid it earlier.
    if (CommandBand *toolbar = m_bar->band(QLatin1String(Layout::Toolbar)))
        toolbar->setVisible(true);
    try {
        // The series comes from the cache for the current sport and period; the plot adds graph
        // by, week start, metric and styles.
        const SportSeries &series = m_series->series(sport(), m_period);
        const SportPlot plot = SportPlot::make(
            series, {m_period, m_by, sport(), m_options.weekStart, m_options.metric}, m_styles);
        m_chart->showSportPlot(plot);
        return true;
    } catch (const std::exception &error) {
        // The chart keeps what it showed.
        hourglass.restore();
        reportError(error, this);
        return false;
    }
}

// ---- Commands

void GraphWindow::dispatch(CommandTool *tool)
{
    const QString name = tool->name();
    // Exit is handled before the exporter so it closes whatever kind of graph is shown.
    if (name == QLatin1String(GraphCommandName::Exit)) {
        close();
        return;
    }
    // The exporter returns true for a command it handled, ending the dispatch.
    if (m_exporter->run(name))
        return;
    if (!m_sportGraph)
        return;
    // Three period tools and four graph-by tools; the matching position becomes the enum value,
    // e.g. the second graph-by tool gives GraphBy(1).
    if (const int period = indexOf(Layout::PeriodTools, 3, name); period >= 0) {
        m_period = GraphPeriodKind(period);
        // Re-checks the tools so that only the new choice shows as checked and the distance rule
        // is reapplied before drawing.
        syncTools();
        drawSportGraph();
    } else if (const int by = indexOf(Layout::GraphByTools, 4, name); by >= 0) {
        m_by = GraphBy(by);
        syncTools();
        drawSportGraph();
    }
}

void GraphWindow::chooseSport()
{
    CommandTool *list = m_bar->tool(QLatin1String(Layout::SportList));
    m_sport = SportChoice::ofListIndex(list->listIndex(), m_sports);
    // The rule may move the graph from Distance or Pace to Time before the redraw.
    applySportRule();
    drawSportGraph();
}

// Distance and pace are for sports with a distance only: for all sports and
// a sport without one the graph goes by time instead.
void GraphWindow::applySportRule()
{
    const bool distance = GraphTitles::hasDistance(sport());
    // For example, a graph by Pace switched to a sport without a distance goes to Time, and both
    // Distance and Pace are then disabled.
    if (!distance && (m_by == GraphBy::Distance || m_by == GraphBy::Pace))
        m_by = GraphBy::Time;
    m_bar->tool(QLatin1String(Layout::GraphByTools[int(GraphBy::Distance)]))->setEnabled(distance);
    m_bar->tool(QLatin1String(Layout::GraphByTools[int(GraphBy::Pace)]))->setEnabled(distance);
    // Re-checks the graph-by tools so the checked one matches m_by after any change above.
    choose(Layout::GraphByTools, 4, int(m_by));
}

void GraphWindow::choose(const char *const tools[], int count, int chosen)
{
    // Works like a radio group: only the chosen tool ends checked, and a value outside 0 to
    // count-1 leaves all unchecked.
    for (int i = 0; i < count; ++i)
        m_bar->tool(QLatin1String(tools[i]))->setChecked(i == chosen);
}

// The tools show the window's choices (after opening, and after the layout
// was reset to the designed one).
void GraphWindow::syncTools()
{
    choose(Layout::PeriodTools, 3, int(m_period));
    // The list shows the stored sport's position, which may be the all-sports entry.
    m_bar->tool(QLatin1String(Layout::SportList))->setListIndex(m_sport.listIndex(m_sports));
    applySportRule();
}

// ---- Status help

void GraphWindow::showToolHelp(CommandTool *tool, bool entered)
{
    if (!entered) {
        showHelpText(QString());
        return;
    }
    // The bar may report no tool, which gives an empty description and no help text.
    const QString description = tool ? tool->description() : QString();
    if (description == QLatin1String(MoreToolsDescription))
        showHelpText(Strings::text(TextId::ClickToCustomizeToolbar));
    else if (!description.isEmpty())
        showHelpText(description);
}

void GraphWindow::showHelpText(const QString &text)
{
    const QString pane = QLatin1String(Layout::HelpPane);
    // Skipping unchanged text avoids a bar refresh on every mouse movement over the same tool.
    if (m_bar->paneText(pane) == text)
        return;
    m_bar->setPaneText(pane, text);
    m_bar->refresh();
}

// ---- Window

void GraphWindow::run()
{
    // The platform's runModal receives exec as the code to run for the modal window.
    Platform::instance().runModal(*this, [this] { exec(); });
}

void GraphWindow::exec()
{
    setWindowModality(Qt::ApplicationModal);
    showMaximized();
    QEventLoop loop;
    // The local loop runs until closeEvent emits closed, which is what lets exec return only after
    // the window has closed.
    connect(this, &GraphWindow::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void GraphWindow::closeEvent(QCloseEvent *event)
{
    // Menu usage is written on every close when there is a folder.
    if (!m_appDir.isEmpty())
        m_bar->saveMenuUsage(layoutPath(Layout::MenuUsageFile));
    m_chart->removeValueLabel();
    QMainWindow::closeEvent(event);
    // Emitted after the base handler so the loop in exec quits once the close has been processed.
    Q_EMIT closed();
}

void GraphWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The base handler runs first so isMaximized already reports the new state.
    if (event->type() == QEvent::WindowStateChange)
        m_chart->setLegendShown(isMaximized());
}

void GraphWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Only a visible window at normal size is centred, so minimising or maximising does not move
    // it.
    if (isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        centreWindow(this, parentWidget());
}

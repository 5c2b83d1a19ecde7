/*
 * Sizes, places and shows parts of the main window, with lengths kept in twips and converted
 * through Twips. The constructor sets the designed size. setSizeLimits caps the window at the
 * screen and sets minimums as fixed shares of the current outer size, so it depends on the size
 * the window has when it runs. The weight and heart-rate fields are shown in step across the
 * record panel, the grid's column groups and the bar's graph tools. place and savePlacement read
 * and write the window's placement in the settings.
 */
#include "mainwin/ui/MainWindowLayout.h"

#include "app/core/Settings.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/core/WindowPlacement.h"
#include "mainwin/ui/GridPage.h"
#include "mainwin/ui/RecordPanel.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/Twips.h"
#include "winutil/ui/WindowSizeLimits.h"

#include <QMainWindow>

namespace {

// Minimum sizes are these shares of the outer size when setSizeLimits runs; a window 10000 twips
// wide gets a minimum width of 8855.
constexpr double MinWidthShare = 0.8855;
constexpr double MinHeightShare = 0.98;
// Widths in twips given to the grid for the weight and heart-rate column groups.
constexpr double WeightGroupTwips = 1000;
constexpr double HeartRateGroupTwips = 1100;

void setFieldEnabled(QWidget *box, bool enabled)
{
    // A missing field box is skipped.
    if (box)
        box->setEnabled(enabled);
}

} // namespace

MainWindowLayout::MainWindowLayout(
    QMainWindow *window, CommandBar *bar, RecordPanel *panel, GridPage *grid)
    : QObject(window)
    , m_window(window)
    , m_bar(bar)
    , m_panel(panel)
    , m_grid(grid)
    , m_minMax(std::make_unique<WindowSizeLimits>())
{
    window->resize(Twips::toPixels(
        window, QRectF(0, 0, WindowPlacement::DesignedWidth, WindowPlacement::DesignedHeight))
                       .size());
}

MainWindowLayout::~MainWindowLayout() = default;

void MainWindowLayout::setSizeLimits()
{
    m_minMax->create(m_window);
    const QSizeF screen = Twips::screenSize(m_window);
    m_minMax->setMaxWidth(screen.width());
    m_minMax->setMaxHeight(screen.height());
    const QRectF now = Twips::outerRect(m_window);
    m_minMax->setMinWidth(MinWidthShare * now.width());
    m_minMax->setMinHeight(MinHeightShare * now.height());
}

void MainWindowLayout::showOptionalFields(bool weight, bool heartRate)
{
    // Used only to show groups, never to hide them; hiding goes through setWeightShown and
    // setHeartRateShown.
    const auto show = [this](int group, double twips, const char *graphTool) {
        // The grid's model centres the two columns.
        m_grid->setGroupVisible(group, true, int(twips));
        if (CommandTool *tool = m_bar->tool(QLatin1String(graphTool)))
            tool->setVisible(true);
    };
    if (weight) {
        m_panel->setWeightVisible(true);
        show(RecordGridModel::weightGroup(), WeightGroupTwips, CommandName::GraphWeight);
    }
    if (heartRate) {
        m_panel->setHeartRateVisible(true);
        show(RecordGridModel::heartRateGroup(), HeartRateGroupTwips, CommandName::GraphHeartRate);
    }
}

void MainWindowLayout::setWeightShown(bool shown, bool enabled)
{
    m_panel->setWeightVisible(shown);
    // The box takes input only while shown and while the caller reports fields enabled, so hiding
    // always disables it.
    setFieldEnabled(m_panel->fieldEdit(RecordField::Weight), shown && enabled);
    m_grid->setGroupVisible(RecordGridModel::weightGroup(), shown, int(WeightGroupTwips));
    if (CommandTool *tool = m_bar->tool(QLatin1String(CommandName::GraphWeight)))
        tool->setVisible(shown);
}

void MainWindowLayout::setHeartRateShown(bool shown, bool enabled)
{
    m_panel->setHeartRateVisible(shown);
    setFieldEnabled(m_panel->fieldEdit(RecordField::HeartRate), shown && enabled);
    m_grid->setGroupVisible(RecordGridModel::heartRateGroup(), shown, int(HeartRateGroupTwips));
    if (CommandTool *tool = m_bar->tool(QLatin1String(CommandName::GraphHeartRate)))
        tool->setVisible(shown);
}

void MainWindowLayout::place(const Settings &settings)
{
    const WindowPlacement::Start start = WindowPlacement::read(
        settings, Twips::screenSize(m_window), Twips::displayScale(m_window));
    // A maximized start ignores the stored rectangle and only adds the maximized flag to the
    // window state.
    if (start.maximized) {
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
        return;
    }
    // The window is kept on the screen when it shows (ScreenFit).
    Twips::setPlacement(m_window, start.rect);
}

void MainWindowLayout::savePlacement(Settings &settings) const
{
    using Shown = WindowPlacement::Shown;
    // Maximized is checked before minimized; any other state is saved as normal.
    const Shown shown = m_window->isMaximized() ? Shown::Maximized
        : m_window->isMinimized()               ? Shown::Minimized
                                                : Shown::Normal;
    // The placement is saved together with the display scale, which read receives as well on the
    // next start.
    WindowPlacement::save(
        settings, shown, Twips::placement(m_window), Twips::displayScale(m_window));
}

#include "mainwin/ui/ToolbarLayouts.h"

#include "app/core/FileExists.h"
#include "winutil/ui/CommandBar.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/RecentFileMenu.h"

#include <QFile>

ToolbarLayouts::ToolbarLayouts(MainWindow &window)
    : m_window(window)
{
}

QString ToolbarLayouts::path(const char *file) const
{
    return m_window.state().AppDir + QLatin1String(file);
}

void ToolbarLayouts::loadAtStart()
{
    CommandBar *bar = m_window.commandBar();
    if (!fileExists(path(LayoutFile)))
        bar->saveLayout(path(LayoutFile));
    if (fileExists(path(UserChangesFile)))
        bar->loadUserChanges(path(UserChangesFile));
    if (fileExists(path(MenuUsageFile)))
        bar->loadMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::saveMenuUsage()
{
    // A start-up that failed before the folder was known has nowhere to write.
    if (m_window.state().AppDir.isEmpty())
        return;
    m_window.commandBar()->saveMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::saveToolbarChanges()
{
    m_window.commandBar()->saveUserChanges(path(UserChangesFile));
    rebuildRunTimeTools();
}

void ToolbarLayouts::rebuildRunTimeTools()
{
    m_window.m_recentMenu->show(m_window.m_recent);
    m_window.m_recentMenu->setFirstChecked(m_window.state().DatabaseOpen);
    m_window.loadSports();
}

void ToolbarLayouts::restoreDefaultToolbars()
{
    AppState &state = m_window.state();
    const bool wasOpen = state.DatabaseOpen;
    if (wasOpen)
        m_window.closeDatabase();
    CommandBar *bar = m_window.commandBar();
    if (fileExists(path(LayoutFile))) {
        m_window.removeSportTools();
        bar->loadLayout(path(LayoutFile));
        rebuildRunTimeTools();
        if (CommandTool *weight = bar->tool(QStringLiteral("abGweight")))
            weight->setVisible(state.ShowWeight);
        if (CommandTool *heartRate = bar->tool(QStringLiteral("abGheartrate")))
            heartRate->setVisible(state.ShowHeartRate);
        bar->recalcLayout();
    }
    if (fileExists(path(UserChangesFile)))
        QFile::remove(path(UserChangesFile));
    if (wasOpen)
        m_window.m_files->reopen();
    else
        m_window.showNoDatabaseState();
}

#include "mainwin/ui/ToolbarLayouts.h"

#include "app/core/FileExists.h"
#include "mainwin/ui/CommandBar.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/frmVelt.h"

#include <QFile>

ToolbarLayouts::ToolbarLayouts(frmVelt &window)
    : m_window(window)
{
}

QString ToolbarLayouts::path(const char *file) const
{
    return m_window.state().AppDir + QLatin1String(file);
}

void ToolbarLayouts::loadAtStart()
{
    CommandBar *bar = m_window.abVelt();
    if (!FileExists(path(LayoutFile)))
        bar->saveLayout(path(LayoutFile));
    if (FileExists(path(UserChangesFile)))
        bar->loadUserChanges(path(UserChangesFile));
    if (FileExists(path(MenuUsageFile)))
        bar->loadMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::saveMenuUsage()
{
    // A start-up that failed before the folder was known has nowhere to write.
    if (m_window.state().AppDir.isEmpty())
        return;
    m_window.abVelt()->saveMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::SaveToolbarChanges()
{
    m_window.abVelt()->saveUserChanges(path(UserChangesFile));
    rebuildRunTimeTools();
}

void ToolbarLayouts::rebuildRunTimeTools()
{
    m_window.m_recentMenu->show(m_window.m_recent);
    m_window.m_recentMenu->setFirstChecked(m_window.state().DatabaseOpen);
    m_window.LoadSports();
}

void ToolbarLayouts::RestoreDefaultToolbars()
{
    AppState &state = m_window.state();
    const bool wasOpen = state.DatabaseOpen;
    if (wasOpen)
        m_window.CloseDatabase();
    CommandBar *bar = m_window.abVelt();
    if (FileExists(path(LayoutFile))) {
        m_window.removeSportTools();
        bar->loadLayout(path(LayoutFile));
        rebuildRunTimeTools();
        if (CommandTool *weight = bar->tool(QStringLiteral("abGweight")))
            weight->setVisible(state.ShowWeight);
        if (CommandTool *heartRate = bar->tool(QStringLiteral("abGheartrate")))
            heartRate->setVisible(state.ShowHeartRate);
        bar->recalcLayout();
    }
    if (FileExists(path(UserChangesFile)))
        QFile::remove(path(UserChangesFile));
    if (wasOpen)
        m_window.m_files->reopen();
    else
        m_window.NoDatabaseState();
}

/*
 * Keeps the command bar in step with its three layout files in the application folder.
 * loadAtStart() keeps a copy of the designed layout when the layout file is missing, then reads
 * the user's changes and the menu usage; writeDesignedLayout() writes that copy once.
 * restoreDefaultToolbars() closes an open database, reloads the layout file, rebuilds the
 * recent-file and sport tools and deletes the user's changes, then reopens the database or shows
 * the no-database state.
 */
#include "mainwin/ui/ToolbarLayouts.h"

#include "app/core/FileExists.h"
#include "app/core/Messages.h"

#include "app/core/AppState.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/SportCatalog.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/core/CommandBarFile.h"
#include "winutil/ui/CommandBar.h"
#include <QMainWindow>

#include <QFile>

ToolbarLayouts::ToolbarLayouts(CommandBar &bar, AppState &state, const RunTimeTools &tools,
    DatabaseFiles &files, WindowStates &states)
    : m_bar(bar)
    , m_state(state)
    , m_tools(tools)
    , m_files(files)
    , m_states(states)
{
}

QString ToolbarLayouts::path(const char *file) const
{
    return m_state.appDir() + QLatin1String(file);
}

void ToolbarLayouts::loadAtStart()
{
    CommandBar *bar = &m_bar;
    // The design is taken before the user's changes apply; writing it can
    // wait until the window shows.
    if (!fileExists(path(LayoutFile)))
        m_designToWrite = bar->layout();
    // The copy above is taken first, so it holds none of these changes.
    if (fileExists(path(UserChangesFile)))
        bar->loadUserChanges(path(UserChangesFile));
    if (fileExists(path(MenuUsageFile)))
        bar->loadMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::writeDesignedLayout()
{
    if (!m_designToWrite)
        return;
    CommandBarFile::writeLayout(
        path(LayoutFile), *m_designToWrite, CommandBarFile::Content::Layout);
    // Dropping the copy makes later calls return at once.
    m_designToWrite.reset();
}

void ToolbarLayouts::saveMenuUsage()
{
    // A start-up that failed before the folder was known has nowhere to write.
    if (m_state.appDir().isEmpty())
        return;
    m_bar.saveMenuUsage(path(MenuUsageFile));
}

void ToolbarLayouts::saveToolbarChanges()
{
    m_bar.saveUserChanges(path(UserChangesFile));
    rebuildRunTimeTools();
}

void ToolbarLayouts::rebuildRunTimeTools()
{
    m_tools.recentMenu.show(m_tools.recent);
    m_tools.recentMenu.setFirstChecked(m_state.databaseOpen());
    m_tools.sports.load();
}

void ToolbarLayouts::closeDatabase()
{
    try {
        m_files.closeDatabase();
    } catch (const std::exception &error) {
        // Reported, not rethrown, so the restore goes on.
        reportError(error, m_bar.host());
    }
}

void ToolbarLayouts::restoreDefaultToolbars()
{
    AppState &state = m_state;
    // Decides at the end between reopening and the no-database state.
    const bool wasOpen = state.databaseOpen();
    if (wasOpen)
        closeDatabase();
    CommandBar *bar = &m_bar;
    // A layout file that was missing at start exists after this for the check below.
    writeDesignedLayout();
    if (fileExists(path(LayoutFile))) {
        // Sport tools are removed before the load; rebuildRunTimeTools() adds them again.
        m_tools.sports.removeMenuTools();
        bar->loadLayout(path(LayoutFile));
        rebuildRunTimeTools();
        if (CommandTool *weight = bar->tool(QLatin1String(CommandName::GraphWeight)))
            weight->setVisible(state.options().showWeight);
        if (CommandTool *heartRate = bar->tool(QLatin1String(CommandName::GraphHeartRate)))
            heartRate->setVisible(state.options().showHeartRate);
        bar->recalcLayout();
    }
    // The next start then reads no changes over the defaults.
    if (fileExists(path(UserChangesFile)))
        QFile::remove(path(UserChangesFile));
    if (wasOpen)
        m_files.reopen();
    else
        m_states.showNoDatabaseState();
}

#pragma once

#include "winutil/core/CommandLayout.h"

#include <QString>
#include <optional>

class AppState;
class CommandBar;
class DatabaseFiles;
class RecentFileList;
class RecentFileMenu;
class SportCatalog;
class WindowStates;

// The main window's command-bar layout files in the application folder: the
// designed layout ("VtLayout.tb2"), taken at start when the file is missing,
// written once the window shows, and read back by "Use the Default Toolbars"; the user's changes to
// the toolbars
// ("VtUserChanges.tb2"), read at start and written when a customisation ends
// with changes; and the menu usage ("VtMenuUsage.tb2"), read at start and
// written when the window closes.
class ToolbarLayouts
{
public:
    static constexpr char LayoutFile[] = "VtLayout.tb2";
    static constexpr char UserChangesFile[] = "VtUserChanges.tb2";
    static constexpr char MenuUsageFile[] = "VtMenuUsage.tb2";

    struct RunTimeTools
    {
        const RecentFileList &recent;
        RecentFileMenu &recentMenu;
        SportCatalog &sports;
    };

    // Restoring the default toolbars closes the open database around the
    // change and shows the window's state afterwards.
    ToolbarLayouts(CommandBar &bar, AppState &state, const RunTimeTools &tools,
        DatabaseFiles &files, WindowStates &states);

    void loadAtStart();
    // Writes the designed layout taken by loadAtStart(), if it was missing.
    void writeDesignedLayout();
    void saveMenuUsage();
    void saveToolbarChanges();
    void restoreDefaultToolbars();

    QString path(const char *file) const;

private:
    void rebuildRunTimeTools();
    void closeDatabase();

    CommandBar &m_bar;
    AppState &m_state;
    RunTimeTools m_tools;
    DatabaseFiles &m_files;
    WindowStates &m_states;
    std::optional<CommandLayout> m_designToWrite;
};

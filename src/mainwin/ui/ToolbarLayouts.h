#pragma once

#include <QString>

class frmVelt;

// The main window's command-bar layout files in the application folder: the
// designed layout ("VtLayout.tb2"), written at start when missing and read
// back by "Use the Default Toolbars"; the user's changes to the toolbars
// ("VtUserChanges.tb2"), read at start and written when a customisation ends
// with changes; and the menu usage ("VtMenuUsage.tb2"), read at start and
// written when the window closes.
class ToolbarLayouts
{
public:
    static constexpr char LayoutFile[] = "VtLayout.tb2";
    static constexpr char UserChangesFile[] = "VtUserChanges.tb2";
    static constexpr char MenuUsageFile[] = "VtMenuUsage.tb2";

    explicit ToolbarLayouts(frmVelt &window);

    void loadAtStart();
    void saveMenuUsage();
    void SaveToolbarChanges();
    void RestoreDefaultToolbars();

    QString path(const char *file) const;

private:
    void rebuildRunTimeTools();

    frmVelt &m_window;
};

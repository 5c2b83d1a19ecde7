#pragma once

#include <QString>

class CommandBar;
class RecentFileList;

// Shows the recent-file list on the File menu: tool "MRUFile" + i carries
// entry i as "&i path" and is visible; tools without an entry are hidden, and
// so is the separator above them when the list is empty. The first entry is
// checked while its database is open.
class RecentFileMenu
{
public:
    static constexpr int ToolCount = 4;

    explicit RecentFileMenu(CommandBar *bar);

    void show(const RecentFileList &list);
    void setFirstChecked(bool checked);

    static QString toolName(int i);

private:
    CommandBar *m_bar;
};

#pragma once

#include "winutil/core/CommandLayout.h"

#include <QList>
#include <QString>

// What a command does before its action: most commands that change or leave
// the current workout first store it (commitPendingChanges()) and do nothing
// when that refuses.
enum class CommitRule {
    None, // never
    Always, // always, before the action
    WhenDatabaseOpen, // only while a database is open
    Inside, // the action itself stores the record where it has to
    NoAction, // opens a menu or shows a pane; nothing to dispatch
};

// One tool of the main window's command bar as designed. Texts are numbers
// of the string table (0: none). Tools of the main menus are numbered 1 … 65
// in menu order, and tool n has the caption 2000 + n, the tooltip 3000 + n and
// the description 3100 + n.
struct CommandInfo
{
    const char *name;
    ToolKind kind = ToolKind::Button;
    int caption = 0;
    int toolTip = 0;
    int description = 0;
    const char *category = "";
    int tag = 0;
    CommitRule commit = CommitRule::None;
    // Shortcut in QKeySequence's portable text; empty for none.
    const char *shortcut = "";
    // Icon of a toolbar tool: a freedesktop icon name, also the name of our
    // own picture in resources/icons/commands/ used when the theme lacks it.
    const char *icon = "";
    // Pixels: a combo's width or a status pane's (-1: the rest of the band).
    int width = 0;
    bool enabled = true;
    bool visible = true;
};

// The main window's command table: every tool its bar is designed with, in
// the order of the menus, then the toolbar-only tools and the status panes.
// Tools made at run time (the user sports' entries and "All Sports") are not
// in it.
class CommandTable
{
public:
    static const QList<CommandInfo> &all();
    // Nullptr for a name that is not in the table.
    static const CommandInfo *find(const QString &name);
    // The tools that carry a toolbar picture.
    static QList<const CommandInfo *> withIcons();

    // Categories the dispatcher acts on.
    static constexpr char SportCategory[] = "Sport";
    static constexpr char GraphCategory[] = "Graph";
    static constexpr char MenuCategory[] = "Built-In Menu";
};

/*
 * Builds the main command bar in a fixed order: icons first, then the designed layout, then
 * shortcuts on the tools that layout made, then the toolbar's icon size and compact buttons, and
 * last the date, time and lock key panes. Icons come from SVG files in the application's
 * resources, one for each command that the command table lists with an icon.
 */
#include "mainwin/ui/MainCommandBar.h"

#include "app/ui/SvgIconEngine.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"
#include "mainwin/ui/LockKeyPanes.h"
#include "mainwin/ui/StatusClock.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CompactToolButtons.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QToolBar>

namespace {
constexpr int ToolbarIconSize = 16;
}

CommandBar *MainCommandBar::create(QMainWindow *host)
{
    auto *bar = new CommandBar(host);
    bar->setObjectName(QStringLiteral("abVelt"));
    bar->setToolIcons(toolIcons());
    bar->applyLayout(MainCommandLayout::designed());
    // Shortcuts are looked up by tool name, so they need the tools the layout creates.
    applyShortcuts(bar);
    if (CommandBand *toolbar = bar->band(QLatin1String(MainCommandLayout::Toolbar)))
        if (QToolBar *widget = toolbar->toolBar()) {
            // Small pictures, so that the buttons fit the designed window.
            widget->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
            CompactToolButtons::apply(widget, host);
        }
    new StatusClock(
        bar, QLatin1String(CommandName::DatePane), QLatin1String(CommandName::TimePane));
    new LockKeyPanes(
        bar, QLatin1String(CommandName::CapsLockPane), QLatin1String(CommandName::NumLockPane));
    return bar;
}

QString MainCommandBar::iconPath(const QString &name)
{
    // For example, the name "save" gives ":/icons/commands/save.svg", a Qt resource path.
    return QStringLiteral(":/icons/commands/") + name + QStringLiteral(".svg");
}

QIcon MainCommandBar::icon(const QString &name)
{
    return SvgIconEngine::icon(iconPath(name));
}

QHash<QString, QIcon> MainCommandBar::toolIcons()
{
    QHash<QString, QIcon> icons;
    for (const CommandInfo *info : CommandTable::withIcons())
        icons.insert(QLatin1String(info->name), icon(QLatin1String(info->icon)));
    return icons;
}

void MainCommandBar::applyShortcuts(CommandBar *bar)
{
    for (const CommandInfo &info : CommandTable::all()) {
        // A command whose shortcut string is empty gets no key.
        if (!*info.shortcut)
            continue;
        if (CommandTool *tool = bar->tool(QLatin1String(info.name))) {
            tool->setShortcut(QKeySequence(QLatin1String(info.shortcut)));
            // Each key works anywhere in the tool's window.
            tool->setShortcutContext(Qt::WindowShortcut);
        }
    }
}

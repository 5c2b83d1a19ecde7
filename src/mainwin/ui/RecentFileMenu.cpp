/*
 * Keeps the File menu's recent-file tools in step with a RecentFileList. show walks the tool slots
 * 1 to ToolCount, captioning and showing each slot that has an entry and hiding the rest, then
 * shows or hides the separator. Tools are looked up by name on every call, so a tool the bar lacks
 * is simply skipped.
 */
#include "mainwin/ui/RecentFileMenu.h"

#include "app/core/Strings.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/RecentFileList.h"
#include "winutil/ui/CommandBar.h"

namespace {
constexpr const char *Separator = CommandName::RecentFileSeparator;
} // namespace

RecentFileMenu::RecentFileMenu(CommandBar *bar)
    : m_bar(bar)
{
}

QString RecentFileMenu::toolName(int i)
{
    return QLatin1String(CommandName::RecentFilePrefix) + QString::number(i);
}

void RecentFileMenu::show(const RecentFileList &list)
{
    // Slots are 1-based, matching the list's positions; list entries beyond ToolCount get no tool,
    // and with three entries slot 4 is hidden.
    for (int i = 1; i <= ToolCount; ++i) {
        CommandTool *tool = m_bar->tool(toolName(i));
        if (!tool)
            continue;
        const bool used = i <= list.count();
        if (used) {
            tool->setCaption(RecentFileList::caption(i, list.path(i)));
            tool->setDescription(Strings::text(TextId::OpensThisDatabase));
        }
        tool->setVisible(used);
    }
    if (CommandTool *separator = m_bar->tool(QLatin1String(Separator)))
        separator->setVisible(list.count() > 0);
}

void RecentFileMenu::setFirstChecked(bool checked)
{
    if (CommandTool *first = m_bar->tool(toolName(1)))
        first->setChecked(checked);
}

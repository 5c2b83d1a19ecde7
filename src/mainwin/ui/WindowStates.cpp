#include "mainwin/ui/WindowStates.h"

#include "mainwin/ui/CommandBar.h"
#include "mainwin/ui/RecordPanel.h"

WindowStates::WindowStates(CommandBar *bar, RecordPanel *panel, QWidget *grid)
    : m_bar(bar)
    , m_panel(panel)
    , m_grid(grid)
{
}

void WindowStates::apply(StateTable::Routine routine)
{
    const StateTable::Row &row = StateTable::row(routine);
    setEnabled(row.on, true);
    setEnabled(row.off, false);
    applyPanel(row.panel);
}

void WindowStates::setEnabled(const QStringList &tools, bool enabled)
{
    // A tool the user's layout no longer has is simply not there to switch.
    for (const QString &name : tools)
        if (CommandTool *tool = m_bar->tool(name))
            tool->setEnabled(enabled);
}

bool WindowStates::isEnabled(const QString &tool) const
{
    const CommandTool *t = m_bar->tool(tool);
    return t && t->isEnabled();
}

void WindowStates::applyPanel(StateTable::Panel panel)
{
    switch (panel) {
    case StateTable::Panel::Unchanged:
        return;
    case StateTable::Panel::Cleared:
        m_panel->clearAndDisable();
        m_grid->setEnabled(false);
        return;
    case StateTable::Panel::Enabled:
        m_panel->enableAll();
        m_grid->setEnabled(true);
        return;
    }
}

/*
 * Switches the main window's controls to the rows of the state table: each routine's row names the
 * command-bar tools to enable, those to disable, and what to do with the record panel and the
 * grid. Tools are looked up by name, and a name the bar lacks is skipped. The two show routines
 * emit their signal only after their row is applied, and the frequent-template combo is filled,
 * emptied and enabled here.
 */
#include "mainwin/ui/WindowStates.h"

#include "mainwin/core/CommandName.h"
#include "mainwin/ui/RecordPanel.h"
#include "winutil/ui/CommandBar.h"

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
    // The off list goes second, so a tool named in both lists ends disabled.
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
    // A tool the bar lacks reads as disabled.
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

void WindowStates::showNoRecordState()
{
    apply(StateTable::Routine::NoRecordState);
    // Emitted after the row, so listeners see the new tool states.
    Q_EMIT noRecordStateShown();
}

void WindowStates::showNoDatabaseState()
{
    apply(StateTable::Routine::NoDatabaseState);
    // Runs after the row, so the combo ends disabled whatever the row set.
    clearFrequentCombo();
    Q_EMIT noDatabaseStateShown();
}

void WindowStates::enableRecordDatabase()
{
    apply(StateTable::Routine::EnableRecordDatabase);
}

void WindowStates::setUpButtonsEnabled(bool enabled)
{
    setEnabled(StateTable::upGroup(), enabled);
}

void WindowStates::setDownButtonsEnabled(bool enabled)
{
    setEnabled(StateTable::downGroup(), enabled);
}

void WindowStates::disableBookmark()
{
    setEnabled(StateTable::bookmarkTools(), false);
}

QStringList WindowStates::frequentTemplates() const
{
    const CommandTool *combo = m_bar->tool(QLatin1String(CommandName::InsertTemplate));
    return combo ? combo->items() : QStringList();
}

void WindowStates::setFrequentTemplates(const QStringList &names)
{
    CommandTool *combo = m_bar->tool(QLatin1String(CommandName::InsertTemplate));
    if (!combo)
        return;
    combo->clearItems();
    combo->setComboText(QString());
    for (const QString &name : names)
        combo->addItem(name);
    // Usable only with at least one name and Query by Example on: names {"A"} with Query by
    // Example off leaves it disabled. The check reads that tool's current state, so the window's
    // state should be applied first.
    combo->setEnabled(!names.isEmpty() && isEnabled(QLatin1String(CommandName::QueryByExample)));
}

void WindowStates::clearFrequentCombo()
{
    if (CommandTool *combo = m_bar->tool(QLatin1String(CommandName::InsertTemplate))) {
        combo->clearItems();
        combo->setComboText(QString());
        combo->setEnabled(false);
    }
}

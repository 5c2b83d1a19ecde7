#pragma once

#include "mainwin/core/StateTable.h"

class CommandBar;
class RecordPanel;
class QWidget;

// Applies the rows of the state table to the main window: the tools of the
// command bar and the controls of the record panel and the grid.
class WindowStates
{
public:
    WindowStates(CommandBar *bar, RecordPanel *panel, QWidget *grid);

    void apply(StateTable::Routine routine);
    void setEnabled(const QStringList &tools, bool enabled);
    bool isEnabled(const QString &tool) const;

private:
    void applyPanel(StateTable::Panel panel);

    CommandBar *m_bar;
    RecordPanel *m_panel;
    QWidget *m_grid;
};

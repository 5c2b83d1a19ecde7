/*
 * A label that mirrors a CommandTool. follow() copies caption, tooltip, enabled state, visibility
 * and width from the tool and runs again on each of its change signals. A left button released
 * inside the pane triggers the tool.
 */
#include "winutil/ui/StatusPane.h"

#include "winutil/ui/CommandTool.h"

#include <QMouseEvent>

StatusPane::StatusPane(CommandTool *tool, QWidget *parent)
    : QLabel(parent)
    , m_tool(tool)
{
    setObjectName(tool->name());
    setTextFormat(Qt::PlainText);
    connect(tool, &QAction::changed, this, &StatusPane::follow);
    connect(tool, &CommandTool::toolChanged, this, &StatusPane::follow);
}

void StatusPane::follow()
{
    if (!m_tool)
        return;
    setText(m_tool->caption());
    setToolTip(m_tool->toolTipText());
    setEnabled(m_tool->isEnabled());
    setVisible(m_tool->isVisible());
    // A positive width pins the pane; zero or less lets the status bar size it freely.
    if (m_tool->width() > 0) {
        setFixedWidth(m_tool->width());
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void StatusPane::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_tool && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_tool->trigger();
    QLabel::mouseReleaseEvent(event);
}

#pragma once

#include <QLabel>
#include <QPointer>

class CommandTool;

// A tool shown on the status band: a label with the tool's caption, tooltip,
// width and visibility that follows every change of the tool; a click on an
// enabled pane triggers the tool like a click on a button.
class StatusPane : public QLabel
{
    Q_OBJECT
public:
    StatusPane(CommandTool *tool, QWidget *parent);

    CommandTool *tool() const { return m_tool; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void follow();

    QPointer<CommandTool> m_tool;
};

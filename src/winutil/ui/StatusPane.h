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
    // The pane starts blank and takes the tool's look at follow(), which its
    // band calls once all its panes are in place: the status bar lays out
    // the panes there are at every pane added.
    StatusPane(CommandTool *tool, QWidget *parent);

    CommandTool *tool() const { return m_tool; }
    void follow();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<CommandTool> m_tool;
};

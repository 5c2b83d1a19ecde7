#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class CommandBand;
class CommandTool;
class frmVelt;

// Turns the events of the main window's command bar into the window's
// routines: a tool click (DispatchCommand), the opening of a menu, the
// pointer over a tool (the status pane's help text), the choice of a
// frequent workout, the end of a customisation, the reset of the toolbars
// and an error of the bar itself.
class CommandDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit CommandDispatcher(frmVelt &window);

    void DispatchCommand(CommandTool *tool);
    void bandOpening(CommandBand *band);
    void UpdateEditMenu();
    // The status pane's text for the pointer over a tool (entered) or off it.
    void showToolHelp(CommandTool *tool, bool entered);
    void barError(int number, const QString &description, bool *cancelDisplay);

private:
    void connectBar();
    void buildActions();
    void dispatchByName(CommandTool *tool);
    bool commitFirst(const QString &toolName);
    void dispatchGraph(CommandTool *tool);
    void checkCurrentSport(CommandBand *band);
    void editCommand(const QString &name);
    void showPaneText(const QString &text);

    frmVelt &m_window;
    QHash<QString, std::function<void(CommandTool *)>> m_actions;
};

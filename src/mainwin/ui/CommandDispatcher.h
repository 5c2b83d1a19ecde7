#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class AppState;
class CommandBand;
class CommandBar;
class CommandTool;
class FeatureWindows;
class MainSession;
class QWidget;
class RecordEditor;

// Turns the events of the main window's command bar into the helpers'
// routines: a tool click (dispatchCommand()), the opening of a menu, the
// pointer over a tool (the status pane's help text), the choice of a
// frequent workout and an error of the bar itself. A tool click first
// commits the pending record as the command table says, then runs the
// action set for the tool's name; the sport and graph tools made at run time
// are dispatched by their category and tag.
class CommandDispatcher : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(CommandTool *)>;

    // The session gives the current record's sport, which the Sport menu
    // checks as it opens.
    CommandDispatcher(CommandBar &bar, QWidget &window, AppState &state, const MainSession &session,
        RecordEditor &editor, FeatureWindows &features);

    // The actions by tool name; the edit commands are the dispatcher's own.
    void setActions(const QHash<QString, Action> &actions);

    void dispatchCommand(CommandTool *tool);
    void bandOpening(CommandBand *band);
    void updateEditMenu();
    // The status pane's text for the pointer over a tool (entered) or off it.
    void showToolHelp(CommandTool *tool, bool entered);
    void barError(int number, const QString &description, bool *cancelDisplay);

private:
    void connectBar();
    void addEditActions();
    void dispatchByName(CommandTool *tool);
    bool commitFirst(const QString &toolName);
    void dispatchGraph(CommandTool *tool);
    void checkCurrentSport(CommandBand *band);
    void editCommand(const QString &name);
    void showPaneText(const QString &text);

    CommandBar &m_bar;
    QWidget &m_window;
    AppState &m_state;
    const MainSession &m_session;
    RecordEditor &m_editor;
    FeatureWindows &m_features;
    QHash<QString, std::function<void(CommandTool *)>> m_actions;
};

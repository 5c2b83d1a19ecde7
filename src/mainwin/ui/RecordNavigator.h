#pragma once

#include <QObject>
#include <QPointer>

class AppState;
class CommandBar;
class DataControl;
class FindByDateDialog;
class MainSession;
class QMainWindow;
class RecordEditor;
class WindowStates;

// The main window's moves through its record set (newest first), the one
// bookmark, and the find-by-date window, of which at most one is open; and
// what the window shows each time the data control reports another current
// record. Every move commits the pending record first.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    RecordNavigator(DataControl &data, const AppState &state, MainSession &session, CommandBar &bar,
        WindowStates &states, RecordEditor &editor, QMainWindow &window);

    // The tools and the view for the record set's new position.
    void onReposition();

    void moveToFirst();
    void moveUp();
    void moveDown();
    void moveToLast();
    void movePageUp();
    void movePageDown();
    void setBookmark();
    void returnToBookmark();
    void findByDate();

    void closeFindWindow();
    // Keeps an open find window in the main window's top right corner.
    void placeFindWindow();

private:
    template <typename Move> void run(Move move);
    DataControl *data() const { return &m_data; }

    DataControl &m_data;
    const AppState &m_state;
    MainSession &m_session;
    CommandBar &m_bar;
    WindowStates &m_states;
    RecordEditor &m_editor;
    QMainWindow &m_window;
    QPointer<FindByDateDialog> m_find;
};

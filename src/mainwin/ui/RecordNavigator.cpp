/*
 * Runs the main window's record moves, its one bookmark and its find-by-date window. Every move
 * goes through run: it first has the editor commit the pending record and stops when that refuses;
 * then it applies the move to the data control and its record set, and reports any error.
 * onReposition turns the record set's new position into a RepositionRules outcome, then sets the
 * tools from it and loads the record into the editor. The find dialog is made once and reused
 * until it is destroyed, when the QPointer becomes null.
 */
#include "mainwin/ui/RecordNavigator.h"

#include "app/core/AppState.h"
#include "app/core/Messages.h"
#include "db/core/DataControl.h"
#include "db/core/Recordset.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/core/RepositionRules.h"
#include "mainwin/ui/FindByDateDialog.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"
#include "winutil/ui/ScreenFit.h"

#include <QMainWindow>

RecordNavigator::RecordNavigator(DataControl &data, const AppState &state, MainSession &session,
    CommandBar &bar, WindowStates &states, RecordEditor &editor, QMainWindow &window)
    : QObject(&window)
    , m_data(data)
    , m_state(state)
    , m_session(session)
    , m_bar(bar)
    , m_states(states)
    , m_editor(editor)
    , m_window(window)
{
}

void RecordNavigator::onReposition()
{
    Recordset *records = m_data.recordset();
    if (!records)
        return;
    RepositionRules::Position at;
    // Only a Table record set counts as table order; any other type is taken as query order.
    at.queryOrder = records->type() != RecordsetType::Table;
    at.count = records->recordCount();
    at.absolutePosition = records->absolutePosition();
    at.percentPosition = records->percentPosition();
    at.onRecord = records->hasCurrent();
    at.pastEnd = records->eof();
    const RepositionRules::Outcome outcome = RepositionRules::decide(at);
    // With no records, every move tool, the bookmark and Cancel are turned off and the empty state
    // is shown; nothing is loaded.
    if (outcome.noRecords) {
        m_states.setUpButtonsEnabled(false);
        m_states.setDownButtonsEnabled(false);
        m_states.disableBookmark();
        m_states.setEnabled({QLatin1String(CommandName::Cancel)}, false);
        m_states.showNoRecordState();
        return;
    }
    if (outcome.enableRecordDatabase)
        m_states.enableRecordDatabase();
    if (outcome.moveToLast)
        records->moveLast();
    m_states.setUpButtonsEnabled(outcome.up);
    m_states.setDownButtonsEnabled(outcome.down);
    // The editor's view is filled only when the rules ask for it.
    if (outcome.loadRecord)
        m_editor.loadRecordIntoView();
}

template <typename Move> void RecordNavigator::run(Move move)
{
    if (!m_editor.commitPendingChanges())
        return;
    try {
        // Without a record set the move does nothing and reports nothing.
        if (data()->recordset())
            move(*data(), *data()->recordset());
    } catch (const std::exception &error) {
        reportEditError(error, &m_window);
    }
}

void RecordNavigator::moveToFirst()
{
    run([this](DataControl &data, Recordset &) {
        data.moveFirst();
        // Moving to the first record leaves nothing above it, so Up is off and Down on.
        m_states.setUpButtonsEnabled(false);
        m_states.setDownButtonsEnabled(true);
    });
}

void RecordNavigator::moveToLast()
{
    run([this](DataControl &data, Recordset &) {
        data.moveLast();
        m_states.setUpButtonsEnabled(true);
        m_states.setDownButtonsEnabled(false);
    });
}

void RecordNavigator::moveUp()
{
    run([this](DataControl &data, Recordset &records) {
        // Stepping back from the first record lands before the start (bof); moveFirst brings it
        // back onto the first record, and Up goes off.
        data.movePrevious();
        if (records.bof()) {
            data.moveFirst();
            m_states.setUpButtonsEnabled(false);
        }
    });
}

void RecordNavigator::moveDown()
{
    run([this](DataControl &data, Recordset &records) {
        data.moveNext();
        if (records.eof()) {
            data.moveLast();
            m_states.setDownButtonsEnabled(false);
        }
    });
}

void RecordNavigator::movePageUp()
{
    run([this](DataControl &data, Recordset &records) {
        // Pages by the scrollByAmount option. For example, with 10, a move from position 3 passes
        // the start and ends on the first record.
        data.move(-m_state.options().scrollByAmount);
        if (records.bof()) {
            data.moveFirst();
            m_states.setUpButtonsEnabled(false);
        }
    });
}

void RecordNavigator::movePageDown()
{
    run([this](DataControl &data, Recordset &records) {
        data.move(m_state.options().scrollByAmount);
        if (records.eof()) {
            data.moveLast();
            m_states.setDownButtonsEnabled(false);
        }
    });
}

void RecordNavigator::setBookmark()
{
    if (!m_editor.commitPendingChanges())
        return;
    try {
        const Recordset *records = data()->recordset();
        if (!records)
            return;
        // The bookmark is kept in the session, and Return to Bookmark can be used from now on.
        m_session.setSavedBookmark(records->bookmark());
        if (CommandTool *tool = m_bar.tool(QLatin1String(CommandName::ReturnToBookmark)))
            tool->setEnabled(true);
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void RecordNavigator::returnToBookmark()
{
    if (!m_editor.commitPendingChanges())
        return;
    try {
        const QByteArray bookmark = m_session.savedBookmark();
        // An empty bookmark means none was set, so nothing moves.
        if (!bookmark.isEmpty() && data()->recordset())
            data()->setBookmark(bookmark);
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void RecordNavigator::findByDate()
{
    if (!m_editor.commitPendingChanges())
        return;
    try {
        // Made once with the window as its parent, then reused while it exists.
        if (!m_find)
            m_find = new FindByDateDialog(m_data, m_states, &m_window);
        m_find->show();
        placeFindWindow();
        m_find->raise();
        m_find->activateWindow();
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void RecordNavigator::closeFindWindow()
{
    if (m_find)
        m_find->close();
}

void RecordNavigator::placeFindWindow()
{
    if (!m_find)
        return;
    // Inside the main window's top right corner: right of the client area,
    // just below the title bar and the menu bar; and on the main window's
    // screen, however far the main window reaches over its edges.
    const QRect outer = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    // The right frame's thickness. With outer right 1007 and inner right 999 it is 8, so a
    // 300-pixel dialog gets left = 1008 - 300 - 8 = 700 and its right edge ends at 999.
    const int border = outer.right() - inner.right();
    const int left = outer.right() + 1 - m_find->frameGeometry().width() - border;
    const QWidget *menu = m_window.menuWidget();
    const QRect wanted(
        QPoint(left, inner.top() + (menu ? menu->height() : 0)), m_find->frameGeometry().size());
    // The wanted rectangle is fitted into the area available to the main window, and only its top
    // left is used.
    m_find->move(ScreenFit::fitted(wanted, ScreenFit::availableArea(&m_window)).topLeft());
}

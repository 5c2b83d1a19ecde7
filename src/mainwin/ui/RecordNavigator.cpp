#include "mainwin/ui/RecordNavigator.h"

#include "app/core/Messages.h"
#include "db/core/Recordset.h"
#include "db/core/DataControl.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"
#include "mainwin/ui/FindByDateDialog.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/RecordEditor.h"

RecordNavigator::RecordNavigator(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
}

DataControl *RecordNavigator::data() const
{
    return m_window.dataControl();
}

template <typename Move> void RecordNavigator::run(Move move)
{
    if (!m_window.commitPendingChanges())
        return;
    try {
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
        m_window.setUpButtonsEnabled(false);
        m_window.setDownButtonsEnabled(true);
    });
}

void RecordNavigator::moveToLast()
{
    run([this](DataControl &data, Recordset &) {
        data.moveLast();
        m_window.setUpButtonsEnabled(true);
        m_window.setDownButtonsEnabled(false);
    });
}

void RecordNavigator::moveUp()
{
    run([this](DataControl &data, Recordset &records) {
        data.movePrevious();
        if (records.bof()) {
            data.moveFirst();
            m_window.setUpButtonsEnabled(false);
        }
    });
}

void RecordNavigator::moveDown()
{
    run([this](DataControl &data, Recordset &records) {
        data.moveNext();
        if (records.eof()) {
            data.moveLast();
            m_window.setDownButtonsEnabled(false);
        }
    });
}

void RecordNavigator::movePageUp()
{
    run([this](DataControl &data, Recordset &records) {
        data.move(-m_window.state().ScrollByAmount);
        if (records.bof()) {
            data.moveFirst();
            m_window.setUpButtonsEnabled(false);
        }
    });
}

void RecordNavigator::movePageDown()
{
    run([this](DataControl &data, Recordset &records) {
        data.move(m_window.state().ScrollByAmount);
        if (records.eof()) {
            data.moveLast();
            m_window.setDownButtonsEnabled(false);
        }
    });
}

void RecordNavigator::setBookmark()
{
    if (!m_window.commitPendingChanges())
        return;
    try {
        const Recordset *records = data()->recordset();
        if (!records)
            return;
        m_window.state().SavedBookmark = records->bookmark();
        if (CommandTool *tool = m_window.commandBar()->tool(QStringLiteral("abReturn")))
            tool->setEnabled(true);
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void RecordNavigator::returnToBookmark()
{
    if (!m_window.commitPendingChanges())
        return;
    try {
        const QByteArray bookmark = m_window.state().SavedBookmark;
        if (!bookmark.isEmpty() && data()->recordset())
            data()->setBookmark(bookmark);
    } catch (const std::exception &error) {
        reportError(error, &m_window);
    }
}

void RecordNavigator::findByDate()
{
    if (!m_window.commitPendingChanges())
        return;
    try {
        if (!m_find)
            m_find = new FindByDateDialog(m_window);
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
    // just below the title bar and the menu bar.
    const QRect outer = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    const int border = outer.right() - inner.right();
    const int left = outer.right() + 1 - m_find->frameGeometry().width() - border;
    const QWidget *menu = m_window.menuWidget();
    m_find->move(left, inner.top() + (menu ? menu->height() : 0));
}

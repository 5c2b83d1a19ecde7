#include "mainwin/ui/RecordNavigator.h"

#include "app/core/Messages.h"
#include "db/core/Recordset.h"
#include "mainwin/ui/CommandBar.h"
#include "mainwin/ui/CommandTool.h"
#include "mainwin/core/DataControl.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/frmVelt.h"
#include "mainwin/ui/frm_Find.h"

RecordNavigator::RecordNavigator(frmVelt &window)
    : QObject(&window)
    , m_window(window)
{
}

DataControl *RecordNavigator::data() const
{
    return m_window.datVelt();
}

template <typename Move> void RecordNavigator::run(Move move)
{
    if (!m_window.CommitPendingChanges())
        return;
    try {
        if (data()->recordset())
            move(*data(), *data()->recordset());
    } catch (const std::exception &error) {
        ReportEditError(error, &m_window);
    }
}

void RecordNavigator::GotoFirstRecord()
{
    run([this](DataControl &data, Recordset &) {
        data.moveFirst();
        m_window.UpButtons(false);
        m_window.DownButtons(true);
    });
}

void RecordNavigator::LastRecord()
{
    run([this](DataControl &data, Recordset &) {
        data.moveLast();
        m_window.UpButtons(true);
        m_window.DownButtons(false);
    });
}

void RecordNavigator::NextRecord()
{
    run([this](DataControl &data, Recordset &records) {
        data.movePrevious();
        if (records.bof()) {
            data.moveFirst();
            m_window.UpButtons(false);
        }
    });
}

void RecordNavigator::PreviousRecord()
{
    run([this](DataControl &data, Recordset &records) {
        data.moveNext();
        if (records.eof()) {
            data.moveLast();
            m_window.DownButtons(false);
        }
    });
}

void RecordNavigator::MovePageUp()
{
    run([this](DataControl &data, Recordset &records) {
        data.move(-m_window.state().ScrollByAmount);
        if (records.bof()) {
            data.moveFirst();
            m_window.UpButtons(false);
        }
    });
}

void RecordNavigator::MovePageDown()
{
    run([this](DataControl &data, Recordset &records) {
        data.move(m_window.state().ScrollByAmount);
        if (records.eof()) {
            data.moveLast();
            m_window.DownButtons(false);
        }
    });
}

void RecordNavigator::SetBookmark()
{
    if (!m_window.CommitPendingChanges())
        return;
    try {
        const Recordset *records = data()->recordset();
        if (!records)
            return;
        m_window.state().SavedBookmark = records->bookmark();
        if (CommandTool *tool = m_window.abVelt()->tool(QStringLiteral("abReturn")))
            tool->setEnabled(true);
    } catch (const std::exception &error) {
        ReportError(error, &m_window);
    }
}

void RecordNavigator::GotoBookmark()
{
    if (!m_window.CommitPendingChanges())
        return;
    try {
        const QByteArray bookmark = m_window.state().SavedBookmark;
        if (!bookmark.isEmpty() && data()->recordset())
            data()->setBookmark(bookmark);
    } catch (const std::exception &error) {
        ReportError(error, &m_window);
    }
}

void RecordNavigator::FindRecord()
{
    if (!m_window.CommitPendingChanges())
        return;
    try {
        if (!m_find)
            m_find = new frm_Find(m_window);
        m_find->show();
        placeFindWindow();
        m_find->raise();
        m_find->activateWindow();
    } catch (const std::exception &error) {
        ReportError(error, &m_window);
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

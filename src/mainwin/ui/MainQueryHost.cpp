#include "mainwin/ui/MainQueryHost.h"

#include "db/core/WorkoutFile.h"
#include "db/core/DataControl.h"
#include "mainwin/ui/MainWindow.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

MainQueryHost::MainQueryHost(MainWindow &window)
    : m_window(window)
{
}

QueryHost::Opened MainQueryHost::openQuery(const QString &statement)
{
    const bool opened = m_window.openDatabase(statement, WorkoutFile::UpdatableQuery);
    m_window.state().DatabaseOpen = m_window.dataControl()->database() != nullptr;
    if (!opened || !m_window.dataControl()->hasRecordset())
        return Opened::Failed;
    return m_window.dataControl()->hasRecords() ? Opened::Matched : Opened::NoMatch;
}

void MainQueryHost::enterQueryMode(QuerySortOrder order)
{
    m_window.applyState(StateTable::Routine::QueryApplied);
    m_window.state().SavedBookmark.clear();
    // Find by date and reports walk the workouts in date order.
    if (order != QuerySortOrder::Date) {
        for (const char *name : {"abFind", "abReport"})
            if (CommandTool *tool = m_window.commandBar()->tool(QLatin1String(name)))
                tool->setEnabled(false);
    }
}

void MainQueryHost::showWholeTable()
{
    m_window.reopenDatabase();
}

void MainQueryHost::setQueryOrder(QuerySortOrder order)
{
    m_window.state().QueryOrder = int(order);
}

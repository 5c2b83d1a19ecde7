/*
 * Lets the query dialog switch the main window's record source. openQuery opens a statement
 * through DatabaseFiles and reports Failed, Matched or NoMatch. enterQueryMode applies the query
 * rows of the state table, drops the saved bookmark and adds a shown-of-all count to the title.
 * showWholeTable and endQueryByExample reopen the whole workout table, and the query sort order is
 * kept in the session.
 */
#include "mainwin/ui/MainQueryHost.h"

#include "app/core/AppState.h"
#include "app/core/Messages.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/WindowStates.h"

MainQueryHost::MainQueryHost(AppState &state, MainSession &session, DataControl &data,
    DatabaseFiles &files, const Views &views)
    : m_state(state)
    , m_session(session)
    , m_data(data)
    , m_files(files)
    , m_views(views)
{
}

void MainQueryHost::endQueryByExample()
{
    // Any std::exception from the reopen or the state changes is reported on the main window
    // instead of reaching the caller.
    try {
        m_files.reopen();
        m_views.states.apply(StateTable::Routine::EndQBE);
        m_session.setSavedBookmark({});
        m_session.setQueryOrder(QuerySortOrder::Date);
        if (m_data.hasRecords())
            m_views.panel.dateEdit()->setFocus();
    } catch (const std::exception &error) {
        reportError(error, &m_views.window);
    }
}

QueryHost::Opened MainQueryHost::openQuery(const QString &statement)
{
    const bool opened = m_files.openQuery(statement);
    // The open flag follows the data control whether or not the query opened, so a failure that
    // left no database also turns the flag off.
    m_state.setDatabaseOpen(m_data.database() != nullptr);
    if (!opened || !m_data.hasRecordset())
        return Opened::Failed;
    // An opened recordset with zero rows is NoMatch, which the caller can tell apart from Failed.
    return m_data.hasRecords() ? Opened::Matched : Opened::NoMatch;
}

void MainQueryHost::enterQueryMode(QuerySortOrder order)
{
    m_views.states.apply(StateTable::Routine::QueryApplied);
    m_session.setSavedBookmark({});
    showQueryTitle();
    // The extra state row is applied only for a non-date order, after the general query row.
    if (order != QuerySortOrder::Date)
        m_views.states.apply(StateTable::Routine::QueryNotInDateOrder);
}

// The title says that a query restricts the workouts, and how many of all it
// shows; opening the whole table again gives the title back.
void MainQueryHost::showQueryTitle()
{
    const Recordset *shown = m_data.recordset();
    Database *database = m_data.database();
    if (!shown || !database)
        return;
    // Counts every row of Athlete regardless of the query; for example, 12 shown out of 340 fills
    // the text's first placeholder with 12 and its second with 340.
    std::unique_ptr<Recordset> all = database->openRecordset(
        QStringLiteral("SELECT Count(*) AS Workouts FROM Athlete"), RecordsetType::Snapshot);
    const int total = all->value(QStringLiteral("Workouts")).toInt();
    all->close();
    m_views.window.setWindowTitle(m_views.window.windowTitle() + QStringLiteral(" - ")
        + Strings::text(TextId::QueryShownOfAll).arg(shown->recordCount()).arg(total));
}

void MainQueryHost::showWholeTable()
{
    m_files.reopen();
}

void MainQueryHost::setQueryOrder(QuerySortOrder order)
{
    m_session.setQueryOrder(order);
}

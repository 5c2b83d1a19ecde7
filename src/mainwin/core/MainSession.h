#pragma once

#include "mainwin/core/GraphRequest.h"
#include "query/core/QuerySortOrder.h"

#include <QByteArray>
#include <optional>

// What the main window remembers from one of its commands to the next while
// it runs, none of it stored: the current record's sport and whether the
// record failed its validation, the order of the query it shows, the graph
// last asked for, and two bookmarks of its record set. The main window owns
// it beside the application state and hands it to the helpers that use it.
class MainSession
{
public:
    // The sport the record view shows for the current record, as a 1-based
    // position of the sport list (the position SportList::item() takes); 0
    // before any record was shown. It follows the record as it is loaded,
    // inserted or cancelled, and the user's choice of sport, which the
    // record's next commit stores. Readers check it against the list, which
    // may have changed since.
    int currentSport() const { return m_currentSport; }
    void setCurrentSport(int position) { m_currentSport = position; }

    // Set by a failed validation of the current record, cleared by a passed
    // one. While it is set, a new record is not committed and the open
    // database stays open.
    bool recordInvalid() const { return m_recordInvalid; }
    void setRecordInvalid(bool invalid) { m_recordInvalid = invalid; }

    // The order the query dialog chose last; Date again when a query ends or
    // the dialog is cancelled. A query that matched nothing leaves the whole
    // table shown with the order chosen, so it tells the order of the
    // record set only while that is a query result.
    QuerySortOrder queryOrder() const { return m_queryOrder; }
    void setQueryOrder(QuerySortOrder order) { m_queryOrder = order; }

    // Recorded by the graph command when it is given, whether or not the
    // graph could be drawn; empty before the first.
    const std::optional<GraphRequest> &lastGraph() const { return m_lastGraph; }
    void setLastGraph(const GraphRequest &graph) { m_lastGraph = graph; }

    // The marked record (Set Bookmark); empty when none. It is forgotten
    // when a query starts or ends and when the marked record is deleted.
    const QByteArray &savedBookmark() const { return m_savedBookmark; }
    void setSavedBookmark(const QByteArray &bookmark) { m_savedBookmark = bookmark; }

    // The record that was current when an insert began, to go back to when
    // the new record is cancelled; empty when there was none.
    const QByteArray &insertOrigin() const { return m_insertOrigin; }
    void setInsertOrigin(const QByteArray &bookmark) { m_insertOrigin = bookmark; }

private:
    int m_currentSport = 0;
    bool m_recordInvalid = false;
    QuerySortOrder m_queryOrder = QuerySortOrder::Date;
    std::optional<GraphRequest> m_lastGraph;
    QByteArray m_savedBookmark;
    QByteArray m_insertOrigin;
};

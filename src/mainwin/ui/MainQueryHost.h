#pragma once

#include "query/core/QueryHost.h"

class AppState;
class DataControl;
class DatabaseFiles;
class MainSession;
class RecordPanel;
class WindowStates;
class QWidget;

// The main window as the query dialog sees it: the record source switches
// between a query result and the whole workout table, and query mode turns
// off the commands that would add, remove or regroup workouts.
class MainQueryHost : public QueryHost
{
public:
    struct Views
    {
        QWidget &window;
        RecordPanel &panel;
        WindowStates &states;
    };

    MainQueryHost(AppState &state, MainSession &session, DataControl &data, DatabaseFiles &files,
        const Views &views);

    // End Query: back to the whole table in date order, and to the
    // record view's date when there are workouts.
    void endQueryByExample();

    Opened openQuery(const QString &statement) override;
    void enterQueryMode(QuerySortOrder order) override;
    void showWholeTable() override;
    void setQueryOrder(QuerySortOrder order) override;

private:
    void showQueryTitle();

    AppState &m_state;
    MainSession &m_session;
    DataControl &m_data;
    DatabaseFiles &m_files;
    Views m_views;
};

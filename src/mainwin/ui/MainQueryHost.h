#pragma once

#include "query/core/QueryHost.h"

class MainWindow;

// The main window as the query dialog sees it: the record source switches
// between a query result and the whole workout table, and query mode turns
// off the commands that would add, remove or regroup workouts.
class MainQueryHost : public QueryHost
{
public:
    explicit MainQueryHost(MainWindow &window);

    Opened openQuery(const QString &statement) override;
    void enterQueryMode(QuerySortOrder order) override;
    void showWholeTable() override;
    void setQueryOrder(QuerySortOrder order) override;

private:
    MainWindow &m_window;
};

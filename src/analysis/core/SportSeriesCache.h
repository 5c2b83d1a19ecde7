#pragma once

#include "analysis/core/GraphBy.h"
#include "analysis/core/SportSeries.h"
#include "analysis/core/SportSeriesBuilder.h"

#include <map>

class Database;
class Sport;

// The series of the sport graphs of one graph window. The window is modal,
// so the workouts cannot change while it is open: a series once built stays
// right until it closes. Each is built when it is first shown: a change of
// the graph-by choice reads nothing, a change of period or sport reads only
// the rows of the series it shows, and only the first time.
class SportSeriesCache
{
public:
    // request: the dates and options of every graph; its sport is not used.
    SportSeriesCache(Database &database, const SportSeriesRequest &request);

    // Throws the engine's AppError when a query fails; the series of that
    // sport and period are then built again on the next call.
    const SportSeries &series(const Sport *sport, GraphPeriodKind period);

    // The rows the last call read: none when its series were built before.
    int rowsRead() const { return m_rowsRead; }

private:
    struct Built
    {
        SportSeries series;
        bool weeksAndMonths = false;
        bool years = false;
    };

    Database &m_database;
    SportSeriesRequest m_request;
    std::map<const Sport *, Built> m_built; // nullptr: all sports
    int m_rowsRead = 0;
};

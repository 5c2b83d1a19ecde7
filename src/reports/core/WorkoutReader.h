#pragma once

#include "db/core/SqlStatement.h"
#include "reports/core/DetailRow.h"
#include "reports/core/ReportOrder.h"
#include "reports/core/WorkoutRow.h"

#include <QList>
#include <vector>

class Database;
class Recordset;

// Reads the workouts of a report: those of the main window's record set (the
// whole workout table, or the result of a query), in the report's order, and
// the splits or sets of each on demand. It never changes the record set.
//
// The table in its date order is read straight from the file, a row at a
// time, so that a report of every workout costs one pass over the table.
// Any other record set (a query's result) is read through a clone of it and
// put in the report's order in memory.
class WorkoutReader
{
public:
    WorkoutReader(Database &database, const Recordset &workouts, const ReportOrder &order);
    ~WorkoutReader();
    WorkoutReader(const WorkoutReader &) = delete;
    WorkoutReader &operator=(const WorkoutReader &) = delete;

    // How many workouts the report holds.
    int count() const { return m_count; }
    // The next workout; false after the last.
    bool next(WorkoutRow &row);
    // The splits or the sets of a workout, in the order they were entered.
    QList<DetailRow> details(qint64 workoutNumber, DetailRow::Kind kind);

    // The record sets read straight from the file.
    static bool readsTableDirectly(const Recordset &workouts);

private:
    void openTable(const ReportOrder &order);
    void loadRecordset(const Recordset &workouts, const ReportOrder &order);
    static void sortRows(std::vector<WorkoutRow> &rows, const ReportOrder &order);
    static WorkoutRow rowFromStatement(const SqlStatement &statement);

    Database &m_database;
    int m_count = 0;
    SqlStatement m_table; // the table's rows, when read straight from the file
    bool m_direct = false;
    std::vector<WorkoutRow> m_rows; // otherwise the record set's, in order
    size_t m_nextRow = 0;
    SqlStatement m_splits;
    SqlStatement m_sets;
};

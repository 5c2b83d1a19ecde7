#pragma once

#include "import/core/ImportedWorkout.h"

#include <memory>

class Database;
class TableWriter;

// Stores imported workouts: the workout row, then its splits or weight sets
// under the number the workout got. The caller holds the transaction.
class WorkoutInserter
{
public:
    explicit WorkoutInserter(Database &db);
    ~WorkoutInserter();

    // Returns the new workout's number.
    int insert(const ImportedWorkout &workout);

private:
    void insertSplits(int number, const QList<ImportedSplit> &splits);
    void insertSets(int number, const QList<ImportedSet> &sets);

    Database &m_db;
    std::unique_ptr<TableWriter> m_workouts;
    std::unique_ptr<TableWriter> m_splits;
    std::unique_ptr<TableWriter> m_sets;
};

#pragma once

#include "insight/core/InsightWorkout.h"

#include <QStringList>
#include <unordered_map>
#include <vector>

class Database;
class Recordset;
class SportList;
class SqlStatement;

// The workouts the main window shows (the whole table, or the result of the
// query in force) with, on demand, their splits and their exercise rows.
// Nothing here changes the record set or the file.
//
// The whole table is read straight from the file in its stored order, one
// pass without the date index; a query's result is walked through a clone
// of the record set. Details are read by one pass over their table each,
// keeping the rows of the workouts read (one workout's through the index).
class VisibleWorkouts
{
public:
    // The workouts of that record set.
    VisibleWorkouts(Database &database, const Recordset &workouts, const SportList &sports);
    // Every workout of the file but `except`, of one sport when sportName is
    // given.
    VisibleWorkouts(Database &database, const SportList &sports, qint64 except,
        const QString &sportName = QString());
    // Only the one workout of that number (none when there is no such row).
    static VisibleWorkouts single(Database &database, const SportList &sports, qint64 number);

    const std::vector<InsightWorkout> &workouts() const { return m_workouts; }
    bool isEmpty() const { return m_workouts.empty(); }

    std::vector<InsightSplit> readSplits() const;
    // The exercise rows; exerciseNames() then holds each exercise's name as it was
    // first written (trimmed), numbered as InsightSet::exercise counts.
    std::vector<InsightSet> readSets();
    const QStringList &exerciseNames() const { return m_exerciseNames; }

    // The record sets read straight from the file.
    static bool readsTableDirectly(const Recordset &workouts);

private:
    struct Empty
    {
    };
    VisibleWorkouts(Database &database, const SportList &sports, Empty);
    void readTable(const QString &condition, qint64 number, const QString &sportName = QString());
    void readRecordset(const Recordset &workouts);
    void indexNumbers();
    int sportPosition(const char *bytes, int length) const;
    QString oneWorkoutCondition() const;
    void bindOneWorkout(SqlStatement &statement) const;
    // Index in m_workouts of a workout number; -1 when it was not read.
    int indexOf(qint64 number) const;

    Database &m_database;
    std::vector<QByteArray> m_sportNames; // UTF-8, in list order
    std::vector<InsightWorkout> m_workouts;
    // Workout number -> index + 1 (0 when not read), by position while the
    // numbers are dense, else by hash.
    std::vector<int> m_indexByNumber;
    std::unordered_map<qint64, int> m_sparseIndex;
    QStringList m_exerciseNames;
};

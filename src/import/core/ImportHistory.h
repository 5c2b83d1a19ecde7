#pragma once

#include "db/core/SqlStatement.h"
#include "import/core/ImportedWorkout.h"

#include <QByteArray>
#include <memory>

class Database;
class TableWriter;

// What the database remembers of its imports, to find a file or an activity
// imported before: the table "Imported" holds, for every imported workout,
// its start in UTC, its distance in metres and the hash of its file. A
// relation ties each row to its workout, so deleting the workout forgets it.
//
// A workout is already in the database when
// - both it and an imported workout have a start: the starts lie within a
//   minute of each other and the distances within 1% of the larger;
// - otherwise (a log without times of day, or a workout typed by hand): a
//   workout on the same date of the same sport has a distance and a total
//   time each within 1% of the larger.
class ImportHistory
{
public:
    static const char *const Table;

    // Creates the table and its relation when the database lacks them.
    explicit ImportHistory(Database &db);
    ~ImportHistory();

    static QByteArray fileHash(QByteArrayView bytes);

    bool containsFile(const QByteArray &hash);
    bool contains(const ImportedWorkout &workout);
    void add(int workoutNumber, const ImportedWorkout &workout, const QByteArray &hash);

private:
    static void createTable(Database &db);
    bool sameStart(const ImportedWorkout &workout);
    bool sameDay(const ImportedWorkout &workout);

    Database &m_db;
    SqlStatement m_file;
    SqlStatement m_start;
    SqlStatement m_day;
    std::unique_ptr<TableWriter> m_writer;
};

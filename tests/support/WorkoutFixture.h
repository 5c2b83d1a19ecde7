/*
 * Creates an empty workout database file, Workouts.mdb, in a fresh temporary folder on
 * construction, and open() returns a new connection to it on each call. Each static helper opens
 * its own table recordset on a database the caller holds and appends one row to Athlete, Splits or
 * SplitsW, with update() saving it.
 */
#pragma once

#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutSchema.h"

#include <QTemporaryDir>
#include <memory>

// A fresh workout database in a temporary folder, for tests.
class WorkoutFixture
{
public:
    WorkoutFixture() { WorkoutSchema::createDatabaseFile(path()); }

    QString path() const { return m_dir.filePath(QStringLiteral("Workouts.mdb")); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    std::unique_ptr<Database> open() const { return Database::open(path()); }

    // Adds one workout and returns its Workout No.
    static int addWorkout(Database &db, const QDate &date,
        const QString &sport = QStringLiteral("Running"), double distance = 10, int minutes = 45)
    {
        auto rs = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        rs->addNew();
        // Read after addNew() and before update(), so this is the Workout No the new row already
        // holds; Totaltime is in seconds, so 45 minutes gives 2700.
        const int number = rs->value(QStringLiteral("Workout No")).toInt();
        rs->setValue(QStringLiteral("Date"), DateSerial::fromDate(date));
        rs->setValue(QStringLiteral("Sport"), sport);
        rs->setValue(QStringLiteral("Distance"), distance);
        rs->setValue(QStringLiteral("Timeminute"), minutes);
        rs->setValue(QStringLiteral("Totaltime"), minutes * 60);
        rs->update();
        return number;
    }

    // Adds a split (distance, time) or a weight set to a workout.
    static void addSplit(Database &db, int workout, double distance, double seconds)
    {
        auto rs = db.openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
        rs->addNew();
        // Nothing here checks that the workout number names an existing Athlete row.
        rs->setValue(QStringLiteral("Workout No"), workout);
        rs->setValue(QStringLiteral("Distance"), distance);
        rs->setValue(QStringLiteral("Totaltime"), seconds);
        rs->update();
    }
    static void addSet(
        Database &db, int workout, const QString &exercise, int sets, int reps, double weight)
    {
        auto rs = db.openRecordset(QStringLiteral("SplitsW"), RecordsetType::Table);
        rs->addNew();
        rs->setValue(QStringLiteral("Workout No"), workout);
        rs->setValue(QStringLiteral("Exercise"), exercise);
        rs->setValue(QStringLiteral("Sets"), sets);
        rs->setValue(QStringLiteral("Reps"), reps);
        rs->setValue(QStringLiteral("Weight"), weight);
        rs->update();
    }

private:
    QTemporaryDir m_dir;
};

#pragma once

#include <QString>
#include <memory>

class Database;
class Recordset;

// What the main window asks of an open workout database: its main record
// set and whether the file has the layout of the previous version. Failures
// are the engine's AppErrors.
class WorkoutFile
{
public:
    static constexpr char WorkoutTable[] = "Athlete";
    static constexpr char DateIndex[] = "Date";

    // The main record set: the whole workout table in date order, or the
    // updatable result of a query text.
    static std::unique_ptr<Recordset> openWorkouts(Database &database);
    static std::unique_ptr<Recordset> openQuery(Database &database, const QString &statement);

    // The previous version stored locations in a shorter field.
    static bool isPreviousVersion(const Recordset &workouts);
};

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
    // Kinds of the main record set.
    enum RecordSource : short {
        WholeTable = 0, // the table named by the source, newest workout first
        UpdatableQuery = 1, // the source is a query text
        ReadOnlyQuery = 2,
    };

    static constexpr char WorkoutTable[] = "Athlete";
    static constexpr char DateIndex[] = "Date";

    static std::unique_ptr<Recordset> openMainRecordset(
        Database &database, const QString &source, short kind);

    // The previous version stored locations in a shorter field.
    static bool isPreviousVersion(const Recordset &workouts);
};

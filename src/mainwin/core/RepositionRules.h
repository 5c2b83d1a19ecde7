#pragma once

// What the main window does each time its record set reports another current
// record: which navigation groups are on (Up: towards newer workouts; Down:
// towards older ones), and whether the window has to change state first.
// In table order the workouts run newest first; a query result runs in the
// query's order.
class RepositionRules
{
public:
    struct Position
    {
        bool queryOrder = false;
        int count = 0;
        int absolutePosition = -1; // -1 off a record
        double percentPosition = 0;
        bool onRecord = false;
        bool pastEnd = false;
    };

    struct Outcome
    {
        // No records: both groups and the bookmark tools off, Cancel off,
        // and the no-records state.
        bool noRecords = false;
        // The first record of the database has just been stored.
        bool enableRecordDatabase = false;
        // Past the end of two or more records: go to the oldest one.
        bool moveToLast = false;
        bool up = false;
        bool down = false;
        // The record set stands on a record whose sport and type the view shows.
        bool loadRecord = false;
    };

    static Outcome decide(const Position &at);

private:
    static Outcome inQuery(const Position &at);
    static Outcome inTable(const Position &at);
};

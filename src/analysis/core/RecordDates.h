#pragma once

class Recordset;

// The dates a graph needs from the main record set (the workout table,
// newest first): the current record's and the oldest record's. The record
// set's own position does not move.
struct RecordDates
{
    double current = 0;
    double oldest = 0;

    // Throws the engine's AppError without a current record, and AppError 94
    // "Invalid use of Null" when a date is missing.
    static RecordDates of(const Recordset &records);
    static double currentDate(const Recordset &records);
};

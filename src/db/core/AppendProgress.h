#pragma once

#include <QString>

// What an append tells the window that shows it. Every call has a do-nothing
// default, so a caller without a window (a tool, a benchmark) passes the base.
class AppendProgress
{
public:
    virtual ~AppendProgress() = default;

    // The table being copied, as the label shows it: "Table: Athlete".
    virtual void showTable(const QString &label) { Q_UNUSED(label); }
    // The source record set's percent position after a row was copied.
    virtual void showPosition(double percent) { Q_UNUSED(percent); }
    // Called after every copied row, so the window stays responsive.
    virtual void letEventsRun() { }
    // A notice for the user ("This database is empty."); the copy goes on
    // (or ends) as the message says once this returns.
    virtual void inform(const QString &message) { Q_UNUSED(message); }
};

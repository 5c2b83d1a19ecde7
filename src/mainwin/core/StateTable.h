#pragma once

#include <QList>
#include <QStringList>

// The main window's states as data: for each routine or event that moves the
// window from one state to another, the tools it switches on, the tools it
// switches off and what it does to the record panel. Tools it does not name
// keep their state. Conditions that depend on the moment (the frequent list
// having entries, the order of a query) are the callers'; the table lists
// only what always happens.
class StateTable
{
public:
    enum class Routine {
        NoRecordState,
        NoDatabaseState,
        EnableRecordDatabase,
        DatabaseOpened,
        NewRecord,
        AddedRecordSaved,
        SetBookmark,
        BookmarkedRecordDeleted,
        QueryApplied,
        // A query shown in another order than by date: find by date and
        // reports walk the workouts in date order.
        QueryNotInDateOrder,
        EndQBE,
        // The change history of the open file gained its first entry, or lost its last.
        ChangesToUndo,
        NothingToUndo,
    };

    enum class Panel {
        Unchanged,
        // Sport picture, workout type and the nine text boxes cleared and
        // disabled, the boxes in the button-face colour; grid and date
        // picker disabled.
        Cleared,
        // All of them enabled again, the boxes in the window colour.
        Enabled,
    };

    struct Row
    {
        Routine routine;
        const char *name;
        QStringList on;
        QStringList off;
        Panel panel = Panel::Unchanged;
    };

    static const QList<Row> &all();
    static const Row &row(Routine routine);

    // The two navigation groups: towards newer workouts (Up) and towards
    // older ones (Down).
    static const QStringList &upGroup();
    static const QStringList &downGroup();
    static const QStringList &bookmarkTools();
};

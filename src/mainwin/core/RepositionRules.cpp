/*
 * Turns a snapshot of the record set's position into the main window's reaction. decide first
 * handles an empty set, then splits on query order versus table order, and each branch sets the
 * navigation groups and whether to load or move.
 */
#include "mainwin/core/RepositionRules.h"

RepositionRules::Outcome RepositionRules::decide(const Position &at)
{
    if (at.count == 0) {
        Outcome outcome;
        outcome.noRecords = true;
        return outcome;
    }
    return at.queryOrder ? inQuery(at) : inTable(at);
}

RepositionRules::Outcome RepositionRules::inQuery(const Position &at)
{
    Outcome outcome;
    // At the first query row only Down is on, at the last only Up; a single row is both first and
    // last, so 643 switches both off.
    if (at.absolutePosition == 0) {
        outcome.down = true;
    } else if (at.absolutePosition == at.count - 1) {
        outcome.up = true;
    } else {
        outcome.up = true;
        outcome.down = true;
    }
    if (at.count == 1)
        outcome.up = outcome.down = false;
    // In a query the view loads only when it stands on a record, whatever its place.
    outcome.loadRecord = at.onRecord;
    return outcome;
}

RepositionRules::Outcome RepositionRules::inTable(const Position &at)
{
    Outcome outcome;
    // A count of exactly one in table order means the first workout has just been stored.
    outcome.enableRecordDatabase = at.count == 1;
    if (at.onRecord) {
        // At the newest workout (percent 0) only Down is on, and only if an older workout exists.
        if (at.percentPosition <= 0) {
            outcome.down = at.count >= 2;
        } else {
            outcome.up = true;
            outcome.down = true;
        }
        outcome.loadRecord = true;
    } else if (at.pastEnd && at.count >= 2) {
        outcome.moveToLast = true;
        outcome.up = true;
        outcome.loadRecord = true;
    }
    return outcome;
}

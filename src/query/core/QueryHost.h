#pragma once

#include "query/core/QueryChoices.h"

#include <QString>

// What the query dialog asks of the window whose workouts it restricts: the
// main window implements it; tests give a fake. The dialog never sees the
// window itself.
class QueryHost
{
public:
    enum class Opened {
        Matched, // the statement is the record source and holds workouts
        NoMatch, // the statement is the record source and holds none
        Failed, // the database did not open; the open has said why
    };

    virtual ~QueryHost() = default;

    // Reopens the workout database with the statement as an updatable query
    // result and sets DatabaseOpen from the outcome. Unexpected failures are
    // thrown as AppError.
    virtual Opened openQuery(const QString &statement) = 0;
    // Switches the commands to query mode for a query in that order and
    // forgets the saved bookmark.
    virtual void enterQueryMode(QuerySortOrder order) = 0;
    // Reopens the whole workout table in date order and sets DatabaseOpen
    // from the outcome.
    virtual void showWholeTable() = 0;
    // The order chosen in the dialog, as each choice is made (Date when the
    // dialog is cancelled); the window keeps it for its totals.
    virtual void setQueryOrder(QuerySortOrder order) = 0;
};

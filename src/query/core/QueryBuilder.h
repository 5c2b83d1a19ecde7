#pragma once

#include "TextId.h"
#include "query/core/QueryChoices.h"

#include <QString>
#include <optional>

// The box a refused query puts the focus in.
enum class QueryBox { None, Distance, Hours, Location, Workout, Comments };

// Builds the one SELECT over the workout table that a set of query choices
// asks for: the ticked criteria in their fixed order joined by " AND ", then
// the order term. What the user typed reaches the statement only as a number
// this class wrote itself or as a text literal with every apostrophe doubled,
// so no typed text can change what the statement does.
class QueryBuilder
{
public:
    struct Result
    {
        QString statement; // empty when a problem stopped the build
        std::optional<TextId> problem; // the message to show
        QueryBox focus = QueryBox::None;
        // The time criterion was reached, so empty hour and minute boxes now read "0".
        bool timeBoxesZeroed = false;

        bool ok() const { return !problem.has_value(); }
    };

    static Result build(const QueryChoices &choices);

    // The band of an Equal distance or time, as a fraction: the increment
    // percentage when it is a number, else 10 %.
    static float tolerance(const QString &increment);
    static QString orderTerm(QuerySortOrder order);
    // The comparison as the statement writes it: "=", ">=", "<=", ">", "<", "Like".
    static QString operatorText(QueryOperator comparison);
};

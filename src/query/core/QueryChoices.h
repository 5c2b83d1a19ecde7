#pragma once

#include "query/core/QuerySortOrder.h"

#include <QDate>
#include <QString>
#include <optional>

// The comparisons a criterion offers. Distance and time take the first five,
// the text fields Equal and Like.
enum class QueryOperator { Equal, AtLeast, AtMost, Greater, Less, Like };

enum class WorkoutKind { Training, Competition };

// What the user chose in the query dialog: one member for each criterion,
// empty while its box is not ticked, holding the typed texts as typed.
struct QueryChoices
{
    struct Dates
    {
        QDate from;
        QDate to;
    };
    struct Distance
    {
        QueryOperator comparison = QueryOperator::Equal;
        QString value;
    };
    struct Time
    {
        QueryOperator comparison = QueryOperator::Equal;
        QString hours;
        QString minutes;
    };
    struct Text
    {
        QueryOperator comparison = QueryOperator::Equal;
        QString text;
    };

    std::optional<Dates> date;
    std::optional<WorkoutKind> workoutType;
    std::optional<QString> sport; // the sport's name
    std::optional<Distance> distance;
    std::optional<Time> time;
    std::optional<Text> location;
    std::optional<Text> workout;
    std::optional<Text> comments;
    // The percentage band around a distance or time compared with Equal.
    QString increment = QStringLiteral("10");
    QuerySortOrder order = QuerySortOrder::Date;
};

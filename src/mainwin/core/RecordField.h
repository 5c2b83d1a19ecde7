#pragma once

#include <array>

// The fields of a workout that the record view edits, one box each: the date
// in the date picker (object name dcalDate), every other field in a text box
// of the series txtdbRecord. boxIndex() gives a field's number in that
// series, storedName() the field of the workout table behind the box.
enum class RecordField {
    Date,
    Distance,
    Hours,
    Minutes,
    Seconds,
    Weight,
    HeartRate,
    Location,
    Workout,
    Comments,
};

namespace RecordFields {

// The fields shown in text boxes, in the order of their box index.
inline constexpr std::array<RecordField, 9> TextBoxes = {RecordField::Distance, RecordField::Hours,
    RecordField::Minutes, RecordField::Seconds, RecordField::Weight, RecordField::HeartRate,
    RecordField::Location, RecordField::Workout, RecordField::Comments};

// The field's number in the series txtdbRecord; -1 for the date, which has
// a picker of its own.
constexpr int boxIndex(RecordField field)
{
    return field == RecordField::Date ? -1 : int(field) - 1;
}

// The field of the workout table the box is bound to.
constexpr const char *storedName(RecordField field)
{
    switch (field) {
    case RecordField::Date:
        return "Date";
    case RecordField::Distance:
        return "Distance";
    case RecordField::Hours:
        return "Timehour";
    case RecordField::Minutes:
        return "Timeminute";
    case RecordField::Seconds:
        return "Timesec";
    case RecordField::Weight:
        return "Weight";
    case RecordField::HeartRate:
        return "Heart Rate";
    case RecordField::Location:
        return "Route";
    case RecordField::Workout:
        return "Workout";
    case RecordField::Comments:
        return "Comments";
    }
    return "";
}

// Boxes of one line that take a number: distance, the three time boxes,
// weight and heart rate.
constexpr bool isNumber(RecordField field)
{
    return field >= RecordField::Distance && field <= RecordField::HeartRate;
}

// Number boxes whose field holds whole numbers.
constexpr bool isWholeNumber(RecordField field)
{
    return field == RecordField::Hours || field == RecordField::Minutes
        || field == RecordField::HeartRate;
}

// Boxes of several lines of free text: location, workout and comments.
constexpr bool isText(RecordField field)
{
    return field >= RecordField::Location;
}

// The fields the total time and the pace are computed from.
constexpr bool isTimeOrDistance(RecordField field)
{
    return field >= RecordField::Distance && field <= RecordField::Seconds;
}

// The characters the user may type into the field's box; 0: no limit.
constexpr int inputLimit(RecordField field)
{
    switch (field) {
    case RecordField::Distance:
        return 6;
    case RecordField::Hours:
    case RecordField::Minutes:
        return 2;
    case RecordField::Seconds:
    case RecordField::Weight:
        return 5;
    case RecordField::HeartRate:
        return 3;
    case RecordField::Location:
    case RecordField::Workout:
        return 255;
    case RecordField::Date:
    case RecordField::Comments:
        return 0;
    }
    return 0;
}

} // namespace RecordFields

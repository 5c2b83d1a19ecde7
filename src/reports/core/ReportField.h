#pragma once

#include <QString>
#include <optional>

// The values a report column can show. Workout columns read one workout (and
// on total lines the totals of a group or of the whole report); split columns
// read one split of a distance workout, set columns one exercise of a weight
// workout. Template files name the fields in lower case ("heartrate").
enum class ReportField {
    Date, // the workout's date
    Weekday, // the day of the week of that date
    Sport,
    Type, // Training or Race
    Distance, // in the sport's own unit
    Unit, // the name of that unit
    Time, // hours, minutes and seconds
    Pace, // the workout's pace or speed text; on total lines the average
    Location,
    Workout,
    Comments,
    Weight,
    HeartRate,
    Number, // the workout's number in the database
    Count, // total lines only: the number of workouts
    Split, // the split's name
    Exercise,
    Sets,
    Reps,
    Size,
};

// Where a column is declared; each allows some fields only.
enum class ReportSection { Columns, Splits, Sets };

// How a value goes into a spreadsheet cell.
enum class CellKind { Empty, Text, Number, Date, Duration };

namespace ReportFields {

std::optional<ReportField> byName(const QString &name);
QString name(ReportField field);
bool allowedIn(ReportField field, ReportSection section);
// The kind of value the field gives (Text for texts that only look like numbers).
CellKind kindOf(ReportField field);
// Numbers line up on the right unless the template says otherwise.
bool alignsRight(ReportField field);

} // namespace ReportFields

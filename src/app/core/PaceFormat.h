#pragma once

#include "app/core/Currency.h"

#include <QString>
#include <optional>

// The derived pace text of a workout, a split or a total: a speed or a time
// per distance followed by a unit code from the string table (" KPH", " MPK",
// " MPHM" …). A sport's distance kind is 0 (no distance), 1 (metres or yards)
// or 2 (kilometres or miles); its pace kind is 0 (speed), 1 (minutes per
// kilometre or mile) or 2 (minutes per 100 metres or yards).
//
// The text never exceeds PaceMaxLength characters, the size of the stored
// field; a formatter returns the empty string when no form fits. Seconds are
// first taken to four decimals (ties to even), as the stored values are.
// The formatters need a non-zero distance and time: otherwise they throw
// AppError (11 "Division by zero" or 6 "Overflow"); SportPace checks first.

constexpr int PaceMaxLength = 9;

// Distance per hour in the distance's own unit: "33.33 KPH", or "125.0 KPH"
// when two decimals do not fit. Only the decimal separator follows the
// locale: the grouped form never fits the field.
QString FormatSpeed(Currency distance, float seconds, bool metric, QChar decimalSeparator = u'.');

// Minutes and whole seconds per kilometre or mile: "4:33 MPK", ":45 MPK", or
// the minutes alone ("1000 MPK") when that does not fit. A distance in metres
// or yards (distanceKind 1) is converted first. The caller passes the
// distance kind of the sport in question (the totals' sport while the totals
// are computed, else the current record's).
QString FormatPace(Currency distance, float seconds, bool metric, int distanceKind);

// Minutes and whole seconds per 100 units of the distance: "1:40 MPHM".
QString FormatPace100(Currency distance, float seconds, bool metric);

// The pace text for a sport: empty when the distance or the time is zero, when
// the sport has no distance, for an unknown pace kind, and when the formatter
// fails (an overflow, say); otherwise the formatter of the pace kind.
QString SportPace(Currency distance, float seconds, int distanceKind, int paceKind, bool metric,
    QChar decimalSeparator = u'.');

// The texts of the record view's distance, hours, minutes and seconds boxes.
struct RecordBoxes
{
    QString distance;
    QString hours;
    QString minutes;
    QString seconds;
};

struct RecordPace
{
    // Total seconds; std::nullopt when the boxes could not be added up (an
    // hours or minutes value beyond the 16-bit range, say), so the total shown
    // stays as it was.
    std::optional<float> totalSeconds;
    QString pace;
};

// What the record view shows as the total time and the pace for its boxes.
// A box that is empty or not a number counts as 0; hours and minutes are
// rounded to whole numbers (ties to even).
RecordPace ComputeRecordPace(const RecordBoxes &boxes, int distanceKind, int paceKind, bool metric,
    QChar decimalSeparator = u'.');

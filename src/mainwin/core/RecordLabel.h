#pragma once

// The labels of the record view, numbered as their series lblRecord numbers
// them (object names "lblRecord0" … "lblRecord14"): the captions of the
// fields, the captions under the time boxes, and the labels that show values
// (pace, total time, distance unit).
enum class RecordLabel {
    Date = 0,
    Distance = 1,
    Time = 2,
    Pace = 3,
    HoursCaption = 4,
    MinutesCaption = 5,
    SecondsCaption = 6,
    Weight = 7,
    HeartRate = 8,
    Sport = 9,
    TotalTime = 10,
    Location = 11,
    Workout = 12,
    Comments = 13,
    DistanceUnit = 14,
};

namespace RecordLabels {
inline constexpr int Count = 15;
} // namespace RecordLabels

#pragma once

#include <QString>
#include <optional>

// One workout as a report reads it: the stored values of its row, with null
// numbers as std::nullopt. The date is the serial day number of the files.
struct WorkoutRow
{
    qint64 number = 0; // Workout No
    double date = 0;
    QString sport;
    bool racing = false;
    std::optional<double> distance;
    std::optional<int> hours;
    std::optional<int> minutes;
    std::optional<double> seconds;
    std::optional<double> totalSeconds; // Totaltime
    QString pace;
    QString location; // Route
    QString workout;
    QString comments;
    std::optional<double> weight;
    std::optional<int> heartRate;

    // Totaltime, or the time made of its parts when that is null; nullopt
    // when there is no time at all.
    std::optional<double> timeInSeconds() const;
};

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

// What a device file tells about one activity, in the file's own units:
// metres, seconds, beats per minute and kilograms, times in UTC. The readers
// of FIT, TCX and GPX files fill it; ActivityConverter turns it into a
// workout of the user's sports and units.

// What one file may hold at most: far beyond any real activity, small
// enough that a hostile file cannot make the readers allocate without bound.
namespace ActivityLimits {
constexpr int Activities = 1000;
constexpr int Laps = 10000; // of a file, or of an activity
constexpr int Sets = 10000;
} // namespace ActivityLimits

struct ActivityLap
{
    QDateTime start; // UTC; invalid when the file gives none
    double metres = 0;
    double seconds = 0;
    int heartRate = 0; // average; 0 when unknown

    // The average of the laps' heart rates weighted by their times; 0 when
    // no timed lap has one.
    static int weightedHeartRate(const QList<ActivityLap> &laps)
    {
        double weighted = 0, seconds = 0;
        for (const ActivityLap &lap : laps) {
            if (lap.heartRate > 0 && lap.seconds > 0) {
                weighted += lap.heartRate * lap.seconds;
                seconds += lap.seconds;
            }
        }
        return seconds > 0 ? int(std::lround(weighted / seconds)) : 0;
    }
};

// One strength-training set as a FIT file records it.
struct StrengthSet
{
    QString exercise; // display name of the exercise category
    int repetitions = 0;
    double kilograms = 0;
};

struct Activity
{
    // The file's names for the sport, most specific first, in lower case
    // with words joined by "_" ("training_strength_training", "training").
    QStringList sports;
    QDateTime start; // UTC; invalid when the file gives none
    // The file counts its times from the device's power-on and tells no real
    // time to place them by.
    bool deviceTimeOnly = false;
    // The offset from UTC of the device's clock at the time of the activity,
    // when the file records it; otherwise the local date comes from the
    // importing computer's time zone.
    std::optional<int> utcOffsetSeconds;
    double metres = 0;
    double seconds = 0; // timer time: moving time without pauses
    int heartRate = 0; // average; 0 when unknown
    QString name; // track or activity name; empty when the file has none
    QString notes;
    QList<ActivityLap> laps;
    QList<StrengthSet> sets;
    // Track files: whether any point gave a position, and how many did not.
    bool hasPoints = true;
    int pointsWithoutPosition = 0;
};

#pragma once

#include <QChar>
#include <QString>

class Database;
class SportList;

// Rewrites every stored distance of a workout file in the other system of
// units: miles and kilometres by 1.609344, yards and metres by 0.9144, each
// result kept to four decimals. Workouts, their splits and the frequent
// records are converted by the distance kind of their sport (a split by its
// workout's; a sport not in the list counts as Misc, the seventh); a sport
// without distance keeps its numbers. Times stay as they are, and each
// workout's stored pace is worked out again in the new units, so that it
// tells the same speed. All of it happens in one transaction, or nothing.
class DistanceConversion
{
public:
    // The factor a distance of that kind is multiplied by; 1 for kind 0.
    static double factor(int distanceKind, bool toMetric);

    static void convert(
        Database &db, const SportList &sports, bool toMetric, QChar decimalSeparator = u'.');

    // What the user is told when the units switch in a file with workouts:
    // the stored numbers stay, and the offer to convert them.
    static QString switchNotice(bool toMetric);

    // The number of workouts in the file.
    static int workoutCount(Database &db);

private:
    static void convertAll(
        Database &db, const SportList &sports, bool toMetric, QChar decimalSeparator);
};

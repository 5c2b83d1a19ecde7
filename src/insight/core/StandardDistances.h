#pragma once

#include <QList>
#include <QString>

class Sport;

// A distance a best time is kept for: its length in metres and its name.
struct StandardDistance
{
    double metres = 0;
    QString label; // "10 km", "1 mile", "Marathon"
};

// The distances each sport keeps best times for. Running and walking keep
// the track and road distances, cycling the time-trial distances, swimming
// the pool and open-water distances (in yards with English units); any
// other sport with a distance keeps the round distances of its unit. A
// workout or split counts for a distance when its length is within 0.5 % of
// it.
namespace StandardDistances {

inline constexpr double Tolerance = 0.005;

QList<StandardDistance> forSport(int position, const Sport &sport, bool metric);
// How many metres one unit of the sport's distance is: 1 or 1000 with metric
// units, a yard or a mile with English ones; 0 for a sport without distance.
double metresPerUnit(int distanceKind, bool metric);
bool matches(double metres, double standardMetres);

} // namespace StandardDistances

/*
 * Builds the list of standard distances for a sport with their labels, and tests whether an
 * effort's length matches one of them. forSport returns nothing for a sport without a distance,
 * picks named lists for the four built-in positions, and falls back to round numbers of the
 * sport's unit.
 */
#include "insight/core/StandardDistances.h"

#include "app/core/Strings.h"
#include "sports/core/Sport.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double Yard = 0.9144;
constexpr double Mile = 1609.344;

// Positions of the built-in sports.
constexpr int Cycling = 1;
constexpr int Running = 2;
constexpr int Swimming = 3;
constexpr int Walking = 4;

QString number(double value)
{
    // Uses up to ten significant digits with no trailing zeros, so 3.8 reads "3.8" and 5 reads
    // "5".
    return QString::number(value, 'g', 10);
}

StandardDistance metres(double length)
{
    // From 1000 m on, the label switches to kilometres: 400 reads in metres, 5000 reads as 5 km.
    if (length >= 1000)
        return {length, number(length / 1000) + Strings::text(TextId::InsightKilometres)};
    return {length, number(length) + Strings::text(TextId::InsightMetres)};
}

// Pool distances keep their metres.
StandardDistance poolMetres(double length)
{
    // A length of 1500 stays "1500 m" rather than becoming 1.5 km.
    return {length, number(length) + Strings::text(TextId::InsightMetres)};
}

StandardDistance kilometres(double length)
{
    return metres(length * 1000);
}

StandardDistance yards(double length)
{
    // The length is kept in metres while the label stays in yards: 1650 yards is 1508.76 m.
    return {length * Yard, number(length) + Strings::text(TextId::InsightYards)};
}

StandardDistance miles(double length)
{
    return {length * Mile,
        length == 1 ? Strings::text(TextId::InsightOneMile)
                    : number(length) + Strings::text(TextId::InsightMiles)};
}

QList<StandardDistance> roadDistances()
{
    return {metres(400), kilometres(1), miles(1), kilometres(5), kilometres(10), kilometres(15),
        {21097.5, Strings::text(TextId::InsightHalfMarathon)},
        {42195, Strings::text(TextId::InsightMarathon)}};
}

QList<StandardDistance> cyclingDistances()
{
    return {kilometres(10), kilometres(20), kilometres(40), kilometres(100), miles(100)};
}

QList<StandardDistance> swimmingDistances(bool metric)
{
    if (metric)
        return {poolMetres(100), poolMetres(200), poolMetres(400), poolMetres(800),
            poolMetres(1500), kilometres(3.8)};
    return {yards(100), yards(200), yards(500), yards(1000), yards(1650), miles(2.4)};
}

// Metric short units go through metres(), so lengths from 1000 up read in kilometres; a kind other
// than short or long gives an empty list.
QList<StandardDistance> roundDistances(int distanceKind, bool metric)
{
    QList<StandardDistance> list;
    if (distanceKind == DistanceKind::Short && metric) {
        for (double length : {100, 200, 400, 800, 1000, 1500, 3000, 5000, 10000})
            list.append(metres(length));
    } else if (distanceKind == DistanceKind::Short) {
        for (double length : {100, 200, 500, 1000})
            list.append(yards(length));
        list.append(miles(1));
    } else if (distanceKind == DistanceKind::Long) {
        for (double length : {1, 5, 10, 20, 50, 100})
            list.append(metric ? kilometres(length) : miles(length));
    }
    return list;
}

} // namespace

QList<StandardDistance> StandardDistances::forSport(int position, const Sport &sport, bool metric)
{
    if (metresPerUnit(sport.distanceKind(), metric) == 0)
        return {};
    switch (position) {
    case Running:
    case Walking:
        return roadDistances();
    case Cycling:
        return cyclingDistances();
    case Swimming:
        return swimmingDistances(metric);
    default:
        return roundDistances(sport.distanceKind(), metric);
    }
}

double StandardDistances::metresPerUnit(int distanceKind, bool metric)
{
    if (distanceKind == DistanceKind::Short)
        return metric ? 1 : Yard;
    if (distanceKind == DistanceKind::Long)
        return metric ? 1000 : Mile;
    return 0;
}

bool StandardDistances::matches(double metres, double standardMetres)
{
    // The tolerance is relative, 0.5 % of the standard: the 10 km standard accepts 9950 to 10050
    // m.
    return std::abs(metres - standardMetres) <= Tolerance * standardMetres;
}

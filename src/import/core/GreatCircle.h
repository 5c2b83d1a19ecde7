#pragma once

// The distance in metres between two points on the Earth along the great
// circle through them (the haversine formula on a sphere of the Earth's mean
// radius, 6,371,008.8 m). Latitudes and longitudes in degrees.
namespace GreatCircle {

double metres(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace GreatCircle

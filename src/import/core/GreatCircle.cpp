/*
 * Computes the haversine distance, turning the degree inputs into radians before any trigonometry.
 */
#include "import/core/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double GreatCircle::metres(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double EarthRadius = 6371008.8;
    constexpr double Radians = std::numbers::pi / 180;
    const double phi1 = latitude1 * Radians, phi2 = latitude2 * Radians;
    const double dPhi = phi2 - phi1;
    const double dLambda = (longitude2 - longitude1) * Radians;
    const double h = std::pow(std::sin(dPhi / 2), 2)
        + std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(dLambda / 2), 2);
    // Rounding can push h slightly above 1 for nearly antipodal points. Clamping keeps the square
    // root and asin in range, so the result never becomes NaN.
    return 2 * EarthRadius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

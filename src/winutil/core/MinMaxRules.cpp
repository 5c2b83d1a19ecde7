/*
 * Converts window size limits from twips to whole pixels and decides whether to keep each one. A
 * single Axis view over width or height lets both directions share the same rules. The minimum
 * must fit under the screen and the track maximum. A track maximum or maximised size must fit
 * between the minimum and the screen. Setting either of those two raises the other so it is never
 * smaller.
 */
#include "winutil/core/MinMaxRules.h"

#include <cmath>

// A zero or negative twips-per-pixel would make every conversion divide by it, so 15 is used in
// its place.
MinMaxRules::MinMaxRules(QSize screen, double twipsPerPixelX, double twipsPerPixelY)
    : m_screen(screen)
    , m_tppX(twipsPerPixelX > 0 ? twipsPerPixelX : 15.0)
    , m_tppY(twipsPerPixelY > 0 ? twipsPerPixelY : 15.0)
{
}

int MinMaxRules::toPixels(double twips, double tpp)
{
    // Rounds to the nearest pixel: 1507 twips at 15 twips per pixel is 100.47, stored as 100.
    return int(std::lround(twips / tpp));
}

// The Axis holds references into the member sizes, so the static setters write straight into this
// object's width fields.
MinMaxRules::Axis MinMaxRules::horizontal()
{
    return Axis {
        m_screen.width(), m_tppX, m_minTrack.rwidth(), m_maxTrack.rwidth(), m_maxSize.rwidth()};
}

MinMaxRules::Axis MinMaxRules::vertical()
{
    return Axis {
        m_screen.height(), m_tppY, m_minTrack.rheight(), m_maxTrack.rheight(), m_maxSize.rheight()};
}

void MinMaxRules::setMin(Axis axis, double twips)
{
    const int pixels = toPixels(twips, axis.tpp);
    // An unset maximum (-1) is smaller than any accepted minimum, so a
    // minimum set before the maximum is ignored.
    if (twips > 0 && pixels <= axis.screen && pixels <= axis.maxTrack)
        axis.minTrack = pixels;
}

// An unset minimum is -1, so any non-negative size that fits on the screen passes.
bool MinMaxRules::withinMaxLimits(const Axis &axis, int pixels)
{
    return pixels <= axis.screen && pixels >= axis.minTrack;
}

void MinMaxRules::setMax(Axis axis, double twips)
{
    const int pixels = toPixels(twips, axis.tpp);
    if (!withinMaxLimits(axis, pixels))
        return;
    axis.maxTrack = pixels;
    // The maximised size is raised to match, so it never stays below the track maximum.
    if (axis.maxSize < pixels)
        axis.maxSize = pixels;
}

void MinMaxRules::setMaximized(Axis axis, double twips)
{
    const int pixels = toPixels(twips, axis.tpp);
    if (!withinMaxLimits(axis, pixels))
        return;
    axis.maxSize = pixels;
    // Likewise the track maximum grows to the new maximised size.
    if (axis.maxTrack < pixels)
        axis.maxTrack = pixels;
}

void MinMaxRules::setMinWidth(double twips)
{
    setMin(horizontal(), twips);
}

void MinMaxRules::setMinHeight(double twips)
{
    setMin(vertical(), twips);
}

void MinMaxRules::setMaxWidth(double twips)
{
    setMax(horizontal(), twips);
}

void MinMaxRules::setMaxHeight(double twips)
{
    setMax(vertical(), twips);
}

void MinMaxRules::setMaximizedWidth(double twips)
{
    setMaximized(horizontal(), twips);
}

void MinMaxRules::setMaximizedHeight(double twips)
{
    setMaximized(vertical(), twips);
}

void MinMaxRules::setMaximizedLeft(double twips)
{
    // The position must lie on the screen: on a 1920-pixel-wide screen at 15 twips per pixel, only
    // values below 28800 twips are kept.
    if (twips >= 0 && twips < m_screen.width() * m_tppX)
        m_maxPosition.rx() = toPixels(twips, m_tppX);
}

void MinMaxRules::setMaximizedTop(double twips)
{
    if (twips >= 0 && twips < m_screen.height() * m_tppY)
        m_maxPosition.ry() = toPixels(twips, m_tppY);
}

/*
 * Stores a window's size in twips, together with the display scale, in Settings. On reading, the
 * size is returned only when both sides are positive and the saved scale is within 0.01 of the
 * current scale.
 */
#include "winutil/core/RememberedSize.h"

#include "app/core/Settings.h"

#include <cmath>

std::optional<QSizeF> RememberedSize::read(const Settings &settings, const Keys &keys, double scale)
{
    const QSizeF size(settings.number(keys.width), settings.number(keys.height));
    const double savedScale = settings.number(keys.scale);
    if (size.width() <= 0 || size.height() <= 0 || std::abs(savedScale - scale) > 0.01)
        return std::nullopt;
    return size;
}

void RememberedSize::save(Settings &settings, const Keys &keys, const QSizeF &twips, double scale)
{
    // The sides are rounded to whole twips; the scale is written as given, so read can compare it.
    settings.setNumber(keys.width, std::round(twips.width()));
    settings.setNumber(keys.height, std::round(twips.height()));
    settings.setNumber(keys.scale, scale);
}

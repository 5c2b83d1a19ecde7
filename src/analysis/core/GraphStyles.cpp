/*
 * Builds the graph styles by starting from the built-in defaults and then overlaying each stored
 * setting that passes a range check. A colour, line pattern or point shape that is out of range
 * keeps its default value.
 */
#include "analysis/core/GraphStyles.h"

#include "app/core/Settings.h"

namespace {

// Accepts the automatic marker or any 24-bit value, so -2 or 0x1000000 are rejected.
bool isColour(qint32 value)
{
    return value == GraphStyles::Automatic || (value >= 0 && value <= 0xFFFFFF);
}

int inRange(int value, int last, int fallback)
{
    return value >= 1 && value <= last ? value : fallback;
}

} // namespace

GraphStyles GraphStyles::defaults()
{
    GraphStyles styles;
    for (int i = 0; i < ColourCount; ++i)
        styles.colours[i] = SettingsKeys::defaultText(SettingsKey::ObjectColor, i).toInt();
    for (int i = 0; i < 3; ++i)
        styles.linePatterns[i] = SettingsKeys::defaultText(SettingsKey::LineStyle, i).toInt();
    styles.pointShape = SettingsKeys::defaultText(SettingsKey::PointShape).toInt();
    styles.doubleBuffered = true;
    styles.holes = false;
    return styles;
}

GraphStyles GraphStyles::read(const Settings &settings)
{
    GraphStyles styles = defaults();
    for (int i = 0; i < ColourCount; ++i) {
        const qint32 stored = settings.objectColor(i);
        if (isColour(stored))
            styles.colours[i] = stored;
    }
    for (int i = 0; i < 3; ++i)
        styles.linePatterns[i]
            = inRange(settings.lineStyle(i), LastPattern, styles.linePatterns[i]);
    styles.pointShape
        = inRange(settings.integer(SettingsKey::PointShape), LastShape, styles.pointShape);
    // Unlike colours, patterns and shape, the two flags are taken as read, with no check.
    styles.doubleBuffered = settings.boolean(SettingsKey::DoubleBuf);
    styles.holes = settings.boolean(SettingsKey::IsHole);
    return styles;
}

/*
 * Reads and saves the main window's placement, in twips, through Settings. read returns either the
 * maximised flag or a rectangle, and save writes the matching keys for the way the window is
 * shown. The stored scale ties a saved rectangle to the display scale it was taken at.
 */
#include "mainwin/core/WindowPlacement.h"

#include "app/core/Settings.h"

#include <cmath>

QRectF WindowPlacement::designed(const QSizeF &screenTwips)
{
    // Centres the designed size: a screen 20000 twips wide puts the left edge at (20000 -
    // DesignedWidth) / 2.
    return QRectF((screenTwips.width() - DesignedWidth) / 2,
        (screenTwips.height() - DesignedHeight) / 2, DesignedWidth, DesignedHeight);
}

WindowPlacement::Start WindowPlacement::read(
    const Settings &settings, const QSizeF &screenTwips, double scale)
{
    using K = SettingsKey;
    // A maximised start needs no rectangle.
    if (settings.boolean(K::Maximize))
        return {true, {}};
    const double savedScale = settings.number(K::MainScale);
    // A scale of 0 or less uses the stored rectangle; one that differs by more than 0.01 (saved
    // 1.25, now 1.5) falls back to the designed rectangle.
    if (savedScale > 0 && std::abs(savedScale - scale) > 0.01)
        return {false, designed(screenTwips)};
    return {false,
        QRectF(settings.mainLeft(screenTwips.width()), settings.mainTop(screenTwips.height()),
            settings.number(K::MainWidth), settings.number(K::MainHeight))};
}

void WindowPlacement::save(Settings &settings, Shown shown, const QRectF &rectTwips, double scale)
{
    using K = SettingsKey;
    switch (shown) {
    case Shown::Maximized:
        // Only the flag changes, so the rectangle keys keep the last normal placement for a later
        // restore.
        settings.setBoolean(K::Maximize, true);
        return;
    case Shown::Minimized:
        // A minimised window writes nothing, and the earlier values stay.
        return;
    case Shown::Normal:
        settings.setNumber(K::MainLeft, rectTwips.left());
        settings.setNumber(K::MainTop, rectTwips.top());
        settings.setNumber(K::MainWidth, rectTwips.width());
        settings.setNumber(K::MainHeight, rectTwips.height());
        // Saving the scale lets read tell whether the rectangle still fits the display.
        settings.setNumber(K::MainScale, scale);
        settings.setBoolean(K::Maximize, false);
        return;
    }
}

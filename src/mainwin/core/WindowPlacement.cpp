#include "mainwin/core/WindowPlacement.h"

#include "app/core/Settings.h"

WindowPlacement::Start WindowPlacement::read(const Settings &settings, const QSizeF &screenTwips)
{
    using K = SettingsKey;
    if (settings.boolean(K::Maximize))
        return {true, {}};
    return {false,
        QRectF(settings.mainLeft(screenTwips.width()), settings.mainTop(screenTwips.height()),
            settings.number(K::MainWidth), settings.number(K::MainHeight))};
}

void WindowPlacement::save(Settings &settings, Shown shown, const QRectF &rectTwips)
{
    using K = SettingsKey;
    switch (shown) {
    case Shown::Maximized:
        settings.setBoolean(K::Maximize, true);
        return;
    case Shown::Minimized:
        return;
    case Shown::Normal:
        settings.setNumber(K::MainLeft, rectTwips.left());
        settings.setNumber(K::MainTop, rectTwips.top());
        settings.setNumber(K::MainWidth, rectTwips.width());
        settings.setNumber(K::MainHeight, rectTwips.height());
        settings.setBoolean(K::Maximize, false);
        return;
    }
}

#pragma once

#include "app/core/SettingsKey.h"

#include <QSizeF>
#include <optional>

class Settings;

// The size a window was last closed at, in twips, with the display scale it
// was shown at. A size saved at another scale is the other scale's and is not
// given back; nor is a size never saved.
class RememberedSize
{
public:
    struct Keys
    {
        SettingsKey width;
        SettingsKey height;
        SettingsKey scale;
    };

    static std::optional<QSizeF> read(const Settings &settings, const Keys &keys, double scale);
    static void save(Settings &settings, const Keys &keys, const QSizeF &twips, double scale);
};

#pragma once

#include "app/core/OptionSettings.h"
#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"

#include <QList>
#include <QString>

class OptionsHost;

// Working copies of the General, Display, Totals and Print Details settings.
// The values the application holds are one working OptionSettings, compared
// with the application's when applied; the start window state is compared
// with the stored value; the tip of the day and the print settings with their
// values as loaded or last applied. A value that the store or the
// application holds out of its range loads as its default, so applying
// stores a sound value in its place.
class OptionValues
{
public:
    enum Override : int { Auto = 0, On = 1, Off = 2 };

    // The working copy of the application's option values. The graph page
    // edits its period and span (GraphOptions); the sports page keeps the
    // primary sport in its own list (SportOptions), where removing a sport
    // moves it. defaultWeek is one of the option captions.
    OptionSettings options;
    // Values the application does not hold; until load(), the key table's
    // defaults.
    bool maximize = Settings::defaultBoolean(SettingsKey::Maximize);
    bool showTip = Settings::defaultBoolean(SettingsKey::ShowTipsAtStartup);
    int driverOverride = Settings::defaultInteger(SettingsKey::DOver);
    int clippingOverride = Settings::defaultInteger(SettingsKey::COver);
    bool printColour = Settings::defaultBoolean(SettingsKey::Color);

    static QString sundayText();
    static QString mondayText();

    void load(const Settings &settings, const OptionSettings &current);

    // The page amount box's text: a number takes effect, an empty box (or
    // anything else) leaves the last amount in force.
    void setScrollByAmountText(const QString &text);

    // Stores and applies what differs, in order: page amount, units, week
    // start, auto-load, tooltips, weight, heart rate, window state, tip of
    // the day.
    void applyDisplay(Settings &settings, OptionsHost &host);
    // The four totals settings, week to all.
    void applyTotals(Settings &settings, OptionsHost &host);
    // Driver override, clipping override, grid colour.
    void applyPrint(Settings &settings);

private:
    // Notes a key whose stored text is not the text of the value it loaded as.
    void checkLoaded(const Settings &settings);
    void checkStored(const Settings &settings, SettingsKey key, const QString &loadedText);
    // Stores the text when the value changed or the stored text was unsound.
    bool store(Settings &settings, SettingsKey key, const QString &text, bool changed);
    // Stores a changed (or unsound) flag; true when it changed.
    bool storeBoolean(Settings &settings, SettingsKey key, bool working, bool current);
    // Stores a changed (or unsound) flag of the working copy and updates the
    // application's; true when it changed.
    bool applyBoolean(
        Settings &settings, SettingsKey key, bool OptionSettings::*value, OptionSettings &current);

    QList<SettingsKey> m_unsound;
    bool m_loadedShowTip = showTip;
    int m_loadedDriverOverride = driverOverride;
    int m_loadedClippingOverride = clippingOverride;
    bool m_loadedPrintColour = printColour;
};

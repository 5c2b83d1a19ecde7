#pragma once

#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"

#include <QList>
#include <QString>

class AppState;
class OptionsHost;

// Working copies of the General, Display, Totals and Print Details settings.
// Values the application holds are compared with the application's values
// when applied; the start window state with the stored value; the tip of the
// day and the print settings with their values as loaded or last applied. A value that the
// store or the application holds out of its range loads as its default, so
// applying stores a sound value in its place.
class OptionValues
{
public:
    enum Override : int { Auto = 0, On = 1, Off = 2 };
    static constexpr int MaxScrollAmount = 99;

    // Until load(), the key table's defaults.
    int scrollByAmount = Settings::defaultInteger(SettingsKey::ScrollByAmount);
    bool metric = Settings::defaultBoolean(SettingsKey::Metric);
    QString defaultWeek; // "Sunday" or "Monday", the option captions
    bool autoload = Settings::defaultBoolean(SettingsKey::Autoload);
    bool showWeight = Settings::defaultBoolean(SettingsKey::Weight);
    bool showHeartRate = Settings::defaultBoolean(SettingsKey::HeartRate);
    bool showToolTips = Settings::defaultBoolean(SettingsKey::ToolTips);
    bool maximize = Settings::defaultBoolean(SettingsKey::Maximize);
    bool showTip = Settings::defaultBoolean(SettingsKey::ShowTipsAtStartup);
    bool autoCalcWeek = Settings::defaultBoolean(SettingsKey::AutoCalcWeek);
    bool autoCalcMonth = Settings::defaultBoolean(SettingsKey::AutoCalcMonth);
    bool autoCalcYear = Settings::defaultBoolean(SettingsKey::AutoCalcYear);
    bool autoCalcAll = Settings::defaultBoolean(SettingsKey::AutoCalcAll);
    int driverOverride = Settings::defaultInteger(SettingsKey::DOver);
    int clippingOverride = Settings::defaultInteger(SettingsKey::COver);
    bool printColour = Settings::defaultBoolean(SettingsKey::Color);

    static QString sundayText();
    static QString mondayText();

    void load(const Settings &settings, const AppState &state);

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

    QList<SettingsKey> m_unsound;
    bool m_loadedShowTip = showTip;
    int m_loadedDriverOverride = driverOverride;
    int m_loadedClippingOverride = clippingOverride;
    bool m_loadedPrintColour = printColour;
};

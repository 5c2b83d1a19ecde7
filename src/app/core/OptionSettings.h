#pragma once

#include "app/core/Settings.h"

#include <QString>

// The option values the application holds while it runs: read from the store
// once at start-up, and changed by the options dialog, which stores them at
// the same time, so that they never need reading again. Each starts as its
// default in the key table. What only the options dialog uses (the start
// window state, the tip of the day, the print settings) it reads from the
// store itself.
struct OptionSettings
{
    bool autoload = Settings::defaultBoolean(SettingsKey::Autoload);
    bool showToolTips = Settings::defaultBoolean(SettingsKey::ToolTips);
    // The first day of the week as stored: "Sunday" or "Monday".
    QString defaultWeek = SettingsKeys::defaultText(SettingsKey::DefaultWeek);
    // The buckets of a new graph: 0 weekly, 1 monthly, 2 yearly.
    int defaultGraphPeriod = Settings::defaultInteger(SettingsKey::DefaultGraphPeriod);
    // A graph covers one year back from the current record; false: six months.
    bool graphYear = Settings::defaultBoolean(SettingsKey::GraphYear);
    // Records moved by Page Up and Page Down, within the key's range.
    int scrollByAmount = Settings::defaultInteger(SettingsKey::ScrollByAmount);
    bool metric = Settings::defaultBoolean(SettingsKey::Metric);
    bool showWeight = Settings::defaultBoolean(SettingsKey::Weight);
    bool showHeartRate = Settings::defaultBoolean(SettingsKey::HeartRate);
    // The totals the totals dialog calculates when it opens.
    bool autoCalcWeek = Settings::defaultBoolean(SettingsKey::AutoCalcWeek);
    bool autoCalcMonth = Settings::defaultBoolean(SettingsKey::AutoCalcMonth);
    bool autoCalcYear = Settings::defaultBoolean(SettingsKey::AutoCalcYear);
    bool autoCalcAll = Settings::defaultBoolean(SettingsKey::AutoCalcAll);
    // The default graph sport, a 1-based position of the sport list. The
    // sport list's size bounds it, so it is read with the list
    // (LoadedSports::defaultSport), not by read().
    int defaultSport = Settings::defaultInteger(SettingsKey::DefaultSport);

    // Reads every value but the default sport from the store.
    void read(const Settings &settings);
};

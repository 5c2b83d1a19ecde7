#pragma once

#include "analysis/core/GraphStyles.h"
#include "app/core/SettingsKey.h"

#include <QStringList>

class AppState;
class Settings;

// Working copies of the graph page: the chart styles of the "Graph" section,
// each beside its value as loaded or last applied, and the default period and span of a new
// graph beside the application's values. Styles that read as defaults
// because their stored text was unsound count as changed, so applying
// stores sound values for them.
class GraphOptions
{
public:
    GraphStyles styles;
    int defaultPeriod = 0; // 0 weekly, 1 monthly, 2 yearly
    bool graphYear = true; // one year; false: six months

    void load(const Settings &settings, const AppState &state);
    // Removes every stored "Graph" value at once and takes the defaults as
    // both working and loaded values; the period and span stay.
    void useDefaults(Settings &settings);
    void apply(Settings &settings, AppState &state);

private:
    void loadStyles(const Settings &settings);
    // Whether a style is to be stored: changed, or stored with an unsound text.
    bool due(SettingsKey key, int index, bool changed) const;

    GraphStyles m_loaded;
    QStringList m_unsound; // key names whose stored text was unsound
    bool m_unsoundPeriod = false;
    bool m_unsoundYear = false;
};

#pragma once

#include "analysis/core/GraphStyles.h"
#include "app/core/SettingsKey.h"

#include <QStringList>

class Settings;
struct OptionSettings;

// Working copies of the graph page: the chart styles of the "Graph" section,
// each beside its value as loaded or last applied. The default period and
// span of a new graph are the dialog's working OptionSettings, compared with
// the application's. Values that read as defaults because their stored text
// was unsound count as changed, so applying stores sound values for them.
class GraphOptions
{
public:
    GraphStyles styles;

    // Reads the styles, and sets the working period and span from the
    // application's; a period outside 0 … 2 loads as its default.
    void load(const Settings &settings, const OptionSettings &current, OptionSettings &working);
    // Removes every stored "Graph" value at once and takes the defaults as
    // both working and loaded values; the period and span stay.
    void useDefaults(Settings &settings);
    // The period and span where they differ from the application's (which
    // are updated too), then the styles.
    void apply(Settings &settings, const OptionSettings &working, OptionSettings &current);

private:
    void loadStyles(const Settings &settings);
    // Whether a style is to be stored: changed, or stored with an unsound text.
    bool due(SettingsKey key, int index, bool changed) const;

    GraphStyles m_loaded;
    QStringList m_unsound; // key names whose stored text was unsound
    bool m_unsoundPeriod = false;
    bool m_unsoundYear = false;
};

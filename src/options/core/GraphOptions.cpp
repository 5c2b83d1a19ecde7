/*
 * Loads the graph page's working values and stores back only those that changed or whose stored
 * text does not match the value they loaded as. load() takes the period and span from the
 * application's OptionSettings and reads the styles through loadStyles(), which records in
 * m_unsound each style key whose stored text differs from the value it produced. apply() asks
 * due() key by key, writes through Settings, and then resets m_loaded and the marks, so a second
 * apply writes nothing new. useDefaults() removes the stored section and reloads, so working and
 * loaded styles start equal.
 */
#include "options/core/GraphOptions.h"

#include "app/core/OptionSettings.h"
#include "app/core/Settings.h"

namespace {

// Highest valid period index; load() accepts 0 … LastPeriod.
constexpr int LastPeriod = 2;
// Number of stored line styles, each stored under its own key index 0 … 2.
constexpr int LineCount = 3;

// True when the key is stored with a text other than the one given.
bool storedOtherwise(const Settings &settings, SettingsKey key, int index, const QString &text)
{
    // A key absent from the store gives false, so a missing value never counts as unsound; only
    // present text that differs does, e.g. stored "abc" against the text "1". Callers pass -1 for
    // the single-valued keys.
    const QString section = SettingsKeys::section(key);
    const QString name = SettingsKeys::keyName(key, index);
    return settings.contains(section, name) && settings.read(section, name) != text;
}

} // namespace

void GraphOptions::load(
    const Settings &settings, const OptionSettings &current, OptionSettings &working)
{
    const int period = current.defaultGraphPeriod;
    working.defaultGraphPeriod = period >= 0 && period <= LastPeriod
        ? period
        : Settings::defaultInteger(SettingsKey::DefaultGraphPeriod);
    working.graphYear = current.graphYear;
    // The flags are worked out after the range check, so stored text that differs from the
    // corrected value's text is rewritten on the next apply even when the user changes nothing.
    m_unsoundPeriod = storedOtherwise(
        settings, SettingsKey::DefaultGraphPeriod, -1, QString::number(working.defaultGraphPeriod));
    m_unsoundYear = storedOtherwise(
        settings, SettingsKey::GraphYear, -1, Settings::booleanText(working.graphYear));
    loadStyles(settings);
}

void GraphOptions::loadStyles(const Settings &settings)
{
    styles = GraphStyles::read(settings);
    // Loaded and working styles start equal, so only an m_unsound mark can make apply() write a
    // style the user left alone.
    m_loaded = styles;
    // Cleared first so a reload from useDefaults() keeps no marks from the previous read.
    m_unsound.clear();
    const auto check = [&](SettingsKey key, int index, const QString &text) {
        if (storedOtherwise(settings, key, index, text))
            m_unsound.append(SettingsKeys::keyName(key, index));
    };
    // Each colour's key name carries its index, so colours are marked one by one.
    for (int n = 0; n < GraphStyles::ColourCount; ++n)
        check(SettingsKey::ObjectColor, n, QString::number(styles.colours[n]));
    for (int n = 0; n < LineCount; ++n)
        check(SettingsKey::LineStyle, n, QString::number(styles.linePatterns[n]));
    check(SettingsKey::PointShape, -1, QString::number(styles.pointShape));
    check(SettingsKey::DoubleBuf, -1, Settings::booleanText(styles.doubleBuffered));
    check(SettingsKey::IsHole, -1, Settings::booleanText(styles.holes));
}

bool GraphOptions::due(SettingsKey key, int index, bool changed) const
{
    return changed || m_unsound.contains(SettingsKeys::keyName(key, index));
}

void GraphOptions::useDefaults(Settings &settings)
{
    // With the section gone there is no stored text to flag, so loadStyles() reads the defaults
    // and apply() writes no style until the user changes one.
    settings.removeSection(SettingsKeys::section(SettingsKey::ObjectColor));
    loadStyles(settings);
}

void GraphOptions::apply(Settings &settings, const OptionSettings &working, OptionSettings &current)
{
    // An unsound period forces one write even when unchanged; the flag is cleared so the write
    // happens only once.
    if (working.defaultGraphPeriod != current.defaultGraphPeriod || m_unsoundPeriod) {
        settings.setInteger(SettingsKey::DefaultGraphPeriod, working.defaultGraphPeriod);
        current.defaultGraphPeriod = working.defaultGraphPeriod;
        m_unsoundPeriod = false;
    }
    if (working.graphYear != current.graphYear || m_unsoundYear) {
        settings.setBoolean(SettingsKey::GraphYear, working.graphYear);
        current.graphYear = working.graphYear;
        m_unsoundYear = false;
    }
    using K = SettingsKey;
    if (due(K::DoubleBuf, -1, styles.doubleBuffered != m_loaded.doubleBuffered))
        settings.setBoolean(K::DoubleBuf, styles.doubleBuffered);
    if (due(K::IsHole, -1, styles.holes != m_loaded.holes))
        settings.setBoolean(K::IsHole, styles.holes);
    for (int n = 0; n < GraphStyles::ColourCount; ++n) {
        if (due(K::ObjectColor, n, styles.colours[n] != m_loaded.colours[n]))
            settings.setObjectColor(n, styles.colours[n]);
    }
    for (int n = 0; n < LineCount; ++n) {
        if (due(K::LineStyle, n, styles.linePatterns[n] != m_loaded.linePatterns[n]))
            settings.setLineStyle(n, styles.linePatterns[n]);
    }
    if (due(K::PointShape, -1, styles.pointShape != m_loaded.pointShape))
        settings.setInteger(K::PointShape, styles.pointShape);
    // What is stored now is what a later apply compares with.
    m_loaded = styles;
    // Every due key was written above with its current text, so no marks remain.
    m_unsound.clear();
}

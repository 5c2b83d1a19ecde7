/*
 * Holds the working values of the General, Display, Totals and Print pages and writes back only
 * what changed or what the store holds in a form other than its loaded value. load() copies the
 * application's OptionSettings, replaces out-of-range values, reads the store-only flags and
 * overrides, and then checkLoaded() notes each key whose stored text disagrees. The apply
 * functions pass each key through store(), which writes when the value changed or the key is
 * noted, then drops the note. A change to a value the application holds is copied into its
 * OptionSettings, and some changes are also passed to the host.
 */
#include "options/core/OptionValues.h"

#include "app/core/AppState.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "options/core/OptionsHost.h"

namespace {

// An override index outside the options reads as the key's default.
int overrideIndex(const Settings &settings, SettingsKey key)
{
    // Auto … Off spans 0 … 2; a stored 5 reads as the default, its text then differs from the
    // default's, and checkLoaded() notes the key so apply rewrites it.
    const int stored = settings.integer(key);
    return stored >= OptionValues::Auto && stored <= OptionValues::Off
        ? stored
        : Settings::defaultInteger(key);
}

// Whether a number lies in the key's range of the key table.
bool inRange(SettingsKey key, int value)
{
    const std::optional<SettingRange> range = SettingsKeys::range(key);
    // A key with no range in the table accepts any number.
    return !range || (value >= range->lowest && value <= range->highest);
}

QString flagText(bool ticked)
{
    // The tip-of-the-day key is both compared and written with this text, not with
    // Settings::booleanText.
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString OptionValues::sundayText()
{
    return Strings::text(TextId::SettingsPageSundayText);
}

QString OptionValues::mondayText()
{
    return Strings::text(TextId::SettingsPageMondayText);
}

void OptionValues::load(const Settings &settings, const OptionSettings &current)
{
    options = current;
    if (!inRange(SettingsKey::ScrollByAmount, current.scrollByAmount))
        options.scrollByAmount = Settings::defaultInteger(SettingsKey::ScrollByAmount);
    // Any week text other than the Monday caption, including an empty or stale one, becomes the
    // Sunday caption.
    options.defaultWeek = current.defaultWeek == mondayText() ? mondayText() : sundayText();
    maximize = settings.boolean(SettingsKey::Maximize);
    // The chained assignments make working and loaded-as values equal, so nothing is due until the
    // user changes one or a key is noted.
    showTip = m_loadedShowTip = settings.boolean(SettingsKey::ShowTipsAtStartup);
    driverOverride = m_loadedDriverOverride = overrideIndex(settings, SettingsKey::DOver);
    clippingOverride = m_loadedClippingOverride = overrideIndex(settings, SettingsKey::COver);
    printColour = m_loadedPrintColour = settings.boolean(SettingsKey::Color);
    // Runs after every value is settled, because it compares the store with these final texts.
    checkLoaded(settings);
}

void OptionValues::checkLoaded(const Settings &settings)
{
    using K = SettingsKey;
    const auto boolean = &Settings::booleanText;
    m_unsound.clear();
    checkStored(settings, K::ScrollByAmount, QString::number(options.scrollByAmount));
    checkStored(settings, K::Metric, boolean(options.metric));
    checkStored(settings, K::DefaultWeek, options.defaultWeek);
    checkStored(settings, K::Autoload, boolean(options.autoload));
    checkStored(settings, K::ToolTips, boolean(options.showToolTips));
    checkStored(settings, K::Weight, boolean(options.showWeight));
    checkStored(settings, K::HeartRate, boolean(options.showHeartRate));
    checkStored(settings, K::Maximize, boolean(maximize));
    checkStored(settings, K::ShowTipsAtStartup, flagText(showTip));
    checkStored(settings, K::AutoCalcWeek, boolean(options.autoCalcWeek));
    checkStored(settings, K::AutoCalcMonth, boolean(options.autoCalcMonth));
    checkStored(settings, K::AutoCalcYear, boolean(options.autoCalcYear));
    checkStored(settings, K::AutoCalcAll, boolean(options.autoCalcAll));
    checkStored(settings, K::DOver, QString::number(driverOverride));
    checkStored(settings, K::COver, QString::number(clippingOverride));
    checkStored(settings, K::Color, boolean(printColour));
}

void OptionValues::checkStored(const Settings &settings, SettingsKey key, const QString &loadedText)
{
    const QString section = SettingsKeys::section(key);
    const QString name = SettingsKeys::keyName(key);
    // A missing key is never noted; m_unsound is cleared first and each key checked once, so a key
    // appears at most once.
    if (settings.contains(section, name) && settings.read(section, name) != loadedText)
        m_unsound.append(key);
}

bool OptionValues::store(Settings &settings, SettingsKey key, const QString &text, bool changed)
{
    // Neither changed nor noted: nothing is written and false is returned, so callers leave the
    // application's value alone.
    if (!changed && !m_unsound.contains(key))
        return false;
    settings.setText(key, text);
    // Dropping the note means a later apply writes this key again only if it changes.
    m_unsound.removeAll(key);
    return true;
}

bool OptionValues::storeBoolean(Settings &settings, SettingsKey key, bool working, bool current)
{
    const bool changed = working != current;
    // A write forced only by a note returns false, so the caller neither copies the value (already
    // equal) nor tells the host.
    return store(settings, key, Settings::booleanText(working), changed) && changed;
}

bool OptionValues::applyBoolean(
    Settings &settings, SettingsKey key, bool OptionSettings::*value, OptionSettings &current)
{
    // The member pointer lets one helper serve each flag, e.g. &OptionSettings::metric reads
    // options.metric and current.metric.
    if (!storeBoolean(settings, key, options.*value, current.*value))
        return false;
    current.*value = options.*value;
    return true;
}

void OptionValues::setScrollByAmountText(const QString &text)
{
    // Text such as "12a" fails toInt and a number outside the key's range is ignored, so
    // options.scrollByAmount keeps its last sound value.
    bool ok = false;
    const int amount = text.toInt(&ok);
    if (ok && inRange(SettingsKey::ScrollByAmount, amount))
        options.scrollByAmount = amount;
}

void OptionValues::applyDisplay(Settings &settings, OptionsHost &host)
{
    using K = SettingsKey;
    OptionSettings &current = host.appState().options();
    if (store(settings, K::ScrollByAmount, QString::number(options.scrollByAmount),
            options.scrollByAmount != current.scrollByAmount))
        current.scrollByAmount = options.scrollByAmount;
    // Only a real change of units reaches the host; rewriting unsound text does not.
    if (applyBoolean(settings, K::Metric, &OptionSettings::metric, current))
        host.distanceMeasureSwitched(options.metric);
    if (store(settings, K::DefaultWeek, options.defaultWeek,
            options.defaultWeek != current.defaultWeek))
        current.defaultWeek = options.defaultWeek;
    applyBoolean(settings, K::Autoload, &OptionSettings::autoload, current);
    if (applyBoolean(settings, K::ToolTips, &OptionSettings::showToolTips, current))
        host.setToolTipsShown(options.showToolTips);
    if (applyBoolean(settings, K::Weight, &OptionSettings::showWeight, current))
        host.setWeightShown(options.showWeight);
    if (applyBoolean(settings, K::HeartRate, &OptionSettings::showHeartRate, current))
        host.setHeartRateShown(options.showHeartRate);
    // The window state has no application copy, so a change is judged against what the store reads
    // now.
    store(settings, K::Maximize, Settings::booleanText(maximize),
        maximize != settings.boolean(K::Maximize));
    store(settings, K::ShowTipsAtStartup, flagText(showTip), showTip != m_loadedShowTip);
    // Recorded so the next apply compares with what was just applied.
    m_loadedShowTip = showTip;
}

void OptionValues::applyTotals(Settings &settings, OptionsHost &host)
{
    using K = SettingsKey;
    OptionSettings &current = host.appState().options();
    // Totals flags only update the application's values; the host is not told.
    applyBoolean(settings, K::AutoCalcWeek, &OptionSettings::autoCalcWeek, current);
    applyBoolean(settings, K::AutoCalcMonth, &OptionSettings::autoCalcMonth, current);
    applyBoolean(settings, K::AutoCalcYear, &OptionSettings::autoCalcYear, current);
    applyBoolean(settings, K::AutoCalcAll, &OptionSettings::autoCalcAll, current);
}

void OptionValues::applyPrint(Settings &settings)
{
    // Print values are judged against their loaded-as copies, which are updated below.
    store(settings, SettingsKey::DOver, QString::number(driverOverride),
        driverOverride != m_loadedDriverOverride);
    store(settings, SettingsKey::COver, QString::number(clippingOverride),
        clippingOverride != m_loadedClippingOverride);
    store(settings, SettingsKey::Color, Settings::booleanText(printColour),
        printColour != m_loadedPrintColour);
    // What is stored now is what a later apply compares with.
    m_loadedDriverOverride = driverOverride;
    m_loadedClippingOverride = clippingOverride;
    m_loadedPrintColour = printColour;
}

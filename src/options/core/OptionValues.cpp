#include "options/core/OptionValues.h"

#include "app/core/AppState.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "options/core/OptionsHost.h"

namespace {

int overrideIndex(int stored)
{
    return stored >= OptionValues::Auto && stored <= OptionValues::Off ? stored
                                                                       : OptionValues::Auto;
}

QString flagText(bool ticked)
{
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

void OptionValues::load(const Settings &settings, const AppState &state)
{
    scrollByAmount = state.scrollByAmount() >= 0 && state.scrollByAmount() <= MaxScrollAmount
        ? state.scrollByAmount()
        : SettingsKeys::defaultText(SettingsKey::ScrollByAmount).toInt();
    metric = state.metric();
    defaultWeek = state.defaultWeek() == mondayText() ? mondayText() : sundayText();
    autoload = state.autoload();
    showWeight = state.showWeight();
    showHeartRate = state.showHeartRate();
    showToolTips = state.showToolTips();
    maximize = settings.boolean(SettingsKey::Maximize);
    showTip = m_loadedShowTip = settings.boolean(SettingsKey::ShowTipsAtStartup);
    autoCalcWeek = state.autoCalcWeek();
    autoCalcMonth = state.autoCalcMonth();
    autoCalcYear = state.autoCalcYear();
    autoCalcAll = state.autoCalcAll();
    driverOverride = m_loadedDriverOverride = overrideIndex(settings.integer(SettingsKey::DOver));
    clippingOverride = m_loadedClippingOverride
        = overrideIndex(settings.integer(SettingsKey::COver));
    printColour = m_loadedPrintColour = settings.boolean(SettingsKey::Color);
    checkLoaded(settings);
}

void OptionValues::checkLoaded(const Settings &settings)
{
    using K = SettingsKey;
    const auto boolean = &Settings::booleanText;
    m_unsound.clear();
    checkStored(settings, K::ScrollByAmount, QString::number(scrollByAmount));
    checkStored(settings, K::Metric, boolean(metric));
    checkStored(settings, K::DefaultWeek, defaultWeek);
    checkStored(settings, K::Autoload, boolean(autoload));
    checkStored(settings, K::ToolTips, boolean(showToolTips));
    checkStored(settings, K::Weight, boolean(showWeight));
    checkStored(settings, K::HeartRate, boolean(showHeartRate));
    checkStored(settings, K::Maximize, boolean(maximize));
    checkStored(settings, K::ShowTipsAtStartup, flagText(showTip));
    checkStored(settings, K::AutoCalcWeek, boolean(autoCalcWeek));
    checkStored(settings, K::AutoCalcMonth, boolean(autoCalcMonth));
    checkStored(settings, K::AutoCalcYear, boolean(autoCalcYear));
    checkStored(settings, K::AutoCalcAll, boolean(autoCalcAll));
    checkStored(settings, K::DOver, QString::number(driverOverride));
    checkStored(settings, K::COver, QString::number(clippingOverride));
    checkStored(settings, K::Color, boolean(printColour));
}

void OptionValues::checkStored(const Settings &settings, SettingsKey key, const QString &loadedText)
{
    const QString section = SettingsKeys::section(key);
    const QString name = SettingsKeys::keyName(key);
    if (settings.contains(section, name) && settings.read(section, name) != loadedText)
        m_unsound.append(key);
}

bool OptionValues::store(Settings &settings, SettingsKey key, const QString &text, bool changed)
{
    if (!changed && !m_unsound.contains(key))
        return false;
    settings.setText(key, text);
    m_unsound.removeAll(key);
    return true;
}

bool OptionValues::storeBoolean(Settings &settings, SettingsKey key, bool working, bool current)
{
    const bool changed = working != current;
    return store(settings, key, Settings::booleanText(working), changed) && changed;
}

void OptionValues::setScrollByAmountText(const QString &text)
{
    bool ok = false;
    const int amount = text.toInt(&ok);
    if (ok && amount >= 0 && amount <= MaxScrollAmount)
        scrollByAmount = amount;
}

void OptionValues::applyDisplay(Settings &settings, OptionsHost &host)
{
    AppState &state = host.appState();
    if (store(settings, SettingsKey::ScrollByAmount, QString::number(scrollByAmount),
            scrollByAmount != state.scrollByAmount()))
        state.setScrollByAmount(scrollByAmount);
    if (storeBoolean(settings, SettingsKey::Metric, metric, state.metric())) {
        state.setMetric(metric);
        host.distanceMeasureSwitched(metric);
    }
    if (store(settings, SettingsKey::DefaultWeek, defaultWeek, defaultWeek != state.defaultWeek()))
        state.setDefaultWeek(defaultWeek);
    if (storeBoolean(settings, SettingsKey::Autoload, autoload, state.autoload()))
        state.setAutoload(autoload);
    if (storeBoolean(settings, SettingsKey::ToolTips, showToolTips, state.showToolTips())) {
        state.setShowToolTips(showToolTips);
        host.setToolTipsShown(showToolTips);
    }
    if (storeBoolean(settings, SettingsKey::Weight, showWeight, state.showWeight())) {
        state.setShowWeight(showWeight);
        host.setWeightShown(showWeight);
    }
    if (storeBoolean(settings, SettingsKey::HeartRate, showHeartRate, state.showHeartRate())) {
        state.setShowHeartRate(showHeartRate);
        host.setHeartRateShown(showHeartRate);
    }
    store(settings, SettingsKey::Maximize, Settings::booleanText(maximize),
        maximize != settings.boolean(SettingsKey::Maximize));
    store(settings, SettingsKey::ShowTipsAtStartup, flagText(showTip), showTip != m_loadedShowTip);
    m_loadedShowTip = showTip;
}

void OptionValues::applyTotals(Settings &settings, OptionsHost &host)
{
    AppState &state = host.appState();
    if (storeBoolean(settings, SettingsKey::AutoCalcWeek, autoCalcWeek, state.autoCalcWeek()))
        state.setAutoCalcWeek(autoCalcWeek);
    if (storeBoolean(settings, SettingsKey::AutoCalcMonth, autoCalcMonth, state.autoCalcMonth()))
        state.setAutoCalcMonth(autoCalcMonth);
    if (storeBoolean(settings, SettingsKey::AutoCalcYear, autoCalcYear, state.autoCalcYear()))
        state.setAutoCalcYear(autoCalcYear);
    if (storeBoolean(settings, SettingsKey::AutoCalcAll, autoCalcAll, state.autoCalcAll()))
        state.setAutoCalcAll(autoCalcAll);
}

void OptionValues::applyPrint(Settings &settings)
{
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

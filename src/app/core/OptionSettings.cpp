/*
 * Copies each stored value into its field through the Settings accessor of its type, one key per
 * field. defaultSport is left untouched because it is read with the sport list.
 */
#include "app/core/OptionSettings.h"

void OptionSettings::read(const Settings &settings)
{
    using K = SettingsKey;
    autoload = settings.boolean(K::Autoload);
    showToolTips = settings.boolean(K::ToolTips);
    defaultWeek = settings.text(K::DefaultWeek);
    defaultGraphPeriod = settings.integer(K::DefaultGraphPeriod);
    graphYear = settings.boolean(K::GraphYear);
    scrollByAmount = settings.integer(K::ScrollByAmount);
    metric = settings.boolean(K::Metric);
    showWeight = settings.boolean(K::Weight);
    showHeartRate = settings.boolean(K::HeartRate);
    autoCalcWeek = settings.boolean(K::AutoCalcWeek);
    autoCalcMonth = settings.boolean(K::AutoCalcMonth);
    autoCalcYear = settings.boolean(K::AutoCalcYear);
    autoCalcAll = settings.boolean(K::AutoCalcAll);
}

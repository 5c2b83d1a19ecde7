/*
 * Reads the insight settings into an InsightOptions value and writes back only the settings that
 * differ from a stored copy, so unchanged keys are not rewritten. Intensity factors are kept per
 * sport by their 1-based position in the sport list.
 */
#include "insight/core/InsightOptions.h"

#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"

namespace {

int days(const Settings &settings, SettingsKey key)
{
    // A value below 1 is replaced by the key's default text read as an integer.
    const int value = settings.integer(key);
    return value >= 1 ? value : SettingsKeys::defaultText(key).toInt();
}

} // namespace

double InsightOptions::intensityOf(int sport) const
{
    // Sports outside 1..size get a factor of 1.0; with 7 factors, sport 9 gives 1.0.
    return sport >= 1 && sport <= intensity.size() ? intensity[sport - 1] : 1.0;
}

InsightOptions InsightOptions::load(const Settings &settings, int sportCount)
{
    InsightOptions options;
    options.restHeartRate = std::max(0, settings.integer(SettingsKey::RestHeartRate));
    options.maxHeartRate = std::max(0, settings.integer(SettingsKey::MaxHeartRate));
    options.female = settings.boolean(SettingsKey::FemaleConstant);
    options.fitnessDays = days(settings, SettingsKey::FitnessDays);
    options.fatigueDays = days(settings, SettingsKey::FatigueDays);
    // Only a stored 1 selects Brzycki; any other value, including one out of range, gives Epley.
    options.formula = settings.integer(SettingsKey::OneRepMaxFormula) == 1
        ? OneRepMaxFormula::Brzycki
        : OneRepMaxFormula::Epley;
    for (int sport = 1; sport <= sportCount; ++sport) {
        const double factor = settings.number(SettingsKey::Intensity, sport);
        // A negative factor is read as 1.0, while zero is kept as it is.
        options.intensity.append(factor >= 0 ? factor : 1.0);
    }
    return options;
}

void InsightOptions::store(Settings &settings, const InsightOptions &stored) const
{
    if (restHeartRate != stored.restHeartRate)
        settings.setInteger(SettingsKey::RestHeartRate, restHeartRate);
    if (maxHeartRate != stored.maxHeartRate)
        settings.setInteger(SettingsKey::MaxHeartRate, maxHeartRate);
    if (female != stored.female)
        settings.setBoolean(SettingsKey::FemaleConstant, female);
    if (fitnessDays != stored.fitnessDays)
        settings.setInteger(SettingsKey::FitnessDays, fitnessDays);
    if (fatigueDays != stored.fatigueDays)
        settings.setInteger(SettingsKey::FatigueDays, fatigueDays);
    if (formula != stored.formula)
        settings.setInteger(SettingsKey::OneRepMaxFormula, int(formula));
    for (int sport = 1; sport <= intensity.size(); ++sport) {
        // intensityOf is used on both sides, so a sport the stored copy lacks is compared with 1.0
        // and written only if its own factor is not 1.0.
        if (intensityOf(sport) != stored.intensityOf(sport))
            settings.setNumber(SettingsKey::Intensity, sport, intensityOf(sport));
    }
}

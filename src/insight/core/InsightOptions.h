#pragma once

#include "insight/core/OneRepMax.h"

#include <algorithm>

#include <QList>

class Settings;

// The values of the "Insight" settings section: the heart rates and the
// constant of the heart-rate load, the time constants of fitness and
// fatigue, each sport's intensity factor and the one-repetition formula.
struct InsightOptions
{
    static constexpr double MaleFactor = 1.92;
    static constexpr double FemaleFactor = 1.67;

    int restHeartRate = 0; // 0: not set
    int maxHeartRate = 0;
    bool female = false;
    int fitnessDays = 42;
    int fatigueDays = 7;
    OneRepMaxFormula formula = OneRepMaxFormula::Epley;
    QList<double> intensity; // by sport position - 1; a sport past the end has 1

    // Whether a workout's heart rate can give its load.
    bool usesHeartRate() const { return restHeartRate > 0 && maxHeartRate > restHeartRate; }
    double heartRateFactor() const { return female ? FemaleFactor : MaleFactor; }
    double intensityOf(int sport) const;

    // Reads the section for that many sports; unsound values read as their
    // defaults (time constants below one day, negative factors).
    static InsightOptions load(const Settings &settings, int sportCount);
    // Stores the values that differ from `stored`.
    void store(Settings &settings, const InsightOptions &stored) const;

    bool operator==(const InsightOptions &) const = default;
};

#pragma once

#include "options/core/OptionsHost.h"

class CommandBar;
class DataControl;
class MainWindowLayout;
class SportCatalog;

// What the options dialog may change in the main window.
class MainOptionsHost : public OptionsHost
{
public:
    MainOptionsHost(AppState &state, SportCatalog &sports, CommandBar &bar, DataControl &data,
        MainWindowLayout &layout);

    AppState &appState() override;
    const SportList &sports() const override;
    void setToolTipsShown(bool shown) override;
    void setWeightShown(bool shown) override;
    void setHeartRateShown(bool shown) override;
    void setDefaultGraphText(const QString &text) override;
    void reloadSports() override;
    void updateSport(int position, const Sport &sport) override;
    // In a database with workouts: says that the stored distances keep their
    // numbers and, on Yes, converts them all into the new units.
    void distanceMeasureSwitched(bool metric) override;

private:
    // The optional field boxes take input only while workouts are shown.
    bool fieldsEnabled() const;
    void convertDistances(bool metric);

    AppState &m_state;
    SportCatalog &m_sports;
    CommandBar &m_bar;
    DataControl &m_data;
    MainWindowLayout &m_layout;
};

#pragma once

#include "options/core/OptionsHost.h"

class MainWindow;
class MainWindowLayout;

// What the options dialog may change in the main window.
class MainOptionsHost : public OptionsHost
{
public:
    MainOptionsHost(MainWindow &window, MainWindowLayout &layout);

    AppState &appState() override;
    const SportList &sports() const override;
    void setToolTipsShown(bool shown) override;
    void setWeightShown(bool shown) override;
    void setHeartRateShown(bool shown) override;
    void setDefaultGraphText(const QString &text) override;
    void reloadSports() override;
    void updateSport(int position, const Sport &sport) override;

private:
    // The optional field boxes take input only while workouts are shown.
    bool fieldsEnabled() const;

    MainWindow &m_window;
    MainWindowLayout &m_layout;
};

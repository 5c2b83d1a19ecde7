/*
 * Stands in for the main window behind the options code. It loads AppState and a SportList from
 * the given Settings the way start-up does and answers the OptionsHost queries from them. Each
 * window change is recorded as a short text in calls, so tests can compare exactly which effects
 * happened and in what order. Sport reloads read the store again through the same SportLoader, so
 * the list that comes back is whatever apply wrote.
 */
#pragma once

#include "app/core/AppState.h"
#include "app/core/Settings.h"
#include "options/core/OptionsHost.h"
#include "sports/core/SportList.h"
#include "sports/core/SportLoader.h"

#include <QStringList>

// A window for the options to change: the application state and the sport
// list as start-up makes them from the store, and a log of every change.
class FakeOptionsHost : public OptionsHost
{
public:
    explicit FakeOptionsHost(Settings &settings)
        : m_settings(settings)
    {
        state.loadSettings(settings, false);
        reload();
    }

    AppState state;
    SportList sportList;
    QStringList calls;
    QString defaultGraphText;

    AppState &appState() override { return state; }
    const SportList &sports() const override { return sportList; }
    void setToolTipsShown(bool shown) override { log("tooltips", shown); }
    void setWeightShown(bool shown) override { log("weight", shown); }
    void setHeartRateShown(bool shown) override { log("heartrate", shown); }
    void setDefaultGraphText(const QString &text) override
    {
        defaultGraphText = text;
        calls << QStringLiteral("graphtext");
    }
    void reloadSports() override
    {
        reload();
        calls << QStringLiteral("reload");
    }
    void updateSport(int position, const Sport &sport) override
    {
        sportList.item(position) = sport;
        calls << QStringLiteral("sport%1").arg(position);
    }

private:
    // Shared by the constructor and reloadSports. It also overwrites the default sport and the
    // graph tool text, so both match the list just read from the store.
    void reload()
    {
        LoadedSports loaded = m_loader.loadSports(m_settings);
        sportList = loaded.sports;
        state.options().defaultSport = loaded.defaultSport;
        defaultGraphText = loaded.defaultGraphToolTip;
    }
    void log(const char *what, bool shown)
    {
        calls << QLatin1String(what) + (shown ? QStringLiteral(" on") : QStringLiteral(" off"));
    }

    Settings &m_settings;
    SportLoader m_loader;
};

#pragma once

#include "TemporarySettings.h"
#include "import/core/ActivityConverter.h"
#include "sports/core/SportLoader.h"

#include <QTimeZone>

// The seven built-in sports and one user sport, "Rowing" unless named
// otherwise (kilometres, speed, splits), loaded from a temporary settings
// store, and a converter on them.
class SportsFixture
{
public:
    explicit SportsFixture(const QString &userSport = QStringLiteral("Rowing"))
    {
        Settings &store = m_settings.store();
        store.setInteger(SettingsKey::NumUserSports, 1);
        store.setText(SettingsKey::UserName, 8, userSport);
        store.setInteger(SettingsKey::UserLength, 8, 2);
        store.setInteger(SettingsKey::UserPace, 8, 0);
        store.setInteger(SettingsKey::UserSplit, 8, 0);
        m_sports = SportLoader().loadSports(store).sports;
    }

    Settings &settings() { return m_settings.store(); }
    const SportList &sports() const { return m_sports; }

    ActivityConverter converter(
        bool metric = true, QTimeZone zone = QTimeZone::utc(), QChar decimalSeparator = u'.') const
    {
        return ActivityConverter(
            m_sports, SportMapping::defaults(m_sports), metric, decimalSeparator, zone);
    }

private:
    TemporarySettings m_settings;
    SportList m_sports;
};

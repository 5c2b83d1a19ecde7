#pragma once

#include "sports/core/LoadedSports.h"

class Settings;

// Builds the sport list from the settings store: the seven built-in sports,
// then user sports 8 … 7 + NumUserSports. One loader lives as long as the
// application, because user icon keys ("User0", "User1", …) come from a
// counter that is never reset within a run: every reload adds the icons again
// under new keys, so a key in the image list never changes its picture.
class SportLoader
{
public:
    // Settings keys number user sports 8 … 255.
    static constexpr int FirstUserSport = 8;
    static constexpr int MaxUserSports = 248;

    LoadedSports loadSports(const Settings &settings);

    int userImageCounter() const { return m_userImageCounter; }

private:
    static void addBuiltInSports(CSports &sports, const Settings &settings);
    void addUserSport(LoadedSports &loaded, const Settings &settings, int n);
    QString userIconKey(LoadedSports &loaded, const QString &iconPath);
    static void addMenuEntries(LoadedSports &loaded, const CSport &sport, int n);
    static SportMenuEntry allSportsGraphEntry(int sportCount);

    int m_userImageCounter = 0;
};

/*
 * Builds a LoadedSports from the settings. It adds the seven built-in sports in the fixed icon
 * order, then one sport per configured user number, starting at FirstUserSport. For each user
 * sport it also adds a sport-menu entry, a graph-menu entry and, when its picture file exists, a
 * user icon. It ends with the all-sports graph entry, the default sport and that sport's graph
 * tooltip. The only state kept between loads is the user-icon counter, so keys go on rising across
 * reloads.
 */
#include "sports/core/SportLoader.h"

#include "app/core/FileExists.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "sports/core/SportIconKeys.h"

#include <algorithm>

namespace {

// Texts of the built-in names and of the generated menu entries.
void addBuiltIn(SportList &sports, TextId nameText, int length, int pace, int split, int icon)
{
    // The string-table name serves as both the display name and the key.
    const QString name = Strings::text(nameText);
    // The icon comes from the built-in key table by index, whatever the name text is.
    sports.add(name, length, pace, split, QLatin1String(SportIconKeys::BuiltIn[icon]), name);
}

} // namespace

LoadedSports SportLoader::loadSports(const Settings &settings)
{
    LoadedSports loaded;
    addBuiltInSports(loaded.sports, settings);
    // Keys stop at User255; a larger count would name sports that cannot be stored.
    const int userSports
        = std::clamp(settings.integer(SettingsKey::NumUserSports), 0, MaxUserSports);
    // Example: a count of 300 is clamped to 248, so n runs from 8 to 255; a negative count adds no
    // user sport.
    for (int n = FirstUserSport; n < FirstUserSport + userSports; ++n)
        addUserSport(loaded, settings, n);
    const int sportCount = loaded.sports.count();
    // Appended after every user sport's entries, so it comes last in the insertion order.
    loaded.menuEntries.append(allSportsGraphEntry(sportCount));
    loaded.defaultSport = settings.defaultSport(sportCount);
    // item() throws AppError if defaultSport is outside 1…count.
    loaded.defaultGraphToolTip = Strings::text(TextId::SportShowPrefix)
        + loaded.sports.item(loaded.defaultSport).sportName()
        + Strings::text(TextId::SportGraphSuffix);
    return loaded;
}

void SportLoader::addBuiltInSports(SportList &sports, const Settings &settings)
{
    using namespace DistanceKind;
    // The SwimPace setting chooses per-unit pace for swimming; otherwise swimming uses pace per
    // 100.
    const int swimPace
        = settings.boolean(SettingsKey::SwimPace) ? PaceKind::PerUnit : PaceKind::Per100;
    addBuiltIn(sports, TextId::SportCyclingName, Long, PaceKind::Speed, SplitKind::Splits, 0);
    addBuiltIn(sports, TextId::SportRunningName, Long, PaceKind::PerUnit, SplitKind::Splits, 1);
    addBuiltIn(sports, TextId::SportSwimmingName, Short, swimPace, SplitKind::Splits, 2);
    addBuiltIn(sports, TextId::SportWalkingName, Long, PaceKind::PerUnit, SplitKind::Splits, 3);
    addBuiltIn(sports, TextId::SportWeightsName, None, PaceKind::Speed, SplitKind::Sets, 4);
    // Unlike the other built-ins, Aerobics takes its split kind from the settings, and Misc takes
    // all three kinds from them.
    addBuiltIn(sports, TextId::SportAerobicsName, None, PaceKind::Speed,
        settings.integer(SettingsKey::AerobicsSplit), 5);
    addBuiltIn(sports, TextId::SportMiscName, settings.integer(SettingsKey::MiscLength),
        settings.integer(SettingsKey::MiscPace), settings.integer(SettingsKey::MiscSplit), 6);
}

void SportLoader::addUserSport(LoadedSports &loaded, const Settings &settings, int n)
{
    // The icon is settled before the sport is added, so a missing file gives the sport the Misc
    // picture.
    const QString image = userIconKey(loaded, settings.userSportIconPath(n));
    // The key is the settings number as text, e.g. "8". The reference is used only before the list
    // changes again.
    const Sport &sport = loaded.sports.add(settings.userSportName(n), settings.userSportLength(n),
        settings.userSportPace(n), settings.userSportSplit(n), image, QString::number(n));
    addMenuEntries(loaded, sport, n);
}

QString SportLoader::userIconKey(LoadedSports &loaded, const QString &iconPath)
{
    // A missing file uses no counter value, so keys number only the pictures that exist.
    if (!fileExists(iconPath))
        return QLatin1String(SportIconKeys::Misc);
    // Example: with the counter at 3 this gives "User3", and the next picture gets "User4".
    const QString key
        = QLatin1String(SportIconKeys::UserPrefix) + QString::number(m_userImageCounter);
    ++m_userImageCounter;
    loaded.userIcons.append({key, iconPath});
    return key;
}

void SportLoader::addMenuEntries(LoadedSports &loaded, const Sport &sport, int n)
{
    const QString &name = sport.sportName();
    SportMenuEntry sportEntry;
    sportEntry.band = QLatin1String(SportMenus::SportBand);
    sportEntry.id = SportMenus::SportEntryBaseId + n;
    // Sport n, such as 8, gets id 1508 and name "s8". Its tag n equals its list position, because
    // user sport n is added right after the seven built-ins and the earlier user sports.
    sportEntry.name = QLatin1Char('s') + QString::number(n);
    sportEntry.caption = name;
    sportEntry.toolTip = name;
    sportEntry.description = Strings::text(TextId::SportMakeRecordPrefix) + name
        + Strings::text(TextId::SportWorkoutSuffix);
    sportEntry.category = QLatin1String(SportMenus::SportCategory);
    sportEntry.tag = n;
    // The place in the band counts from 0, so sport 8 goes at 7.
    sportEntry.position = n - 1;
    loaded.menuEntries.append(sportEntry);

    SportMenuEntry graphEntry;
    // The graph entry mirrors the sport entry with id 1600 + n and name "g" + n. It sets no
    // tooltip of its own.
    graphEntry.band = QLatin1String(SportMenus::GraphBand);
    graphEntry.id = SportMenus::GraphEntryBaseId + n;
    graphEntry.name = QLatin1Char('g') + QString::number(n);
    graphEntry.caption = name;
    graphEntry.description = Strings::text(TextId::SportGraphPrefix) + name
        + Strings::text(TextId::SportRecordsSuffix);
    graphEntry.category = QLatin1String(SportMenus::GraphCategory);
    graphEntry.tag = n;
    graphEntry.position = n - 1;
    loaded.menuEntries.append(graphEntry);
}

SportMenuEntry SportLoader::allSportsGraphEntry(int sportCount)
{
    SportMenuEntry entry;
    entry.band = QLatin1String(SportMenus::GraphBand);
    entry.id = SportMenus::AllSportsGraphId;
    entry.name = QLatin1String(SportMenus::AllSportsGraph);
    entry.caption = Strings::text(TextId::SportAllSportsCaption);
    entry.description = Strings::text(TextId::SportAllSportsDescription);
    entry.category = QLatin1String(SportMenus::GraphCategory);
    // Tag stays 0, which marks all sports. Its position, the sport count, puts it after every
    // sport's graph entry, which use 0…count-1.
    entry.position = sportCount;
    return entry;
}

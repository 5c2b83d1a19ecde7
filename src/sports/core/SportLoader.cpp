#include "sports/core/SportLoader.h"

#include "app/core/FileExists.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "sports/core/SportIconKeys.h"

#include <algorithm>

namespace {

// Texts of the built-in names and of the generated menu entries.
enum : int {
    CyclingName = 2962,
    RunningName = 2963,
    SwimmingName = 2964,
    WalkingName = 2967,
    WeightsName = 2968,
    AerobicsName = 2969,
    MiscName = 2970,
    AllSportsCaption = 2976,
    ShowPrefix = 2978,
    GraphSuffix = 2979,
    WorkoutSuffix = 3264,
    GraphPrefix = 3265,
    RecordsSuffix = 3266,
    AllSportsDescription = 3267,
    MakeRecordPrefix = 3269,
};

void addBuiltIn(CSports &sports, int nameText, int length, int pace, int split, int icon)
{
    const QString name = Strings::text(nameText);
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
    for (int n = FirstUserSport; n < FirstUserSport + userSports; ++n)
        addUserSport(loaded, settings, n);
    const int sportCount = loaded.sports.count();
    loaded.menuEntries.append(allSportsGraphEntry(sportCount));
    loaded.defaultSport = settings.defaultSport(sportCount);
    loaded.defaultGraphToolTip = Strings::text(ShowPrefix)
        + loaded.sports.item(loaded.defaultSport).sportName() + Strings::text(GraphSuffix);
    return loaded;
}

void SportLoader::addBuiltInSports(CSports &sports, const Settings &settings)
{
    using namespace DistanceKind;
    const int swimPace
        = settings.boolean(SettingsKey::SwimPace) ? PaceKind::PerUnit : PaceKind::Per100;
    addBuiltIn(sports, CyclingName, Long, PaceKind::Speed, SplitKind::Splits, 0);
    addBuiltIn(sports, RunningName, Long, PaceKind::PerUnit, SplitKind::Splits, 1);
    addBuiltIn(sports, SwimmingName, Short, swimPace, SplitKind::Splits, 2);
    addBuiltIn(sports, WalkingName, Long, PaceKind::PerUnit, SplitKind::Splits, 3);
    addBuiltIn(sports, WeightsName, None, PaceKind::Speed, SplitKind::Sets, 4);
    addBuiltIn(sports, AerobicsName, None, PaceKind::Speed,
        settings.integer(SettingsKey::AerobicsSplit), 5);
    addBuiltIn(sports, MiscName, settings.integer(SettingsKey::MiscLength),
        settings.integer(SettingsKey::MiscPace), settings.integer(SettingsKey::MiscSplit), 6);
}

void SportLoader::addUserSport(LoadedSports &loaded, const Settings &settings, int n)
{
    const QString image = userIconKey(loaded, settings.userSportIconPath(n));
    const CSport &sport = loaded.sports.add(settings.userSportName(n), settings.userSportLength(n),
        settings.userSportPace(n), settings.userSportSplit(n), image, QString::number(n));
    addMenuEntries(loaded, sport, n);
}

QString SportLoader::userIconKey(LoadedSports &loaded, const QString &iconPath)
{
    if (!FileExists(iconPath))
        return QLatin1String(SportIconKeys::Misc);
    const QString key
        = QLatin1String(SportIconKeys::UserPrefix) + QString::number(m_userImageCounter);
    ++m_userImageCounter;
    loaded.userIcons.append({key, iconPath});
    return key;
}

void SportLoader::addMenuEntries(LoadedSports &loaded, const CSport &sport, int n)
{
    const QString &name = sport.sportName();
    SportMenuEntry sportEntry;
    sportEntry.band = QLatin1String(SportMenus::SportBand);
    sportEntry.id = SportMenus::SportEntryBaseId + n;
    sportEntry.name = QLatin1Char('s') + QString::number(n);
    sportEntry.caption = name;
    sportEntry.toolTip = name;
    sportEntry.description = Strings::text(MakeRecordPrefix) + name + Strings::text(WorkoutSuffix);
    sportEntry.category = QLatin1String(SportMenus::SportCategory);
    sportEntry.tag = n;
    sportEntry.position = n - 1;
    loaded.menuEntries.append(sportEntry);

    SportMenuEntry graphEntry;
    graphEntry.band = QLatin1String(SportMenus::GraphBand);
    graphEntry.id = SportMenus::GraphEntryBaseId + n;
    graphEntry.name = QLatin1Char('g') + QString::number(n);
    graphEntry.caption = name;
    graphEntry.description = Strings::text(GraphPrefix) + name + Strings::text(RecordsSuffix);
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
    entry.caption = Strings::text(AllSportsCaption);
    entry.description = Strings::text(AllSportsDescription);
    entry.category = QLatin1String(SportMenus::GraphCategory);
    entry.position = sportCount;
    return entry;
}

/*
 * Keeps the sports page's editable list of Sport copies, positions counted from 1, and turns it
 * back into stored settings and host calls on apply. load() copies the host's list, attaches each
 * user sport's icon file, and records the loaded list, primary position and unknown-import sport.
 * The edit methods change only the working list. apply() stores the primary sport, then the user
 * sports (rewriting them and having the host reload), then the editable built-ins, and last the
 * unknown-import sport.
 */
#include "options/core/SportOptions.h"

#include "app/core/AppState.h"
#include "app/core/FileExists.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "options/core/OptionsHost.h"
#include "sports/core/SportIconKeys.h"
#include "sports/core/SportList.h"

namespace {

} // namespace

void SportOptions::load(const Settings &settings, const SportList &sports, int defaultSport)
{
    m_sports.clear();
    // Counted from 1 so positions match FirstUserSport and the stored key indices.
    int position = 0;
    for (const Sport &sport : sports) {
        ++position;
        Sport copy = sport;
        if (position >= FirstUserSport) {
            // Built-ins keep their own image; a user sport's image becomes its icon path only when
            // that file exists.
            const QString path = settings.userSportIconPath(position);
            if (fileExists(path))
                copy.setImage(path);
        }
        m_sports.append(copy);
    }
    m_loaded = m_sports;
    m_primary = defaultSport;
    m_addEnabled = count() <= AddLimit;
    m_unknownSport = settings.text(SettingsKey::ImportUnknownSport).trimmed();
    // The trimmed stored name is replaced by the list's own spelling, or by Running's name when
    // nothing matches; e.g. " cycling" becomes "Cycling" if that sport exists.
    m_unknownSport = unknownSport();
    m_loadedUnknownSport = m_unknownSport;
}

QString SportOptions::unknownSport() const
{
    // The first case-insensitive match on the trimmed name wins.
    for (const Sport &sport : m_sports) {
        if (sport.sportName().trimmed().compare(m_unknownSport, Qt::CaseInsensitive) == 0)
            return sport.sportName();
    }
    // With fewer than two sports the result is empty.
    return count() >= Running ? sport(Running).sportName() : QString();
}

QStringList SportOptions::names() const
{
    QStringList list;
    for (const Sport &sport : m_sports)
        list.append(sport.sportName());
    return list;
}

bool SportOptions::canRemove(int position) const
{
    // Built-ins and the primary sport cannot be removed; e.g. with nine sports and primary 9, only
    // position 8 can.
    return position >= FirstUserSport && position <= count() && position != m_primary;
}

SportOptions::AddResult SportOptions::add(const QString &name)
{
    if (name.isEmpty())
        return AddResult::Empty;
    if (name.size() > MaxNameLength)
        return AddResult::TooLong;
    // Case-insensitive, so "running" is refused while "Running" exists.
    if (names().contains(name, Qt::CaseInsensitive))
        return AddResult::Duplicate;
    m_sports.append(Sport(name, DistanceKind::None, PaceKind::Speed, SplitKind::Splits,
        QLatin1String(SportIconKeys::Misc)));
    if (count() > AddLimit)
        m_addEnabled = false;
    return AddResult::Added;
}

void SportOptions::remove(int position)
{
    if (!canRemove(position))
        return;
    // Positions are 1-based and the list 0-based. A primary behind the removed sport moves up one
    // so it names the same sport; e.g. removing 8 with primary 10 makes it 9.
    m_sports.removeAt(position - 1);
    if (m_primary > position)
        --m_primary;
    if (count() < AddLimit)
        m_addEnabled = true;
}

void SportOptions::chooseLength(int position, int length)
{
    Sport &sport = m_sports[position - 1];
    // Choosing None leaves the pace alone. Otherwise pace becomes PerUnit if the sport had no
    // length, or if a Misc or user sport holds the pace paceEnabled() turns off for that length:
    // Speed for Short, Per100 for the others.
    if (length != DistanceKind::None) {
        const bool hadNone = sport.distanceKind() == DistanceKind::None;
        const int offered = length == DistanceKind::Short ? PaceKind::Speed : PaceKind::Per100;
        if (hadNone || (position >= Misc && sport.pace() == offered))
            sport.setPace(PaceKind::PerUnit);
    }
    sport.setDistanceKind(length);
}

void SportOptions::setPace(int position, int pace)
{
    m_sports[position - 1].setPace(pace);
}

void SportOptions::setSplitType(int position, int splitType)
{
    m_sports[position - 1].setSplitType(splitType);
}

void SportOptions::setImage(int position, const QString &image)
{
    m_sports[position - 1].setImage(image);
}

bool SportOptions::paceEnabled(int position, int pace) const
{
    // Only Swimming and positions from Misc on offer pace choices; Running (2) gets false for
    // every pace.
    if (position != Swimming && position < Misc)
        return false;
    if (sport(position).distanceKind() == DistanceKind::Short)
        return pace != PaceKind::Speed;
    return pace != PaceKind::Per100;
}

void SportOptions::apply(Settings &settings, OptionsHost &host)
{
    applyPrimary(settings, host);
    applyUserSports(settings, host);
    applyBuiltIns(settings, host);
    // Compared by the resolved name, so a removal that changes which sport is chosen is stored
    // too.
    if (unknownSport() != m_loadedUnknownSport) {
        m_loadedUnknownSport = unknownSport();
        settings.setText(SettingsKey::ImportUnknownSport, m_loadedUnknownSport);
    }
}

void SportOptions::applyPrimary(Settings &settings, OptionsHost &host)
{
    OptionSettings &current = host.appState().options();
    // An unchanged primary stores nothing and makes no host call.
    if (m_primary == current.defaultSport)
        return;
    settings.setInteger(SettingsKey::DefaultSport, m_primary);
    current.defaultSport = m_primary;
    // The caption uses the sport now at the primary position, which remove() kept in step.
    host.setDefaultGraphText(Strings::text(TextId::SportShowPrefix) + sport(m_primary).sportName()
        + Strings::text(TextId::SportGraphSuffix));
}

void SportOptions::applyUserSports(Settings &settings, OptionsHost &host)
{
    const int loadedCount = int(host.sports().count());
    // Same count with user sports: rewrite only on a change. Built-ins only: store zero and reload
    // if the host still holds user sports. Otherwise the count changed and every user sport is
    // rewritten.
    if (count() == loadedCount && count() != BuiltInCount) {
        if (userSportsChanged())
            saveAndReloadSports(settings, host);
    } else if (count() == BuiltInCount) {
        settings.setInteger(SettingsKey::NumUserSports, 0);
        if (loadedCount != BuiltInCount)
            host.reloadSports();
    } else {
        saveAndReloadSports(settings, host);
    }
    // Becomes the reference for userSportsChanged() on the next apply.
    m_loaded = m_sports;
}

bool SportOptions::userSportsChanged() const
{
    if (m_loaded.size() != m_sports.size())
        return true;
    // Only positions past the built-ins are compared; applyBuiltIns() judges those against the
    // host's list.
    for (int i = BuiltInCount; i < count(); ++i) {
        if (!(m_sports[i] == m_loaded[i]))
            return true;
    }
    return false;
}

void SportOptions::saveAndReloadSports(Settings &settings, OptionsHost &host)
{
    // Each user sport is written under its current position, so after a removal each later sport's
    // name, icon and choices move up one key index; a missing icon file removes the path so no
    // stale icon stays under that index.
    settings.setInteger(SettingsKey::NumUserSports, count() - BuiltInCount);
    for (int p = FirstUserSport; p <= count(); ++p) {
        const Sport &user = sport(p);
        settings.setText(SettingsKey::UserName, p, user.sportName());
        if (fileExists(user.image()))
            settings.setText(SettingsKey::UserIconPath, p, user.image());
        else
            settings.remove(SettingsKey::UserIconPath, p);
        settings.setInteger(SettingsKey::UserLength, p, user.distanceKind());
        settings.setInteger(SettingsKey::UserPace, p, user.pace());
        settings.setInteger(SettingsKey::UserSplit, p, user.splitType());
    }
    host.reloadSports();
}

void SportOptions::applyBuiltIns(Settings &settings, OptionsHost &host)
{
    // Built-ins are compared with the host's current sports, not m_loaded: Aerobics by split, Misc
    // by length, pace and split each stored on its own, Swimming by pace.
    const SportList &current = host.sports();
    const Sport &aerobics = sport(Aerobics);
    if (aerobics.splitType() != current.item(Aerobics).splitType()) {
        settings.setInteger(SettingsKey::AerobicsSplit, aerobics.splitType());
        host.updateSport(Aerobics, aerobics);
    }
    const Sport &misc = sport(Misc);
    const Sport &currentMisc = current.item(Misc);
    if (misc.distanceKind() != currentMisc.distanceKind())
        settings.setInteger(SettingsKey::MiscLength, misc.distanceKind());
    if (misc.pace() != currentMisc.pace())
        settings.setInteger(SettingsKey::MiscPace, misc.pace());
    if (misc.splitType() != currentMisc.splitType())
        settings.setInteger(SettingsKey::MiscSplit, misc.splitType());
    // The host update follows whole-Sport equality rather than the three stored fields.
    if (!(misc == currentMisc))
        host.updateSport(Misc, misc);
    const Sport &swimming = sport(Swimming);
    if (swimming.pace() != current.item(Swimming).pace()) {
        // Swimming's pace is stored as a flag, true only for PerUnit.
        settings.setBoolean(SettingsKey::SwimPace, swimming.pace() == PaceKind::PerUnit);
        host.updateSport(Swimming, swimming);
    }
}

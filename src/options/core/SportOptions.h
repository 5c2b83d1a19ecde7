#pragma once

#include "sports/core/Sport.h"

#include <QList>
#include <QStringList>

class OptionsHost;
class Settings;
class SportList;

// The sports page's working copy of the sport list: the seven built-in
// sports at positions 1 … 7, then the user's sports, and the primary sport
// as a position. It holds the rules of the page (what may be added and
// removed, how the distance choice moves the pace choice, which choices a
// position offers) and the apply step that stores the list and has the
// window reload it.
//
// A user sport's image is the path of its icon file whenever it has one, so
// that storing the list writes each icon beside its own sport even after a
// sport in front of it was removed; a sport without an icon file has its
// stored icon path cleared, so it never takes over another sport's icon.
class SportOptions
{
public:
    static constexpr int Running = 2;
    static constexpr int Swimming = 3;
    static constexpr int Aerobics = 6;
    static constexpr int Misc = 7;
    static constexpr int FirstUserSport = 8;
    static constexpr int BuiltInCount = 7;
    // "Add" is disabled once the list holds more sports than this, and
    // enabled again only when it holds fewer.
    static constexpr int AddLimit = 32;
    static constexpr int MaxNameLength = 15;

    enum class AddResult { Added, Empty, TooLong, Duplicate };

    void load(const Settings &settings, const SportList &sports, int defaultSport);

    int count() const { return int(m_sports.size()); }
    const Sport &sport(int position) const { return m_sports[position - 1]; }
    QStringList names() const;

    int primary() const { return m_primary; }
    void setPrimary(int position) { m_primary = position; }

    // The sport imported activities of an unknown sport go to, by name; a
    // name no longer in the list reads as Running, the first choice.
    QString unknownSport() const;
    void setUnknownSport(const QString &name) { m_unknownSport = name; }

    bool addEnabled() const { return m_addEnabled; }
    bool canRemove(int position) const;
    AddResult add(const QString &name);
    void remove(int position);

    // The distance rule: chooses the length unit and moves the pace choice
    // off an option the unit does not offer.
    void chooseLength(int position, int length);
    void setPace(int position, int pace);
    void setSplitType(int position, int splitType);
    void setImage(int position, const QString &image);

    // What the page offers for the sport at a position.
    static bool distanceEnabled(int position) { return position >= Misc; }
    bool paceEnabled(int position, int pace) const;
    static bool browseEnabled(int position) { return position >= FirstUserSport; }
    static bool splitTypeEnabled(int position) { return position >= Aerobics; }

    // Primary sport, user sports, then Aerobics, Misc and Swimming, and the
    // sport of unknown imported activities.
    void apply(Settings &settings, OptionsHost &host);

private:
    void applyPrimary(Settings &settings, OptionsHost &host);
    void applyUserSports(Settings &settings, OptionsHost &host);
    void applyBuiltIns(Settings &settings, OptionsHost &host);
    void saveAndReloadSports(Settings &settings, OptionsHost &host);
    bool userSportsChanged() const;

    QList<Sport> m_sports;
    QList<Sport> m_loaded; // the working list as it was last loaded or applied
    int m_primary = 1;
    bool m_addEnabled = true;
    QString m_unknownSport;
    QString m_loadedUnknownSport;
};

#pragma once

#include "sports/core/CSports.h"
#include "sports/core/SportMenuEntry.h"

#include <QList>
#include <QString>

// A user sport's icon file, to be loaded into the sport image list under key.
struct UserSportIcon
{
    QString key; // "User" + the loader's counter
    QString path;

    bool operator==(const UserSportIcon &) const = default;
};

// Everything one load of the sport list produces: the registry itself, the
// default graph sport, and what the main window has to apply to its command
// bar and its sport image list. The built-in sports' menu entries are designed
// into the menus; only the user sports and the all-sports graph come here.
struct LoadedSports
{
    CSports sports;
    int defaultSport = 1; // 1 … sports.count()
    QList<SportMenuEntry> menuEntries; // in the order they are to be inserted
    QString defaultGraphToolTip; // for SportMenus::DefaultGraphTool
    QList<UserSportIcon> userIcons;
};

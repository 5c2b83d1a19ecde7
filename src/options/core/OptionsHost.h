#pragma once

#include <QtGlobal>

class AppState;
class QString;
class Sport;
class SportList;

// What the options dialog changes in the window that owns it when the user
// applies: the shared option values, the tooltips, the two optional fields
// (box and label, grid group, graph command), the sport list with its menus,
// and the default-graph command. The main window implements it; tests give
// a fake. The dialog never sees the window itself.
class OptionsHost
{
public:
    virtual ~OptionsHost() = default;

    virtual AppState &appState() = 0;
    // The application's sport list, in position order.
    virtual const SportList &sports() const = 0;

    virtual void setToolTipsShown(bool shown) = 0;
    // Shows or hides the field's box and label, its grid group and its graph
    // command; a shown box is enabled only while a database with at least
    // one workout is open.
    virtual void setWeightShown(bool shown) = 0;
    virtual void setHeartRateShown(bool shown) = 0;
    // The default-graph command's text, "Show <sport> Graph".
    virtual void setDefaultGraphText(const QString &text) = 0;
    // Takes the user sports' entries off the Sport and Graph menus, then
    // loads the sport list from the store anew, which rebuilds both menus.
    virtual void reloadSports() = 0;
    // Replaces the built-in sport at that position in the application's list.
    virtual void updateSport(int position, const Sport &sport) = 0;
    // The distance measure was switched and stored: the host tells the user
    // what that means for the distances of the open database and may offer
    // to convert them.
    virtual void distanceMeasureSwitched(bool metric) { Q_UNUSED(metric) }
};

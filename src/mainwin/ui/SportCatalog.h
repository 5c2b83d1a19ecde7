#pragma once

#include "sports/core/SportList.h"
#include "sports/core/SportLoader.h"
#include "sports/ui/SportImageList.h"

#include <QObject>

class AppState;
class CommandBar;

// The main window's sports: the sport list read from the settings, the
// pictures of the user's sports, and the tools the list puts on the Sport and
// Graph menus. load() reads them all anew; the list object itself stays, so
// that whoever holds a reference to it sees the new sports, and says so:
// positions in the list may have moved.
class SportCatalog : public QObject
{
    Q_OBJECT
public:
    SportCatalog(CommandBar &bar, AppState &state);

    void load();
    // Takes the sport tools off the menus, before a layout replaces them.
    void removeMenuTools();

    const SportList &list() const { return m_sports; }
    SportImageList &images() { return m_images; }
    const SportImageList &images() const { return m_images; }
    // Replaces the sport at that position of the list.
    void setSport(int position, const Sport &sport);

Q_SIGNALS:
    void loaded();

private:
    CommandBar &m_bar;
    AppState &m_state;
    SportLoader m_loader;
    SportList m_sports;
    SportImageList m_images;
};

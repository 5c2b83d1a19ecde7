/*
 * Holds the sport list, the user icons and the default sport, and reloads all of them from the
 * current settings, rebuilding the sport menu tools each time.
 */
#include "mainwin/ui/SportCatalog.h"

#include "app/core/AppState.h"
#include "app/core/Settings.h"
#include "mainwin/ui/SportMenuTools.h"
#include "sports/core/LoadedSports.h"

SportCatalog::SportCatalog(CommandBar &bar, AppState &state)
    : m_bar(bar)
    , m_state(state)
{
}

void SportCatalog::load()
{
    // The old run-time tools leave the menus before apply() inserts the new ones.
    removeMenuTools();
    LoadedSports read = m_loader.loadSports(Settings::current());
    m_sports = std::move(read.sports);
    m_images.addUserIcons(read.userIcons);
    m_state.options().defaultSport = read.defaultSport;
    SportMenuTools::apply(&m_bar, read);
    Q_EMIT loaded();
}

void SportCatalog::removeMenuTools()
{
    SportMenuTools::removeRunTimeTools(&m_bar);
}

void SportCatalog::setSport(int position, const Sport &sport)
{
    m_sports.item(position) = sport;
}

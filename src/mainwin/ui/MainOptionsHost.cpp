#include "mainwin/ui/MainOptionsHost.h"

#include "app/core/AppState.h"
#include "db/core/DataControl.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "mainwin/ui/SportCatalog.h"
#include "sports/core/SportMenuEntry.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

MainOptionsHost::MainOptionsHost(AppState &state, SportCatalog &sports, CommandBar &bar,
    const DataControl &data, MainWindowLayout &layout)
    : m_state(state)
    , m_sports(sports)
    , m_bar(bar)
    , m_data(data)
    , m_layout(layout)
{
}

AppState &MainOptionsHost::appState()
{
    return m_state;
}

const SportList &MainOptionsHost::sports() const
{
    return m_sports.list();
}

void MainOptionsHost::setToolTipsShown(bool shown)
{
    m_bar.setDisplayToolTips(shown);
}

bool MainOptionsHost::fieldsEnabled() const
{
    return m_state.databaseOpen() && m_data.hasRecords();
}

void MainOptionsHost::setWeightShown(bool shown)
{
    m_layout.setWeightShown(shown, fieldsEnabled());
}

void MainOptionsHost::setHeartRateShown(bool shown)
{
    m_layout.setHeartRateShown(shown, fieldsEnabled());
}

void MainOptionsHost::setDefaultGraphText(const QString &text)
{
    if (CommandTool *tool = m_bar.tool(QLatin1String(SportMenus::DefaultGraphTool)))
        tool->setToolTipText(text);
}

void MainOptionsHost::reloadSports()
{
    m_sports.load();
}

void MainOptionsHost::updateSport(int position, const Sport &sport)
{
    m_sports.setSport(position, sport);
}

#include "mainwin/ui/MainOptionsHost.h"

#include "db/core/DataControl.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "sports/core/SportMenuEntry.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

MainOptionsHost::MainOptionsHost(MainWindow &window, MainWindowLayout &layout)
    : m_window(window)
    , m_layout(layout)
{
}

AppState &MainOptionsHost::appState()
{
    return m_window.state();
}

const SportList &MainOptionsHost::sports() const
{
    return m_window.sports();
}

void MainOptionsHost::setToolTipsShown(bool shown)
{
    m_window.commandBar()->setDisplayToolTips(shown);
}

bool MainOptionsHost::fieldsEnabled() const
{
    return m_window.state().DatabaseOpen && m_window.dataControl()->hasRecords();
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
    if (CommandTool *tool
        = m_window.commandBar()->tool(QLatin1String(SportMenus::DefaultGraphTool)))
        tool->setToolTipText(text);
}

void MainOptionsHost::reloadSports()
{
    m_window.loadSports();
}

void MainOptionsHost::updateSport(int position, const Sport &sport)
{
    m_window.setSport(position, sport);
}

/*
 * Connects the options dialog's OptionsHost interface to the main window's parts. Each override
 * forwards to the app state, sport catalog, command bar, data control or window layout, all held
 * by reference. Showing an optional field also depends on fieldsEnabled(), so a shown field's box
 * takes input only while a database is open and has records. A switch of distance units asks
 * before rewriting the stored distances. After a successful conversion the history is cleared, the
 * records are read again, and the workout that was current is found again by its bookmark.
 */
#include "mainwin/ui/MainOptionsHost.h"

#include "app/core/AppError.h"
#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/DistanceConversion.h"
#include "db/core/Recordset.h"
#include "mainwin/ui/MainWindowLayout.h"
#include "mainwin/ui/SportCatalog.h"
#include "sports/core/SportMenuEntry.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

#include <QApplication>

MainOptionsHost::MainOptionsHost(AppState &state, SportCatalog &sports, CommandBar &bar,
    DataControl &data, MainWindowLayout &layout)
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
    // Both must hold: an open database with no workouts still leaves the boxes disabled.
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
    // When the bar has no tool of that name, the text is dropped and nothing else happens.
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

void MainOptionsHost::distanceMeasureSwitched(bool metric)
{
    Database *db = m_data.database();
    // With no database, or one with zero workouts, there is nothing to convert, so the question is
    // never asked.
    if (!db || DistanceConversion::workoutCount(*db) == 0)
        return;
    const MsgResult answer = showMessage(DistanceConversion::switchNotice(metric),
        MsgStyle::YesNo | MsgStyle::Question, Strings::text(TextId::UnitSwitchTitle),
        QApplication::activeWindow());
    if (answer == MsgResult::Yes)
        convertDistances(metric);
}

// The workout that was current stays current, with its new numbers.
void MainOptionsHost::convertDistances(bool metric)
{
    Hourglass hourglass;
    const Recordset *records = m_data.recordset();
    // The bookmark is taken before the conversion and requery so the same workout can be looked up
    // afterwards; an empty array stands for no current record.
    const QByteArray current
        = records && records->hasCurrent() ? records->bookmark() : QByteArray();
    try {
        DistanceConversion::convert(
            *m_data.database(), m_sports.list(), metric, m_state.decimalPoint());
    } catch (const AppError &error) {
        // The cursor goes back to normal before the message box, and the early return skips
        // clearing the history and the requery.
        hourglass.restore();
        showMessage(Strings::text(TextId::UnitSwitchFailed) + u'\n' + error.description(),
            MsgStyle::Exclamation, {}, QApplication::activeWindow());
        return;
    }
    // Reached only after a successful conversion; the records are then read again so the shown
    // workouts carry the converted numbers.
    m_data.history().clear();
    m_data.requery();
    // The bookmark is applied only when the requeried recordset still knows it, since positionOf
    // gives a negative number otherwise.
    if (!current.isEmpty() && m_data.recordset()->positionOf(current) >= 0)
        m_data.setBookmark(current);
}

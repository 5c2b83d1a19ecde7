#include "mainwin/ui/StatusClock.h"

#include "mainwin/ui/CommandBar.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

namespace {
constexpr int TickMs = 1000;
}

StatusClock::StatusClock(CommandBar *bar, const QString &datePane, const QString &timePane)
    : QObject(bar)
    , m_bar(bar)
    , m_datePane(datePane)
    , m_timePane(timePane)
    , m_timer(new QTimer(this))
{
    // A tick a second costs nothing when the text has not changed, and finds
    // the new minute without drifting.
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &StatusClock::update);
    m_timer->start();
    update();
}

void StatusClock::update()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_bar->setPaneText(m_datePane, locale.toString(now.date(), QLocale::ShortFormat));
    m_bar->setPaneText(m_timePane, locale.toString(now.time(), QLocale::ShortFormat));
}

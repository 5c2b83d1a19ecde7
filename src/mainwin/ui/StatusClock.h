#pragma once

#include <QObject>

class CommandBar;
class QTimer;

// Keeps the status band's date and time panes current, as the bar's own
// date and time panes do: the locale's short date and time, refreshed when
// the minute changes.
class StatusClock : public QObject
{
    Q_OBJECT
public:
    StatusClock(CommandBar *bar, const QString &datePane, const QString &timePane);

    void update();

private:
    CommandBar *m_bar;
    QString m_datePane;
    QString m_timePane;
    QTimer *m_timer;
};

#pragma once

#include <QObject>

class CommandBar;

// Keeps the status band's CAPS and NUM panes in step with the keyboard: a
// pane reads normally while its lock is on and greyed while it is off. The
// state is asked of the platform when the program starts, when a lock key is
// pressed in any of its windows and when the program becomes active again
// (the lock may have changed in another program meanwhile).
class LockKeyPanes : public QObject
{
    Q_OBJECT
public:
    LockKeyPanes(CommandBar *bar, const QString &capsPane, const QString &numPane);

    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QString &pane, bool on);

    CommandBar *m_bar;
    QString m_capsPane;
    QString m_numPane;
};

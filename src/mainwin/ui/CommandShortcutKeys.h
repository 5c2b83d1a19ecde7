#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// The command bar's shortcut keys come before the keys a box keeps for
// itself: Ctrl+Home and Ctrl+End move to the newest and the oldest workout,
// not to the ends of a text, and every command's shortcut works from every
// box it watches. The keys of the edit commands (Undo, Cut, Copy, Paste) stay
// with the box, which does the same thing itself.
class CommandShortcutKeys : public QObject
{
    Q_OBJECT
public:
    explicit CommandShortcutKeys(QObject *parent = nullptr);

    // Watches the widget and every widget inside it.
    void watch(QWidget *widget);
    bool isCommandKey(const QKeySequence &keys) const { return m_keys.contains(keys); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QKeySequence> m_keys;
};

/*
 * Keeps two named command bar panes enabled to match the Caps Lock and Num Lock states. The object
 * lives as a child of the bar and watches the whole application's events, calling update() on a
 * lock key release and when the application becomes active.
 */
#include "mainwin/ui/LockKeyPanes.h"

#include "app/core/Platform.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

LockKeyPanes::LockKeyPanes(CommandBar *bar, const QString &capsPane, const QString &numPane)
    : QObject(bar)
    , m_bar(bar)
    , m_capsPane(capsPane)
    , m_numPane(numPane)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    update();
}

void LockKeyPanes::update()
{
    const LockKeys keys = Platform::instance().lockKeys();
    // An unknown lock state leaves both panes enabled.
    show(m_capsPane, !keys.known || keys.capsLock);
    show(m_numPane, !keys.known || keys.numLock);
}

// Without a known state the panes keep their normal look.
void LockKeyPanes::show(const QString &pane, bool on)
{
    // A pane name the bar lacks is ignored, and a tool is changed only when its enabled state
    // differs.
    if (CommandTool *tool = m_bar->tool(pane); tool && tool->isEnabled() != on)
        tool->setEnabled(on);
}

bool LockKeyPanes::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
            update();
        break;
    }
    case QEvent::ApplicationActivate:
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

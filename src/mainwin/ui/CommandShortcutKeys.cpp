#include "mainwin/ui/CommandShortcutKeys.h"

#include "mainwin/core/CommandTable.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cstring>

namespace {
constexpr char EditCategory[] = "Edit";
}

CommandShortcutKeys::CommandShortcutKeys(QObject *parent)
    : QObject(parent)
{
    for (const CommandInfo &info : CommandTable::all())
        if (*info.shortcut && std::strcmp(info.category, EditCategory) != 0)
            m_keys.append(QKeySequence(QLatin1String(info.shortcut)));
}

void CommandShortcutKeys::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

// A box that wants a key for itself accepts its shortcut override; held back
// from the box, the key goes to the command's shortcut.
bool CommandShortcutKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (!isCommandKey(pressed))
        return false;
    event->ignore();
    return true;
}

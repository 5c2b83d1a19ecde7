/*
 * Handles F1 and Shift+F1 for every widget it watches, as an event filter. F1 is claimed at
 * ShortcutOverride so that it always arrives as a KeyPress. contextOf then finds a topic number by
 * walking from the control up to its window, and showHelpFor passes that number to the platform's
 * help. In What's This mode, only widgets with a number of their own accept the click.
 */
#include "help/ui/ContextHelp.h"

#include "app/core/Platform.h"
#include "help/core/HelpContext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWhatsThis>
#include <QWidget>

ContextHelp::ContextHelp(const QString &helpFile, QObject *parent)
    : QObject(parent)
    , m_helpFile(helpFile)
{
}

int ContextHelp::ownContext(const QWidget *widget)
{
    // A null widget gives 0, and so does a widget whose property was never set, because an invalid
    // QVariant converts to 0.
    return widget ? widget->property(HelpContexts::Property).toInt() : 0;
}

void ContextHelp::setContext(QWidget *widget, int number)
{
    widget->setProperty(HelpContexts::Property, number);
}

void ContextHelp::assign(QWidget *window, const QHash<QString, HelpContext> &controls)
{
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        // findChildren searches the whole tree below the window by object name, so every control
        // with that name gets the topic; a name that matches nothing is skipped.
        const QList<QWidget *> found = window->findChildren<QWidget *>(it.key());
        for (QWidget *control : found)
            setContext(control, int(it.value()));
    }
}

int ContextHelp::contextOf(const QWidget *widget)
{
    // The walk stops at the first window, so a dialog's controls never take the number of the
    // window that opened it.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const int number = ownContext(w))
            return number;
        if (w->isWindow())
            return HelpContexts::forWindow(w->objectName());
    }
    // Reached only for a null widget, since a widget without a parent is itself a window.
    return 0;
}

bool ContextHelp::showHelpFor(QWidget *widget) const
{
    const int number = contextOf(widget);
    if (number == 0)
        return false;
    return Platform::instance().showHelp(widget ? widget->window() : nullptr, m_helpFile,
        HelpCommand::Context, QString::number(number));
}

bool ContextHelp::keyPressed(QWidget *widget, QEvent *event)
{
    // Only called for KeyPress events, so the cast holds.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1)
        return false;
    // The keypad flag is masked off so that it alone does not turn a plain F1 into a modified one.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        QWidget *focus = QApplication::focusWidget();
        // Help is handled even when no topic exists, so F1 never reaches the widget. A focus
        // widget in another window is not used.
        showHelpFor(focus && focus->window() == widget->window() ? focus : widget);
        return true;
    }
    if (modifiers == Qt::ShiftModifier) {
        QWhatsThis::enterWhatsThisMode();
        return true;
    }
    // Other combinations, such as Ctrl+F1, pass on.
    return false;
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Non-widget objects pass through unchanged.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // F1 belongs to context help, before any shortcut of a window.
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
            return false;
        // Accepting the override makes Qt send F1 as a KeyPress, which the next case handles.
        event->accept();
        return true;
    case QEvent::KeyPress:
        return keyPressed(widget, event);
    case QEvent::QueryWhatsThis:
        // The What's This pointer offers a click on controls with a topic.
        if (ownContext(widget) == 0)
            return false;
        event->accept();
        return true;
    case QEvent::WhatsThis:
        if (ownContext(widget) == 0)
            return false;
        // What's This mode is left first, so the pointer is back to normal once the topic opens.
        QWhatsThis::leaveWhatsThisMode();
        showHelpFor(widget);
        event->accept();
        return true;
    default:
        return false;
    }
}

/*
 * Turns twip-based size rules into Qt minimum and maximum sizes for one window at a time. `create`
 * attaches to a window, builds the rules from that window's screen and installs an event filter.
 * The first `Show` event and every setter then call `apply`, which subtracts the frame from the
 * outer limits the rules give. `destroy`, which `create` also calls first, removes the filter so
 * only one window is ever watched.
 */
#include "winutil/ui/WindowSizeLimits.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QScreen *screenOf(QWidget *window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

MinMaxRules rulesFor(QWidget *window)
{
    QScreen *screen = screenOf(window);
    // With no screen the rules get an empty screen size and the 96-DPI fallback of 15 twips per
    // pixel.
    if (!screen)
        return MinMaxRules(QSize(), 15.0, 15.0);
    return MinMaxRules(screen->size(), 1440.0 / screen->logicalDotsPerInchX(),
        1440.0 / screen->logicalDotsPerInchY());
}
} // namespace

WindowSizeLimits::WindowSizeLimits(QObject *parent)
    : QObject(parent)
    , m_rules(rulesFor(nullptr))
{
}

void WindowSizeLimits::create(QWidget *window)
{
    // Detaches any earlier window first, so its filter is not left installed.
    destroy();
    m_window = window;
    // Rules are rebuilt for the new window's screen, which may have a different DPI than the
    // primary one.
    m_rules.emplace(rulesFor(window));
    if (window)
        window->installEventFilter(this);
}

void WindowSizeLimits::destroy()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool WindowSizeLimits::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is only known once the window is on screen.
    if (watched == m_window && event->type() == QEvent::Show)
        apply();
    // The base result is returned, so the `Show` event still reaches the window.
    return QObject::eventFilter(watched, event);
}

void WindowSizeLimits::apply()
{
    if (!m_window)
        return;
    // The frame size is the outer size minus the client size, zero on each side until the window
    // manager has framed the window.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const MinMaxRules &r = *m_rules;
    // Limits are outer sizes and Qt's are client sizes, so the frame is subtracted and clamped at
    // 0. For example, a 500-pixel minimum with a 16-pixel frame width sets 484. A minimum of 0 or
    // less means none.
    const int minW = r.minWidth() > 0 ? qMax(0, r.minWidth() - frame.width()) : 0;
    const int minH = r.minHeight() > 0 ? qMax(0, r.minHeight() - frame.height()) : 0;
    // A negative maximum means no limit, and `QWIDGETSIZE_MAX` lifts any earlier one.
    const int maxW = r.maxWidth() >= 0 ? qMax(0, r.maxWidth() - frame.width()) : QWIDGETSIZE_MAX;
    const int maxH = r.maxHeight() >= 0 ? qMax(0, r.maxHeight() - frame.height()) : QWIDGETSIZE_MAX;
    m_window->setMinimumSize(minW, minH);
    m_window->setMaximumSize(maxW, maxH);
}

void WindowSizeLimits::setMinWidth(double twips)
{
    m_rules->setMinWidth(twips);
    apply();
}

void WindowSizeLimits::setMinHeight(double twips)
{
    m_rules->setMinHeight(twips);
    apply();
}

void WindowSizeLimits::setMaxWidth(double twips)
{
    m_rules->setMaxWidth(twips);
    apply();
}

void WindowSizeLimits::setMaxHeight(double twips)
{
    m_rules->setMaxHeight(twips);
    apply();
}

void WindowSizeLimits::setMaximizedWidth(double twips)
{
    m_rules->setMaximizedWidth(twips);
    apply();
}

void WindowSizeLimits::setMaximizedHeight(double twips)
{
    m_rules->setMaximizedHeight(twips);
    apply();
}

void WindowSizeLimits::setMaximizedLeft(double twips)
{
    // Only stores the value; `apply` sets no position, so nothing is reapplied here.
    m_rules->setMaximizedLeft(twips);
}

void WindowSizeLimits::setMaximizedTop(double twips)
{
    m_rules->setMaximizedTop(twips);
}

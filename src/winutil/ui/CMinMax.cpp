/*
 * Applies MinMaxRules limits to a watched window as its minimum and maximum widget size.
 * Twips-per-pixel comes from the screen's logical DPI. Each size setter updates the rules and
 * reapplies them at once. Applying again when the window is shown picks up the real frame.
 * Maximised position and size are only stored.
 */
#include "winutil/ui/CMinMax.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Falls back to the primary screen when there is no window or the window has no screen yet.
QScreen *screenOf(QWidget *window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

MinMaxRules rulesFor(QWidget *window)
{
    QScreen *screen = screenOf(window);
    // With no screen at all, the rules get an empty screen size and the default 15 twips per
    // pixel.
    if (!screen)
        return MinMaxRules(QSize(), 15.0, 15.0);
    // At 96 logical DPI this is 15 twips per pixel; at 144 DPI it is 10.
    return MinMaxRules(screen->size(), 1440.0 / screen->logicalDotsPerInchX(),
        1440.0 / screen->logicalDotsPerInchY());
}
} // namespace

// Rules are built from the primary screen at once, so m_rules always holds a value and the setters
// can dereference it before create.
CMinMax::CMinMax(QObject *parent)
    : QObject(parent)
    , m_rules(rulesFor(nullptr))
{
}

void CMinMax::create(QWidget *window)
{
    destroy();
    m_window = window;
    // The rules are rebuilt for the new window's screen, so limits set earlier are dropped.
    m_rules.emplace(rulesFor(window));
    if (window)
        window->installEventFilter(this);
}

void CMinMax::destroy()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool CMinMax::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is only known once the window is on screen.
    if (watched == m_window && event->type() == QEvent::Show)
        apply();
    return QObject::eventFilter(watched, event);
}

void CMinMax::apply()
{
    if (!m_window)
        return;
    // The frame is the outer size minus the client size: an 816 × 639 frame around an 800 × 600
    // client gives 16 × 39.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const MinMaxRules &r = *m_rules;
    // With that frame, a minimum width of 400 pixels becomes a 384-pixel client minimum. An unset
    // minimum (-1) becomes 0.
    const int minW = r.minWidth() > 0 ? qMax(0, r.minWidth() - frame.width()) : 0;
    const int minH = r.minHeight() > 0 ? qMax(0, r.minHeight() - frame.height()) : 0;
    // An unset maximum becomes QWIDGETSIZE_MAX, which lifts any earlier limit.
    const int maxW = r.maxWidth() >= 0 ? qMax(0, r.maxWidth() - frame.width()) : QWIDGETSIZE_MAX;
    const int maxH = r.maxHeight() >= 0 ? qMax(0, r.maxHeight() - frame.height()) : QWIDGETSIZE_MAX;
    m_window->setMinimumSize(minW, minH);
    m_window->setMaximumSize(maxW, maxH);
}

void CMinMax::setMinWidth(double twips)
{
    m_rules->setMinWidth(twips);
    apply();
}

void CMinMax::setMinHeight(double twips)
{
    m_rules->setMinHeight(twips);
    apply();
}

void CMinMax::setMaxWidth(double twips)
{
    m_rules->setMaxWidth(twips);
    apply();
}

void CMinMax::setMaxHeight(double twips)
{
    m_rules->setMaxHeight(twips);
    apply();
}

void CMinMax::setMaximizedWidth(double twips)
{
    m_rules->setMaximizedWidth(twips);
    apply();
}

void CMinMax::setMaximizedHeight(double twips)
{
    m_rules->setMaximizedHeight(twips);
    apply();
}

// The maximised position is only stored; apply does not use it.
void CMinMax::setMaximizedLeft(double twips)
{
    m_rules->setMaximizedLeft(twips);
}

void CMinMax::setMaximizedTop(double twips)
{
    m_rules->setMaximizedTop(twips);
}

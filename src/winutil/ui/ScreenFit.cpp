/*
 * Keeps top-level windows inside the available area of their screen. fit() measures the window
 * with its frame and picks the screen it overlaps most. It clips and shifts that rectangle into
 * the area, then resizes and moves the window, lowering its minimum size when needed. As an
 * application-wide event filter it calls fit() whenever a window is shown and whenever a visible
 * window is resized.
 */
#include "winutil/ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

ScreenFit::ScreenFit(QObject *parent)
    : QObject(parent)
{
}

QRect ScreenFit::fitted(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    const int width = qMin(frame.width(), area.width());
    const int height = qMin(frame.height(), area.height());
    // Example: area 1920 wide from 0, frame 1000 wide at left 1500; the width stays 1000 and left
    // is bounded to 1920 - 1000 = 920, so the window shifts left by 580.
    const int left = qBound(area.left(), frame.left(), area.left() + area.width() - width);
    const int top = qBound(area.top(), frame.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height);
}

QRect ScreenFit::availableArea(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    QScreen *best = nullptr;
    qint64 bestShare = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        // The overlap's area in 64 bits, so large rectangles cannot overflow; a screen with no
        // overlap gives 0 and is never chosen.
        const qint64 share = qint64(common.width()) * common.height();
        if (share > bestShare) {
            best = screen;
            bestShare = share;
        }
    }
    if (!best && window->parentWidget())
        best = window->parentWidget()->window()->screen();
    if (!best)
        best = QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : QRect();
}

// The frame is the window manager's and known only once a window is on the
// screen; before that, another shown window's frame stands for it.
QMargins ScreenFit::frameMargins(const QWidget *window)
{
    const auto margins = [](const QWidget *shown) {
        const QRect frame = shown->frameGeometry();
        const QRect inner = shown->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    // A shown window, or one whose frame already differs from its geometry, gives its own margins.
    // Otherwise the first visible top-level window with a real frame lends its margins, and with
    // none the margins are zero.
    if (window->isVisible() || window->frameGeometry() != window->geometry())
        return margins(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->frameGeometry() != other->geometry())
            return margins(other);
    }
    return {};
}

bool ScreenFit::isFitted(const QWidget *window)
{
    if (!window || !window->isWindow() || window->isMaximized() || window->isFullScreen()
        || window->isMinimized())
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

void ScreenFit::fit(QWidget *window)
{
    if (!isFitted(window))
        return;
    const QMargins frame = frameMargins(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    const QRect area = availableArea(window);
    const QRect target = fitted(outer, area);
    // An unchanged rectangle returns here, so the Resize event raised by resize() below ends on
    // its next pass through fit().
    if (target == outer)
        return;
    const QSize inner = target.marginsRemoved(frame).size();
    // A window whose contents ask for more room than there is gives way:
    // its layout squeezes them, or its scroll area scrolls them.
    if (window->minimumWidth() > inner.width() || window->minimumHeight() > inner.height())
        window->setMinimumSize(qMin(window->minimumWidth(), inner.width()),
            qMin(window->minimumHeight(), inner.height()));
    if (inner != window->size())
        window->resize(inner);
    window->move(target.topLeft());
}

void ScreenFit::watchApplication()
{
    // One filter per process; with no application object yet nothing is installed, and a later
    // call may try again.
    static QObject *watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new ScreenFit(qApp);
    qApp->installEventFilter(watcher);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && (type == QEvent::Show || window->isVisible()))
            fit(window);
    }
    return QObject::eventFilter(watched, event);
}

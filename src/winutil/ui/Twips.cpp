/*
 * Converts window and screen geometry between pixels and twips (1/1440 inch), using the logical
 * DPI of the screen the window is on. `screenOf` picks that screen, and every other method goes
 * through it. `perPixelX` and `perPixelY` give the conversion factor, and `toPixels` and
 * `fromPixels` apply it, so the rectangle helpers are only those two plus the right Qt geometry.
 * No state is kept; each call reads the screen again.
 */
#include "winutil/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;
// When no screen is known: 96 dots per inch.
constexpr double FallbackTwipsPerPixel = 15.0;
} // namespace

QScreen *Twips::screenOf(const QWidget *window)
{
    // Falls back to the primary screen for a null window or one not yet placed on a screen; that
    // can still be null when there are no screens, so every caller checks.
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

double Twips::displayScale(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // 1.0 when no screen exists, so scaling by it leaves sizes unchanged.
    return screen ? screen->devicePixelRatio() : 1.0;
}

double Twips::perPixelX(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // At 96 logical DPI this gives 1440 / 96 = 15 twips per pixel, and at 144 DPI it gives 10.
    return screen ? TwipsPerInch / screen->logicalDotsPerInchX() : FallbackTwipsPerPixel;
}

double Twips::perPixelY(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    return screen ? TwipsPerInch / screen->logicalDotsPerInchY() : FallbackTwipsPerPixel;
}

QSizeF Twips::screenSize(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return {};
    // Screen geometry is in logical pixels, so a 1920 × 1080 screen at 96 DPI gives 28800 × 16200
    // twips.
    return QSizeF(screen->geometry().width() * perPixelX(window),
        screen->geometry().height() * perPixelY(window));
}

QRectF Twips::screenRect(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // Uses the full geometry rather than the size, so a screen placed left of the primary one
    // keeps its negative x.
    return screen ? fromPixels(window, screen->geometry()) : QRectF();
}

QRectF Twips::outerRect(const QWidget *window)
{
    return fromPixels(window, window->frameGeometry());
}

QRectF Twips::placement(const QWidget *window)
{
    // For a top-level widget `pos()` is the frame's top-left while `size()` excludes the frame.
    return fromPixels(window, QRect(window->pos(), window->size()));
}

void Twips::setPlacement(QWidget *window, const QRectF &twips)
{
    const QRect pixels = toPixels(window, twips);
    window->move(pixels.topLeft());
    // A rectangle that rounds to zero width or height still leaves a 1 × 1 pixel window.
    window->resize(qMax(1, pixels.width()), qMax(1, pixels.height()));
}

QRect Twips::toPixels(const QWidget *window, const QRectF &twips)
{
    const double x = perPixelX(window);
    const double y = perPixelY(window);
    // Each field is rounded on its own. For example, 100 twips at 15 per pixel is 6.67, which
    // becomes 7 pixels.
    return QRect(int(std::lround(twips.left() / x)), int(std::lround(twips.top() / y)),
        int(std::lround(twips.width() / x)), int(std::lround(twips.height() / y)));
}

QRectF Twips::fromPixels(const QWidget *window, const QRect &pixels)
{
    const double x = perPixelX(window);
    const double y = perPixelY(window);
    return QRectF(pixels.x() * x, pixels.y() * y, pixels.width() * x, pixels.height() * y);
}

#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>

class QScreen;
class QWidget;

// Window positions and sizes in twips (1/1440 inch), as settings and window
// rules give them, converted with the real resolution of the window's screen:
// one pixel is 1440 / logical DPI twips in each direction. Outer rectangles
// include the window frame, as the window system's own positions do.
class Twips
{
public:
    // The screen the window is on, or the primary screen.
    static QScreen *screenOf(const QWidget *window);
    // The screen's device pixel ratio: 2 where everything is drawn twice as
    // large. Sizes saved at one scale are another scale's sizes.
    static double displayScale(const QWidget *window);
    static double perPixelX(const QWidget *window);
    static double perPixelY(const QWidget *window);

    // The whole screen, in twips; its rectangle keeps the screen's place
    // among several screens.
    static QSizeF screenSize(const QWidget *window);
    static QRectF screenRect(const QWidget *window);

    // The window's frame rectangle, in twips.
    static QRectF outerRect(const QWidget *window);

    // Where a window is kept between runs: the frame's position and the
    // window's own size. The frame is the window manager's and only known
    // once the window is on screen, so counting it in the size would make a
    // window restored before it is shown grow by its frame at every run.
    static QRectF placement(const QWidget *window);
    static void setPlacement(QWidget *window, const QRectF &twips);

    static QRect toPixels(const QWidget *window, const QRectF &twips);
    static QRectF fromPixels(const QWidget *window, const QRect &pixels);
};

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

// Keeps every top-level window on the screen: a window larger than the
// screen's available area (the screen less its panels) is made as large as
// that area, and a window partly or wholly off it (saved on a screen that is
// gone, placed beside its owner near the edge) is moved onto it, keeping as
// much of its position as the room allows. Sizes count the window frame.
//
// watchApplication() makes every window of the program fit as it is shown
// and whenever it grows while shown; fit() does it for one window now.
class ScreenFit : public QObject
{
    Q_OBJECT
public:
    // The frame rectangle moved and cut so that it lies inside the area.
    static QRect fitted(const QRect &frame, const QRect &area);

    // The available area of the screen the window is mostly on; a window on
    // no screen is given the screen of its owner, or the primary screen.
    static QRect availableArea(const QWidget *window);
    static void fit(QWidget *window);

    static void watchApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenFit(QObject *parent);
    static QMargins frameMargins(const QWidget *window);
    static bool isFitted(const QWidget *window);
};

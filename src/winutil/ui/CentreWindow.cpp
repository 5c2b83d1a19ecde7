/*
 * Centring is worked out on outer rectangles in twips through the Twips helpers, and only at the
 * end converted to pixels and clamped to the screen's available area.
 */
#include "winutil/ui/CentreWindow.h"

#include "winutil/ui/ScreenFit.h"
#include "winutil/ui/Twips.h"

#include <QWidget>

void centreWindow(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    const QRectF own = Twips::outerRect(window);
    QRectF area = Twips::screenRect(window);
    if (owner) {
        const QRectF over = Twips::outerRect(owner);
        // An owner smaller in either direction is not used, so the window is never centred over
        // something it would hide.
        if (over.width() >= own.width() && over.height() >= own.height())
            area = over;
    }
    // For example, an area at left 1000 and 6000 wide with a window 4000 wide gives left = 1000 +
    // (6000 - 4000) / 2 = 2000.
    const double left = area.left() + (area.width() - own.width()) / 2;
    const double top = area.top() + (area.height() - own.height()) / 2;
    // Only the converted top-left is used; the size given to the fit is the frame's current pixel
    // size.
    const QRect target = Twips::toPixels(window, QRectF(left, top, own.width(), own.height()));
    // Over an owner near the screen's edge the window still stays on the screen.
    window->move(ScreenFit::fitted(
        QRect(target.topLeft(), window->frameGeometry().size()), ScreenFit::availableArea(window))
                     .topLeft());
}

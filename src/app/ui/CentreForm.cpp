/*
 * Centres a window over its owner, or over Twips::screenRect of the window when there is no owner
 * or the owner is narrower or shorter than the window; all arithmetic is in twips, converted to
 * pixels only for the move.
 */
#include "app/ui/CentreForm.h"

#include "winutil/ui/Twips.h"

#include <QWidget>

void CentreForm(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    const QRectF own = Twips::outerRect(window);
    QRectF area = Twips::screenRect(window);
    if (owner) {
        const QRectF over = Twips::outerRect(owner);
        if (over.width() >= own.width() && over.height() >= own.height())
            area = over;
    }
    const double left = area.left() + (area.width() - own.width()) / 2;
    const double top = area.top() + (area.height() - own.height()) / 2;
    const QRect target = Twips::toPixels(window, QRectF(left, top, own.width(), own.height()));
    window->move(target.topLeft());
}

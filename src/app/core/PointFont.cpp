/*
 * Divides a font's point size by dpi/72 of the painter's device; 10 pt at 300 dpi gives 2.4.
 */
#include "app/core/PointFont.h"

#include <QPaintDevice>
#include <QPainter>

QFont PointFont::onPainter(const QPainter &painter, QFont font)
{
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(font.pointSizeF() * 72.0 / (dpi > 0 ? dpi : 72));
    return font;
}

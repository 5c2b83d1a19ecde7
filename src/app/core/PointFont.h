#pragma once

#include <QFont>

class QPainter;

// Fonts for a painter whose units are points (a PrintDocument's painter):
// the painter's scale already turns points into device dots, so the device's
// own conversion of a font's point size is undone, and the font's metrics on
// the device come out in points.
class PointFont
{
public:
    static QFont onPainter(const QPainter &painter, QFont font);
};

/*
 * Turns the Graph settings' numeric codes into Qt and QCustomPlot drawing objects. Colour values
 * unpack into RGB, unless they are automatic. Pattern codes become pens with dash steps, and shape
 * codes become scatter styles with per-shape size factors.
 */
#include "analysis/ui/ChartLook.h"

#include "analysis/core/GraphStyles.h"

#include <QPainterPath>

namespace ChartLook {

namespace {

enum Pattern : int {
    NoLine = 1,
    Solid = 2,
    LongDash = 3,
    Dotted = 4,
    ShortDash = 5,
    LongShortLongDash = 6,
    DashDot = 7,
};

enum Shape : int {
    NoShape = 1,
    Dot = 2,
    Box = 3,
    Triangle = 4,
    Diamond = 5,
    Star = 6,
    VerticalLine = 7,
    HorizontalLine = 8,
    Cross = 9,
    Circle = 10,
    Square = 11,
};

// Dashes in multiples of the pen's width.
QList<qreal> dashes(int pattern)
{
    // Dash steps alternate dash and gap lengths. {8, 3, 3, 3} draws a long dash, a gap, a short
    // dash and a gap. Solid and unknown codes give none, which leaves a plain solid pen.
    switch (pattern) {
    case LongDash:
        return {8, 4};
    case Dotted:
        return {1, 2.5};
    case ShortDash:
        return {3, 3};
    case LongShortLongDash:
        return {8, 3, 3, 3};
    case DashDot:
        return {6, 3, 1, 3};
    default:
        return {};
    }
}

// Custom symbols are drawn in a box of -3 … 3, scaled to the size.
QPainterPath line(bool vertical)
{
    // The path spans 6 units, from -3 to 3, which QCustomPlot scales to the style's size.
    QPainterPath path;
    if (vertical) {
        path.moveTo(0, -3);
        path.lineTo(0, 3);
    } else {
        path.moveTo(-3, 0);
        path.lineTo(3, 0);
    }
    return path;
}

} // namespace

QColor colour(qint32 value, const QColor &automatic)
{
    if (value == GraphStyles::Automatic)
        return automatic;
    // Red sits in the low byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QPen linePen(int pattern, const QColor &colour, double width)
{
    if (pattern == NoLine)
        return QPen(Qt::NoPen);
    // Flat caps keep each dash as long as its step; round joins smooth the line's corners.
    QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const QList<qreal> steps = dashes(pattern);
    if (!steps.isEmpty())
        pen.setDashPattern(steps);
    return pen;
}

QCPScatterStyle pointStyle(int shape, const QColor &colour, double size)
{
    // Filled shapes (Dot, Box, Diamond, Triangle) use a brush of the same colour. Open ones get
    // Qt::NoBrush. The size factors even out how big each symbol looks.
    const QPen outline(colour, 1.5);
    const QBrush fill(colour);
    switch (shape) {
    case NoShape:
        return QCPScatterStyle(QCPScatterStyle::ssNone);
    case Dot:
        return QCPScatterStyle(QCPScatterStyle::ssDisc, outline, fill, size * 0.6);
    case Box:
        return QCPScatterStyle(QCPScatterStyle::ssSquare, outline, fill, size * 0.9);
    case Diamond:
        return QCPScatterStyle(QCPScatterStyle::ssDiamond, outline, fill, size * 1.1);
    case Star:
        return QCPScatterStyle(QCPScatterStyle::ssStar, outline, Qt::NoBrush, size * 1.2);
    case VerticalLine:
    case HorizontalLine:
        return QCPScatterStyle(
            line(shape == VerticalLine), QPen(colour, 2), Qt::NoBrush, size * 1.2);
    case Cross:
        return QCPScatterStyle(QCPScatterStyle::ssCross, outline, Qt::NoBrush, size);
    case Circle:
        return QCPScatterStyle(QCPScatterStyle::ssCircle, outline, Qt::NoBrush, size);
    case Square:
        return QCPScatterStyle(QCPScatterStyle::ssSquare, outline, Qt::NoBrush, size * 0.9);
    // Shape codes outside 1 to 11 fall back to the filled triangle.
    case Triangle:
    default:
        return QCPScatterStyle(QCPScatterStyle::ssTriangle, outline, fill, size * 1.1);
    }
}

} // namespace ChartLook

#pragma once

#include "analysis/ui/QCustomPlotInclude.h"

#include <QColor>
#include <QPen>

// How the chart draws the codes of the Graph settings: colour values (red in
// the low byte, -1 automatic), line patterns 1 to 7 and point shapes 1 to 11.
// Shapes the chart has no symbol for (vertical and horizontal lines) are
// drawn as paths of their own; open and filled squares tell Box and Square
// apart.
namespace ChartLook {

// The colour of a colour value; automatic gives the fallback.
QColor colour(qint32 value, const QColor &automatic);

// A pen of that pattern; pattern 1 (None) draws nothing.
QPen linePen(int pattern, const QColor &colour, double width);

QCPScatterStyle pointStyle(int shape, const QColor &colour, double size);

} // namespace ChartLook

#pragma once

#include "analysis/ui/QCustomPlotInclude.h"

// A chart series whose holes (values that are not numbers) carry no point
// symbol on any paint device. The chart component leaves a hole's symbol at
// the pixel origin, which the screen clips away but a vector picture keeps:
// the symbols are placed here from the series' own data instead, one for
// every point with a value inside the key axis' range.
class HoleGraph : public QCPGraph
{
public:
    HoleGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
        const QCPScatterStyle &style) const override;
};

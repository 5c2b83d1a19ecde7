/*
 * Replaces the points handed in with positions recomputed from the graph's data, keeping only
 * finite values whose keys lie in the key axis' range.
 */
#include "analysis/ui/HoleGraph.h"

#include <cmath>

HoleGraph::HoleGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

void HoleGraph::drawScatterPlot(
    QCPPainter *painter, const QVector<QPointF> &, const QCPScatterStyle &style) const
{
    const QCPRange keys = keyAxis() ? keyAxis()->range() : QCPRange();
    QVector<QPointF> points;
    for (auto it = data()->constBegin(); it != data()->constEnd(); ++it) {
        if (std::isfinite(it->value) && keys.contains(it->key))
            points.append(coordsToPixels(it->key, it->value));
    }
    QCPGraph::drawScatterPlot(painter, points, style);
}

#pragma once

#include "analysis/ui/QCustomPlotInclude.h"

// The chart's header: a title line that can stand on a band of colour
// across the chart.
class ChartHeader : public QCPTextElement
{
public:
    explicit ChartHeader(QCustomPlot *chart);

    // Qt::NoBrush: no band.
    void setBackground(const QBrush &brush) { m_background = brush; }
    QBrush background() const { return m_background; }

protected:
    void draw(QCPPainter *painter) override;

private:
    QBrush m_background = Qt::NoBrush;
};

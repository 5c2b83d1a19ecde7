/*
 * Paints the header's colour band over its whole outer rectangle, then the title text on top of
 * it.
 */
#include "analysis/ui/ChartHeader.h"

ChartHeader::ChartHeader(QCustomPlot *chart)
    : QCPTextElement(chart)
{
}

void ChartHeader::draw(QCPPainter *painter)
{
    // With Qt::NoBrush no band is painted, and the chart's own background shows.
    if (m_background.style() != Qt::NoBrush)
        painter->fillRect(mOuterRect, m_background);
    QCPTextElement::draw(painter);
}

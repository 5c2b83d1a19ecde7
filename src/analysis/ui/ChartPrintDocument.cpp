/*
 * Prints a chart as a single page. start records the paper size and resets the page flag.
 * paintNextPage fits the picture into the margins with placement and renders the stored SVG there.
 * hasNextPage is true until that one page has been painted.
 */
#include "analysis/ui/ChartPrintDocument.h"

#include <QPainter>
#include <QSvgRenderer>

ChartPrintDocument::ChartPrintDocument(
    const QString &name, const QByteArray &svg, const QSize &size)
    : m_name(name)
    , m_svg(svg)
    , m_size(size)
{
}

QPageLayout::Orientation ChartPrintDocument::orientation() const
{
    // A square chart goes on portrait paper.
    return m_size.width() > m_size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void ChartPrintDocument::start(const QSizeF &paper)
{
    m_paper = paper;
    m_printed = false;
}

QRectF ChartPrintDocument::placement(const QSizeF &paper) const
{
    // On 612×792-point paper the area is 540×720. An 800×600 chart scales by min(0.675, 1.2) to
    // 540×405, placed at 36,36.
    const QRectF area(MarginPoints, MarginPoints, paper.width() - 2 * MarginPoints,
        paper.height() - 2 * MarginPoints);
    if (m_size.isEmpty() || area.isEmpty())
        return {};
    const double scale = qMin(area.width() / m_size.width(), area.height() / m_size.height());
    const QSizeF fitted = QSizeF(m_size) * scale;
    return QRectF(area.topLeft(), fitted);
}

void ChartPrintDocument::paintNextPage(QPainter &painter)
{
    // The page counts as printed even when nothing is drawn, so printing always ends after one
    // page.
    m_printed = true;
    const QRectF target = placement(m_paper);
    if (target.isEmpty())
        return;
    QSvgRenderer picture(m_svg);
    picture.render(&painter, target);
}

/*
 * Draws one report page as a white sheet with a shadow, centred across the widget's width, at a
 * zoom the preview sets. Paper sizes are in points and become pixels by the screen's logical DPI.
 * The widget's size follows the zoom, and painting hands the page to a ReportPagePainter scaled to
 * the same zoom.
 */
#include "reports/ui/ReportPageView.h"

#include "reports/core/PageGeometry.h"
#include "reports/core/ReportPagePainter.h"

#include <QPainter>

namespace {
constexpr int Desk = 12; // pixels of desk around the paper
}

ReportPageView::ReportPageView(
    const ReportInfo &info, const PageGeometry &geometry, QWidget *parent)
    : QWidget(parent)
    , m_geometry(geometry)
    , m_painter(std::make_unique<ReportPagePainter>(info, geometry))
{
    setObjectName(QStringLiteral("ReportPage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ReportPageView::~ReportPageView() = default;

void ReportPageView::setPage(const ReportPage *page)
{
    m_page = page;
    update();
}

void ReportPageView::setZoom(double zoom)
{
    // A zoom of 20 becomes 8, and one of 0 becomes 0.1.
    m_zoom = qBound(0.1, zoom, 8.0);
    updateGeometry();
    resize(sizeHint());
    update();
}

QSizeF ReportPageView::paperPixels() const
{
    // At 72 points to the inch, a 612-point-wide paper at 96 dpi is 816 pixels wide.
    return m_geometry.paper() * (logicalDpiX() / 72.0);
}

QSize ReportPageView::sizeHint() const
{
    const QSizeF paper = paperPixels() * m_zoom;
    return QSize(int(paper.width()) + 2 * Desk, int(paper.height()) + 2 * Desk);
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x86, 0x8C));
    const QSizeF paper = paperPixels() * m_zoom;
    const QRectF sheet(QPointF(qMax(0.0, (width() - paper.width()) / 2), Desk), paper);
    painter.fillRect(sheet.translated(3, 3), QColor(0x50, 0x50, 0x50));
    painter.fillRect(sheet, Qt::white);
    // Without a page, only the blank sheet shows.
    if (!m_page)
        return;
    painter.translate(sheet.topLeft());
    ReportPagePainter::usePoints(painter, logicalDpiX() * m_zoom);
    painter.setClipRect(QRectF(QPointF(0, 0), m_geometry.paper()));
    m_painter->paint(painter, *m_page);
}

/*
 * Streams a report into a PDF. write hands each line to the paginator and paints at once every
 * page it reports ready, and finish lets the paginator release its last page before ending the
 * painter. The geometry is created before the paginator and page painter because both are
 * constructed from it.
 */
#include "reports/core/PdfReportWriter.h"

#include <QPdfWriter>

namespace {
constexpr int Resolution = 600;
}

PdfReportWriter::PdfReportWriter() = default;

PdfReportWriter::~PdfReportWriter()
{
    // Ends the painter when finish was never called.
    if (m_painter.isActive())
        m_painter.end();
}

void PdfReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_pdf = std::make_unique<QPdfWriter>(&device);
    m_pdf->setResolution(Resolution);
    m_pdf->setTitle(info.title);
    m_pdf->setCreator(QStringLiteral("Veltro"));
    const bool landscape = info.layout.orientation == ReportTemplate::Orientation::Landscape;
    // Zero page margins, since PageGeometry places its own margins.
    m_pdf->setPageLayout(QPageLayout(PageGeometry::defaultPageSize(),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    m_geometry
        = std::make_unique<PageGeometry>(info.layout, PageGeometry::defaultPaper(info.layout));
    m_paginator = std::make_unique<ReportPaginator>(*m_geometry);
    m_pagePainter = std::make_unique<ReportPagePainter>(info, *m_geometry);
    // Painting begins only after resolution, title and page layout are set on the writer.
    m_painter.begin(m_pdf.get());
    ReportPagePainter::usePoints(m_painter, Resolution);
}

void PdfReportWriter::write(const ReportLine &line)
{
    m_paginator->add(line);
    paintReadyPages();
}

void PdfReportWriter::finish()
{
    m_paginator->finish();
    paintReadyPages();
    m_painter.end();
}

void PdfReportWriter::paintReadyPages()
{
    while (m_paginator->hasPage()) {
        // A new page is added before every page but the first, since the PDF device starts with
        // one page.
        if (!m_firstPage)
            m_pdf->newPage();
        m_firstPage = false;
        m_pagePainter->paint(m_painter, m_paginator->takePage());
    }
}

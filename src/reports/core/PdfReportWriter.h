#pragma once

#include "reports/core/PageGeometry.h"
#include "reports/core/ReportPagePainter.h"
#include "reports/core/ReportPaginator.h"
#include "reports/core/ReportWriter.h"

#include <QPainter>
#include <memory>

class QPdfWriter;

// A PDF document of the printed pages, on the paper PageGeometry chooses by
// default. Pages are drawn as soon as they are full, so a long report never
// holds more than one page of lines.
class PdfReportWriter : public ReportWriter
{
public:
    PdfReportWriter();
    ~PdfReportWriter() override;

    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

private:
    void paintReadyPages();

    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<PageGeometry> m_geometry;
    std::unique_ptr<ReportPaginator> m_paginator;
    std::unique_ptr<ReportPagePainter> m_pagePainter;
    QPainter m_painter;
    bool m_firstPage = true;
};

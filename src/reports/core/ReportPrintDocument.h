#pragma once

#include "app/core/PrintDocument.h"
#include "reports/core/ReportPagePainter.h"
#include "reports/core/ReportPageStream.h"

#include <memory>

class ReportProgress;
class ReportRun;

// A report as a print job: pages are laid out for the printer's paper as the
// printer asks for them. The progress hears of every page and may stop the
// job (AppError::cancelPressed()).
class ReportPrintDocument : public PrintDocument
{
public:
    ReportPrintDocument(ReportRun &run, ReportProgress *progress);
    ~ReportPrintDocument() override;

    QString documentName() const override;
    QPageLayout::Orientation orientation() const override;
    void start(const QSizeF &paper) override;
    bool hasNextPage() override;
    void paintNextPage(QPainter &painter) override;

private:
    ReportRun &m_run;
    ReportProgress *m_progress;
    std::unique_ptr<ReportPageStream> m_pages;
    std::unique_ptr<ReportPagePainter> m_painter;
    std::optional<ReportPage> m_next;
};

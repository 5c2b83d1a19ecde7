/*
 * Adapts a report run to the PrintDocument calls. start() builds the page stream and the painter
 * for the printer's paper, so it must come before any page call. hasNextPage() lays out one page
 * ahead into m_next, and paintNextPage() paints that page and clears it.
 */
#include "reports/core/ReportPrintDocument.h"

#include "app/core/AppError.h"
#include "reports/core/ReportProgress.h"
#include "reports/core/ReportRun.h"

ReportPrintDocument::ReportPrintDocument(ReportRun &run, ReportProgress *progress)
    : m_run(run)
    , m_progress(progress)
{
}

ReportPrintDocument::~ReportPrintDocument() = default;

QString ReportPrintDocument::documentName() const
{
    return m_run.info().title;
}

QPageLayout::Orientation ReportPrintDocument::orientation() const
{
    return m_run.layout().orientation == ReportTemplate::Orientation::Landscape
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
}

void ReportPrintDocument::start(const QSizeF &paper)
{
    m_pages = std::make_unique<ReportPageStream>(m_run, paper);
    m_painter = std::make_unique<ReportPagePainter>(m_run.info(), m_pages->geometry());
}

bool ReportPrintDocument::hasNextPage()
{
    // The page is kept until painted, so repeated calls do not pull further pages from the stream.
    if (!m_next)
        m_next = m_pages->next();
    return m_next.has_value();
}

void ReportPrintDocument::paintNextPage(QPainter &painter)
{
    if (!hasNextPage())
        return;
    // Progress hears of each page before it is painted. A false answer throws cancelPressed, so
    // the page is not painted and m_next keeps it.
    if (m_progress && !m_progress->advance(m_run.workoutsRead(), m_run.workoutCount()))
        throw AppError::cancelPressed();
    m_painter->paint(painter, *m_next);
    m_next.reset();
}

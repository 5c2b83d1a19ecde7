#pragma once

#include "reports/core/ReportPageStream.h"

#include <memory>
#include <vector>

class ReportProgress;
class ReportRun;

// The pages of a report for browsing: a page is laid out the first time it
// is asked for, with the pages before it, and kept for going back. The first
// page is ready as soon as its lines are, whatever the length of the report.
class ReportPageCache
{
public:
    ReportPageCache(std::unique_ptr<ReportRun> run, const QSizeF &paper);
    ~ReportPageCache();

    // The page at a 0-based index, or null past the last page. Laying out
    // many pages asks the progress now and then; when it says stop, the pages
    // made so far stay and null is returned.
    const ReportPage *page(int index, ReportProgress *progress = nullptr);
    // Lays out every page; false when the progress stopped it.
    bool layOutAll(ReportProgress *progress);

    int pagesLaidOut() const { return int(m_pages.size()); }
    // True once the last page is known.
    bool complete() const { return m_pages.size() > 0 && m_stream->atEnd(); }
    const PageGeometry &geometry() const { return m_stream->geometry(); }
    ReportRun &run() { return *m_run; }

private:
    std::unique_ptr<ReportRun> m_run;
    std::unique_ptr<ReportPageStream> m_stream;
    std::vector<ReportPage> m_pages;
};

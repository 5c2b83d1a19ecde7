/*
 * Lays out a run's pages one at a time, on demand. Lines are pulled from the run into a paginator
 * only until it has a page ready. The geometry is built from the run's layout and the given paper.
 */
#include "reports/core/ReportPageStream.h"

#include "reports/core/ReportRun.h"

ReportPageStream::ReportPageStream(ReportRun &run, const QSizeF &paper)
    : m_run(run)
    , m_geometry(run.layout(), paper)
    , m_paginator(m_geometry)
{
}

std::optional<ReportPage> ReportPageStream::next()
{
    ReportLine line;
    // Lines are fed until a page is complete. When the lines run out, finish() is called once to
    // close the last page, and m_done stops any further reading.
    while (!m_paginator.hasPage() && !m_done) {
        if (m_run.lines().next(line)) {
            m_paginator.add(std::move(line));
        } else {
            m_paginator.finish();
            m_done = true;
        }
    }
    if (!m_paginator.hasPage())
        return std::nullopt;
    return m_paginator.takePage();
}

/*
 * Keeps the pages already laid out for a run and pulls more from the page stream only when a later
 * index is asked for. The stream borrows the run owned here, so m_run is declared before m_stream
 * and outlives it.
 */
#include "reports/core/ReportPageCache.h"

#include "reports/core/ReportProgress.h"
#include "reports/core/ReportRun.h"

#include <limits>

namespace {
constexpr int PagesBetweenProgress = 4;
}

ReportPageCache::ReportPageCache(std::unique_ptr<ReportRun> run, const QSizeF &paper)
    : m_run(std::move(run))
    , m_stream(std::make_unique<ReportPageStream>(*m_run, paper))
{
}

ReportPageCache::~ReportPageCache() = default;

const ReportPage *ReportPageCache::page(int index, ReportProgress *progress)
{
    if (index < 0)
        return nullptr;
    while (int(m_pages.size()) <= index) {
        // The progress is asked before laying out the 1st, 5th, 9th and later pages, when the
        // count is 0, 4, 8 and so on.
        if (progress && m_pages.size() % PagesBetweenProgress == 0
            && !progress->advance(m_run->workoutsRead(), m_run->workoutCount()))
            return nullptr;
        std::optional<ReportPage> next = m_stream->next();
        if (!next)
            return nullptr;
        m_pages.push_back(std::move(*next));
    }
    return &m_pages[size_t(index)];
}

bool ReportPageCache::layOutAll(ReportProgress *progress)
{
    // Asks for a page far beyond any real one, so the loop runs until the stream ends or the
    // progress stops it.
    page(std::numeric_limits<int>::max() - 1, progress);
    return m_stream->atEnd();
}

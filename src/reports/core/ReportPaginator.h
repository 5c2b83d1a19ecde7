#pragma once

#include "reports/core/PageGeometry.h"
#include "reports/core/ReportPage.h"

#include <deque>
#include <optional>

// Puts report lines onto pages as they come: a line goes on the current page
// when it fits above the footer, otherwise it starts the next page. A group
// heading or the captions of splits and sets never end a page: they move on
// with the line that follows them. There is always at least one page.
class ReportPaginator
{
public:
    explicit ReportPaginator(const PageGeometry &geometry);

    void add(ReportLine line);
    // No more lines: the page under way is complete.
    void finish();

    bool hasPage() const { return !m_ready.empty(); }
    ReportPage takePage();

private:
    static bool keepsWithNext(const ReportLine &line);
    void place(ReportLine line);
    void startPage();
    void endPage();

    const PageGeometry &m_geometry;
    ReportPage m_page;
    double m_y = 0;
    int m_number = 0;
    bool m_started = false;
    std::optional<ReportLine> m_held;
    std::deque<ReportPage> m_ready;
};

/*
 * Assigns report lines to pages by comparing the height used so far, m_y, with the body bottom of
 * the page geometry. add() starts a page only when a line arrives. A group heading or caption line
 * is held in m_held until the next line comes, and then both are placed together. Completed pages
 * wait in m_ready until takePage() collects them. finish() must be called once after the last
 * line: it places any held line, closes the current page and, when no line came at all, still
 * makes page 1.
 */
#include "reports/core/ReportPaginator.h"

ReportPaginator::ReportPaginator(const PageGeometry &geometry)
    : m_geometry(geometry)
{
}

bool ReportPaginator::keepsWithNext(const ReportLine &line)
{
    return line.kind == ReportLine::Kind::GroupHeading
        || line.kind == ReportLine::Kind::DetailCaptions;
}

void ReportPaginator::startPage()
{
    ++m_number;
    m_page = ReportPage();
    m_page.number = m_number;
    // bodyTop() is told whether this is page 1, so the first page's body may start at a different
    // height from later pages.
    m_y = m_geometry.bodyTop(m_number == 1);
    m_started = true;
}

void ReportPaginator::endPage()
{
    m_ready.push_back(std::move(m_page));
    m_page = ReportPage();
    m_started = false;
}

void ReportPaginator::add(ReportLine line)
{
    if (!m_started)
        startPage();
    if (m_held) {
        ReportLine held = std::move(*m_held);
        m_held.reset();
        // The held line and this one go together, on a new page when needed.
        const double needed = m_geometry.heightOf(held) + m_geometry.heightOf(line);
        // A new page is not started while the current page is still empty, because a fresh page
        // would offer no more room.
        if (m_y + needed > m_geometry.bodyBottom() && !m_page.lines.isEmpty()) {
            endPage();
            startPage();
        }
        place(std::move(held));
    }
    if (keepsWithNext(line)) {
        m_held = std::move(line);
        return;
    }
    place(std::move(line));
}

void ReportPaginator::place(ReportLine line)
{
    const bool atTop = m_page.lines.isEmpty();
    // A line at the top of a page needs no room above it.
    double height = m_geometry.heightOf(line) - (atTop ? m_geometry.spaceAbove(line) : 0);
    // A line that does not fit moves to the next page unless it is already first on its page, so
    // an oversized line is still placed once. On the new page its space above is dropped again.
    if (m_y + height > m_geometry.bodyBottom() && !atTop) {
        endPage();
        startPage();
        height = m_geometry.heightOf(line) - m_geometry.spaceAbove(line);
    }
    m_y += height;
    m_page.lines.append(std::move(line));
}

void ReportPaginator::finish()
{
    // With no lines at all, an empty page 1 is still produced and queued.
    if (!m_started && m_number == 0)
        startPage();
    if (m_held) {
        place(std::move(*m_held));
        m_held.reset();
    }
    if (m_started)
        endPage();
}

// Precondition: hasPage() is true, since front() of an empty deque is undefined.
ReportPage ReportPaginator::takePage()
{
    ReportPage page = std::move(m_ready.front());
    m_ready.pop_front();
    return page;
}

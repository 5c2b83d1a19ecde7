#pragma once

#include "reports/core/PageGeometry.h"
#include "reports/core/ReportPage.h"
#include "reports/core/ReportPaginator.h"

#include <optional>

class ReportRun;

// The pages of a report run, laid out one at a time as they are asked for.
class ReportPageStream
{
public:
    ReportPageStream(ReportRun &run, const QSizeF &paper);

    // The next page; nothing after the last.
    std::optional<ReportPage> next();
    bool atEnd() const { return m_done && !m_paginator.hasPage(); }
    const PageGeometry &geometry() const { return m_geometry; }
    ReportRun &run() { return m_run; }

private:
    ReportRun &m_run;
    PageGeometry m_geometry;
    ReportPaginator m_paginator;
    bool m_done = false;
};

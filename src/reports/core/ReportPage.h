#pragma once

#include "reports/core/ReportLine.h"

#include <QList>

// The lines of one printed page, in order from the top. The first page also
// carries the report's title.
struct ReportPage
{
    int number = 1;
    QList<ReportLine> lines;
};

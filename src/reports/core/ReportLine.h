#pragma once

#include "reports/core/ReportCell.h"

#include <QList>

// One line of a report, as every destination receives it in order.
struct ReportLine
{
    enum class Kind {
        GroupHeading, // the name of a group, one cell
        Workout, // cells by the report's columns
        DetailCaptions, // captions of the split or set columns
        Detail, // one split or set, cells by those columns
        Totals, // totals of a group or of the report, cells by the report's columns
    };

    Kind kind = Kind::Workout;
    // The columns the cells follow: the report's, or its split or set columns.
    ReportSection section = ReportSection::Columns;
    QList<ReportCell> cells;
    // Totals: the first and the last line of a block of totals (the last one
    // is its total), and whether the block ends the report.
    bool opensBlock = false;
    bool closesBlock = false;
    bool summary = false;
};

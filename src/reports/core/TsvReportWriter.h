#pragma once

#include "reports/core/DelimitedReportWriter.h"

// Tab-separated values: cells separated by tabs, rows ended by a line feed,
// UTF-8 without a byte-order mark (text tools read it as it is).
class TsvReportWriter : public DelimitedReportWriter
{
public:
    TsvReportWriter()
        : DelimitedReportWriter(u'\t', QStringLiteral("\n"), false)
    {
    }
};

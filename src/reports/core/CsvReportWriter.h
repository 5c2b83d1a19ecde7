#pragma once

#include "reports/core/DelimitedReportWriter.h"

// Comma-separated values as spreadsheets exchange them: commas, rows ended by
// CR LF, and a UTF-8 byte-order mark so that spreadsheets read letters
// beyond ASCII as they are.
class CsvReportWriter : public DelimitedReportWriter
{
public:
    CsvReportWriter()
        : DelimitedReportWriter(u',', QStringLiteral("\r\n"), true)
    {
    }
};

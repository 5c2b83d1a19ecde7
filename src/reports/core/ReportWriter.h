#pragma once

#include "reports/core/ReportInfo.h"
#include "reports/core/ReportLine.h"

#include <QString>

class QIODevice;

// Thrown by a writer whose own working file fails; the export then fails
// as a whole.
struct ReportWriteFailure
{
    QString reason;
};

// One export file type. A writer is given the open file, then every line of
// the report in order, then finish(); it may buffer, but everything must be
// on the device when finish() returns. Write errors on the device are left to
// it, which the caller checks (the file is written to a temporary file that
// replaces the target only when all went well).
//
// Data types (tab-separated, DIF, Excel) start with a row of the column
// captions and write each line as a row; document types (text, HTML, PDF)
// also carry the title and lay the report out as it is printed. Lines of
// splits and sets start one cell in, under their own captions. The
// comma-separated type is a table of workouts instead (CsvReportWriter).
class ReportWriter
{
public:
    virtual ~ReportWriter();

    virtual void begin(QIODevice &device, const ReportInfo &info) = 0;
    virtual void write(const ReportLine &line) = 0;
    virtual void finish() = 0;
};

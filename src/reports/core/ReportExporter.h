#pragma once

#include "reports/core/ReportFileType.h"

#include <QString>

class ReportProgress;
class ReportRun;

// Writes a report into a file of one of the export types. The file is
// written under a temporary name beside the target and takes the target's
// name only when complete, so a failure or a cancellation never leaves a
// partial file, and an existing file is replaced only by a whole report.
// Failures throw ReportError::fileNotWritten; a cancellation through the
// progress throws AppError::cancelPressed().
class ReportExporter
{
public:
    // Lines between two reports to the progress.
    static constexpr int ProgressInterval = 256;

    static void write(ReportRun &run, ReportFileType type, const QString &path,
        ReportProgress *progress = nullptr);
};

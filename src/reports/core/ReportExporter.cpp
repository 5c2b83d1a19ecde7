#include "reports/core/ReportExporter.h"

#include "reports/core/CheckedSaveFile.h"
#include "reports/core/ReportError.h"
#include "reports/core/ReportProgress.h"
#include "reports/core/ReportRun.h"

void ReportExporter::write(
    ReportRun &run, ReportFileType type, const QString &path, ReportProgress *progress)
{
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError::fileNotWritten(path, file.errorString());
    std::unique_ptr<ReportWriter> writer = ReportFileTypes::of(type).makeWriter();
    writer->begin(file, run.info());
    ReportLine line;
    int sinceProgress = 0;
    while (run.lines().next(line)) {
        writer->write(line);
        if (progress && ++sinceProgress == ProgressInterval) {
            sinceProgress = 0;
            if (!progress->advance(run.workoutsRead(), run.workoutCount())) {
                file.cancelWriting();
                throw AppError::cancelPressed();
            }
        }
    }
    writer->finish();
    writer.reset();
    if (!file.commit())
        throw ReportError::fileNotWritten(path, file.errorString());
}

/*
 * Streams a run's lines through the writer made for the export type into a save file, which is
 * committed only after the writer has finished. Writer failures and failed commits become
 * fileNotWritten errors. A stop from the progress discards the file and throws a cancellation.
 */
#include "reports/core/ReportExporter.h"

#include "app/core/CheckedSaveFile.h"
#include "reports/core/ReportError.h"
#include "reports/core/ReportProgress.h"
#include "reports/core/ReportRun.h"

namespace {

void writeLines(ReportRun &run, ReportWriter &writer, QSaveFile &file, ReportProgress *progress)
{
    writer.begin(file, run.info());
    ReportLine line;
    int sinceProgress = 0;
    while (run.lines().next(line)) {
        writer.write(line);
        if (progress && ++sinceProgress == ReportExporter::ProgressInterval) {
            sinceProgress = 0;
            if (!progress->advance(run.workoutsRead(), run.workoutCount())) {
                // Cancelling before the throw keeps the partial output from ever taking the
                // target's name.
                file.cancelWriting();
                throw AppError::cancelPressed();
            }
        }
    }
    writer.finish();
}

} // namespace

void ReportExporter::write(
    ReportRun &run, ReportFileType type, const QString &path, ReportProgress *progress)
{
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError::fileNotWritten(path, file.errorString());
    std::unique_ptr<ReportWriter> writer = ReportFileTypes::of(type).makeWriter();
    try {
        writeLines(run, *writer, file, progress);
    } catch (const ReportWriteFailure &failure) {
        file.cancelWriting();
        throw ReportError::fileNotWritten(path, failure.reason);
    }
    // The writer is released before the commit; its finish has already run inside writeLines.
    writer.reset();
    if (!file.commit())
        throw ReportError::fileNotWritten(path, file.failure());
}

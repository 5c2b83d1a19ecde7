#pragma once

#include "reports/core/ReportFileType.h"

#include <QString>
#include <exception>

class Platform;
class QWidget;
class ReportRun;

// What the report dialog and the preview window both do with a report:
// print it, write it into a file, and tell of a failure. Long jobs show
// their progress over the owner and may be cancelled there, which ends them
// with AppError::cancelPressed().
namespace ReportJobs {

// Asks for the printer (one copy proposed, no page range or selection) and
// prints; false when the user cancelled the print dialog. Throws ReportError
// when the printer cannot be opened.
bool print(QWidget *owner, Platform &platform, ReportRun &run);

void writeFile(QWidget *owner, ReportRun &run, ReportFileType type, const QString &path);

// A report failure as "Can't print report. Report error number " with the
// number and what went wrong; any other error by its description; a
// cancellation says nothing. All as warnings.
void showError(QWidget *owner, Platform &platform, const std::exception &error);

} // namespace ReportJobs

/*
 * Prints a ReportRun or writes it to a file, each behind a progress dialog over the given widget,
 * and turns a thrown error into a warning message box.
 */
#include "reports/ui/ReportJobs.h"

#include "app/core/AppError.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/PrinterChoice.h"
#include "reports/core/ReportError.h"
#include "reports/core/ReportExporter.h"
#include "reports/core/ReportPrintDocument.h"
#include "reports/ui/ReportProgressDialog.h"

namespace ReportJobs {

bool print(QWidget *owner, Platform &platform, ReportRun &run)
{
    PrintSetup proposed;
    proposed.copies = 1;
    proposed.flags = PrintFlag::NoPageNums | PrintFlag::NoSelection;
    const std::optional<PrintSetup> chosen = platform.choosePrinter(owner, proposed);
    if (!chosen)
        return false;
    // The progress dialog lives for the whole print, and the document reports to it as pages are
    // produced.
    ReportProgressDialog progress(owner);
    ReportPrintDocument document(run, &progress);
    if (!platform.print(owner, *chosen, document))
        throw ReportError::notPrinted(
            chosen->outputFile.isEmpty() ? chosen->printerName : chosen->outputFile);
    return true;
}

void writeFile(QWidget *owner, ReportRun &run, ReportFileType type, const QString &path)
{
    ReportProgressDialog progress(owner);
    ReportExporter::write(run, type, path, &progress);
}

void showError(QWidget *owner, Platform &platform, const std::exception &error)
{
    // Only an AppError can be a cancellation or carry a number; other exceptions show their what()
    // text.
    const auto *appError = dynamic_cast<const AppError *>(&error);
    if (appError && appError->isCancel())
        return;
    QString text = QString::fromUtf8(error.what());
    if (appError && ReportError::isReportError(appError->number()))
        text = Strings::text(TextId::ReportErrorNumber) + QString::number(appError->number())
            + QStringLiteral("\n\n") + appError->description();
    else if (appError)
        text = appError->description();
    platform.messageBox(owner, text, MsgStyle::Exclamation, appTitle());
}

} // namespace ReportJobs

/*
 * Makes each report failure from its code and a localized message. Paths are shown with the
 * platform's separators, so "C:/data/run.txt" reads "C:\data\run.txt" on Windows.
 */
#include "reports/core/ReportError.h"

#include "app/core/Strings.h"

#include <QDir>

ReportError ReportError::templateUnreadable(const QString &path, const QString &reason)
{
    return ReportError(TemplateUnreadable,
        Strings::text(TextId::ReportTemplateUnreadable)
            .arg(QDir::toNativeSeparators(path), reason));
}

ReportError ReportError::templateMistake(const QString &path, int line, const QString &reason)
{
    // QString::arg fills the message's placeholders in order: path, then line as text, then
    // reason.
    return ReportError(TemplateMistake,
        Strings::text(TextId::ReportTemplateMistake)
            .arg(QDir::toNativeSeparators(path), QString::number(line), reason));
}

ReportError ReportError::fileNotWritten(const QString &path, const QString &reason)
{
    return ReportError(FileNotWritten,
        Strings::text(TextId::ReportFileNotWritten).arg(QDir::toNativeSeparators(path), reason));
}

ReportError ReportError::notPrinted(const QString &printerName)
{
    return ReportError(NotPrinted, Strings::text(TextId::ReportNotPrinted).arg(printerName));
}

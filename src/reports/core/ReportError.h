#pragma once

#include "app/core/AppError.h"

// The failures of the report engine, each with its number: the report dialog
// shows "Can't print report. Report error number " with the number, followed
// by the description, which names what went wrong (for a template, the file,
// the line and the mistake).
class ReportError : public AppError
{
public:
    enum Code : int {
        TemplateUnreadable = 20501,
        TemplateMistake = 20502,
        FileNotWritten = 20503,
        NotPrinted = 20504,
    };

    using AppError::AppError;

    static ReportError templateUnreadable(const QString &path, const QString &reason);
    // line is 1-based; reason is one of the template texts, already filled in.
    static ReportError templateMistake(const QString &path, int line, const QString &reason);
    static ReportError fileNotWritten(const QString &path, const QString &reason);
    static ReportError notPrinted(const QString &printerName);

    static bool isReportError(int number)
    {
        return number >= TemplateUnreadable && number <= NotPrinted;
    }
};

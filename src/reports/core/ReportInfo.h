#pragma once

#include "reports/core/ReportContext.h"
#include "reports/core/ReportTemplate.h"

#include <QString>

// What every destination of a report knows besides its lines: the template,
// the context it was made in, and the title with its placeholders filled in.
struct ReportInfo
{
    const ReportTemplate &layout;
    const ReportContext &context;
    QString title;

    // A page text of the template with {title}, {page}, {date} and {database}
    // filled in.
    QString pageText(const QString &text, int page) const;
    const QList<ReportColumn> &columns(ReportSection section) const;
};

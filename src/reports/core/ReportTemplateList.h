#pragma once

#include <QList>
#include <QString>

// The report templates a user can choose, in the order the report dialog
// lists them: "Standard" (Velt32.rpt), "Standard + details" (Velt32s.rpt),
// "Summary" (Velt32t.rpt) and "Custom 1" to "Custom 5" (Custom1.rpt ...
// Custom5.rpt), each only when its file is in the application folder.
class ReportTemplateList
{
public:
    struct Entry
    {
        QString caption;
        QString fileName;
        bool operator==(const Entry &) const = default;
    };

    static QList<Entry> all();
    // The entries whose files exist in the folder (which ends in "/").
    static QList<Entry> available(const QString &appDir);
};

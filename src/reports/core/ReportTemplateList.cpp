/*
 * Lists the report templates as caption and file name pairs taken from the string table: three
 * fixed ones, then five numbered custom ones. available() keeps only the entries whose file
 * exists.
 */
#include "reports/core/ReportTemplateList.h"

#include "app/core/FileExists.h"
#include "app/core/Strings.h"

QList<ReportTemplateList::Entry> ReportTemplateList::all()
{
    using T = TextId;
    QList<Entry> entries = {
        {Strings::text(T::ReportStandard), Strings::text(T::ReportStandardFile)},
        {Strings::text(T::ReportStandardDetails), Strings::text(T::ReportStandardDetailsFile)},
        {Strings::text(T::ReportSummary), Strings::text(T::ReportSummaryFile)},
    };
    const TextId customFiles[] = {T::ReportCustom1File, T::ReportCustom2File, T::ReportCustom3File,
        T::ReportCustom4File, T::ReportCustom5File};
    for (int i = 0; i < 5; ++i)
        entries.append({Strings::text(T::ReportCustom) + u' ' + QString::number(i + 1),
            Strings::text(customFiles[i])});
    return entries;
}

QList<ReportTemplateList::Entry> ReportTemplateList::available(const QString &appDir)
{
    QList<Entry> entries;
    for (const Entry &entry : all()) {
        // The folder is joined directly to the file name, so it must already end in "/".
        if (fileExists(appDir + entry.fileName))
            entries.append(entry);
    }
    return entries;
}

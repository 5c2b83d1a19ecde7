/*
 * Lists the export types with their caption, extension and filter texts and a factory for their
 * writer. ReportFileTypes::of picks a row by indexing the array with the type's value. Each
 * factory is a plain function pointer, made from one template instantiated per writer class.
 */
#include "reports/core/ReportFileType.h"

#include "reports/core/CsvReportWriter.h"
#include "reports/core/DifReportWriter.h"
#include "reports/core/HtmlReportWriter.h"
#include "reports/core/PdfReportWriter.h"
#include "reports/core/TextReportWriter.h"
#include "reports/core/TsvReportWriter.h"
#include "reports/core/XlsReportWriter.h"

namespace {

// Each instantiation is a plain function matching makeWriter's pointer type, so the table needs no
// lambdas or captures.
template <typename Writer> std::unique_ptr<ReportWriter> make()
{
    return std::make_unique<Writer>();
}

using T = TextId;
using F = ReportFileType;

// Rows must follow the enum's order (Tsv, Text, Dif, Xls, Html, Pdf, Csv) because of() indexes by
// value; nothing here checks it.
const std::array<ReportFileTypeInfo, 7> Types = {{
    {F::Tsv, T::ReportTsvCaption, T::ReportTsvExtension, T::ReportTsvFilter,
        &make<TsvReportWriter>},
    {F::Text, T::ReportTxtCaption, T::ReportTxtExtension, T::ReportTxtFilter,
        &make<TextReportWriter>},
    {F::Dif, T::ReportDifCaption, T::ReportDifExtension, T::ReportDifFilter,
        &make<DifReportWriter>},
    {F::Xls, T::ReportXlsCaption, T::ReportXlsExtension, T::ReportXlsFilter,
        &make<XlsReportWriter>},
    {F::Html, T::ReportHtmCaption, T::ReportHtmExtension, T::ReportHtmFilter,
        &make<HtmlReportWriter>},
    {F::Pdf, T::ReportPdfCaption, T::ReportPdfExtension, T::ReportPdfFilter,
        &make<PdfReportWriter>},
    {F::Csv, T::ReportCsvCaption, T::ReportCsvExtension, T::ReportCsvFilter,
        &make<CsvReportWriter>},
}};

} // namespace

namespace ReportFileTypes {

const std::array<ReportFileTypeInfo, 7> &all()
{
    return Types;
}

const ReportFileTypeInfo &of(ReportFileType type)
{
    // For example, Pdf has value 5 and picks the sixth row.
    return Types[size_t(type)];
}

} // namespace ReportFileTypes

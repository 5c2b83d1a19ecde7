#pragma once

#include "TextId.h"
#include "reports/core/ReportWriter.h"

#include <array>
#include <memory>

// The export file types, in the order the report dialog lists them.
enum class ReportFileType { Tsv, Text, Dif, Xls, Html, Pdf, Csv };

// One export type: its caption, its default extension, its save-dialog
// filter, and the writer that makes it.
struct ReportFileTypeInfo
{
    ReportFileType type;
    TextId caption;
    TextId extension;
    TextId filter;
    std::unique_ptr<ReportWriter> (*makeWriter)();
};

namespace ReportFileTypes {

// The one list of export types.
const std::array<ReportFileTypeInfo, 7> &all();
const ReportFileTypeInfo &of(ReportFileType type);

} // namespace ReportFileTypes

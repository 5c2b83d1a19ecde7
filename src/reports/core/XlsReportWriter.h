#pragma once

#include "reports/core/BiffWorkbook.h"
#include "reports/core/ReportWriter.h"

#include <vector>

// An Excel 5.0 workbook (see BiffWorkbook) holding the report as rows:
// numbers as numbers, dates as dates and times as durations, each in its
// column's format, texts as texts. A duration holds the whole seconds (or
// minutes) its text shows, since a spreadsheet cuts the rest off instead of
// rounding it. The caption row and totals are bold. A
// report longer than a worksheet goes on in further worksheets, each
// starting with the caption row again.
class XlsReportWriter : public ReportWriter
{
public:
    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

private:
    struct ColumnStyle
    {
        quint16 regular = 0;
        quint16 bold = 0;
        QString format; // the column's own
    };

    std::vector<ColumnStyle> stylesFor(const QList<ReportColumn> &columns);
    const std::vector<ColumnStyle> &styles(ReportSection section) const;
    void startSheet();
    void writeCells(const QList<ReportCell> &cells, const std::vector<ColumnStyle> &styles,
        bool bold, int indent);
    QString sheetName(int number) const;

    QIODevice *m_device = nullptr;
    const ReportInfo *m_info = nullptr;
    BiffWorkbook m_book;
    std::vector<ColumnStyle> m_columnStyles;
    std::vector<ColumnStyle> m_splitStyles;
    std::vector<ColumnStyle> m_setStyles;
    quint16 m_headingStyle = 0;
    quint16 m_textStyle = 0;
    int m_row = 0;
};

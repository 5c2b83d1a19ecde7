#pragma once

#include "reports/core/ReportWriter.h"

#include <QString>

// Plain text laid out as the report is printed, in fixed-width columns: the
// title, the column captions over a rule, group headings, workouts with
// their splits or sets indented under them, and totals under a rule. Texts
// that do not wrap are cut to their column's width; wrapping columns go on
// over further rows. UTF-8, rows ended by a line feed, no page breaks.
class TextReportWriter : public ReportWriter
{
public:
    static constexpr int Gap = 2; // blanks between columns

    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

private:
    // spill: the first cell may run on over the empty cells after it (the
    // label of a line of totals).
    void appendCells(const QList<ReportColumn> &columns, const QList<ReportCell> &cells, int indent,
        bool spill = false);
    void appendRule(QChar c, int width);
    void flush();

    QIODevice *m_device = nullptr;
    const ReportInfo *m_info = nullptr;
    QString m_buffer;
    int m_width = 0; // of the report's columns
    int m_detailIndent = 0; // where split and set columns start
    bool m_lineWritten = false;
};

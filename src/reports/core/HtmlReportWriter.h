#pragma once

#include "reports/core/ReportWriter.h"

#include <QString>

// A web page holding the report as one table: the title as the heading, the
// column captions as the table's head, group headings as rows spanning the
// table, splits and sets one cell in under their own captions, the total of
// each block of totals in bold. Every text is escaped (&, <, >, quotes) and line breaks become
// <br>, so texts show as they were typed. UTF-8, declared in the page.
class HtmlReportWriter : public ReportWriter
{
public:
    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

    static QString escaped(const QString &text);

private:
    void appendCells(const QList<ReportColumn> &columns, const QList<ReportCell> &cells,
        const char *cellTag, int indent);
    void flush();

    QIODevice *m_device = nullptr;
    const ReportInfo *m_info = nullptr;
    QString m_buffer;
};

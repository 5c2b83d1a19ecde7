#pragma once

#include "reports/core/ReportWriter.h"

#include <QString>

// The form of the tab-separated file: one row a line, cells as printed, separated by the delimiter.
// A cell holding the delimiter, a quote or a line break is put in double quotes, with each quote
// doubled, so that every text comes back as it was (the quoting spreadsheets
// read). UTF-8.
class DelimitedReportWriter : public ReportWriter
{
public:
    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

protected:
    DelimitedReportWriter(QChar delimiter, QString lineEnd, bool byteOrderMark);

private:
    void appendRow(const QList<ReportCell> &cells, int indent);
    void appendCell(const QString &text);
    void flush();

    QChar m_delimiter;
    QString m_lineEnd;
    bool m_byteOrderMark;
    QIODevice *m_device = nullptr;
    QString m_buffer;
};

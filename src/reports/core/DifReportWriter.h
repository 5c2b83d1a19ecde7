#pragma once

#include "reports/core/ReportWriter.h"
#include "reports/core/SpoolFile.h"

#include <QByteArray>
#include <QString>

// DIF, the data interchange format of spreadsheets: a header (TABLE with the
// title, VECTORS with the number of columns, TUPLES with the number of rows,
// DATA), then each row as BOT followed by its cells and EOD at the end.
// Numbers are numeric cells ("0,12.5" then "V", with a point); every other
// cell, dates and times included, is a string cell ("1,0" then the text in
// double quotes, each quote doubled; a line break stays inside the quotes).
// UTF-8. The header needs the counts, so rows wait in a spool file until
// finish().
class DifReportWriter : public ReportWriter
{
public:
    void begin(QIODevice &device, const ReportInfo &info) override;
    void write(const ReportLine &line) override;
    void finish() override;

private:
    void appendRow(const QList<ReportCell> &cells, int indent);
    void appendString(const QString &text);
    void spill();

    QIODevice *m_device = nullptr;
    QString m_title;
    QString m_rows; // the rows not yet turned into bytes
    SpoolFile m_body; // the rows as bytes
    int m_rowCount = 0;
    int m_columnCount = 0;
};

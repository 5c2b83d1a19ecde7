/*
 * Builds a DIF file in two stages: rows are formatted as text in m_rows and moved as UTF-8 bytes
 * into a spool file every 64K characters, because the header, written first, needs the final row
 * and column counts. begin must come before write and finish, since finish writes through the
 * device begin stored.
 */
#include "reports/core/DifReportWriter.h"

#include <QIODevice>

namespace {

constexpr qsizetype SpillSize = 1 << 16;

// Wraps text in double quotes and doubles any inner quote: a"b becomes "a""b".
QString quoted(const QString &text)
{
    QString out = text;
    out.replace(u'"', QLatin1String("\"\""));
    return u'"' + out + u'"';
}

} // namespace

void DifReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    m_title = info.title;
    // Starts from the caption count; appendRow widens it to the widest row, indent included.
    m_columnCount = int(info.layout.columns.size());
    QList<ReportCell> captions;
    for (const ReportColumn &column : info.layout.columns)
        captions.append(ReportCell::fromText(column.caption));
    appendRow(captions, 0);
}

void DifReportWriter::write(const ReportLine &line)
{
    appendRow(line.cells, line.section == ReportSection::Columns ? 0 : 1);
    if (m_rows.size() >= SpillSize)
        spill();
}

void DifReportWriter::appendRow(const QList<ReportCell> &cells, int indent)
{
    m_rows += QLatin1String("-1,0\nBOT\n");
    for (int i = 0; i < indent; ++i)
        appendString(QString());
    for (const ReportCell &cell : cells) {
        if (cell.kind == CellKind::Number) {
            // Fifteen significant digits with a point whatever the locale: 12.5 becomes 0,12.5
            // followed by V.
            m_rows += QLatin1String("0,") + QString::number(cell.value, 'g', 15)
                + QLatin1String("\nV\n");
        } else {
            appendString(cell.text);
        }
    }
    // The caption row counts too, so a report of ten lines has eleven tuples.
    ++m_rowCount;
    m_columnCount = qMax(m_columnCount, int(cells.size()) + indent);
}

void DifReportWriter::appendString(const QString &text)
{
    m_rows += QLatin1String("1,0\n") + quoted(text) + u'\n';
}

void DifReportWriter::spill()
{
    m_body.append(m_rows.toUtf8());
    m_rows.clear();
}

void DifReportWriter::finish()
{
    spill();
    const QString header
        = QStringLiteral("TABLE\n0,1\n%1\nVECTORS\n0,%2\n\"\"\nTUPLES\n0,%3\n\"\"\n"
                         "DATA\n0,0\n\"\"\n")
              .arg(quoted(m_title), QString::number(m_columnCount), QString::number(m_rowCount));
    m_device->write(header.toUtf8());
    // The spooled rows go out in the order they were spilled, between the header and EOD.
    m_body.copyTo([this](const char *data, qsizetype size) { m_device->write(data, size); });
    m_device->write("-1,0\nEOD\n");
}

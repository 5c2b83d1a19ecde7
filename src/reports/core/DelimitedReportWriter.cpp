/*
 * Buffers a delimited text report as a QString and writes it to the device as UTF-8 in chunks of
 * about 64K characters. begin stores the device and emits the optional byte order mark and the
 * caption row, each write appends one row and flushes once the buffer is full, and finish writes
 * the rest, so it must be the last call.
 */
#include "reports/core/DelimitedReportWriter.h"

#include <QIODevice>

namespace {
constexpr qsizetype FlushSize = 1 << 16;
}

DelimitedReportWriter::DelimitedReportWriter(QChar delimiter, QString lineEnd, bool byteOrderMark)
    : m_delimiter(delimiter)
    , m_lineEnd(std::move(lineEnd))
    , m_byteOrderMark(byteOrderMark)
{
}

void DelimitedReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    // Leaves room for the row that carries the buffer past the flush size.
    m_buffer.reserve(FlushSize + 4096);
    if (m_byteOrderMark)
        m_buffer += QChar(0xFEFF);
    QList<ReportCell> captions;
    for (const ReportColumn &column : info.layout.columns)
        captions.append(ReportCell::fromText(column.caption));
    appendRow(captions, 0);
}

void DelimitedReportWriter::write(const ReportLine &line)
{
    // Lines outside the report's columns start with one empty cell, so split and set rows sit one
    // column in.
    appendRow(line.cells, line.section == ReportSection::Columns ? 0 : 1);
    if (m_buffer.size() >= FlushSize)
        flush();
}

void DelimitedReportWriter::finish()
{
    flush();
}

void DelimitedReportWriter::appendRow(const QList<ReportCell> &cells, int indent)
{
    for (int i = 0; i < indent; ++i)
        m_buffer += m_delimiter;
    bool first = true;
    for (const ReportCell &cell : cells) {
        if (!first)
            m_buffer += m_delimiter;
        appendCell(cell.text);
        first = false;
    }
    m_buffer += m_lineEnd;
}

void DelimitedReportWriter::appendCell(const QString &text)
{
    // A first scan decides on quoting; for example say "hi" is written as "say ""hi""". Text
    // needing no quotes, empty text included, goes out unchanged.
    bool quote = false;
    for (QChar c : text) {
        if (c == m_delimiter || c == u'"' || c == u'\n' || c == u'\r') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        m_buffer += text;
        return;
    }
    m_buffer += u'"';
    for (QChar c : text) {
        if (c == u'"')
            m_buffer += u'"';
        m_buffer += c;
    }
    m_buffer += u'"';
}

void DelimitedReportWriter::flush()
{
    if (m_device && !m_buffer.isEmpty())
        m_device->write(m_buffer.toUtf8());
    // The buffer is cleared whether or not a device was set.
    m_buffer.clear();
}

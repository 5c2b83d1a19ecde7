/*
 * Writes a report as fixed-width plain text, gathering rows in a string buffer that goes to the
 * device as UTF-8 once it reaches FlushSize characters and again at finish(). begin() must come
 * first: it keeps pointers to the device and the report info, so both have to live until finish(),
 * works out the report's width and the indent of detail columns, and writes the title, the
 * captions and a dashed rule. write() turns each kind of line into rows through appendCells, which
 * cuts or wraps each cell with TextWrap and pads it with aligned().
 */
#include "reports/core/TextReportWriter.h"

#include "reports/core/TextWrap.h"

#include <QIODevice>

namespace {

// 65536 characters; the size is checked only after a whole line is added, so the buffer may run
// somewhat past it before a flush.
constexpr qsizetype FlushSize = 1 << 16;

// Right alignment puts every spare blank before the text, left after it, and centre splits them
// with the odd one after: room 5 gives 2 blanks before and 3 after. A text as wide as the column
// or wider comes back unchanged.
QString aligned(const QString &text, int width, ReportColumn::Align align)
{
    const int room = width - int(text.size());
    if (room <= 0)
        return text;
    switch (align) {
    case ReportColumn::Align::Right:
        return QString(room, u' ') + text;
    case ReportColumn::Align::Centre:
        return QString(room / 2, u' ') + text + QString(room - room / 2, u' ');
    case ReportColumn::Align::Left:
        break;
    }
    return text + QString(room, u' ');
}

// Widths 10, 8 and 6 give 24 plus two gaps of 2, so 28; qMax keeps an empty column list at 0
// instead of a negative gap.
int widthOf(const QList<ReportColumn> &columns)
{
    int width = 0;
    for (const ReportColumn &column : columns)
        width += column.width;
    return width + TextReportWriter::Gap * int(qMax<qsizetype>(0, columns.size() - 1));
}

} // namespace

void TextReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    m_info = &info;
    m_width = widthOf(info.layout.columns);
    // Split and set columns start under the second report column: a first column 12 wide gives an
    // indent of 14.
    m_detailIndent = info.layout.columns.isEmpty() ? 0 : info.layout.columns.first().width + Gap;
    if (!info.title.isEmpty())
        m_buffer += info.title + QStringLiteral("\n\n");
    QList<ReportCell> captions;
    for (const ReportColumn &column : info.layout.columns)
        captions.append(ReportCell::fromText(column.caption));
    appendCells(info.layout.columns, captions, 0);
    appendRule(u'-', m_width);
}

void TextReportWriter::write(const ReportLine &line)
{
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        // A blank line sets each group heading off from the rows before it, but not from the
        // captions' rule when nothing has been written yet.
        if (m_lineWritten)
            m_buffer += u'\n';
        // The heading is one row across the whole report, cut with an ellipsis when longer; qMax
        // gives a report with no columns a width of 1, so the heading still shows a character.
        m_buffer += TextWrap::oneRow(line.cells.value(0).text, qMax(m_width, 1)) + u'\n';
        break;
    case ReportLine::Kind::Workout:
        appendCells(m_info->layout.columns, line.cells, 0);
        break;
    case ReportLine::Kind::DetailCaptions:
    case ReportLine::Kind::Detail:
        appendCells(m_info->columns(line.section), line.cells, m_detailIndent);
        break;
    case ReportLine::Kind::Totals:
        // Only the first line of a block of totals gets a rule: "=" over the report's summary, "-"
        // over a group's subtotals.
        if (line.opensBlock)
            appendRule(line.summary ? u'=' : u'-', m_width);
        appendCells(m_info->layout.columns, line.cells, 0, true);
        break;
    }
    m_lineWritten = true;
    if (m_buffer.size() >= FlushSize)
        flush();
}

void TextReportWriter::finish()
{
    flush();
}

void TextReportWriter::appendCells(
    const QList<ReportColumn> &columns, const QList<ReportCell> &cells, int indent, bool spill)
{
    // Each cell with the columns it covers: its own, and for a spilling first
    // cell the empty ones after it.
    struct Span
    {
        qsizetype column;
        int width;
    };
    QList<Span> spans;
    // Only the first cell can spill, and only over the empty cells right after it: widths 12, 10
    // and 8 with cells "June 2002", "" and "5" give spans 24 (12 + 2 + 10) and 8, and the spilled
    // column gets no span of its own.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        int width = columns.at(i).width;
        const qsizetype first = i;
        while (spill && first == 0 && i + 1 < columns.size() && cells.value(i + 1).text.isEmpty())
            width += Gap + columns.at(++i).width;
        spans.append({first, width});
    }
    QList<QStringList> cellRows;
    // Starts at 1 so a line always writes at least one row, even with no columns at all.
    qsizetype rowCount = 1;
    for (const Span &span : spans) {
        const ReportColumn &column = columns.at(span.column);
        cellRows.append(TextWrap::rows(cells.value(span.column).text, span.width, column.wrap));
        rowCount = qMax(rowCount, cellRows.last().size());
    }
    for (qsizetype row = 0; row < rowCount; ++row) {
        QString text(indent, u' ');
        for (qsizetype s = 0; s < spans.size(); ++s) {
            if (s > 0)
                text += QString(Gap, u' ');
            const Span &span = spans.at(s);
            // A cell with fewer rows than the tallest one gets empty strings for the rest, padded
            // to blanks so later columns stay in place.
            text += aligned(cellRows.at(s).value(row), span.width, columns.at(span.column).align);
        }
        // Trailing blanks are cut, so rows end at their last character and a row of blank cells
        // becomes an empty line.
        while (text.endsWith(u' '))
            text.chop(1);
        m_buffer += text + u'\n';
    }
}

void TextReportWriter::appendRule(QChar c, int width)
{
    m_buffer += QString(width, c) + u'\n';
}

void TextReportWriter::flush()
{
    // The buffer is cleared even when no device is set.
    if (m_device && !m_buffer.isEmpty())
        m_device->write(m_buffer.toUtf8());
    m_buffer.clear();
}

/*
 * Turns report lines into cells of a BiffWorkbook and writes the book to a device. begin keeps the
 * device and report info, builds a regular and a bold cell style for each column of the main,
 * split and set sections, and opens the first sheet. write then places each line on the current
 * row, starting a fresh sheet with the caption row once the row count reaches the workbook's
 * limit. finish writes the whole book out. Calls must come in that order, since write and finish
 * use the pointers that begin stores.
 */
#include "reports/core/XlsReportWriter.h"

#include "app/core/Strings.h"
#include "reports/core/CellFormatter.h"
#include "reports/core/DatePattern.h"

#include <QIODevice>

namespace {

// The first day Excel numbers like our serial days: before 1 March 1900 its
// calendar has a day that never was.
constexpr double FirstSharedSerial = 61;
// Duration cells hold a fraction of a day, as spreadsheet times do: 5400 seconds become 5400 /
// 86400 = 0.0625.
constexpr double SecondsPerDay = 86400;

// Left, and any value the switch does not name, fall back to left alignment.
BiffWorkbook::Align alignOf(ReportColumn::Align align)
{
    switch (align) {
    case ReportColumn::Align::Right:
        return BiffWorkbook::Align::Right;
    case ReportColumn::Align::Centre:
        return BiffWorkbook::Align::Centre;
    case ReportColumn::Align::Left:
        break;
    }
    return BiffWorkbook::Align::Left;
}

// Picks a column's number format by the kind of its field. Durations use bracketed hours, so 30
// hours shows as 30:00:00 instead of wrapping past a day. Text and empty fields get no format.
QString numberFormatOf(const ReportColumn &column)
{
    switch (ReportFields::kindOf(column.field)) {
    case CellKind::Date:
        // A date column without its own pattern uses the default pattern, converted to the
        // spreadsheet's notation.
        return DatePattern(
            column.format.isEmpty() ? QLatin1String(DatePattern::DefaultPattern) : column.format)
            .spreadsheetFormat();
    case CellKind::Duration:
        if (column.format == QLatin1String("h:mm"))
            return QStringLiteral("[h]:mm");
        if (column.format == QLatin1String("hh:mm:ss"))
            return QStringLiteral("[hh]:mm:ss");
        return QStringLiteral("[h]:mm:ss");
    case CellKind::Number:
        return column.format;
    case CellKind::Text:
    case CellKind::Empty:
        break;
    }
    return {};
}

} // namespace

void XlsReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    m_info = &info;
    m_columnStyles = stylesFor(info.layout.columns);
    m_splitStyles = stylesFor(info.layout.splitColumns);
    m_setStyles = stylesFor(info.layout.setColumns);
    m_headingStyle = m_book.cellStyle({}, true, BiffWorkbook::Align::Left);
    m_textStyle = m_book.cellStyle({}, false, BiffWorkbook::Align::Left);
    startSheet();
}

// Each column gets a regular and a bold style with the same format and alignment, in column order,
// so a cell's index in a line picks its style.
std::vector<XlsReportWriter::ColumnStyle> XlsReportWriter::stylesFor(
    const QList<ReportColumn> &columns)
{
    std::vector<ColumnStyle> styles;
    for (const ReportColumn &column : columns) {
        const QString format = numberFormatOf(column);
        const BiffWorkbook::Align align = alignOf(column.align);
        styles.push_back({m_book.cellStyle(format, false, align),
            m_book.cellStyle(format, true, align), column.format});
    }
    return styles;
}

const std::vector<XlsReportWriter::ColumnStyle> &XlsReportWriter::styles(
    ReportSection section) const
{
    switch (section) {
    case ReportSection::Splits:
        return m_splitStyles;
    case ReportSection::Sets:
        return m_setStyles;
    case ReportSection::Columns:
        break;
    }
    return m_columnStyles;
}

// The name comes from the report title, or from the report caption when the title is empty; the
// second and later sheets get a numbered suffix.
QString XlsReportWriter::sheetName(int number) const
{
    QString name = m_info->title.isEmpty() ? Strings::text(TextId::ReportCaption) : m_info->title;
    // Characters a sheet name may not hold.
    for (QChar &c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = u' ';
    }
    const QString suffix = number > 1 ? QStringLiteral(" (%1)").arg(number) : QString();
    // Name and suffix together fit in 31 characters: with the 4-character suffix " (2)", at most
    // 27 characters of the title are kept, with spaces left at the cut trimmed.
    return name.left(31 - suffix.size()).trimmed() + suffix;
}

// The new sheet is numbered after those already in the book. The main columns get their widths and
// bold captions on row 0, which leaves m_row at 1 for the first report line.
void XlsReportWriter::startSheet()
{
    m_book.addSheet(sheetName(m_book.sheetCount() + 1));
    const QList<ReportColumn> &columns = m_info->layout.columns;
    for (int i = 0; i < columns.size(); ++i)
        m_book.setColumnWidth(i, columns.at(i).width);
    m_row = 0;
    for (int i = 0; i < columns.size(); ++i)
        m_book.addText(m_row, i, m_headingStyle, columns.at(i).caption);
    ++m_row;
}

void XlsReportWriter::write(const ReportLine &line)
{
    // A sheet that has reached MaxRows gets no more lines; another sheet is started first, so
    // every sheet begins with the caption row.
    if (m_row >= BiffWorkbook::MaxRows)
        startSheet();
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        m_book.addText(m_row, 0, m_headingStyle, line.cells.value(0).text);
        break;
    case ReportLine::Kind::Workout:
        writeCells(line.cells, m_columnStyles, false, 0);
        break;
    case ReportLine::Kind::DetailCaptions:
        // Detail captions, like the detail cells below them, sit one column to the right of the
        // workout columns.
        for (int i = 0; i < line.cells.size(); ++i)
            m_book.addText(m_row, i + 1, m_textStyle, line.cells.at(i).text);
        break;
    case ReportLine::Kind::Detail:
        writeCells(line.cells, styles(line.section), false, 1);
        break;
    case ReportLine::Kind::Totals:
        // Totals are bold only when the line closes a block.
        writeCells(line.cells, m_columnStyles, line.closesBlock, 0);
        break;
    }
    ++m_row;
}

void XlsReportWriter::writeCells(
    const QList<ReportCell> &cells, const std::vector<ColumnStyle> &styles, bool bold, int indent)
{
    for (int i = 0; i < cells.size(); ++i) {
        const ReportCell &cell = cells.at(i);
        const int column = i + indent;
        // A cell beyond its section's styles gets the plain text style and, for a duration, no
        // column format.
        const ColumnStyle *columnStyle = size_t(i) < styles.size() ? &styles[size_t(i)] : nullptr;
        const quint16 style
            = columnStyle ? (bold ? columnStyle->bold : columnStyle->regular) : m_textStyle;
        switch (cell.kind) {
        case CellKind::Empty:
            break;
        case CellKind::Number:
            m_book.addNumber(m_row, column, style, cell.value);
            break;
        case CellKind::Date:
            // Earlier dates are written as their shown text, not as a serial number.
            if (cell.value >= FirstSharedSerial)
                m_book.addNumber(m_row, column, style, cell.value);
            else
                m_book.addText(m_row, column, style, cell.text);
            break;
        case CellKind::Duration:
            // The duration is first rounded the way its column shows it, then turned into a
            // fraction of a day.
            m_book.addNumber(m_row, column, style,
                double(CellFormatter::shownSeconds(
                    cell.value, columnStyle ? columnStyle->format : QString()))
                    / SecondsPerDay);
            break;
        case CellKind::Text:
            m_book.addText(m_row, column, style, cell.text);
            break;
        }
    }
}

void XlsReportWriter::finish()
{
    // All cells stay in m_book until this point; nothing reaches the device before finish.
    m_book.write(*m_device);
}

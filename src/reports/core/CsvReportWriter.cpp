/*
 * Writes a report as CSV rows into a UTF-16 buffer that is flushed to the device as UTF-8. begin()
 * builds the header and a Column list mapping each header column to a section, a cell index and a
 * field. write() turns each line's cells into that column order and keeps the last workout's cells
 * to repeat on its detail rows. begin() must come first, since write() and valueOf() read m_info,
 * and finish() writes what is still buffered.
 */
#include "reports/core/CsvReportWriter.h"

#include "db/core/DateSerial.h"
#include "reports/core/CellFormatter.h"

#include <QIODevice>
#include <cmath>

namespace {

// The buffer is flushed after a row once it reaches 65536 UTF-16 units; begin() reserves 4096 more
// for the row that crosses the mark.
constexpr qsizetype FlushSize = 1 << 16;

// The header name of each field, in the order of ReportField.
const char *const FieldNames[] = {"Date", "Weekday", "Sport", "Type", "Distance", "Unit", "Time",
    "Pace", "Location", "Workout", "Comments", "Weight", "Heart Rate", "Workout No", "Count",
    "Split", "Exercise", "Sets", "Reps", "Size"};

QString fieldName(ReportField field)
{
    // FieldNames is indexed by the enum's value, so its order must match ReportField.
    return QLatin1String(FieldNames[int(field)]);
}

// Numbers keep at most the four decimals the database stores.
QString plainNumber(double value)
{
    // Rounds to four decimals (12.34567 gives 12.3457). Mapping a rounded zero to 0 keeps -0.00001
    // from printing "-0".
    const double rounded = std::round(value * 10000) / 10000;
    return QString::number(rounded == 0 ? 0 : rounded, 'g', 15);
}

// A cell reading He said "hi", with its quotes, becomes "He said ""hi""" with surrounding quotes;
// cells without a comma, quote, CR or LF stay unquoted.
QString quoted(const QString &text)
{
    bool quote = false;
    for (QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            quote = true;
            break;
        }
    }
    if (!quote)
        return text;
    QString out = text;
    out.replace(u'"', QLatin1String("\"\""));
    return u'"' + out + u'"';
}

} // namespace

void CsvReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    m_info = &info;
    // Detail rows are written only when the template shows both workouts and details and has split
    // or set columns.
    m_details = info.layout.details && info.layout.workouts
        && !(info.layout.splitColumns.isEmpty() && info.layout.setColumns.isEmpty());
    m_buffer.reserve(FlushSize + 4096);
    // The byte-order mark goes first in the buffer and becomes UTF-8 bytes at the first flush.
    m_buffer += QChar(0xFEFF);
    if (m_details)
        m_header << QStringLiteral("Row");
    addColumns(ReportSection::Columns, QString());
    if (m_details) {
        addColumns(ReportSection::Splits, QStringLiteral("Split "));
        addColumns(ReportSection::Sets, QStringLiteral("Set "));
    }
    appendRow(m_header);
}

// A name already in the header first gets the section prefix: a split Distance after a workout
// Distance becomes "Split Distance". If that is taken too, it is numbered, so a second workout
// Distance becomes "Distance 2". A Pace adds a "Pace Unit" column with the same cell index and
// unit set.
void CsvReportWriter::addColumns(ReportSection section, const QString &prefix)
{
    const QList<ReportColumn> &columns = m_info->columns(section);
    for (int i = 0; i < columns.size(); ++i) {
        const ReportField field = columns.at(i).field;
        QString name = fieldName(field);
        if (m_header.contains(name))
            name = prefix + name;
        // A field shown twice (in two formats) gets a number.
        for (int n = 2; m_header.contains(name); ++n)
            name = fieldName(field) + u' ' + QString::number(n);
        m_header << name;
        m_columns.append({section, i, field});
        if (field == ReportField::Pace) {
            m_header << name + QStringLiteral(" Unit");
            m_columns.append({section, i, field, true});
        }
    }
}

void CsvReportWriter::write(const ReportLine &line)
{
    switch (line.kind) {
    case ReportLine::Kind::Workout:
        // Kept for the detail rows that follow this workout.
        m_workout = cellsOf(ReportSection::Columns, line.cells);
        if (m_details)
            appendRow(QStringList {QStringLiteral("Workout")} + m_workout
                + cellsOf(ReportSection::Splits, {}) + cellsOf(ReportSection::Sets, {}));
        else
            appendRow(m_workout);
        break;
    case ReportLine::Kind::Detail: {
        const bool sets = line.section == ReportSection::Sets;
        // A detail row fills only its own section's columns, leaving the other section blank.
        appendRow(QStringList {sets ? QStringLiteral("Set") : QStringLiteral("Split")} + m_workout
            + cellsOf(ReportSection::Splits, sets ? QList<ReportCell>() : line.cells)
            + cellsOf(ReportSection::Sets, sets ? line.cells : QList<ReportCell>()));
        break;
    }
    case ReportLine::Kind::Totals:
        // Totals lines become rows only when the template shows no workouts; headings and captions
        // never appear.
        if (!m_info->layout.workouts)
            appendRow(cellsOf(ReportSection::Columns, line.cells));
        break;
    case ReportLine::Kind::GroupHeading:
    case ReportLine::Kind::DetailCaptions:
        break;
    }
    if (m_buffer.size() >= FlushSize)
        flush();
}

QStringList CsvReportWriter::cellsOf(ReportSection section, const QList<ReportCell> &cells) const
{
    QStringList out;
    // Walks the columns in header order; cells.value returns an empty cell for an index past the
    // list, so an empty list yields blank cells.
    for (const Column &column : m_columns) {
        if (column.section == section)
            out << valueOf(column, cells.value(column.index));
    }
    return out;
}

QString CsvReportWriter::valueOf(const Column &column, const ReportCell &cell) const
{
    switch (cell.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Date:
        return DateSerial::toDate(cell.value).toString(Qt::ISODate);
    case CellKind::Duration:
        // Durations always use h:mm:ss here, whatever format the column has in the report.
        return CellFormatter::timeText(cell.value);
    case CellKind::Number:
        return plainNumber(cell.value);
    case CellKind::Text:
        break;
    }
    if (column.field != ReportField::Pace)
        return cell.text;
    // "8:52 MPM", "15.21 MPH": the number, then the unit.
    const qsizetype space = cell.text.lastIndexOf(u' ');
    if (column.unit)
        return space < 0 ? QString() : cell.text.mid(space + 1);
    QString number = space < 0 ? cell.text : cell.text.left(space);
    number.replace(m_info->context.decimalSeparator, u'.');
    return number;
}

void CsvReportWriter::appendRow(const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_buffer += u',';
        m_buffer += quoted(cells.at(i));
    }
    m_buffer += QLatin1String("\r\n");
}

void CsvReportWriter::finish()
{
    flush();
}

void CsvReportWriter::flush()
{
    // The buffer is cleared even when there is no device, so it never grows without bound.
    if (m_device && !m_buffer.isEmpty())
        m_device->write(m_buffer.toUtf8());
    m_buffer.clear();
}

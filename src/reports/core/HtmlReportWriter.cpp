/*
 * Writes the report as one HTML page, buffering markup in a QString that is flushed as UTF-8 at
 * 64K characters. begin writes the head, the embedded style, the heading, an optional subtitle and
 * the table's caption row. write turns each line into one table row whose class selects the style
 * rules, and finish closes the table and the page. The ReportInfo passed to begin is kept by
 * pointer and read again on every write, so it must stay alive until finish.
 */
#include "reports/core/HtmlReportWriter.h"

#include <QIODevice>

namespace {

constexpr qsizetype FlushSize = 1 << 16;

// Styles the row classes that write sets (group, captions, detail, totals with summary, first and
// last) and the r and c classes from alignClass.
const char Style[]
    = "body { font-family: sans-serif; font-size: 10pt; margin: 2em; }\n"
      "h1 { font-size: 16pt; margin-bottom: 0.2em; }\n"
      "p.sub { color: #555; margin-top: 0; }\n"
      "table { border-collapse: collapse; }\n"
      "th, td { padding: 2px 8px; vertical-align: top; }\n"
      "thead th { border-bottom: 1px solid #333; text-align: left; }\n"
      "th.r, td.r { text-align: right; }\n"
      "th.c, td.c { text-align: center; }\n"
      "tr.group th { text-align: left; padding-top: 1em; border-bottom: 1px solid #999; }\n"
      "tr.detail td, tr.captions th { font-size: 9pt; color: #444; }\n"
      "tr.captions th { font-weight: normal; font-style: italic; text-align: left; }\n"
      "tr.last td { font-weight: bold; }\n"
      "tr.first td { border-top: 1px solid #999; }\n"
      "tr.summary.first td { border-top: 2px solid #333; }\n";

// Left is the table's default alignment, so it needs no class.
const char *alignClass(ReportColumn::Align align)
{
    switch (align) {
    case ReportColumn::Align::Right:
        return " class=\"r\"";
    case ReportColumn::Align::Centre:
        return " class=\"c\"";
    case ReportColumn::Align::Left:
        break;
    }
    return "";
}

} // namespace

// Escapes one character at a time. A CR LF pair yields a single <br>, as does a lone CR or LF, so
// "a\r\nb" becomes a<br>b.
QString HtmlReportWriter::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QLatin1String("<br>");
            break;
        case '\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void HtmlReportWriter::begin(QIODevice &device, const ReportInfo &info)
{
    m_device = &device;
    m_info = &info;
    const QString title = escaped(info.title);
    // The lang attribute is the BCP 47 name of the report's locale.
    m_buffer += QLatin1String("<!DOCTYPE html>\n<html lang=\"") + info.context.locale.bcp47Name()
        + QLatin1String("\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + title
        + QLatin1String("</title>\n<style>\n") + QLatin1String(Style)
        + QLatin1String("</style>\n</head>\n<body>\n<h1>") + title + QLatin1String("</h1>\n");
    // The right-hand page header, evaluated as for page 1, becomes the subtitle; an empty result
    // adds no paragraph.
    const QString subtitle = info.pageText(info.layout.header[ReportTemplate::Right], 1);
    if (!subtitle.isEmpty())
        m_buffer
            += QLatin1String("<p class=\"sub\">") + escaped(subtitle) + QLatin1String("</p>\n");
    m_buffer += QLatin1String("<table>\n<thead>\n<tr>");
    for (const ReportColumn &column : info.layout.columns)
        m_buffer += QLatin1String("<th") + QLatin1String(alignClass(column.align)) + u'>'
            + escaped(column.caption) + QLatin1String("</th>");
    m_buffer += QLatin1String("</tr>\n</thead>\n<tbody>\n");
}

void HtmlReportWriter::write(const ReportLine &line)
{
    // Cells align by the columns of the line's own section, so split and set cells follow their
    // own columns rather than the report's.
    const QList<ReportColumn> &columns = m_info->columns(line.section);
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        // A heading spans all report columns, at least one, and shows only its first cell;
        // value(0) yields an empty cell when the line has none.
        m_buffer += QLatin1String("<tr class=\"group\"><th colspan=\"")
            + QString::number(qMax<qsizetype>(1, m_info->layout.columns.size()))
            + QLatin1String("\">") + escaped(line.cells.value(0).text)
            + QLatin1String("</th></tr>\n");
        break;
    case ReportLine::Kind::Workout:
        m_buffer += QLatin1String("<tr>");
        appendCells(columns, line.cells, "td", 0);
        break;
    case ReportLine::Kind::DetailCaptions:
        m_buffer += QLatin1String("<tr class=\"captions\">");
        appendCells(columns, line.cells, "th", 1);
        break;
    case ReportLine::Kind::Detail:
        m_buffer += QLatin1String("<tr class=\"detail\">");
        appendCells(columns, line.cells, "td", 1);
        break;
    case ReportLine::Kind::Totals:
        // Classes combine so the CSS can match them together: a summary line that opens its block
        // gets totals summary first, matching tr.summary.first.
        m_buffer += QLatin1String("<tr class=\"totals")
            + QLatin1String(line.summary ? " summary" : "")
            + QLatin1String(line.opensBlock ? " first" : "")
            + QLatin1String(line.closesBlock ? " last" : "") + QLatin1String("\">");
        appendCells(columns, line.cells, "td", 0);
        break;
    }
    // Flushing after each row bounds the buffer to about one flush size plus a row.
    if (m_buffer.size() >= FlushSize)
        flush();
}

void HtmlReportWriter::appendCells(const QList<ReportColumn> &columns,
    const QList<ReportCell> &cells, const char *cellTag, int indent)
{
    // Detail rows start with empty cells for the indent, and cells beyond the known columns are
    // left-aligned.
    const QString open = u'<' + QLatin1String(cellTag);
    const QString close = QLatin1String("</") + QLatin1String(cellTag) + QLatin1String(">");
    for (int i = 0; i < indent; ++i)
        m_buffer += QLatin1String("<td></td>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const ReportColumn::Align align
            = i < columns.size() ? columns.at(i).align : ReportColumn::Align::Left;
        m_buffer
            += open + QLatin1String(alignClass(align)) + u'>' + escaped(cells.at(i).text) + close;
    }
    m_buffer += QLatin1String("</tr>\n");
}

void HtmlReportWriter::finish()
{
    m_buffer += QLatin1String("</tbody>\n</table>\n</body>\n</html>\n");
    flush();
}

// The buffer is cleared even when no device is set.
void HtmlReportWriter::flush()
{
    if (m_device && !m_buffer.isEmpty())
        m_device->write(m_buffer.toUtf8());
    m_buffer.clear();
}

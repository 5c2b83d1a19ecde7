/*
 * Paints one laid-out page in points: the title on the first page, three header and three footer
 * slots with their rules, the column captions, then each line at heights the page geometry gives.
 * Workout lines alternate a light shade, and their details keep the run going. A totals block
 * opens with a rule, heavier for the report's summary. Cells are elided to their width. Wrapped
 * columns show at most the line's rows, and a totals label runs on over the empty cells after it.
 */
#include "reports/core/ReportPagePainter.h"

#include "app/core/PointFont.h"
#include "app/core/Strings.h"
#include "reports/core/TextWrap.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Quiet(0x60, 0x60, 0x60);
const QColor Shade(0xF1, 0xF3, 0xF5);
const QColor Rule(0x90, 0x90, 0x90);

Qt::Alignment alignmentOf(ReportColumn::Align align)
{
    switch (align) {
    case ReportColumn::Align::Right:
        return Qt::AlignRight;
    case ReportColumn::Align::Centre:
        return Qt::AlignHCenter;
    case ReportColumn::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Text that fits is drawn untouched; longer text is cut with an ellipsis at the right. Either way
// it is one row, centred vertically.
void drawText(QPainter &painter, const QRectF &box, Qt::Alignment align, const QString &text)
{
    // The font's size was set so that its metrics on the device come out in
    // points, the painter's units.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double width = box.width();
    const QString shown = metrics.horizontalAdvance(text) <= width
        ? text
        : metrics.elidedText(text, Qt::ElideRight, width);
    painter.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

} // namespace

ReportPagePainter::ReportPagePainter(const ReportInfo &info, const PageGeometry &geometry)
    : m_info(info)
    , m_geometry(geometry)
{
}

// Scaling by dots per inch over 72 makes one painter unit a point; at 300 dpi the factor is about
// 4.17.
void ReportPagePainter::usePoints(QPainter &painter, double dotsPerInch)
{
    painter.scale(dotsPerInch / 72.0, dotsPerInch / 72.0);
}

QFont ReportPagePainter::deviceFont(const QPainter &painter, QFont font) const
{
    return PointFont::onPainter(painter, std::move(font));
}

void ReportPagePainter::paint(QPainter &painter, const ReportPage &page) const
{
    // save and restore keep the pen, font, hints and any changes made here from reaching the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintPageTexts(painter, page);
    const bool first = page.number == 1;
    // Captions sit one caption height above the body; the first page's body starts lower to leave
    // room for the title.
    paintCaptions(painter, m_geometry.bodyTop(first) - m_geometry.captionsHeight());
    double y = m_geometry.bodyTop(first);
    bool shaded = false;
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        const ReportLine &line = page.lines.at(i);
        // The first line gets no extra space, so it starts exactly at the body's top.
        if (i > 0)
            y += m_geometry.spaceAbove(line);
        // Shading flips at each workout; details and their captions keep it, and other kinds reset
        // it. Trace: heading (off), workout (on, shaded), detail (stays on), workout (off), totals
        // (off), workout (on).
        if (line.kind == ReportLine::Kind::Workout)
            shaded = !shaded;
        else if (line.kind != ReportLine::Kind::Detail
            && line.kind != ReportLine::Kind::DetailCaptions)
            shaded = false;
        // Only workout lines get the fill, even while the shading state is on for their details.
        y = paintLine(painter, line, y, shaded && line.kind == ReportLine::Kind::Workout);
    }
    // An empty report's first page shows a note centred in a box two caption rows high.
    if (first && page.lines.isEmpty()) {
        painter.setFont(deviceFont(painter, m_geometry.font(ReportLine())));
        painter.setPen(Quiet);
        drawText(painter,
            QRectF(m_geometry.left(), y, m_geometry.right() - m_geometry.left(),
                m_geometry.rowHeight(ReportSection::Columns) * 2),
            Qt::AlignHCenter, Strings::text(TextId::ReportPreviewEmpty));
    }
    painter.restore();
}

void ReportPagePainter::paintPageTexts(QPainter &painter, const ReportPage &page) const
{
    const double left = m_geometry.left();
    const double width = m_geometry.right() - left;
    double y = m_geometry.top();
    if (page.number == 1) {
        painter.setFont(deviceFont(painter, m_geometry.titleFont()));
        painter.setPen(Ink);
        // The title's box takes 80% of the title height, leaving a gap before the header texts.
        drawText(painter, QRectF(left, y, width, m_geometry.titleHeight() * 0.8), Qt::AlignLeft,
            m_info.title);
        y += m_geometry.titleHeight();
    }
    // Header and footer texts use 60% of the header height; the footer box starts 0.4 of the font
    // size below the footer rule.
    const double textHeight = m_geometry.headerHeight() * 0.6;
    const Qt::Alignment slots[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    painter.setFont(deviceFont(painter, m_geometry.pageTextFont()));
    painter.setPen(Quiet);
    for (int slot = 0; slot < 3; ++slot) {
        drawText(painter, QRectF(left, y, width, textHeight), slots[slot],
            m_info.pageText(m_info.layout.header[size_t(slot)], page.number));
        drawText(painter,
            QRectF(left, m_geometry.footerTop() + m_geometry.fontSize() * 0.4, width, textHeight),
            slots[slot], m_info.pageText(m_info.layout.footer[size_t(slot)], page.number));
    }
    painter.setPen(QPen(Rule, 0.5));
    // The header rule runs 2 points under the header texts.
    painter.drawLine(QPointF(left, y + textHeight + 2), QPointF(left + width, y + textHeight + 2));
    painter.drawLine(
        QPointF(left, m_geometry.footerTop()), QPointF(left + width, m_geometry.footerTop()));
}

void ReportPagePainter::paintCaptions(QPainter &painter, double y) const
{
    const QList<PageGeometry::Place> &places = m_geometry.places(ReportSection::Columns);
    const QList<ReportColumn> &columns = m_geometry.columns(ReportSection::Columns);
    const double height = m_geometry.rowHeight(ReportSection::Columns);
    painter.setFont(deviceFont(painter, m_geometry.captionFont()));
    painter.setPen(Ink);
    for (qsizetype i = 0; i < columns.size(); ++i)
        drawText(painter, QRectF(places.at(i).x, y, places.at(i).width, height),
            alignmentOf(columns.at(i).align), columns.at(i).caption);
    painter.setPen(QPen(Ink, 0.8));
    // A heavier rule 2 points under the captions separates them from the body.
    const double ruleY = y + height + 2;
    painter.drawLine(QPointF(m_geometry.left(), ruleY), QPointF(m_geometry.right(), ruleY));
}

double ReportPagePainter::paintLine(
    QPainter &painter, const ReportLine &line, double y, bool shaded) const
{
    const int rows = m_geometry.rowsOf(line);
    const double height = rows * m_geometry.rowHeight(line.section);
    const double left = m_geometry.left();
    const double right = m_geometry.right();
    painter.setFont(deviceFont(painter, m_geometry.font(line)));
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        painter.setPen(Ink);
        drawText(painter, QRectF(left, y, right - left, height), Qt::AlignLeft,
            line.cells.value(0).text);
        painter.setPen(QPen(Rule, 0.5));
        painter.drawLine(QPointF(left, y + height), QPointF(right, y + height));
        return y + height;
    case ReportLine::Kind::Totals:
        // The rule goes above the first line of a totals block; the report's summary gets a
        // 0.9-point rule in Ink, group totals a 0.5-point rule.
        if (line.opensBlock) {
            painter.setPen(QPen(line.summary ? Ink : Rule, line.summary ? 0.9 : 0.5));
            painter.drawLine(QPointF(left, y + 0.5), QPointF(right, y + 0.5));
        }
        painter.setPen(Ink);
        break;
    case ReportLine::Kind::Workout:
        if (shaded)
            painter.fillRect(QRectF(left - 2, y, right - left + 4, height), Shade);
        painter.setPen(Ink);
        break;
    case ReportLine::Kind::DetailCaptions:
    case ReportLine::Kind::Detail:
        painter.setPen(Quiet);
        break;
    }
    paintCells(painter, line, y, rows);
    return y + height;
}

void ReportPagePainter::paintCells(
    QPainter &painter, const ReportLine &line, double y, int rows) const
{
    const QList<PageGeometry::Place> &places = m_geometry.places(line.section);
    const QList<ReportColumn> &columns = m_geometry.columns(line.section);
    const double rowHeight = m_geometry.rowHeight(line.section);
    // Stops at the shorter of the columns and the cells, so a line with fewer cells leaves the
    // rest blank.
    for (qsizetype i = 0; i < columns.size() && i < line.cells.size(); ++i) {
        const ReportColumn &column = columns.at(i);
        const QString &text = line.cells.at(i).text;
        if (text.isEmpty())
            continue;
        // The label of a line of totals runs on over the empty cells after it.
        double width = places.at(i).width;
        // Only the first cell of a totals line widens, over each following empty or missing cell
        // until one with text. With the label in column 0, columns 1 and 2 empty and a number in
        // 3, the label spans columns 0 to 2.
        for (qsizetype j = i + 1; line.kind == ReportLine::Kind::Totals && i == 0
             && j < places.size() && (j >= line.cells.size() || line.cells.at(j).text.isEmpty());
             ++j)
            width = places.at(j).x + places.at(j).width - places.at(i).x;
        QStringList parts
            = column.wrap ? TextWrap::rows(text, column.width, true) : QStringList {text};
        // Wrapped text longer than the line's rows keeps that many rows and marks the cut. With 2
        // rows and 3 parts, two rows show and the second ends in an ellipsis.
        if (parts.size() > rows) {
            parts = parts.mid(0, rows);
            parts.last() += QChar(0x2026);
        }
        for (qsizetype r = 0; r < parts.size(); ++r) {
            QString part = parts.at(r);
            if (!column.wrap)
                part = TextWrap::oneRow(part, int(part.size()));
            drawText(painter, QRectF(places.at(i).x, y + r * rowHeight, width, rowHeight),
                alignmentOf(column.align), part);
        }
    }
}

/*
 * Prints the detail grid's shown columns page by page for the PrintDocument interface. The
 * constructor records which model columns are not hidden, and start resets the paging state for a
 * paper size. hasNextPage and paintNextPage are then called in turn. The first paintNextPage
 * measures column widths once for the whole print. Each page repeats the header and the headings,
 * then paints as many rows as fit, and m_nextRow carries the position on to the next page.
 */
#include "details/ui/DetailPrintDocument.h"

#include "app/core/PointFont.h"
#include "details/core/DetailGridModel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double Margin = 48; // points
constexpr double FontSize = 9; // points, the report's own
constexpr double HeaderSize = 12;
constexpr double CellPadding = 4; // each side of a cell's text
constexpr char FontFamily[] = "DejaVu Sans";

QFont printFont(double size, bool bold)
{
    // The face is named by family, with a sans-serif style hint in case that family is not found.
    QFont font {QString::fromLatin1(FontFamily)};
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

} // namespace

DetailPrintDocument::DetailPrintDocument(
    const DetailGridModel &model, QString header, const DetailPrintOptions &options)
    : m_model(model)
    , m_header(std::move(header))
    , m_options(options)
{
    // The shown columns are fixed when the document is built; m_columns maps each printed position
    // to its model column.
    for (int i = 0; i < model.columnCount(); ++i) {
        if (!model.layout().columns.at(i).hidden)
            m_columns.append(i);
    }
}

void DetailPrintDocument::start(const QSizeF &paper)
{
    m_paper = paper;
    m_nextRow = 0;
    m_started = true;
    m_donePage = false;
    // Emptying the widths makes the next paintNextPage measure again, for the new paper width.
    m_widths.clear();
}

bool DetailPrintDocument::hasNextPage()
{
    // The first page is printed even without rows: it carries the header.
    return m_started && (!m_donePage || m_nextRow < m_model.rowCount());
}

QStringList DetailPrintDocument::headings() const
{
    QStringList texts;
    for (int column : m_columns)
        texts << m_model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

QStringList DetailPrintDocument::cells(int row) const
{
    QStringList texts;
    for (int column : m_columns)
        texts << m_model.displayText(row, column);
    return texts;
}

// Each column as wide as its widest text; the columns share out what is left
// of the page's width, or are narrowed in proportion when they do not fit.
void DetailPrintDocument::measureColumns(const QPainter &painter)
{
    // Both metrics are taken on the painter's device, so the measured widths match what paintRow
    // draws.
    const QFontMetricsF plain(
        PointFont::onPainter(painter, printFont(FontSize, false)), painter.device());
    const QFontMetricsF bold(
        PointFont::onPainter(painter, printFont(FontSize, true)), painter.device());
    m_widths.fill(0, m_columns.size());
    const QStringList heads = headings();
    for (int i = 0; i < m_columns.size(); ++i)
        m_widths[i] = bold.horizontalAdvance(heads.at(i));
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QStringList texts = cells(row);
        for (int i = 0; i < m_columns.size(); ++i)
            m_widths[i] = qMax(m_widths[i], plain.horizontalAdvance(texts.at(i)));
    }
    double total = 0;
    for (double &width : m_widths) {
        width += 2 * CellPadding;
        total += width;
    }
    const double page = m_paper.width() - 2 * Margin;
    // Every measured width is at least twice the padding, so the total is zero or less only when
    // no column is shown; returning here avoids dividing by an empty width list.
    if (total <= 0)
        return;
    // Example: 400 points of columns on a 500-point page give each of 4 columns 25 more; on a
    // 300-point page each width is scaled by 0.75, so 120 becomes 90.
    const double extra = page > total ? (page - total) / m_widths.size() : 0;
    const double shrink = page < total ? page / total : 1;
    for (double &width : m_widths)
        width = width * shrink + extra;
}

double DetailPrintDocument::paintRow(
    QPainter &painter, double y, const QStringList &texts, bool heading) const
{
    painter.setFont(PointFont::onPainter(painter, printFont(FontSize, heading)));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A row is one and a half lines of its font tall.
    const double height = metrics.height() * 1.5;
    const QRectF band(Margin, y, m_paper.width() - 2 * Margin, height);
    if (heading)
        painter.fillRect(band, m_options.colour ? QColor(210, 225, 245) : QColor(220, 220, 220));
    double x = Margin;
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF cell
            = QRectF(x, y, m_widths.at(i), height).adjusted(CellPadding, 0, -CellPadding, 0);
        const bool centred = m_model.layout().columns.at(m_columns.at(i)).centred;
        // Text too long for its padded cell is cut with an ellipsis instead of running into the
        // next cell.
        const QString shown = metrics.elidedText(texts.at(i), Qt::ElideRight, cell.width());
        painter.drawText(cell,
            int((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
                | Qt::TextSingleLine),
            shown);
        // x moves by the full width, padding included, so the cells line up with the measured
        // columns.
        x += m_widths.at(i);
    }
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    return height;
}

void DetailPrintDocument::paintNextPage(QPainter &painter)
{
    if (m_widths.isEmpty())
        measureColumns(painter);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(PointFont::onPainter(painter, printFont(HeaderSize, true)));
    const QFontMetricsF header(painter.font(), painter.device());
    // The header takes two lines of its font, and the grid starts below it.
    const double headerHeight = header.height() * 2;
    painter.drawText(QRectF(Margin, Margin, m_paper.width() - 2 * Margin, headerHeight),
        int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), m_header);
    double y = Margin + headerHeight;
    y += paintRow(painter, y, headings(), true);
    const double bottom = m_paper.height() - Margin;
    while (m_nextRow < m_model.rowCount()) {
        const QStringList texts = cells(m_nextRow);
        painter.setFont(PointFont::onPainter(painter, printFont(FontSize, false)));
        // The next row is measured as paintRow will size a plain row; if it would pass the bottom
        // margin, it goes to the next page.
        if (y + QFontMetricsF(painter.font(), painter.device()).height() * 1.5 > bottom)
            break;
        y += paintRow(painter, y, texts, false);
        ++m_nextRow;
    }
    painter.restore();
    // After the first page, hasNextPage stays true only while rows remain.
    m_donePage = true;
}

#include "details/ui/DetailPrintDocument.h"

#include "details/core/DetailGridModel.h"

#include <QPainter>

namespace {

constexpr double Margin = 48; // points
constexpr double RowHeight = 16;
constexpr double HeaderHeight = 28;

} // namespace

DetailPrintDocument::DetailPrintDocument(
    const DetailGridModel &model, QString header, const DetailPrintOptions &options)
    : m_model(model)
    , m_header(std::move(header))
    , m_options(options)
{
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
}

bool DetailPrintDocument::hasNextPage()
{
    // The first page is printed even without rows: it carries the header.
    return m_started && (!m_donePage || m_nextRow < m_model.rowCount());
}

void DetailPrintDocument::paintRow(
    QPainter &painter, double y, const QStringList &cells, bool heading) const
{
    const double width = (m_paper.width() - 2 * Margin) / qMax(1, int(m_columns.size()));
    const QRectF band(Margin, y, m_paper.width() - 2 * Margin, RowHeight);
    if (heading)
        painter.fillRect(band, m_options.colour ? QColor(210, 225, 245) : QColor(220, 220, 220));
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF cell(Margin + i * width, y, width, RowHeight);
        const bool left = m_model.layout().columns.at(m_columns.at(i)).centred == false;
        painter.drawText(cell.adjusted(3, 0, -3, 0),
            (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, cells.at(i));
    }
    painter.drawLine(band.bottomLeft(), band.bottomRight());
}

void DetailPrintDocument::paintNextPage(QPainter &painter)
{
    QFont font = painter.font();
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(12);
    painter.setFont(bold);
    painter.drawText(QRectF(Margin, Margin, m_paper.width() - 2 * Margin, HeaderHeight),
        Qt::AlignLeft | Qt::AlignVCenter, m_header);
    painter.setFont(font);
    double y = Margin + HeaderHeight;
    QStringList headings;
    for (int column : m_columns)
        headings << m_model.headerData(column, Qt::Horizontal).toString();
    paintRow(painter, y, headings, true);
    y += RowHeight;
    while (m_nextRow < m_model.rowCount() && y + RowHeight <= m_paper.height() - Margin) {
        QStringList cells;
        for (int column : m_columns)
            cells << m_model.displayText(m_nextRow, column);
        paintRow(painter, y, cells, false);
        y += RowHeight;
        ++m_nextRow;
    }
    m_donePage = true;
}

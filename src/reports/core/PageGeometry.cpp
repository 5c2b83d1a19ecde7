/*
 * Computes the page layout once in the constructor, from the template and the paper size, then
 * answers every measuring question. The x positions of the report, split and set columns are fixed
 * there. Line heights, fonts and the body's top and bottom are derived on demand from the font
 * size, the row height and the margins. The template is held by reference and must outlive the
 * object.
 */
#include "reports/core/PageGeometry.h"

#include "reports/core/TextWrap.h"

#include <QLocale>

namespace {

constexpr double Margin = 40; // points, left and right
constexpr double TopMargin = 36;
constexpr double BottomMargin = 32;
constexpr double RowFactor = 1.45; // row height over font size
constexpr double DetailFactor = 0.9;
constexpr char FontFamily[] = "DejaVu Sans";
constexpr double Gap = 1.2; // characters between printed columns

// Counts the width of the columns in characters, gaps included: widths 10, 20 and 5 give 35 + 2 ×
// 1.2 = 37.4, and no columns give 0.
double charactersOf(const QList<ReportColumn> &columns)
{
    double count = 0;
    for (const ReportColumn &column : columns)
        count += column.width;
    return count + Gap * double(qMax<qsizetype>(0, columns.size() - 1));
}

} // namespace

PageGeometry::PageGeometry(const ReportTemplate &layout, const QSizeF &paper)
    : m_layout(layout)
    , m_paper(paper)
    , m_fontSize(layout.fontSize)
    , m_row(layout.fontSize * RowFactor)
    , m_left(Margin)
    , m_top(TopMargin)
    , m_bottom(BottomMargin)
{
    const double characters = charactersOf(layout.columns);
    // Gives points per character: on paper 595 points wide with 40-point margins, 515 points over
    // 37.4 characters is about 13.8. With no columns the unit is 0 and every place has zero width.
    const double unit = characters > 0 ? (right() - m_left) / characters : 0;
    m_columnPlaces = placeColumns(layout.columns, m_left, unit);
    // Detail sections start where the second report column does, or at the left margin when there
    // is at most one column.
    const double indent = m_columnPlaces.size() > 1 ? m_columnPlaces.at(1).x : m_left;
    // Split and set columns keep the characters' width of the report's
    // columns, narrowed only when they would run off the page.
    auto detailUnit = [&](const QList<ReportColumn> &columns) {
        const double count = charactersOf(columns);
        // With a unit of 13.8 and 200 points from the indent to the right margin, 20 characters
        // would need 276 points, so the unit falls to 10.
        return count > 0 ? qMin(unit, (right() - indent) / count) : unit;
    };
    m_splitPlaces = placeColumns(layout.splitColumns, indent, detailUnit(layout.splitColumns));
    m_setPlaces = placeColumns(layout.setColumns, indent, detailUnit(layout.setColumns));
}

QPageSize PageGeometry::defaultPageSize()
{
    // The default locale decides, not the report's.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QSizeF PageGeometry::defaultPaper(const ReportTemplate &layout)
{
    const QSizeF size = defaultPageSize().size(QPageSize::Point);
    // Landscape swaps width and height.
    return layout.orientation == ReportTemplate::Orientation::Landscape ? size.transposed() : size;
}

QList<PageGeometry::Place> PageGeometry::placeColumns(
    const QList<ReportColumn> &columns, double from, double unit)
{
    QList<Place> places;
    double x = from;
    for (const ReportColumn &column : columns) {
        // Each column starts Gap characters after the previous one ends; nothing is added after
        // the last.
        places.append(Place {x, column.width * unit});
        x += (column.width + Gap) * unit;
    }
    return places;
}

double PageGeometry::bodyTop(bool firstPage) const
{
    // Only the first page reserves the title's height.
    return m_top + (firstPage ? titleHeight() : 0) + headerHeight() + captionsHeight();
}

double PageGeometry::rowHeight(ReportSection section) const
{
    return section == ReportSection::Columns ? m_row : m_row * DetailFactor;
}

int PageGeometry::maxRows(ReportSection section) const
{
    // Gives the rows of this section that fit in the first page's body, whose body is the
    // smallest, less two and never below one.
    return qMax(1, int((bodyBottom() - bodyTop(true)) / rowHeight(section)) - 2);
}

int PageGeometry::rowsOf(const ReportLine &line) const
{
    // Headings and detail captions always take one row.
    if (line.kind == ReportLine::Kind::GroupHeading
        || line.kind == ReportLine::Kind::DetailCaptions)
        return 1;
    const QList<ReportColumn> &cols = columns(line.section);
    int rows = 1;
    // Only wrapping columns that have a cell are measured; the tallest wrapped cell sets the
    // count, which is capped so the line still fits an empty page.
    for (qsizetype i = 0; i < cols.size() && i < line.cells.size(); ++i) {
        if (cols.at(i).wrap)
            rows = qMax(rows, TextWrap::rowCount(line.cells.at(i).text, cols.at(i).width, true));
    }
    return qMin(rows, maxRows(line.section));
}

double PageGeometry::spaceAbove(const ReportLine &line) const
{
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading:
        return m_row * 0.6;
    case ReportLine::Kind::Totals:
        // Only a line opening a block of totals gets space above it: 0.6 row for a summary block,
        // 0.3 for others.
        return line.opensBlock ? m_row * (line.summary ? 0.6 : 0.3) : 0;
    case ReportLine::Kind::DetailCaptions:
        return m_row * 0.1;
    default:
        return 0;
    }
}

double PageGeometry::heightOf(const ReportLine &line) const
{
    return spaceAbove(line) + rowsOf(line) * rowHeight(line.section);
}

const QList<PageGeometry::Place> &PageGeometry::places(ReportSection section) const
{
    switch (section) {
    case ReportSection::Splits:
        return m_splitPlaces;
    case ReportSection::Sets:
        return m_setPlaces;
    case ReportSection::Columns:
        break;
    }
    // Columns falls through to the report's places.
    return m_columnPlaces;
}

const QList<ReportColumn> &PageGeometry::columns(ReportSection section) const
{
    switch (section) {
    case ReportSection::Splits:
        return m_layout.splitColumns;
    case ReportSection::Sets:
        return m_layout.setColumns;
    case ReportSection::Columns:
        break;
    }
    return m_layout.columns;
}

QFont PageGeometry::baseFont(double size) const
{
    // The style hint lets a sans-serif substitute be used when the family is missing.
    QFont font {QString::fromLatin1(FontFamily)};
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(size);
    return font;
}

QFont PageGeometry::font(const ReportLine &line) const
{
    switch (line.kind) {
    case ReportLine::Kind::GroupHeading: {
        QFont f = baseFont(m_fontSize * 1.1);
        f.setBold(true);
        return f;
    }
    case ReportLine::Kind::Totals: {
        QFont f = baseFont(m_fontSize);
        // Only the line closing a block of totals is bold.
        f.setBold(line.closesBlock);
        return f;
    }
    case ReportLine::Kind::DetailCaptions: {
        QFont f = baseFont(m_fontSize * 0.85);
        f.setItalic(true);
        return f;
    }
    case ReportLine::Kind::Detail:
        return baseFont(m_fontSize * 0.85);
    case ReportLine::Kind::Workout:
        break;
    }
    return baseFont(m_fontSize);
}

QFont PageGeometry::titleFont() const
{
    QFont f = baseFont(m_fontSize * 2);
    f.setBold(true);
    return f;
}

QFont PageGeometry::pageTextFont() const
{
    return baseFont(m_fontSize * 0.85);
}

QFont PageGeometry::captionFont() const
{
    QFont f = baseFont(m_fontSize);
    f.setBold(true);
    return f;
}

#pragma once

#include "reports/core/ReportLine.h"
#include "reports/core/ReportTemplate.h"

#include <QFont>
#include <QList>
#include <QPageSize>
#include <QSizeF>

// Where everything goes on a printed page, in points from the paper's top
// left corner: margins, the title (first page only), the page header and
// footer, the column captions, and the height of every kind of line. The
// paginator and the painter both measure with it, so that a page holds
// exactly what was counted for it.
//
// Column widths are the template's character counts scaled so that the
// report's columns fill the width between the margins, with a little more
// than a character between columns; split and set columns start under the
// second column, characters of the same width.
class PageGeometry
{
public:
    struct Place
    {
        double x = 0;
        double width = 0;
    };

    PageGeometry(const ReportTemplate &layout, const QSizeF &paper);

    // The paper a report takes when nothing else chooses: A4, or Letter where
    // the locale measures in inches; turned for landscape templates.
    static QSizeF defaultPaper(const ReportTemplate &layout);
    static QPageSize defaultPageSize();

    QSizeF paper() const { return m_paper; }
    double left() const { return m_left; }
    double right() const { return m_paper.width() - m_left; }
    double top() const { return m_top; }
    double bottom() const { return m_paper.height() - m_bottom; }

    double titleHeight() const { return m_fontSize * 3.2; }
    double headerHeight() const { return m_fontSize * 2.2; }
    double captionsHeight() const { return m_row * 1.5; }
    double footerTop() const { return bottom() - m_fontSize * 1.8; }
    // Where lines start and end on a page.
    double bodyTop(bool firstPage) const;
    double bodyBottom() const { return footerTop() - m_row * 0.5; }

    double rowHeight(ReportSection section) const;
    // The space a line takes: its rows, and the room left above headings
    // and blocks of totals.
    double heightOf(const ReportLine &line) const;
    double spaceAbove(const ReportLine &line) const;
    int rowsOf(const ReportLine &line) const;
    // The most rows a line may take, so that it fits an empty page.
    int maxRows(ReportSection section) const;

    const QList<Place> &places(ReportSection section) const;
    const QList<ReportColumn> &columns(ReportSection section) const;

    QFont font(const ReportLine &line) const;
    QFont titleFont() const;
    QFont pageTextFont() const;
    QFont captionFont() const;
    double fontSize() const { return m_fontSize; }

private:
    static QList<Place> placeColumns(const QList<ReportColumn> &columns, double from, double unit);
    QFont baseFont(double size) const;

    const ReportTemplate &m_layout;
    QSizeF m_paper;
    double m_fontSize;
    double m_row;
    double m_left;
    double m_top;
    double m_bottom;
    QList<Place> m_columnPlaces;
    QList<Place> m_splitPlaces;
    QList<Place> m_setPlaces;
};

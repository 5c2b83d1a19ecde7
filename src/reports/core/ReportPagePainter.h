#pragma once

#include "reports/core/PageGeometry.h"
#include "reports/core/ReportInfo.h"
#include "reports/core/ReportPage.h"

class QPainter;
class QPaintDevice;

// Draws report pages as they are printed, previewed and put into PDF files:
// the title on the first page, the page header with a rule, the column
// captions, the lines (workouts on alternate light shading, group headings
// underlined, totals in bold under a rule, splits and sets smaller and
// indented) and the page footer. Texts that do not fit their column end in
// "…".
class ReportPagePainter
{
public:
    ReportPagePainter(const ReportInfo &info, const PageGeometry &geometry);

    // Scales a painter on a device so that one unit is one point of paper
    // whose top left corner is at the origin.
    static void usePoints(QPainter &painter, double dotsPerInch);

    // The painter's units must be points, its origin the paper's top left.
    void paint(QPainter &painter, const ReportPage &page) const;

private:
    void paintPageTexts(QPainter &painter, const ReportPage &page) const;
    void paintCaptions(QPainter &painter, double y) const;
    double paintLine(QPainter &painter, const ReportLine &line, double y, bool shaded) const;
    void paintCells(QPainter &painter, const ReportLine &line, double y, int rows) const;
    QFont deviceFont(const QPainter &painter, QFont font) const;

    const ReportInfo &m_info;
    const PageGeometry &m_geometry;
};

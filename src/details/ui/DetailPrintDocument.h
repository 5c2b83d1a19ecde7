#pragma once

#include "app/core/PrintDocument.h"
#include "details/core/DetailsContext.h"

#include <QList>

class DetailGridModel;

// The detail grid on paper: a page header (sport, " Workout Details - ",
// date), the headings of the grid's shown columns and its rows, in the
// report's 9-point face; each column is as wide as its widest text, and the
// columns fill the width of the page. In colour the headings stand on a light blue band,
// otherwise on grey. The driver and clipping overrides of the settings have
// no counterpart in the printing system and are not used.
class DetailPrintDocument : public PrintDocument
{
public:
    DetailPrintDocument(
        const DetailGridModel &model, QString header, const DetailPrintOptions &options);

    QString documentName() const override { return m_header; }
    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    void start(const QSizeF &paper) override;
    bool hasNextPage() override;
    void paintNextPage(QPainter &painter) override;

private:
    QStringList headings() const;
    QStringList cells(int row) const;
    void measureColumns(const QPainter &painter);
    // Paints one row at y and returns its height.
    double paintRow(QPainter &painter, double y, const QStringList &texts, bool heading) const;

    const DetailGridModel &m_model;
    QString m_header;
    DetailPrintOptions m_options;
    QList<int> m_columns; // shown columns
    QList<double> m_widths; // of the shown columns, points; measured on the first page
    QSizeF m_paper;
    int m_nextRow = 0;
    bool m_started = false;
    bool m_donePage = false;
};

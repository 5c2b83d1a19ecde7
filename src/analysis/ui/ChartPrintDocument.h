#pragma once

#include "app/core/PrintDocument.h"

#include <QByteArray>
#include <QSize>

// One page with a picture of the chart, scaled to fit inside the paper's
// margins with its proportions kept, and drawn as vectors (from its SVG
// form). Wide charts go on landscape paper.
class ChartPrintDocument : public PrintDocument
{
public:
    static constexpr double MarginPoints = 36; // half an inch all round

    ChartPrintDocument(const QString &name, const QByteArray &svg, const QSize &size);

    QString documentName() const override { return m_name; }
    QPageLayout::Orientation orientation() const override;
    void start(const QSizeF &paper) override;
    bool hasNextPage() override { return !m_printed; }
    void paintNextPage(QPainter &painter) override;

    // Where the chart goes on paper of that size, in points.
    QRectF placement(const QSizeF &paper) const;

private:
    QString m_name;
    QByteArray m_svg;
    QSize m_size;
    QSizeF m_paper;
    bool m_printed = false;
};

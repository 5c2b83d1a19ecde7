#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QPainter;

// Something to print a page at a time, for Platform::print(). The platform
// opens the printer, asks for pages while there are any and paints each on a
// painter whose units are points, with the origin at the paper's top left
// corner. A document that throws stops the job (the platform then abandons
// what it had sent).
class PrintDocument
{
public:
    virtual ~PrintDocument() = default;

    virtual QString documentName() const = 0;
    virtual QPageLayout::Orientation orientation() const = 0;
    // Called once before the first page with the size of the paper in points.
    virtual void start(const QSizeF &paper) = 0;
    virtual bool hasNextPage() = 0;
    virtual void paintNextPage(QPainter &painter) = 0;
};

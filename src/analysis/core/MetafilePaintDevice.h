#pragma once

#include <QPaintDevice>
#include <QSize>
#include <memory>

class MetafileCanvas;
class MetafilePaintEngine;

// A paint device that turns painting into metafile records: lines,
// polylines, polygons and paths as polygons, rectangles, ellipses, text with
// its font, pens, brushes and clipping rectangles. At 96 pixels an inch.
class MetafilePaintDevice : public QPaintDevice
{
public:
    MetafilePaintDevice(const QSize &size, MetafileCanvas &canvas);
    ~MetafilePaintDevice() override;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<MetafilePaintEngine> m_engine;
};

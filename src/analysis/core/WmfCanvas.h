#pragma once

#include "analysis/core/UemfCanvas.h"

#include <QSize>

#include <memory>

// A Windows metafile (WMF) written through libuemf, one device pixel to a
// logical unit. The placeable form begins with the header that gives the
// picture's size in inches (at 96 pixels an inch), which the standard
// metafile carries; the plain form gives its size by the window extent only.
class WmfCanvas : public UemfCanvas
{
public:
    WmfCanvas(const QSize &size, bool placeable);
    ~WmfCanvas() override;

protected:
    bool appendRecord(char *record) override;
    Created penRecord(uint32_t style, int width, const QColor &colour) override;
    Created brushRecord(const std::optional<QColor> &colour) override;
    Created fontRecord(const Font &font) override;
    char *selectRecord(uint32_t handle) override;
    char *deleteRecord(uint32_t handle) override;
    char *saveStateRecord() override;
    char *restoreStateRecord() override;
    void appendDrawingModes() override;
    char *textColourRecord(const QColor &colour) override;
    char *clipRecord(const QRect &rect) override;
    char *polylineRecord(const QPolygon &polygon) override;
    char *polygonRecord(const QPolygon &polygon) override;
    char *polyPolygonRecord(const QVector<QPolygon> &polygons) override;
    char *rectangleRecord(const QRect &rect) override;
    char *ellipseRecord(const QRect &rect) override;
    char *textRecord(
        const QPoint &origin, const QString &text, const QVector<int> &advances) override;
    bool finishFile() override;

private:
    struct Records; // libuemf's record buffer and handle table
    std::unique_ptr<Records> m_records;
};

#pragma once

#include "analysis/core/UemfCanvas.h"

#include <QSize>

#include <memory>

// An enhanced metafile (EMF) written through libuemf: one device pixel is
// one logical unit, the frame is the picture's size at 96 pixels an inch.
class EmfCanvas : public UemfCanvas
{
public:
    explicit EmfCanvas(const QSize &size);
    ~EmfCanvas() override;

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

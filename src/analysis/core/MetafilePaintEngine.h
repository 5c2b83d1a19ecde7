#pragma once

#include "analysis/core/MetafileCanvas.h"

#include <QPaintEngine>
#include <QTransform>

// The paint engine of MetafilePaintDevice: it maps what is painted through
// the painter's transformation into device pixels and hands it to the
// canvas. Curves become polygons; gradients and patterns are drawn in their
// first colour; pictures (pixmaps, images) are left out, as a chart draws
// none in vector form.
class MetafilePaintEngine : public QPaintEngine
{
public:
    explicit MetafilePaintEngine(MetafileCanvas &canvas);

    bool begin(QPaintDevice *device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override;

    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawRects(const QRect *rects, int count) override;
    void drawEllipse(const QRectF &rect) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawLines(const QLine *lines, int count) override;
    void drawTextItem(const QPointF &origin, const QTextItem &item) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;

private:
    void applyPen(const QPen &pen);
    void applyBrush(const QBrush &brush);
    void applyClip(const QPaintEngineState &state);
    bool axisAligned() const;
    void fillAndStroke(const QVector<QPolygon> &polygons, bool closed);

    MetafileCanvas &m_canvas;
    QTransform m_transform;
    double m_scale = 1;
    bool m_hasPen = true;
    bool m_hasBrush = false;
    std::optional<QRect> m_clip;
};

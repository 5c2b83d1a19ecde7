/*
 * Translates QPainter calls into MetafileCanvas calls in device pixels. updateState keeps the
 * current transform, its area scale, and whether the pen and brush draw anything. The draw methods
 * map their geometry through the transform, round it to integer points, and use those flags to
 * choose between the canvas's rectangle, ellipse, polygon and polyline records. begin must run
 * before drawing, because it resets the transform and clip and sends a default pen and no brush to
 * the canvas.
 */
#include "analysis/core/MetafilePaintEngine.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

namespace {

// Qt styles without their own metafile style collapse onto another: custom dashes become dashes,
// dash-dot-dot becomes dash-dot, and anything else becomes solid.
MetafileCanvas::PenStyle penStyle(Qt::PenStyle style)
{
    using S = MetafileCanvas::PenStyle;
    switch (style) {
    case Qt::NoPen:
        return S::None;
    case Qt::DashLine:
    case Qt::CustomDashLine:
        return S::Dash;
    case Qt::DotLine:
        return S::Dot;
    case Qt::DashDotLine:
    case Qt::DashDotDotLine:
        return S::DashDot;
    default:
        return S::Solid;
    }
}

} // namespace

MetafilePaintEngine::MetafilePaintEngine(MetafileCanvas &canvas)
    : QPaintEngine(QPaintEngine::AllFeatures)
    , m_canvas(canvas)
{
}

bool MetafilePaintEngine::begin(QPaintDevice *)
{
    m_transform = QTransform();
    m_scale = 1;
    m_clip.reset();
    // Puts the canvas into a known pen and brush state before updateState sends the painter's own.
    applyPen(QPen());
    applyBrush(Qt::NoBrush);
    setActive(true);
    return true;
}

bool MetafilePaintEngine::end()
{
    setActive(false);
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyTransform) {
        m_transform = state.transform();
        // The square root of the determinant's magnitude is the uniform scale that keeps area:
        // scaling by 2 and 8 gives sqrt(16) = 4.
        m_scale = qSqrt(qAbs(m_transform.determinant()));
    }
    // The pen is re-sent when only the transform changed, because non-cosmetic widths depend on
    // the scale.
    if (dirty & (DirtyPen | DirtyTransform))
        applyPen(state.pen());
    if (dirty & DirtyBrush)
        applyBrush(state.brush());
    if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        applyClip(state);
}

void MetafilePaintEngine::applyPen(const QPen &pen)
{
    // A pen counts only if it has a style, a brush and a visible colour; otherwise the canvas gets
    // style None.
    m_hasPen
        = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush && pen.color().alpha() > 0;
    // Widths are rounded and at least 1. A non-cosmetic 0.5 pen at scale 4 becomes 2 pixels, while
    // a cosmetic one stays 1.
    const int width = pen.isCosmetic() ? qMax(1, qRound(pen.widthF()))
                                       : qMax(1, qRound(pen.widthF() * m_scale));
    m_canvas.setPen(
        m_hasPen ? penStyle(pen.style()) : MetafileCanvas::PenStyle::None, width, pen.color());
}

void MetafilePaintEngine::applyBrush(const QBrush &brush)
{
    QColor colour = brush.color();
    if (brush.gradient() && !brush.gradient()->stops().isEmpty())
        colour = brush.gradient()->stops().first().second;
    // A fully transparent colour counts as no brush, so such shapes are not filled.
    m_hasBrush = brush.style() != Qt::NoBrush && colour.alpha() > 0;
    m_canvas.setBrush(m_hasBrush ? std::optional<QColor>(colour) : std::nullopt);
}

void MetafilePaintEngine::applyClip(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    if (!state.isClipEnabled() || state.clipOperation() == Qt::NoClip) {
        m_clip.reset();
    } else {
        // A region clip uses its bounding rectangle, and any other clip uses the clip path's. The
        // rectangle is then mapped to device pixels and widened to whole pixels.
        const QRectF area = (dirty & DirtyClipRegion) ? QRectF(state.clipRegion().boundingRect())
                                                      : state.clipPath().boundingRect();
        QRect rect = m_transform.mapRect(area).toAlignedRect();
        // Intersect narrows the previous clip. Replace, or intersect with no previous clip, starts
        // afresh.
        if (state.clipOperation() == Qt::IntersectClip && m_clip)
            rect &= *m_clip;
        m_clip = rect;
    }
    m_canvas.setClip(m_clip);
}

bool MetafilePaintEngine::axisAligned() const
{
    // Translation and scaling keep rectangles axis-aligned; rotation, shear and projection do not.
    return m_transform.type() <= QTransform::TxScale;
}

// Closed shapes are filled with the brush and outlined with the pen; open
// ones are drawn with the pen only.
void MetafilePaintEngine::fillAndStroke(const QVector<QPolygon> &polygons, bool closed)
{
    if (polygons.isEmpty())
        return;
    // With a brush, a closed shape is sent as one polygons record and not also as polylines.
    if (closed && m_hasBrush) {
        m_canvas.polygons(polygons);
        return;
    }
    // Without a brush only the pen can show anything.
    if (!m_hasPen)
        return;
    for (const QPolygon &polygon : polygons)
        m_canvas.polyline(polygon);
}

void MetafilePaintEngine::drawPath(const QPainterPath &path)
{
    const QList<QPolygonF> subpaths = path.toSubpathPolygons(m_transform);
    QVector<QPolygon> polygons;
    bool closed = true;
    for (const QPolygonF &subpath : subpaths) {
        // Subpaths of fewer than two points draw nothing and are dropped, so they do not decide
        // whether the path counts as closed.
        if (subpath.size() < 2)
            continue;
        closed = closed && subpath.isClosed();
        polygons.append(subpath.toPolygon());
    }
    // A path with a brush is filled as a whole, open ends closed.
    fillAndStroke(polygons, closed || m_hasBrush);
}

void MetafilePaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(points[i]);
    const QPolygon mapped = m_transform.map(polygon).toPolygon();
    if (mode == PolylineMode) {
        if (m_hasPen)
            m_canvas.polyline(mapped);
        return;
    }
    // Odd-even, winding and convex modes are all drawn as one closed shape.
    fillAndStroke({mapped}, true);
}

void MetafilePaintEngine::drawPolygon(const QPoint *points, int count, PolygonDrawMode mode)
{
    QVector<QPointF> converted;
    converted.reserve(count);
    for (int i = 0; i < count; ++i)
        converted.append(points[i]);
    drawPolygon(converted.constData(), count, mode);
}

void MetafilePaintEngine::drawRects(const QRectF *rects, int count)
{
    for (int i = 0; i < count; ++i) {
        // An axis-aligned rectangle becomes one rectangle record. Otherwise its mapped corners go
        // out as a polygon; with neither pen nor brush, fillAndStroke then sends nothing.
        if (axisAligned() && (m_hasPen || m_hasBrush))
            m_canvas.rectangle(m_transform.mapRect(rects[i]).toRect());
        else
            fillAndStroke({m_transform.map(QPolygonF(rects[i])).toPolygon()}, true);
    }
}

void MetafilePaintEngine::drawRects(const QRect *rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(rects[i]);
        drawRects(&rect, 1);
    }
}

void MetafilePaintEngine::drawEllipse(const QRectF &rect)
{
    // A rotated or sheared ellipse goes through drawPath as a polygon approximation.
    if (!axisAligned()) {
        QPainterPath path;
        path.addEllipse(rect);
        drawPath(path);
        return;
    }
    if (m_hasPen || m_hasBrush)
        m_canvas.ellipse(m_transform.mapRect(rect).toRect());
}

void MetafilePaintEngine::drawLines(const QLineF *lines, int count)
{
    if (!m_hasPen)
        return;
    for (int i = 0; i < count; ++i)
        m_canvas.polyline(m_transform.map(QPolygonF({lines[i].p1(), lines[i].p2()})).toPolygon());
}

void MetafilePaintEngine::drawLines(const QLine *lines, int count)
{
    for (int i = 0; i < count; ++i) {
        const QLineF line(lines[i]);
        drawLines(&line, 1);
    }
}

void MetafilePaintEngine::drawTextItem(const QPointF &origin, const QTextItem &item)
{
    const QString text = item.text();
    if (text.isEmpty())
        return;
    const QFont font = item.font();
    // Point sizes convert through the device's 96 dpi: 9 pt gives 9 × 96 / 72 = 12 pixels, which
    // is then scaled by the transform.
    const double pixels = font.pixelSize() > 0
        ? font.pixelSize()
        : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    MetafileCanvas::Font metafileFont;
    metafileFont.family = font.family();
    metafileFont.height = qMax(1, qRound(pixels * m_scale));
    metafileFont.weight = font.bold() ? 700 : 400;
    metafileFont.italic = font.italic();
    // The escapement is the transform's rotation in tenths of a degree, negated because Qt's y
    // axis points down. rotate(90) gives atan2(1, 0) = 90 degrees, and so -900.
    const double angle = qRadiansToDegrees(qAtan2(m_transform.m12(), m_transform.m11()));
    metafileFont.escapement = qRound(-angle * 10);
    const QFontMetricsF metrics(font, paintDevice());
    QVector<int> advances;
    advances.reserve(text.size());
    // One advance per UTF-16 unit, each measured alone and scaled like the font height.
    for (const QChar c : text)
        advances.append(qRound(metrics.horizontalAdvance(c) * m_scale));
    m_canvas.text(
        m_transform.map(origin).toPoint(), text, metafileFont, state->pen().color(), advances);
}

void MetafilePaintEngine::drawPixmap(const QRectF &, const QPixmap &, const QRectF &)
{
}

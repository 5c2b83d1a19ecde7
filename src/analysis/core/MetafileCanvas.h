#pragma once

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QVector>
#include <optional>

// What a metafile records, in the device's pixels: the drawing objects
// (pen, brush, font) and the shapes drawn with them. The enhanced and the
// Windows metafile each write these as their own records.
class MetafileCanvas
{
public:
    enum class PenStyle { Solid, Dash, Dot, DashDot, None };

    struct Font
    {
        QString family;
        int height = 0; // pixels, the character height without leading
        int weight = 400;
        bool italic = false;
        int escapement = 0; // tenths of a degree, counter-clockwise
        bool operator==(const Font &) const = default;
    };

    virtual ~MetafileCanvas() = default;

    virtual void setPen(PenStyle style, int width, const QColor &colour) = 0;
    // No colour: shapes are not filled.
    virtual void setBrush(const std::optional<QColor> &colour) = 0;
    // No rectangle: nothing is clipped.
    virtual void setClip(const std::optional<QRect> &rect) = 0;

    virtual void polyline(const QPolygon &points) = 0;
    virtual void polygons(const QVector<QPolygon> &polygons) = 0;
    virtual void rectangle(const QRect &rect) = 0;
    virtual void ellipse(const QRect &rect) = 0;
    // Text on its baseline from a point; advances are the pixels from each
    // character to the next.
    virtual void text(const QPoint &origin, const QString &text, const Font &font,
        const QColor &colour, const QVector<int> &advances)
        = 0;

    // The metafile's bytes; empty when it could not be made.
    virtual QByteArray finish() = 0;
};

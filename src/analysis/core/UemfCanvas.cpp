/*
 * Writes an EMF file into a temporary folder through the uemf record builders: each drawing call
 * appends one record or more. A record that cannot be made or appended sets m_failed, after which
 * the drawing calls write nothing and finish returns an empty array. setClip relies on a saved,
 * unclipped state, restoring it and saving it again. finish restores that state, completes the
 * file and reads its bytes back.
 */
#include "analysis/core/UemfCanvas.h"

#include <QFile>
#include <cstdlib>

extern "C" {
#include <uemf.h>
}

UemfCanvas::UemfCanvas(const QString &fileName)
    : m_fileName(fileName)
{
    // Without a valid folder there is nowhere to write the file.
    if (!m_folder.isValid())
        m_failed = true;
}

QString UemfCanvas::filePath() const
{
    return m_folder.filePath(m_fileName);
}

void UemfCanvas::append(char *record)
{
    if (!record) {
        m_failed = true;
        return;
    }
    if (!appendRecord(record))
        m_failed = true;
}

uint32_t UemfCanvas::lineStyle(PenStyle style, int width)
{
    // A pen wider than one unit is always solid: a Dash of width 2 gives U_PS_SOLID. None stays
    // null at any width.
    if (width > 1 && style != PenStyle::None)
        return U_PS_SOLID;
    switch (style) {
    case PenStyle::Solid:
        return U_PS_SOLID;
    case PenStyle::Dash:
        return U_PS_DASH;
    case PenStyle::Dot:
        return U_PS_DOT;
    case PenStyle::DashDot:
        return U_PS_DASHDOT;
    case PenStyle::None:
        return U_PS_NULL;
    }
    // Reached only for a value outside the listed styles.
    return U_PS_SOLID;
}

void UemfCanvas::select(uint32_t &handle, const Created &created)
{
    if (!created.record) {
        m_failed = true;
        return;
    }
    // The new object is created and selected before the old one is deleted, so a deleted object is
    // never the selected one. A handle of 0 means there is nothing to delete yet.
    const uint32_t previous = handle;
    handle = created.handle;
    append(created.record);
    append(selectRecord(handle));
    if (previous)
        append(deleteRecord(previous));
}

void UemfCanvas::setPen(PenStyle style, int width, const QColor &colour)
{
    if (!m_failed)
        select(m_pen, penRecord(lineStyle(style, width), width, colour));
}

void UemfCanvas::setBrush(const std::optional<QColor> &colour)
{
    if (!m_failed)
        select(m_brush, brushRecord(colour));
}

void UemfCanvas::setClip(const std::optional<QRect> &rect)
{
    if (m_failed)
        return;
    // Back to the saved, unclipped state, which also selects the stock
    // objects again: the current ones are selected anew.
    append(restoreStateRecord());
    // Saving again right away leaves one saved state for the next setClip or for finish to
    // restore.
    append(saveStateRecord());
    for (const uint32_t handle : {m_pen, m_brush, m_font})
        if (handle)
            append(selectRecord(handle));
    // The drawing modes are appended again because the restore above sets them back as well.
    appendDrawingModes();
    if (m_textColour)
        append(textColourRecord(*m_textColour));
    if (rect)
        append(clipRecord(*rect));
}

void UemfCanvas::polyline(const QPolygon &points)
{
    // A line needs at least two points; fewer writes nothing.
    if (!m_failed && points.size() >= 2)
        append(polylineRecord(points));
}

void UemfCanvas::polygons(const QVector<QPolygon> &polygons)
{
    if (m_failed || polygons.isEmpty())
        return;
    // One polygon becomes a single polygon record; several become one poly-polygon record.
    append(polygons.size() == 1 ? polygonRecord(polygons.first()) : polyPolygonRecord(polygons));
}

void UemfCanvas::rectangle(const QRect &rect)
{
    if (!m_failed)
        append(rectangleRecord(rect));
}

void UemfCanvas::ellipse(const QRect &rect)
{
    if (!m_failed)
        append(ellipseRecord(rect));
}

void UemfCanvas::selectFont(const Font &font)
{
    // The same font as the last one chosen writes no records.
    if (m_currentFont == font)
        return;
    m_currentFont = font;
    select(m_font, fontRecord(font));
}

void UemfCanvas::text(const QPoint &origin, const QString &text, const Font &font,
    const QColor &colour, const QVector<int> &advances)
{
    if (m_failed || text.isEmpty())
        return;
    selectFont(font);
    // A text colour record is written only when the colour changes; setClip writes it again after
    // its restore.
    if (m_textColour != colour) {
        m_textColour = colour;
        append(textColourRecord(colour));
    }
    append(textRecord(origin, text, advances));
}

QByteArray UemfCanvas::finish()
{
    if (m_failed)
        return {};
    append(restoreStateRecord());
    // m_failed is checked again because the closing restore can fail.
    if (m_failed || !finishFile())
        return {};
    QFile file(filePath());
    // A file that cannot be opened gives an empty array, the same as a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

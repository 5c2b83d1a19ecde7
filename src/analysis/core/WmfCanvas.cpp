/*
 * Supplies the WMF records that UemfCanvas asks for, using libuemf's WMF calls. The constructor
 * opens libuemf's record buffer and handle table. It then writes the header, the anisotropic
 * mapping of one logical unit per pixel, the drawing modes and the saved unclipped state, in that
 * order. Each record method builds one record, and UemfCanvas hands it back through appendRecord.
 * finishFile adds the end record and has libuemf write the file. Coordinates and sizes are clamped
 * to 16-bit values, since WMF records hold 16-bit points.
 */
#include "analysis/core/WmfCanvas.h"

#include <QFile>
#include <vector>

extern "C" {
#include <uwmf.h>
}

// Both pointers stay null until the constructor creates them. track is nulled again once
// finishFile has written the file.
struct WmfCanvas::Records
{
    WMFTRACK *track = nullptr;
    WMFHANDLES *handles = nullptr;
};

namespace {

// Logical units per inch given to the header; with one unit per pixel, 960 pixels are 10 inches.
constexpr int Dpi = 96;

U_COLORREF colourRef(const QColor &colour)
{
    // Only red, green and blue are kept; the colour's alpha is dropped.
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

int16_t clamp16(int value)
{
    // Out-of-range values stick at the ends: 40000 becomes 32767 and -40000 becomes -32768.
    return int16_t(qBound(-32768, value, 32767));
}

U_POINT16 point16(const QPoint &p)
{
    return point16_set(clamp16(p.x()), clamp16(p.y()));
}

U_RECT16 rect16(const QRect &rect)
{
    // QRect's bottomRight is the last pixel inside, so QRect(0, 0, 10, 10) becomes the corners 0,0
    // and 9,9.
    return U_RECT16_set(point16(rect.topLeft()), point16(rect.bottomRight()));
}

std::vector<U_POINT16> points16(const QPolygon &polygon)
{
    std::vector<U_POINT16> points;
    points.reserve(size_t(polygon.size()));
    for (const QPoint &p : polygon)
        points.push_back(point16(p));
    return points;
}

} // namespace

WmfCanvas::WmfCanvas(const QSize &size, bool placeable)
    : UemfCanvas(QStringLiteral("picture.wmf"))
    , m_records(std::make_unique<Records>())
{
    const QByteArray path = QFile::encodeName(filePath());
    // Any failure here, including one the base set before, leaves the canvas failed, and nothing
    // further is built.
    if (failed() || wmf_start(path.constData(), 1 << 20, 1 << 18, &m_records->track) != 0
        || wmf_htable_create(128, 128, &m_records->handles) != 0) {
        fail();
        return;
    }
    // Only the placeable form gets a size, in inches; 800×600 pixels gives 8.33×6.25. The pair
    // libuemf allocates is freed once the header holds it.
    U_PAIRF *inches
        = placeable ? U_PAIRF_set(float(size.width()) / Dpi, float(size.height()) / Dpi) : nullptr;
    char *header = U_WMRHEADER_set(inches, Dpi);
    free(inches);
    if (!header
        || wmf_header_append(reinterpret_cast<U_METARECORD *>(header), m_records->track, 1) != 0) {
        fail();
        return;
    }
    // The anisotropic map with window origin 0,0 and extent equal to the size makes one logical
    // unit one pixel.
    append(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    append(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
    append(U_WMRSETWINDOWEXT_set(point16(QPoint(size.width(), size.height()))));
    appendDrawingModes();
    // The unclipped state that each new clip starts from.
    append(saveStateRecord());
}

WmfCanvas::~WmfCanvas()
{
    // Frees whatever is still held; after finishFile the track is already gone.
    if (m_records->track)
        wmf_free(&m_records->track);
    if (m_records->handles)
        wmf_htable_free(&m_records->handles);
}

bool WmfCanvas::appendRecord(char *record)
{
    // Once the track is gone, the record is freed here and refused, so the base stops the canvas.
    if (!m_records->track) {
        free(record);
        return false;
    }
    // The last argument 1 has libuemf free the record after copying it in.
    return wmf_append(reinterpret_cast<U_METARECORD *>(record), m_records->track, 1) == 0;
}

UemfCanvas::Created WmfCanvas::penRecord(uint32_t style, int width, const QColor &colour)
{
    Created created;
    // The width is kept between 1 and 32767 so that it fits the record's 16-bit field. The new
    // object's handle comes back through created.handle.
    created.record = wcreatepenindirect_set(&created.handle, m_records->handles,
        U_PEN_set(uint16_t(style), uint16_t(qBound(1, width, 32767)), colourRef(colour)));
    return created;
}

UemfCanvas::Created WmfCanvas::brushRecord(const std::optional<QColor> &colour)
{
    Created created;
    // No colour gives a hollow brush (U_BS_NULL), whose colour field then holds white.
    created.record = wcreatebrushindirect_set(&created.handle, m_records->handles,
        U_WLOGBRUSH_set(colour ? U_BS_SOLID : U_BS_NULL, colourRef(colour.value_or(Qt::white)), 0));
    return created;
}

UemfCanvas::Created WmfCanvas::fontRecord(const Font &font)
{
    // The face name is Latin-1 and at most 31 bytes, which leaves room for its terminator in the
    // 32-byte field. The height is negated; escapement is given as both escapement and
    // orientation.
    QByteArray face = font.family.toLatin1().left(31);
    U_FONT *logFont
        = U_FONT_set(clamp16(-font.height), 0, clamp16(font.escapement), clamp16(font.escapement),
            clamp16(font.weight), font.italic ? 1 : 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
            U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
    Created created;
    // A font that cannot be built returns an empty record, which the base treats as a failure.
    if (!logFont)
        return created;
    created.record = wcreatefontindirect_set(&created.handle, m_records->handles, logFont);
    free(logFont);
    return created;
}

char *WmfCanvas::selectRecord(uint32_t handle)
{
    return wselectobject_set(handle, m_records->handles);
}

char *WmfCanvas::deleteRecord(uint32_t handle)
{
    return wdeleteobject_set(&handle, m_records->handles);
}

char *WmfCanvas::saveStateRecord()
{
    return U_WMRSAVEDC_set();
}

char *WmfCanvas::restoreStateRecord()
{
    // -1 restores the most recently saved state, the unclipped one saved in the constructor.
    return U_WMRRESTOREDC_set(-1);
}

void WmfCanvas::appendDrawingModes()
{
    append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    append(U_WMRSETPOLYFILLMODE_set(U_WINDING));
    append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
}

char *WmfCanvas::textColourRecord(const QColor &colour)
{
    return U_WMRSETTEXTCOLOR_set(colourRef(colour));
}

char *WmfCanvas::clipRecord(const QRect &rect)
{
    // This intersects with the current clip, which is why a new clip starts from the restored
    // unclipped state.
    return U_WMRINTERSECTCLIPRECT_set(rect16(rect));
}

char *WmfCanvas::polylineRecord(const QPolygon &polygon)
{
    const std::vector<U_POINT16> points = points16(polygon);
    return U_WMRPOLYLINE_set(uint16_t(points.size()), points.data());
}

char *WmfCanvas::polygonRecord(const QPolygon &polygon)
{
    const std::vector<U_POINT16> points = points16(polygon);
    return U_WMRPOLYGON_set(uint16_t(points.size()), points.data());
}

char *WmfCanvas::polyPolygonRecord(const QVector<QPolygon> &polygons)
{
    // All points go into one array, and each polygon's point count goes into counts, in the same
    // order.
    std::vector<U_POINT16> points;
    std::vector<uint16_t> counts;
    for (const QPolygon &polygon : polygons) {
        const std::vector<U_POINT16> part = points16(polygon);
        points.insert(points.end(), part.begin(), part.end());
        counts.push_back(uint16_t(part.size()));
    }
    return U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data());
}

char *WmfCanvas::rectangleRecord(const QRect &rect)
{
    return U_WMRRECTANGLE_set(rect16(rect));
}

char *WmfCanvas::ellipseRecord(const QRect &rect)
{
    return U_WMRELLIPSE_set(rect16(rect));
}

// Text in the ANSI code page: characters outside Latin-1 become "?".
char *WmfCanvas::textRecord(const QPoint &origin, const QString &text, const QVector<int> &advances)
{
    // At most 32000 characters are written, each with its own advance. Characters without a given
    // advance get 0. The text is written with no options and an empty rectangle.
    const QByteArray latin1 = text.left(32000).toLatin1();
    std::vector<int16_t> dx(size_t(latin1.size()), 0);
    for (int i = 0; i < latin1.size() && i < advances.size(); ++i)
        dx[size_t(i)] = clamp16(advances[i]);
    return U_WMREXTTEXTOUT_set(point16(origin), int16_t(latin1.size()), 0, latin1.constData(),
        dx.data(), U_RECT16_set(point16_set(0, 0), point16_set(0, 0)));
}

bool WmfCanvas::finishFile()
{
    // The end record goes in first. If that or the write fails, the file is not counted as
    // finished.
    append(U_WMREOF_set());
    if (failed() || wmf_finish(m_records->track) != 0)
        return false;
    // Dropping the track means any later record is refused, and the destructor has nothing more to
    // free.
    wmf_free(&m_records->track);
    m_records->track = nullptr;
    return true;
}

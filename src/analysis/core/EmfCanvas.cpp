/*
 * Writes an enhanced metafile through libuemf for the UemfCanvas drawing code. The constructor
 * opens a record buffer and a handle table, then emits the header, the text map mode, the drawing
 * modes and a saved state. Each *Record method only builds one libuemf record, which the base
 * class appends through appendRecord; pens, brushes and fonts also take a slot in the shared
 * handle table, so later select and delete records can name them. finishFile adds the end record
 * and writes the buffer out, and after that no more records are taken.
 */
#include "analysis/core/EmfCanvas.h"

#include <QFile>
#include <vector>

extern "C" {
#include <uemf.h>
}

struct EmfCanvas::Records
{
    EMFTRACK *track = nullptr;
    EMFHANDLES *handles = nullptr;
};

namespace {

// Pixels per inch, used to turn the pixel size into the header's physical frame.
constexpr double Dpi = 96;

U_COLORREF colourRef(const QColor &colour)
{
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

// QRect's right and bottom are inclusive, so a 100 by 50 rect at the origin becomes (0,0)-(99,49).
U_RECTL rectL(const QRect &rect)
{
    return rectl_set(
        point32_set(rect.left(), rect.top()), point32_set(rect.right(), rect.bottom()));
}

// Coordinates are clamped into the 16-bit range of the 16-bit point records, so an x of 40000 is
// written as 32767.
std::vector<U_POINT16> points16(const QPolygon &polygon)
{
    std::vector<U_POINT16> points;
    points.reserve(size_t(polygon.size()));
    for (const QPoint &p : polygon)
        points.push_back(point16_set(
            int16_t(qBound(-32768, p.x(), 32767)), int16_t(qBound(-32768, p.y(), 32767))));
    return points;
}

} // namespace

EmfCanvas::EmfCanvas(const QSize &size)
    : UemfCanvas(QStringLiteral("picture.emf"))
    , m_records(std::make_unique<Records>())
{
    const QByteArray path = QFile::encodeName(filePath());
    // Any failure, including one already flagged by the base class, stops construction before the
    // header is written; the destructor then frees whichever of the buffer and the table was made.
    if (failed() || emf_start(path.constData(), 1 << 20, 1 << 18, &m_records->track) != 0
        || htable_create(128, 128, &m_records->handles) != 0) {
        fail();
        return;
    }
    const QRect bounds(QPoint(0, 0), size);
    // At 2540 hundredths of a millimetre per 96 pixels, a width of 960 pixels gives a frame 25400
    // wide, and the header's millimetre size is 254.
    const int frameWidth = qRound(size.width() * 2540 / Dpi); // hundredths of a millimetre
    const int frameHeight = qRound(size.height() * 2540 / Dpi);
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(frameWidth, frameHeight));
    append(U_EMRHEADER_set(rectL(bounds), frame, nullptr, 0, nullptr,
        sizel_set(size.width(), size.height()),
        sizel_set(qMax(1, frameWidth / 100), qMax(1, frameHeight / 100)), 0));
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    appendDrawingModes();
    // The unclipped state that each new clip starts from.
    append(saveStateRecord());
}

EmfCanvas::~EmfCanvas()
{
    // Either pointer may be null after a failed start, and the buffer is already released after
    // finishFile.
    if (m_records->track)
        emf_free(&m_records->track);
    if (m_records->handles)
        htable_free(&m_records->handles);
}

// The record is consumed either way. With no buffer, after a failed start or after finishFile, it
// is freed here and the append reports false.
bool EmfCanvas::appendRecord(char *record)
{
    if (!m_records->track) {
        free(record);
        return false;
    }
    return emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_records->track, 1) == 0;
}

UemfCanvas::Created EmfCanvas::penRecord(uint32_t style, int width, const QColor &colour)
{
    Created created;
    // The pen width goes in the x of the width point.
    created.record = createpen_set(&created.handle, m_records->handles,
        logpen_set(style, point32_set(width, 0), colourRef(colour)));
    return created;
}

UemfCanvas::Created EmfCanvas::brushRecord(const std::optional<QColor> &colour)
{
    Created created;
    // With no colour, the brush is a null brush that paints no fill, so the white passed for its
    // colour has no effect.
    created.record = createbrushindirect_set(&created.handle, m_records->handles,
        logbrush_set(colour ? U_BS_SOLID : U_BS_NULL, colourRef(colour.value_or(Qt::white)), 0));
    return created;
}

UemfCanvas::Created EmfCanvas::fontRecord(const Font &font)
{
    // The face array starts zeroed and the family is cut to one less than its size, so the name
    // always ends with a zero.
    uint16_t face[U_LF_FACESIZE] = {};
    const QString family = font.family.left(U_LF_FACESIZE - 1);
    for (int i = 0; i < family.size(); ++i)
        face[i] = family.at(i).unicode();
    // The height is negated, which GDI reads as the character height rather than the cell height.
    // The escapement is used for the orientation as well.
    U_LOGFONT logFont = logfont_set(-font.height, 0, font.escapement, font.escapement, font.weight,
        font.italic ? 1 : 0, 0, 0, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS,
        U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face);
    Created created;
    created.record = extcreatefontindirectw_set(
        &created.handle, m_records->handles, reinterpret_cast<const char *>(&logFont), nullptr);
    return created;
}

char *EmfCanvas::selectRecord(uint32_t handle)
{
    return selectobject_set(handle, m_records->handles);
}

char *EmfCanvas::deleteRecord(uint32_t handle)
{
    return deleteobject_set(&handle, m_records->handles);
}

char *EmfCanvas::saveStateRecord()
{
    return U_EMRSAVEDC_set();
}

char *EmfCanvas::restoreStateRecord()
{
    // -1 restores the most recently saved state.
    return U_EMRRESTOREDC_set(-1);
}

void EmfCanvas::appendDrawingModes()
{
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETPOLYFILLMODE_set(U_WINDING));
    append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
}

char *EmfCanvas::textColourRecord(const QColor &colour)
{
    return U_EMRSETTEXTCOLOR_set(colourRef(colour));
}

char *EmfCanvas::clipRecord(const QRect &rect)
{
    return U_EMRINTERSECTCLIPRECT_set(rectL(rect));
}

char *EmfCanvas::polylineRecord(const QPolygon &polygon)
{
    const std::vector<U_POINT16> points = points16(polygon);
    return U_EMRPOLYLINE16_set(
        rectL(polygon.boundingRect()), uint32_t(points.size()), points.data());
}

char *EmfCanvas::polygonRecord(const QPolygon &polygon)
{
    const std::vector<U_POINT16> points = points16(polygon);
    return U_EMRPOLYGON16_set(
        rectL(polygon.boundingRect()), uint32_t(points.size()), points.data());
}

char *EmfCanvas::polyPolygonRecord(const QVector<QPolygon> &polygons)
{
    std::vector<U_POINT16> points;
    std::vector<uint32_t> counts;
    QRect bounds;
    for (const QPolygon &polygon : polygons) {
        const std::vector<U_POINT16> part = points16(polygon);
        points.insert(points.end(), part.begin(), part.end());
        counts.push_back(uint32_t(part.size()));
        bounds |= polygon.boundingRect();
    }
    return U_EMRPOLYPOLYGON16_set(rectL(bounds), uint32_t(counts.size()), counts.data(),
        uint32_t(points.size()), points.data());
}

char *EmfCanvas::rectangleRecord(const QRect &rect)
{
    return U_EMRRECTANGLE_set(rectL(rect));
}

char *EmfCanvas::ellipseRecord(const QRect &rect)
{
    return U_EMRELLIPSE_set(rectL(rect));
}

char *EmfCanvas::textRecord(const QPoint &origin, const QString &text, const QVector<int> &advances)
{
    // The one extra element stays 0 and ends the UTF-16 string.
    std::vector<uint16_t> utf16(size_t(text.size()) + 1, 0);
    for (int i = 0; i < text.size(); ++i)
        utf16[size_t(i)] = text.at(i).unicode();
    // Every character gets an advance: characters beyond the given advances get 0, and negative
    // advances are raised to 0.
    std::vector<uint32_t> dx(size_t(text.size()), 0);
    for (int i = 0; i < text.size() && i < advances.size(); ++i)
        dx[size_t(i)] = uint32_t(qMax(0, advances[i]));
    char *emrText = emrtext_set(point32_set(origin.x(), origin.y()), uint32_t(text.size()), 2,
        utf16.data(), U_ETO_NONE, rectl_set(point32_set(0, 0), point32_set(-1, -1)), dx.data());
    if (!emrText)
        return nullptr;
    const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(-1, -1));
    char *record = U_EMREXTTEXTOUTW_set(
        bounds, U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(emrText));
    // The text block is copied into the record here, so the temporary block is freed once the
    // record is built.
    free(emrText);
    return record;
}

bool EmfCanvas::finishFile()
{
    // The end record is appended while the buffer still exists. A failure before this point, or in
    // writing the file, returns false.
    append(U_EMREOF_set(0, nullptr, m_records->track));
    if (failed() || emf_finish(m_records->track, m_records->handles) != 0)
        return false;
    // Releasing and clearing the buffer makes later appends free their records, and makes the
    // destructor skip the buffer.
    emf_free(&m_records->track);
    m_records->track = nullptr;
    return true;
}

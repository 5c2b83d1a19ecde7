#include "analysis/core/WmfCanvas.h"

#include <QFile>
#include <vector>

extern "C" {
#include <uwmf.h>
}

struct WmfCanvas::Records
{
    WMFTRACK *track = nullptr;
    WMFHANDLES *handles = nullptr;
};

namespace {

constexpr int Dpi = 96;

U_COLORREF colourRef(const QColor &colour)
{
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

int16_t clamp16(int value)
{
    return int16_t(qBound(-32768, value, 32767));
}

U_POINT16 point16(const QPoint &p)
{
    return point16_set(clamp16(p.x()), clamp16(p.y()));
}

U_RECT16 rect16(const QRect &rect)
{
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

uint16_t penStyle(MetafileCanvas::PenStyle style)
{
    switch (style) {
    case MetafileCanvas::PenStyle::Solid:
        return U_PS_SOLID;
    case MetafileCanvas::PenStyle::Dash:
        return U_PS_DASH;
    case MetafileCanvas::PenStyle::Dot:
        return U_PS_DOT;
    case MetafileCanvas::PenStyle::DashDot:
        return U_PS_DASHDOT;
    case MetafileCanvas::PenStyle::None:
        return U_PS_NULL;
    }
    return U_PS_SOLID;
}

} // namespace

WmfCanvas::WmfCanvas(const QSize &size, bool placeable)
    : m_records(std::make_unique<Records>())
{
    const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("picture.wmf")));
    if (!m_folder.isValid() || wmf_start(path.constData(), 1 << 20, 1 << 18, &m_records->track) != 0
        || wmf_htable_create(128, 128, &m_records->handles) != 0) {
        m_failed = true;
        return;
    }
    U_PAIRF *inches
        = placeable ? U_PAIRF_set(float(size.width()) / Dpi, float(size.height()) / Dpi) : nullptr;
    char *header = U_WMRHEADER_set(inches, Dpi);
    free(inches);
    if (!header
        || wmf_header_append(reinterpret_cast<U_METARECORD *>(header), m_records->track, 1) != 0) {
        m_failed = true;
        return;
    }
    append(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    append(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
    append(U_WMRSETWINDOWEXT_set(point16(QPoint(size.width(), size.height()))));
    setState();
    // The unclipped state that each new clip starts from.
    append(U_WMRSAVEDC_set());
}

WmfCanvas::~WmfCanvas()
{
    if (m_records->track)
        wmf_free(&m_records->track);
    if (m_records->handles)
        wmf_htable_free(&m_records->handles);
}

void WmfCanvas::setState()
{
    append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    append(U_WMRSETPOLYFILLMODE_set(U_WINDING));
    append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
}

void WmfCanvas::append(char *record)
{
    if (!record || !m_records->track) {
        m_failed = true;
        free(record);
        return;
    }
    if (wmf_append(reinterpret_cast<U_METARECORD *>(record), m_records->track, 1) != 0)
        m_failed = true;
}

// Creates a drawing object, selects it and deletes the one it replaces.
void WmfCanvas::select(uint32_t &handle, uint32_t created, char *record)
{
    uint32_t previous = handle;
    handle = created;
    append(record);
    append(wselectobject_set(handle, m_records->handles));
    if (previous)
        append(wdeleteobject_set(&previous, m_records->handles));
}

void WmfCanvas::setPen(PenStyle style, int width, const QColor &colour)
{
    if (m_failed)
        return;
    // Patterned pens are one pixel wide; wider ones are solid.
    const uint16_t lineStyle = width > 1 && style != PenStyle::None ? U_PS_SOLID : penStyle(style);
    uint32_t created = 0;
    char *record = wcreatepenindirect_set(&created, m_records->handles,
        U_PEN_set(lineStyle, uint16_t(qBound(1, width, 32767)), colourRef(colour)));
    select(m_pen, created, record);
}

void WmfCanvas::setBrush(const std::optional<QColor> &colour)
{
    if (m_failed)
        return;
    uint32_t created = 0;
    char *record = wcreatebrushindirect_set(&created, m_records->handles,
        U_WLOGBRUSH_set(colour ? U_BS_SOLID : U_BS_NULL, colourRef(colour.value_or(Qt::white)), 0));
    select(m_brush, created, record);
}

void WmfCanvas::setClip(const std::optional<QRect> &rect)
{
    if (m_failed)
        return;
    // Back to the saved, unclipped state, which also selects the stock
    // objects again: the current ones are selected anew.
    append(U_WMRRESTOREDC_set(-1));
    append(U_WMRSAVEDC_set());
    for (const uint32_t handle : {m_pen, m_brush, m_font})
        if (handle)
            append(wselectobject_set(handle, m_records->handles));
    setState();
    if (m_textColour)
        append(U_WMRSETTEXTCOLOR_set(colourRef(*m_textColour)));
    if (rect)
        append(U_WMRINTERSECTCLIPRECT_set(rect16(*rect)));
}

void WmfCanvas::polyline(const QPolygon &polygon)
{
    if (m_failed || polygon.size() < 2)
        return;
    const std::vector<U_POINT16> points = points16(polygon);
    append(U_WMRPOLYLINE_set(uint16_t(points.size()), points.data()));
}

void WmfCanvas::polygons(const QVector<QPolygon> &polygons)
{
    if (m_failed || polygons.isEmpty())
        return;
    if (polygons.size() == 1) {
        const std::vector<U_POINT16> points = points16(polygons.first());
        append(U_WMRPOLYGON_set(uint16_t(points.size()), points.data()));
        return;
    }
    std::vector<U_POINT16> points;
    std::vector<uint16_t> counts;
    for (const QPolygon &polygon : polygons) {
        const std::vector<U_POINT16> part = points16(polygon);
        points.insert(points.end(), part.begin(), part.end());
        counts.push_back(uint16_t(part.size()));
    }
    append(U_WMRPOLYPOLYGON_set(uint16_t(counts.size()), counts.data(), points.data()));
}

void WmfCanvas::rectangle(const QRect &rect)
{
    if (!m_failed)
        append(U_WMRRECTANGLE_set(rect16(rect)));
}

void WmfCanvas::ellipse(const QRect &rect)
{
    if (!m_failed)
        append(U_WMRELLIPSE_set(rect16(rect)));
}

void WmfCanvas::selectFont(const Font &font)
{
    if (m_currentFont == font)
        return;
    m_currentFont = font;
    QByteArray face = font.family.toLatin1().left(31);
    U_FONT *logFont
        = U_FONT_set(clamp16(-font.height), 0, clamp16(font.escapement), clamp16(font.escapement),
            clamp16(font.weight), font.italic ? 1 : 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
            U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
    if (!logFont) {
        m_failed = true;
        return;
    }
    uint32_t created = 0;
    char *record = wcreatefontindirect_set(&created, m_records->handles, logFont);
    free(logFont);
    select(m_font, created, record);
}

// Text in the ANSI code page: characters outside Latin-1 become "?".
void WmfCanvas::text(const QPoint &origin, const QString &text, const Font &font,
    const QColor &colour, const QVector<int> &advances)
{
    if (m_failed || text.isEmpty())
        return;
    selectFont(font);
    if (m_textColour != colour) {
        m_textColour = colour;
        append(U_WMRSETTEXTCOLOR_set(colourRef(colour)));
    }
    const QByteArray latin1 = text.left(32000).toLatin1();
    std::vector<int16_t> dx(size_t(latin1.size()), 0);
    for (int i = 0; i < latin1.size() && i < advances.size(); ++i)
        dx[size_t(i)] = clamp16(advances[i]);
    append(U_WMREXTTEXTOUT_set(point16(origin), int16_t(latin1.size()), 0, latin1.constData(),
        dx.data(), U_RECT16_set(point16_set(0, 0), point16_set(0, 0))));
}

QByteArray WmfCanvas::finish()
{
    if (m_failed || !m_records->track)
        return {};
    append(U_WMRRESTOREDC_set(-1));
    append(U_WMREOF_set());
    if (m_failed || wmf_finish(m_records->track) != 0)
        return {};
    wmf_free(&m_records->track);
    m_records->track = nullptr;
    QFile file(m_folder.filePath(QStringLiteral("picture.wmf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

constexpr double Dpi = 96;

U_COLORREF colourRef(const QColor &colour)
{
    return colorref3_set(uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue()));
}

U_RECTL rectL(const QRect &rect)
{
    return rectl_set(
        point32_set(rect.left(), rect.top()), point32_set(rect.right(), rect.bottom()));
}

std::vector<U_POINT16> points16(const QPolygon &polygon)
{
    std::vector<U_POINT16> points;
    points.reserve(size_t(polygon.size()));
    for (const QPoint &p : polygon)
        points.push_back(point16_set(
            int16_t(qBound(-32768, p.x(), 32767)), int16_t(qBound(-32768, p.y(), 32767))));
    return points;
}

uint32_t penStyle(MetafileCanvas::PenStyle style)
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

EmfCanvas::EmfCanvas(const QSize &size)
    : m_records(std::make_unique<Records>())
{
    const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("picture.emf")));
    if (!m_folder.isValid() || emf_start(path.constData(), 1 << 20, 1 << 18, &m_records->track) != 0
        || htable_create(128, 128, &m_records->handles) != 0) {
        m_failed = true;
        return;
    }
    const QRect bounds(QPoint(0, 0), size);
    const int frameWidth = qRound(size.width() * 2540 / Dpi); // hundredths of a millimetre
    const int frameHeight = qRound(size.height() * 2540 / Dpi);
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(frameWidth, frameHeight));
    append(U_EMRHEADER_set(rectL(bounds), frame, nullptr, 0, nullptr,
        sizel_set(size.width(), size.height()),
        sizel_set(qMax(1, frameWidth / 100), qMax(1, frameHeight / 100)), 0));
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETPOLYFILLMODE_set(U_WINDING));
    append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    // The unclipped state that each new clip starts from.
    append(U_EMRSAVEDC_set());
}

EmfCanvas::~EmfCanvas()
{
    if (m_records->track)
        emf_free(&m_records->track);
    if (m_records->handles)
        htable_free(&m_records->handles);
}

void EmfCanvas::append(char *record)
{
    if (!record || !m_records->track) {
        m_failed = true;
        free(record);
        return;
    }
    if (emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_records->track, 1) != 0)
        m_failed = true;
}

// Creates a drawing object, selects it and deletes the one it replaces.
void EmfCanvas::select(uint32_t &handle, uint32_t created, char *record)
{
    uint32_t previous = handle;
    handle = created;
    append(record);
    append(selectobject_set(handle, m_records->handles));
    if (previous)
        append(deleteobject_set(&previous, m_records->handles));
}

void EmfCanvas::setPen(PenStyle style, int width, const QColor &colour)
{
    if (m_failed)
        return;
    // Patterned pens are one pixel wide; wider ones are solid.
    const uint32_t lineStyle = width > 1 && style != PenStyle::None ? U_PS_SOLID : penStyle(style);
    uint32_t created = 0;
    char *record = createpen_set(&created, m_records->handles,
        logpen_set(lineStyle, point32_set(width, 0), colourRef(colour)));
    select(m_pen, created, record);
}

void EmfCanvas::setBrush(const std::optional<QColor> &colour)
{
    if (m_failed)
        return;
    uint32_t created = 0;
    char *record = createbrushindirect_set(&created, m_records->handles,
        logbrush_set(colour ? U_BS_SOLID : U_BS_NULL, colourRef(colour.value_or(Qt::white)), 0));
    select(m_brush, created, record);
}

void EmfCanvas::setClip(const std::optional<QRect> &rect)
{
    if (m_failed)
        return;
    // Back to the saved, unclipped state, which also selects the stock
    // objects again: the current ones are selected anew.
    append(U_EMRRESTOREDC_set(-1));
    append(U_EMRSAVEDC_set());
    if (m_pen)
        append(selectobject_set(m_pen, m_records->handles));
    if (m_brush)
        append(selectobject_set(m_brush, m_records->handles));
    if (m_font)
        append(selectobject_set(m_font, m_records->handles));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETPOLYFILLMODE_set(U_WINDING));
    append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT));
    if (m_textColour)
        append(U_EMRSETTEXTCOLOR_set(colourRef(*m_textColour)));
    if (rect)
        append(U_EMRINTERSECTCLIPRECT_set(rectL(*rect)));
}

void EmfCanvas::polyline(const QPolygon &polygon)
{
    if (m_failed || polygon.size() < 2)
        return;
    const std::vector<U_POINT16> points = points16(polygon);
    append(
        U_EMRPOLYLINE16_set(rectL(polygon.boundingRect()), uint32_t(points.size()), points.data()));
}

void EmfCanvas::polygons(const QVector<QPolygon> &polygons)
{
    if (m_failed || polygons.isEmpty())
        return;
    if (polygons.size() == 1) {
        const std::vector<U_POINT16> points = points16(polygons.first());
        append(U_EMRPOLYGON16_set(
            rectL(polygons.first().boundingRect()), uint32_t(points.size()), points.data()));
        return;
    }
    std::vector<U_POINT16> points;
    std::vector<uint32_t> counts;
    QRect bounds;
    for (const QPolygon &polygon : polygons) {
        const std::vector<U_POINT16> part = points16(polygon);
        points.insert(points.end(), part.begin(), part.end());
        counts.push_back(uint32_t(part.size()));
        bounds |= polygon.boundingRect();
    }
    append(U_EMRPOLYPOLYGON16_set(rectL(bounds), uint32_t(counts.size()), counts.data(),
        uint32_t(points.size()), points.data()));
}

void EmfCanvas::rectangle(const QRect &rect)
{
    if (!m_failed)
        append(U_EMRRECTANGLE_set(rectL(rect)));
}

void EmfCanvas::ellipse(const QRect &rect)
{
    if (!m_failed)
        append(U_EMRELLIPSE_set(rectL(rect)));
}

void EmfCanvas::selectFont(const Font &font)
{
    if (m_currentFont == font)
        return;
    m_currentFont = font;
    uint16_t face[U_LF_FACESIZE] = {};
    const QString family = font.family.left(U_LF_FACESIZE - 1);
    for (int i = 0; i < family.size(); ++i)
        face[i] = family.at(i).unicode();
    U_LOGFONT logFont = logfont_set(-font.height, 0, font.escapement, font.escapement, font.weight,
        font.italic ? 1 : 0, 0, 0, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS,
        U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, face);
    uint32_t created = 0;
    char *record = extcreatefontindirectw_set(
        &created, m_records->handles, reinterpret_cast<const char *>(&logFont), nullptr);
    select(m_font, created, record);
}

void EmfCanvas::text(const QPoint &origin, const QString &text, const Font &font,
    const QColor &colour, const QVector<int> &advances)
{
    if (m_failed || text.isEmpty())
        return;
    selectFont(font);
    if (m_textColour != colour) {
        m_textColour = colour;
        append(U_EMRSETTEXTCOLOR_set(colourRef(colour)));
    }
    std::vector<uint16_t> utf16(size_t(text.size()) + 1, 0);
    for (int i = 0; i < text.size(); ++i)
        utf16[size_t(i)] = text.at(i).unicode();
    std::vector<uint32_t> dx(size_t(text.size()), 0);
    for (int i = 0; i < text.size() && i < advances.size(); ++i)
        dx[size_t(i)] = uint32_t(qMax(0, advances[i]));
    char *emrText = emrtext_set(point32_set(origin.x(), origin.y()), uint32_t(text.size()), 2,
        utf16.data(), U_ETO_NONE, rectl_set(point32_set(0, 0), point32_set(-1, -1)), dx.data());
    if (!emrText) {
        m_failed = true;
        return;
    }
    const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(-1, -1));
    append(U_EMREXTTEXTOUTW_set(
        bounds, U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(emrText)));
    free(emrText);
}

QByteArray EmfCanvas::finish()
{
    if (m_failed || !m_records->track)
        return {};
    append(U_EMRRESTOREDC_set(-1));
    append(U_EMREOF_set(0, nullptr, m_records->track));
    if (m_failed || emf_finish(m_records->track, m_records->handles) != 0)
        return {};
    emf_free(&m_records->track);
    m_records->track = nullptr;
    QFile file(m_folder.filePath(QStringLiteral("picture.emf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

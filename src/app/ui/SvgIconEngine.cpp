/*
 * Draws an icon from an SVG file on demand and caches each drawing. paint asks pixmap for a
 * picture at the device's pixel ratio, and pixmap fits the size to the picture's proportions
 * through actualSize. It then looks the result up in m_drawn by a key of size, mode and state, and
 * otherwise has draw render it. renderer loads the file at first use, and clones share the loaded
 * renderer while each keeps its own copy of the cache.
 */
#include "app/ui/SvgIconEngine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

quint64 drawnKey(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Packs width and height, 24 bits each, with mode and state into one key: width in bits 40 to
    // 63, height in 16 to 39, mode in 8 to 15, state in 0 to 7; a 16×16 picture gives 16<<40 |
    // 16<<16 plus mode and state.
    return quint64(quint32(size.width()) & 0xFFFFFF) << 40
        | quint64(quint32(size.height()) & 0xFFFFFF) << 16 | quint64(mode) << 8 | quint64(state);
}

} // namespace

SvgIconEngine::SvgIconEngine(const QString &path)
    : m_path(path)
{
}

QIcon SvgIconEngine::icon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}

void SvgIconEngine::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The rect is scaled to device pixels, so a 16×16 rect at ratio 2 draws a 32×32 picture, which
    // setting its ratio back shows at 16×16.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    const QSize shown = drawn.deviceIndependentSize().toSize();
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), drawn);
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize fitted = actualSize(size, mode, state);
    // A file that cannot be read, or one without a default size, gives an empty size and then an
    // empty pixmap, which is not cached.
    if (fitted.isEmpty())
        return {};
    const quint64 key = drawnKey(fitted, mode, state);
    const auto found = m_drawn.constFind(key);
    if (found != m_drawn.constEnd())
        return *found;
    const QPixmap drawn = draw(fitted, mode);
    m_drawn.insert(key, drawn);
    return drawn;
}

// The picture's own proportions, fitted into the size asked for.
QSize SvgIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    QSvgRenderer *svg = renderer();
    if (!svg || svg->defaultSize().isEmpty())
        return {};
    return svg->defaultSize().scaled(size, Qt::KeepAspectRatio);
}

// The file is read once, at the first question about the picture; copies of
// the icon share what was read.
QSvgRenderer *SvgIconEngine::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_shared<QSvgRenderer>(m_path);
    return m_renderer->isValid() ? m_renderer.get() : nullptr;
}

QPixmap SvgIconEngine::draw(const QSize &size, QIcon::Mode mode)
{
    QSvgRenderer *svg = renderer();
    if (!svg)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    const QPixmap normal = QPixmap::fromImage(image);
    // Without a QApplication there is no style to derive the other modes from, so the normal
    // picture serves every mode.
    if (mode == QIcon::Normal || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return normal;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
}

QIconEngine *SvgIconEngine::clone() const
{
    return new SvgIconEngine(*this);
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("VeltroSvg");
}

// Whether there is a file to draw from; its content is read at the first
// drawing.
bool SvgIconEngine::isNull()
{
    // Whether the file exists is checked once and remembered; a file created or removed later does
    // not change the answer.
    if (!m_exists)
        m_exists = !m_path.isEmpty() && QFileInfo::exists(m_path);
    return !*m_exists;
}

/*
 * An icon engine that puts off QStyle::standardIcon until the icon is first drawn, measured or
 * named. Every query goes through styleIcon(), which asks the style once and stores the result in
 * a holder shared by clones, so one lookup serves every copy. A style that is gone gives an empty
 * icon.
 */
#include "winutil/ui/StyleIconEngine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

StyleIconEngine::StyleIconEngine(const QStyle *style, QStyle::StandardPixmap which,
    const QStyleOption *option, const QWidget *widget)
    : m_style(style)
    , m_which(which)
    , m_widget(widget)
    , m_icon(std::make_shared<std::unique_ptr<QIcon>>())
{
    // Copied by value, so the engine does not rely on the caller's option object after
    // construction.
    if (option)
        m_option = *option;
}

QIcon StyleIconEngine::icon(const QStyle *style, QStyle::StandardPixmap which,
    const QStyleOption *option, const QWidget *widget)
{
    return QIcon(new StyleIconEngine(style, which, option, widget));
}

const QIcon &StyleIconEngine::styleIcon()
{
    // Copies made by clone() point at the same holder, so whichever copy asks first fills it for
    // all.
    if (!*m_icon)
        *m_icon = std::make_unique<QIcon>(m_style
                ? m_style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget)
                : QIcon());
    return **m_icon;
}

// Drawn as a pixmap engine draws: the picture made for the painter's pixel
// ratio, into the rectangle.
void StyleIconEngine::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
    painter->drawPixmap(rect, styleIcon().pixmap(rect.size(), ratio, mode, state));
}

// A ratio of 1 hands the size to the style's engine unchanged.
QPixmap StyleIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return styleIcon().pixmap(size, 1.0, mode, state);
}

// The size is in device pixels; the style's icon is asked in its own units.
QPixmap StyleIconEngine::scaledPixmap(
    const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // Scales of 1 or less, and NaN, use the plain pixmap. At scale 2 with a 64-pixel size, the
    // style icon is asked for 32 units at ratio 2.
    if (!(scale > 1.0))
        return pixmap(size, mode, state);
    return styleIcon().pixmap(size / scale, scale, mode, state);
}

QSize StyleIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return pixmap(size, mode, state).size();
}

QList<QSize> StyleIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return styleIcon().availableSizes(mode, state);
}

QString StyleIconEngine::iconName()
{
    return styleIcon().name();
}

bool StyleIconEngine::isNull()
{
    return styleIcon().isNull();
}

QIconEngine *StyleIconEngine::clone() const
{
    return new StyleIconEngine(*this);
}

QString StyleIconEngine::key() const
{
    return QStringLiteral("VeltroStyleIcon");
}

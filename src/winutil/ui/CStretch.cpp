/*
 * Scales a client's children in proportion when the client is resized. Each stretch call compares
 * the client's size with the last one seen. It moves and resizes every child by the ratio on the
 * enabled axes. The unrounded geometry is kept per child so repeated scaling does not build up
 * rounding error.
 */
#include "winutil/ui/CStretch.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

void CStretch::setClient(QWidget *client)
{
    // A new client starts from its current size and forgets any children and stored geometry.
    m_client = client;
    m_lastWidth = client ? client->width() : -1;
    m_lastHeight = client ? client->height() : -1;
    m_children.clear();
    m_exact.clear();
}

void CStretch::addChildren(QWidget *child)
{
    addChildren(QList<QWidget *> {child});
}

void CStretch::addChildren(const QList<QWidget *> &children)
{
    // The list is replaced, not extended, and null widgets are skipped.
    m_children.clear();
    m_exact.clear();
    for (QWidget *child : children)
        if (child)
            m_children.append(child);
}

static QRect rounded(const QRectF &r)
{
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

QRectF CStretch::startGeometry(QWidget *child) const
{
    // The stored exact rectangle is reused only while the child still sits where it was put; if
    // something else moved it, scaling starts from its real geometry.
    const auto it = m_exact.constFind(child);
    if (it != m_exact.constEnd() && rounded(*it) == child->geometry())
        return *it;
    return QRectF(child->geometry());
}

QRectF CStretch::scaled(QWidget *child, QRectF g, double fx, double fy) const
{
    const auto *label = qobject_cast<QLabel *>(child);
    const QFontMetrics metrics(child->font());
    if (fx != 1 && (m_mode & Horizontal)) {
        g.moveLeft(g.left() * fx);
        const double width = g.width() * fx;
        // A label's width shrinks only while its text still fits in it; its left edge moves either
        // way.
        if (!label || width >= metrics.horizontalAdvance(label->text()))
            g.setWidth(width);
    }
    if (fy != 1 && (m_mode & Vertical)) {
        g.moveTop(g.top() * fy);
        const double height = g.height() * fy;
        if (!label || height >= metrics.height())
            g.setHeight(height);
    }
    return g;
}

void CStretch::stretch()
{
    if (!m_client)
        return;
    const double width = m_client->width();
    const double height = m_client->height();
    // A container collapsed to nothing has no proportions to scale by, and
    // scaling into it would lose the children's layout for good.
    if (width <= 0 || height <= 0)
        return;
    // The first usable size is only recorded, since there is no earlier size to scale from.
    if (m_lastWidth <= 0 || m_lastHeight <= 0) {
        m_lastWidth = width;
        m_lastHeight = height;
        return;
    }
    // Growing from 400 to 600 gives fx 1.5, so a child at x 10 and 100 wide moves to x 15 and
    // becomes 150 wide.
    const double fx = width == m_lastWidth ? 1.0 : width / m_lastWidth;
    const double fy = height == m_lastHeight ? 1.0 : height / m_lastHeight;
    m_lastWidth = width;
    m_lastHeight = height;
    for (const QPointer<QWidget> &child : std::as_const(m_children)) {
        if (!child)
            continue;
        const QRectF exact = scaled(child, startGeometry(child), fx, fy);
        m_exact.insert(child, exact);
        const QRect target = rounded(exact);
        // setGeometry is skipped when the rounded target is unchanged.
        if (target != child->geometry())
            child->setGeometry(target);
    }
}

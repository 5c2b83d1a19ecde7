#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QRectF>

class QWidget;

// Moves and sizes a container's child controls in proportion when the
// container changes size. The owner calls stretch() after each resize of the
// container. A label is never made narrower (or lower) than its caption in its
// own font; it keeps its old width instead.
//
// Positions are whole pixels, so each child's unrounded geometry is kept as
// long as nobody else moved the child; repeated resizes then do not drift.
class ProportionalResizer
{
public:
    enum ModeBits : short { Vertical = 1, Horizontal = 2, Both = 3 };

    short mode() const { return m_mode; }
    void setMode(short mode) { m_mode = mode; }

    // The container; records its size and forgets the children.
    void setClient(QWidget *client);
    QWidget *client() const { return m_client; }

    void addChildren(QWidget *child);
    void addChildren(const QList<QWidget *> &children);

    void stretch();

private:
    QRectF startGeometry(QWidget *child) const;
    QRectF scaled(QWidget *child, QRectF g, double fx, double fy) const;

    short m_mode = Both;
    QPointer<QWidget> m_client;
    double m_lastWidth = -1;
    double m_lastHeight = -1;
    QList<QPointer<QWidget>> m_children;
    QHash<QWidget *, QRectF> m_exact;
};

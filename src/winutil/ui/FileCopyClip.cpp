/*
 * Draws each frame of a sheet flying between two folders as vector shapes in a fixed 272 by 60
 * design space, scaled to the caller's target rectangle. paintFrame turns the frame number into a
 * progress t from 0 to 1. It opens the left folder early and the right folder late, and moves and
 * tilts the sheet along an arc between them.
 */
#include "winutil/ui/FileCopyClip.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <cmath>

void FileCopyClip::paintFolder(QPainter &painter, const QPointF &at, bool open)
{
    painter.setPen(QPen(QColor(128, 96, 0), 1));
    painter.setBrush(QColor(240, 200, 64));
    QPainterPath back;
    back.moveTo(at + QPointF(0, 8));
    back.lineTo(at + QPointF(0, 2));
    back.lineTo(at + QPointF(14, 2));
    back.lineTo(at + QPointF(18, 8));
    back.lineTo(at + QPointF(44, 8));
    back.lineTo(at + QPointF(44, 40));
    back.lineTo(at + QPointF(0, 40));
    back.closeSubpath();
    painter.drawPath(back);
    painter.setBrush(QColor(255, 224, 96));
    // The open folder's front flap drops by 8 units and shows more of the back.
    const double lift = open ? 8 : 0;
    QPolygonF front {at + QPointF(0, 14 + lift), at + QPointF(44, 14 + lift), at + QPointF(44, 40),
        at + QPointF(0, 40)};
    painter.drawPolygon(front);
}

void FileCopyClip::paintSheet(QPainter &painter, const QPointF &centre, double angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-9, -12, 18, 24));
    painter.setPen(QPen(QColor(96, 96, 192), 1));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(-6, -7 + line * 5), QPointF(6, -7 + line * 5));
    painter.restore();
}

void FileCopyClip::paintFrame(QPainter &painter, const QRect &target, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = frameSize();
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / size.width(), double(target.height()) / size.height());
    // With 16 frames, frame 15 gives t = 15/15 = 1 and frame 16 wraps to 0, so the last frame
    // lands exactly in the right folder.
    const double t = double(frame % frameCount()) / (frameCount() - 1);
    paintFolder(painter, QPointF(12, 14), t < 0.2);
    paintFolder(painter, QPointF(216, 14), t > 0.8);
    // The sheet rises from the left folder and drops into the right one.
    const double x = 34 + t * (238 - 34);
    // At t = 0.5 the sine is 1 and the sheet peaks at y = 4; at t = 0 and t = 1 it sits at y = 30,
    // inside a folder.
    const double y = 30 - 26 * std::sin(t * M_PI);
    paintSheet(painter, QPointF(x, y), -30 + 60 * t);
    painter.restore();
}

#pragma once

#include "winutil/ui/AnimationClip.h"

class QPointF;

// A sheet of paper flying from one folder to another, drawn rather than
// stored so it scales with the screen and needs no picture files.
class FileCopyClip : public AnimationClip
{
public:
    int frameCount() const override { return 16; }
    QSize frameSize() const override { return QSize(272, 60); }
    int frameDelay() const override { return 70; }
    void paintFrame(QPainter &painter, const QRect &target, int frame) override;

private:
    static void paintFolder(QPainter &painter, const QPointF &at, bool open);
    static void paintSheet(QPainter &painter, const QPointF &centre, double angle);
};

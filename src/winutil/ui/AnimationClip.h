#pragma once

#include <QSize>

class QPainter;
class QRect;

// One looping animation clip: a number of frames of one size, each shown for
// a fixed time. AnimationClips makes them from the application's own numbered
// clips or from an animation file.
class AnimationClip
{
public:
    virtual ~AnimationClip();

    virtual int frameCount() const = 0;
    virtual QSize frameSize() const = 0;
    virtual int frameDelay() const = 0; // milliseconds
    virtual void paintFrame(QPainter &painter, const QRect &target, int frame) = 0;
};

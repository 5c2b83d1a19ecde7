#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QRect;

// One looping animation clip: a number of frames of one size, each shown for
// a fixed time. Clips come from the application's own numbered clips or from
// an animation file.
class AnimationClip
{
public:
    // The file-copy clip shown while records are copied between databases.
    static constexpr int FileCopy = 101;

    virtual ~AnimationClip();

    virtual int frameCount() const = 0;
    virtual QSize frameSize() const = 0;
    virtual int frameDelay() const = 0; // milliseconds
    virtual void paintFrame(QPainter &painter, const QRect &target, int frame) = 0;

    // nullptr when there is no such clip or the file cannot be read.
    static std::unique_ptr<AnimationClip> fromResource(int id);
    static std::unique_ptr<AnimationClip> fromFile(const QString &fileName);
};

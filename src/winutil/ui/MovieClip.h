#pragma once

#include "winutil/ui/AnimationClip.h"

#include <QMovie>

// A clip read from an animation file (any format the image plugins read).
class MovieClip : public AnimationClip
{
public:
    explicit MovieClip(const QString &fileName);

    bool isValid() const;
    int frameCount() const override;
    QSize frameSize() const override;
    int frameDelay() const override;
    void paintFrame(QPainter &painter, const QRect &target, int frame) override;

private:
    QMovie m_movie;
};

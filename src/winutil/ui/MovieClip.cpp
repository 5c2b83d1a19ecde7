/*
 * Plays an animation file through QMovie with every decoded frame cached, and seeks only when the
 * requested frame differs from the current one.
 */
#include "winutil/ui/MovieClip.h"

#include <QPainter>

MovieClip::MovieClip(const QString &fileName)
    : m_movie(fileName)
{
    m_movie.setCacheMode(QMovie::CacheAll);
    m_movie.jumpToFrame(0);
}

bool MovieClip::isValid() const
{
    return m_movie.isValid() && !m_movie.currentPixmap().isNull();
}

int MovieClip::frameCount() const
{
    return qMax(1, m_movie.frameCount());
}

QSize MovieClip::frameSize() const
{
    return m_movie.currentPixmap().size();
}

int MovieClip::frameDelay() const
{
    // A movie that reports no positive delay is played at 100 ms per frame.
    const int delay = m_movie.nextFrameDelay();
    return delay > 0 ? delay : 100;
}

void MovieClip::paintFrame(QPainter &painter, const QRect &target, int frame)
{
    if (m_movie.currentFrameNumber() != frame % frameCount())
        m_movie.jumpToFrame(frame % frameCount());
    painter.drawPixmap(target, m_movie.currentPixmap());
}

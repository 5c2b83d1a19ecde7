/*
 * Drives a clip with a QTimer: play starts the timer at the clip's frame delay, each timeout
 * advances the frame, and paintEvent draws the current frame centred.
 */
#include "winutil/ui/AnimationView.h"

#include <QPainter>

AnimationView::AnimationView(QWidget *parent)
    : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &AnimationView::advance);
}

void AnimationView::setClip(std::unique_ptr<AnimationClip> clip)
{
    // The timer is stopped first, so advance never runs against the old clip or a null one.
    stop();
    m_clip = std::move(clip);
    m_frame = 0;
    update();
}

void AnimationView::play(std::unique_ptr<AnimationClip> clip)
{
    setClip(std::move(clip));
    play();
}

void AnimationView::play()
{
    if (!m_clip)
        return;
    m_frame = 0;
    m_timer.start(m_clip->frameDelay());
    update();
}

void AnimationView::stop()
{
    m_timer.stop();
}

void AnimationView::advance()
{
    // The timer only runs after play found a clip, so m_clip is set here. The frame wraps, so with
    // 4 frames, frame 3 goes back to 0.
    m_frame = (m_frame + 1) % m_clip->frameCount();
    update();
}

QRect AnimationView::frameRect() const
{
    const QSize size = m_clip->frameSize();
    // The offsets go negative when the frame is larger than the view, and the clip then overhangs
    // evenly on both sides.
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void AnimationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_clip)
        m_clip->paintFrame(painter, frameRect(), m_frame);
}

#pragma once

#include "winutil/ui/AnimationClip.h"

#include <QTimer>
#include <QWidget>
#include <memory>

// Shows the frames of one clip in a loop. A missing clip (nullptr) shows
// nothing; the frame is centred in the view, on the window's own ground.
class AnimationView : public QWidget
{
    Q_OBJECT
public:
    explicit AnimationView(QWidget *parent = nullptr);

    void setClip(std::unique_ptr<AnimationClip> clip);
    bool hasClip() const { return m_clip != nullptr; }

    // Shows the clip and starts it from its first frame.
    void play(std::unique_ptr<AnimationClip> clip);
    void play();
    void stop();
    bool isPlaying() const { return m_timer.isActive(); }
    int currentFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    QRect frameRect() const;

    std::unique_ptr<AnimationClip> m_clip;
    QTimer m_timer;
    int m_frame = 0;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class AnimationView;
class QWidget;

// Shows a looping animation clip on a window. The clip is one of the
// application's numbered clips (ResourceID) or an animation file (FileName);
// setting one clears the other. The animation window is made on first need
// and lives as a child of the parent window; geometry is in pixels. A clip
// that cannot be opened shows nothing.
class CAnimate : public QObject
{
    Q_OBJECT
public:
    explicit CAnimate(QObject *owner = nullptr);
    ~CAnimate() override;

    QWidget *parentWidget() const { return m_parent; }
    void setParentWidget(QWidget *parent);

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setLeft(int left) { move(left); }
    void setTop(int top) { move(std::nullopt, top); }
    void setWidth(int width) { move(std::nullopt, std::nullopt, width); }
    void setHeight(int height) { move(std::nullopt, std::nullopt, std::nullopt, height); }
    // Any of the four; a width or height of 0 or less means the clip's own.
    void move(std::optional<int> left, std::optional<int> top = std::nullopt,
        std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on) { m_autoPlay = on; }
    bool center() const { return m_center; }
    void setCenter(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);
    int resourceID() const { return m_resourceId; }
    void setResourceID(int id);
    bool hasClip() const;

    void aniPlay();
    void aniStop();
    bool isPlaying() const;

    // The animation window, or nullptr before it was needed.
    QWidget *hWnd() const;

private:
    AnimationView *view();
    void openClip();
    void placeView();

    QPointer<QWidget> m_parent;
    QPointer<AnimationView> m_view;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_autoPlay = true;
    bool m_center = true;
    bool m_transparent = true;
    bool m_visible = true;
    QString m_fileName;
    int m_resourceId = 0;
};

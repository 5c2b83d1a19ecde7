/*
 * Holds an animation's settings and applies them to an AnimationView that it creates lazily once a
 * parent window exists. Setters store the value first and pass it on only when the view exists.
 * Clip changes go through openClip, which builds the clip from the resource id or the file name.
 * openClip starts playback when autoPlay is on.
 */
#include "winutil/ui/CAnimate.h"

#include "winutil/ui/AnimationClip.h"
#include "winutil/ui/AnimationView.h"

CAnimate::CAnimate(QObject *owner)
    : QObject(owner)
{
}

CAnimate::~CAnimate()
{
    // m_view is a QPointer, so if the parent window already deleted the view this deletes nullptr.
    delete m_view;
}

AnimationView *CAnimate::view()
{
    // Without a parent no view is made, and callers get nullptr.
    if (m_view || !m_parent)
        return m_view;
    m_view = new AnimationView(m_parent);
    m_view->setCentered(m_center);
    m_view->setTransparent(m_transparent);
    placeView();
    m_view->setVisible(m_visible);
    return m_view;
}

void CAnimate::setParentWidget(QWidget *parent)
{
    m_parent = parent;
    if (!m_view) {
        // A clip chosen before the parent existed could not be opened then, so it is opened now.
        if (m_resourceId || !m_fileName.isEmpty())
            openClip();
        return;
    }
    // Playback is restarted after reparenting; play starts again from the first frame.
    const bool wasPlaying = m_view->isPlaying();
    m_view->setParent(parent);
    // With a null parent the view is hidden whatever m_visible says.
    m_view->setVisible(parent && m_visible);
    if (wasPlaying)
        m_view->play();
}

void CAnimate::placeView()
{
    if (!m_view)
        return;
    const QSize clip = m_view->clipSize();
    // A stored width or height of 0 or less means the clip's own size on that side.
    const int w = m_width > 0 ? m_width : clip.width();
    const int h = m_height > 0 ? m_height : clip.height();
    m_view->setGeometry(m_left, m_top, qMax(0, w), qMax(0, h));
}

void CAnimate::move(std::optional<int> left, std::optional<int> top, std::optional<int> width,
    std::optional<int> height)
{
    // Only the values given change; the others keep their stored values.
    m_left = left.value_or(m_left);
    m_top = top.value_or(m_top);
    m_width = width.value_or(m_width);
    m_height = height.value_or(m_height);
    placeView();
}

void CAnimate::setCenter(bool on)
{
    m_center = on;
    if (m_view)
        m_view->setCentered(on);
}

void CAnimate::setTransparent(bool on)
{
    m_transparent = on;
    if (m_view)
        m_view->setTransparent(on);
}

void CAnimate::setVisible(bool visible)
{
    m_visible = visible;
    // Showing may create the view if a parent is set.
    if (AnimationView *v = view())
        v->setVisible(visible);
}

void CAnimate::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    // The id is cleared so openClip picks the file.
    m_resourceId = 0;
    openClip();
}

void CAnimate::setResourceID(int id)
{
    m_resourceId = id;
    m_fileName.clear();
    openClip();
}

void CAnimate::openClip()
{
    AnimationView *v = view();
    if (!v)
        return;
    // A non-zero resource id takes precedence over the file name.
    v->setClip(m_resourceId ? AnimationClip::fromResource(m_resourceId)
                            : AnimationClip::fromFile(m_fileName));
    placeView();
    // autoPlay is on by default, so a newly opened clip starts at once.
    if (m_autoPlay)
        v->play();
}

bool CAnimate::hasClip() const
{
    return m_view && m_view->hasClip();
}

void CAnimate::aniPlay()
{
    if (AnimationView *v = view())
        v->play();
}

void CAnimate::aniStop()
{
    if (m_view)
        m_view->stop();
}

bool CAnimate::isPlaying() const
{
    return m_view && m_view->isPlaying();
}

QWidget *CAnimate::hWnd() const
{
    return m_view;
}

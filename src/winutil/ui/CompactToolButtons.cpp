/*
 * Gives one toolbar's tool buttons a proxy style that reports each button one pixel narrower.
 * apply() makes a helper parented to the toolbar, so it lives and dies with it. The helper sets
 * the style on buttons already present, and on each button polished later through an event filter
 * on the toolbar. The style belongs to styleOwner, so it survives the toolbar.
 */
#include "winutil/ui/CompactToolButtons.h"

#include <QChildEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace {

class NarrowToolButtonStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Only tool-button sizes shrink; every other content type keeps the base style's size.
        if (type == CT_ToolButton)
            size.rwidth() -= 1;
        return size;
    }
};

} // namespace

CompactToolButtons::CompactToolButtons(QToolBar *toolBar, QObject *styleOwner)
    : QObject(toolBar)
    , m_style(new NarrowToolButtonStyle)
{
    m_style->setParent(styleOwner);
    for (QObject *child : toolBar->children())
        adopt(child);
    toolBar->installEventFilter(this);
}

void CompactToolButtons::apply(QToolBar *toolBar, QObject *styleOwner)
{
    new CompactToolButtons(toolBar, styleOwner);
}

// A button is measured first when its size is asked, which polishes it; the
// style it is measured with is set then.
bool CompactToolButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildPolished)
        adopt(static_cast<QChildEvent *>(event)->child());
    return QObject::eventFilter(watched, event);
}

void CompactToolButtons::adopt(QObject *child) const
{
    auto *button = qobject_cast<QToolButton *>(child);
    if (button && button->style() != m_style)
        button->setStyle(m_style);
}

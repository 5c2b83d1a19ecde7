/*
 * Wraps the base style chosen by key. For the two toolbar extension-button pictures it hands back
 * an icon that asks the base style only when first used; every other picture comes straight from
 * the base style.
 */
#include "winutil/ui/LazyStandardIcons.h"

#include "winutil/ui/StyleIconEngine.h"

LazyStandardIcons::LazyStandardIcons(const QString &key)
    : QProxyStyle(key)
{
}

bool LazyStandardIcons::deferred(StandardPixmap which)
{
    return which == SP_ToolBarHorizontalExtensionButton
        || which == SP_ToolBarVerticalExtensionButton;
}

QIcon LazyStandardIcons::standardIcon(
    StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (!deferred(which))
        return QProxyStyle::standardIcon(which, option, widget);
    return StyleIconEngine::icon(baseStyle(), which, option, widget);
}

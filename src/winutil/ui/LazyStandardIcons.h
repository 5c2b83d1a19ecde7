#pragma once

#include <QProxyStyle>

// The application's style, but for the pictures of the buttons that a menu
// bar or toolbar shows when it has no room for all its entries: those are
// asked of the style only when first drawn (StyleIconEngine). Every bar makes
// that button, hidden, as it is made, and reading its pictures would
// otherwise be the only image the main window reads before it first shows.
class LazyStandardIcons : public QProxyStyle
{
public:
    // A style made by its key, as QStyleFactory knows it ("Fusion").
    explicit LazyStandardIcons(const QString &key);

    // Whether the picture is asked of the style only when first drawn.
    static bool deferred(StandardPixmap which);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};

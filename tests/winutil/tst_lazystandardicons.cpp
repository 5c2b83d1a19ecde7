/*
 * Checks that a LazyStandardIcons style, built from the application style's name, gives icons
 * matching its base style's. For the pixmaps it defers, the match is checked pixel by pixel across
 * sizes, device pixel ratios and modes. For other pixmaps, the icon comes directly from the base
 * style. In a real toolbar, the overflow button draws as it did before.
 */
#include "winutil/ui/LazyStandardIcons.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class TestLazyStandardIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deferredIconsLookLikeTheStyles_data();
    void deferredIconsLookLikeTheStyles();
    void otherIconsComeStraightFromTheStyle();
    void overflowingToolbarIsDrawnAsBefore();
};

namespace {

QImage painted(const QIcon &icon, const QSize &size, qreal ratio, QIcon::Mode mode)
{
    // The image holds size × ratio pixels but reports ratio as its device pixel ratio, so painting
    // into the logical rect uses full resolution; the transparent start keeps the two images
    // comparable.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

// A toolbar too narrow for its buttons, drawn with the application's style.
QImage overflowingToolbar()
{
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("tools"));
    // Twelve labelled actions do not fit a 160-pixel-wide window, so the bar draws its extension
    // button.
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Tool %1").arg(i));
    window.resize(160, 80);
    window.show();
    // A window that is never exposed gives a null image, which the last test checks for its first
    // grab.
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return bar->grab().toImage();
}

} // namespace

void TestLazyStandardIcons::deferredIconsLookLikeTheStyles_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    using S = QStyle;
    // Two pixmaps, two ratios and two modes give eight rows.
    for (const int which :
        {S::SP_ToolBarHorizontalExtensionButton, S::SP_ToolBarVerticalExtensionButton})
        for (const qreal ratio : {1.0, 2.0})
            for (const int mode : {QIcon::Normal, QIcon::Disabled})
                QTest::addRow("%d at %g, mode %d", which, ratio, mode) << which << ratio << mode;
}

// Pixmaps, painting, sizes and the null test give what the style's own icon
// gives, at one and at two device pixels a point.
void TestLazyStandardIcons::deferredIconsLookLikeTheStyles()
{
    QFETCH(int, which);
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const auto pixmap = QStyle::StandardPixmap(which);
    const auto look = QIcon::Mode(mode);
    LazyStandardIcons style(QApplication::style()->name());
    QVERIFY(LazyStandardIcons::deferred(pixmap));
    const QIcon lazy = style.standardIcon(pixmap);
    const QIcon own = style.baseStyle()->standardIcon(pixmap);

    QVERIFY(!lazy.isNull());
    // Sizes are compared at each extent as well, since actualSize may shrink a request to what the
    // icon offers.
    QCOMPARE(lazy.availableSizes(), own.availableSizes());
    for (const int extent : {8, 16, 24, 32}) {
        const QSize size(extent, extent);
        QCOMPARE(lazy.actualSize(size, look), own.actualSize(size, look));
        const QPixmap lazyPixmap = lazy.pixmap(size, ratio, look);
        const QPixmap ownPixmap = own.pixmap(size, ratio, look);
        QCOMPARE(lazyPixmap.devicePixelRatio(), ownPixmap.devicePixelRatio());
        QCOMPARE(lazyPixmap.toImage(), ownPixmap.toImage());
        QCOMPARE(painted(lazy, size, ratio, look), painted(own, size, ratio, look));
    }
}

void TestLazyStandardIcons::otherIconsComeStraightFromTheStyle()
{
    LazyStandardIcons style(QApplication::style()->name());
    const QIcon icon = style.standardIcon(QStyle::SP_DialogOkButton);
    const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton);
    QVERIFY(!LazyStandardIcons::deferred(QStyle::SP_DialogOkButton));
    QCOMPARE(icon.pixmap(16).toImage(), own.pixmap(16).toImage());
}

// The toolbar's button for the tools that do not fit shows the same picture.
void TestLazyStandardIcons::overflowingToolbarIsDrawnAsBefore()
{
    const QImage before = overflowingToolbar();
    QVERIFY(!before.isNull());
    // QApplication takes ownership of the style and keeps it for the rest of the run; this test is
    // declared last, so the earlier ones built their styles from the unchanged application style.
    QApplication::setStyle(new LazyStandardIcons(QApplication::style()->name()));
    QCOMPARE(overflowingToolbar(), before);
}

QTEST_MAIN(TestLazyStandardIcons)
#include "tst_lazystandardicons.moc"

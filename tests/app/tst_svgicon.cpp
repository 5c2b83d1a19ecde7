/*
 * Checks icons made by SvgIconEngine::icon through the ordinary QIcon interface. initTestCase
 * writes one 32 x 16 SVG, whose left half is a red square and right half empty, into a temporary
 * directory shared by every test. Tests then ask for pixmaps at several sizes and states, or paint
 * the icon into an image, and inspect single pixels. Further checks cover missing, malformed and
 * empty paths, and show that the file is read only at the first draw.
 */
#include "app/ui/SvgIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>

// Icons drawn from SVG files when first painted: a red square on a wide
// transparent field shows the size, the proportions and the colours drawn.
class TestSvgIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawsAtEverySizeKeepingItsProportions_data();
    void drawsAtEverySizeKeepingItsProportions();
    void disabledLookComesFromTheStyle();
    void paintsCentredInTheRectangle();
    void missingOrBrokenFilesDrawNothing();
    void readsTheFileOnlyWhenDrawn();

private:
    // Returns the written file's path, or an empty string if opening fails or fewer bytes are
    // written, so callers test for emptiness.
    QString write(const QString &name, const QByteArray &content);

    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_wide;
};

namespace {

const QByteArray WideSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" viewBox="0 0 32 16">
<rect x="0" y="0" width="16" height="16" fill="#ff0000"/></svg>)";

} // namespace

// QFile closes on scope exit, so the content is on disk before the path is returned.
QString TestSvgIcon::write(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return file.fileName();
}

void TestSvgIcon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_wide = write(QStringLiteral("wide.svg"), WideSvg);
    QVERIFY(!m_wide.isEmpty());
}

// The drawn size is the largest 2:1 size inside the asked box. A 20 x 40 box is limited by its
// width and gives 20 x 10; a 64 x 8 box is limited by its height and gives 16 x 8.
void TestSvgIcon::drawsAtEverySizeKeepingItsProportions_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("16 square") << QSize(16, 16) << QSize(16, 8);
    QTest::newRow("32 square") << QSize(32, 32) << QSize(32, 16);
    QTest::newRow("tall box") << QSize(20, 40) << QSize(20, 10);
    QTest::newRow("wide box") << QSize(64, 8) << QSize(16, 8);
}

void TestSvgIcon::drawsAtEverySizeKeepingItsProportions()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, drawn);
    const QIcon icon = SvgIconEngine::icon(m_wide);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(asked), drawn);
    const QImage image = icon.pixmap(asked).toImage();
    QCOMPARE(image.size(), drawn);
    // Pixel (1, 1) lies in the red left half at every drawn size.
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::red));
    // The bottom-right pixel lies in the empty right half and must stay fully transparent.
    QCOMPARE(qAlpha(image.pixel(drawn.width() - 1, drawn.height() - 1)), 0);
}

// The disabled pixmap must equal what the application style makes from the normal one. Both images
// are converted to one format so that only the pixels are compared.
void TestSvgIcon::disabledLookComesFromTheStyle()
{
    const QIcon icon = SvgIconEngine::icon(m_wide);
    const QPixmap normal = icon.pixmap(QSize(32, 16));
    const QImage disabled = icon.pixmap(QSize(32, 16), QIcon::Disabled).toImage();
    QStyleOption option;
    option.palette = QApplication::palette();
    const QImage expected
        = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
    QCOMPARE(disabled.convertToFormat(QImage::Format_ARGB32),
        expected.convertToFormat(QImage::Format_ARGB32));
    // Guards against a style that returns the pixmap unchanged, which would make the comparison
    // above prove nothing.
    QVERIFY(QColor(disabled.pixel(1, 1)) != QColor(Qt::red));
}

void TestSvgIcon::paintsCentredInTheRectangle()
{
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        SvgIconEngine::icon(m_wide).paint(&painter, QRect(0, 0, 40, 40));
    }
    // 40 x 20 drawn at (0, 10): the red half on the left, white above it.
    QCOMPARE(QColor(canvas.pixel(5, 15)), QColor(Qt::red));
    // y = 5 is above the drawn band, which spans rows 10 to 29.
    QCOMPARE(QColor(canvas.pixel(5, 5)), QColor(Qt::white));
    // x = 30 is in the transparent right half, which starts at x = 20, so the white background
    // shows through.
    QCOMPARE(QColor(canvas.pixel(30, 15)), QColor(Qt::white));
}

void TestSvgIcon::missingOrBrokenFilesDrawNothing()
{
    const QIcon missing = SvgIconEngine::icon(m_dir.filePath(QStringLiteral("none.svg")));
    QVERIFY(missing.isNull());
    QVERIFY(missing.pixmap(16, 16).isNull());
    // A truncated document still gives an icon object, but drawing it yields a null pixmap.
    const QIcon broken = SvgIconEngine::icon(write(QStringLiteral("broken.svg"), "<svg"));
    QVERIFY(broken.pixmap(16, 16).isNull());
    QVERIFY(SvgIconEngine::icon(QString()).isNull());
}

// The file holds invalid content when the icon is made and valid content before the first pixmap.
// The 32 x 16 result therefore proves the read happened at draw time.
void TestSvgIcon::readsTheFileOnlyWhenDrawn()
{
    const QString path = write(QStringLiteral("later.svg"), "not yet");
    const QIcon icon = SvgIconEngine::icon(path);
    QVERIFY(!write(QStringLiteral("later.svg"), WideSvg).isEmpty());
    QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 16));
    // A copy shares what was read.
    const QIcon copy = icon;
    // With the file gone, the copy still draws at a new size, so it needs no second read.
    QVERIFY(QFile::remove(path));
    QCOMPARE(copy.pixmap(QSize(16, 16)).size(), QSize(16, 8));
}

// Needs a full QApplication because the disabled test uses the application style and palette.
QTEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"

/*
 * Checks SportImageList, which holds sport pictures under string keys and by position counted from
 * 1. It starts with seven built-in pictures and can add user pictures loaded from files. An
 * unknown key or position gives a null pixmap, and a user file that cannot be loaded falls back to
 * the Misc picture. m_files lives as long as the test object, so files written in one slot stay
 * until every slot has finished.
 */
#include "sports/ui/SportImageList.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestSportImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInPictures();
    void userPictureFromFile_data();
    void userPictureFromFile();
    void unloadableFileShowsMisc();

private:
    QTemporaryDir m_files;
};

void TestSportImages::builtInPictures()
{
    const SportImageList list;
    QCOMPARE(list.keys(),
        QStringList({"Cycling", "Running", "Swimming", "Walking", "Weights", "Aerobics", "Misc"}));
    QList<qint64> seen;
    // Each position from 1 to 7 must render square at 16, 32 and 48 pixels. Distinct cache keys at
    // the default size show that each position yields its own image.
    for (int position = 1; position <= 7; ++position) {
        for (int size : {16, 32, 48}) {
            const QPixmap picture = list.pixmap(position, size);
            QCOMPARE(picture.size(), QSize(size, size));
        }
        const QImage image = list.pixmap(position).toImage();
        // Opaque in the middle: the picture really rendered.
        QCOMPARE(image.pixelColor(16, 16).alpha(), 255);
        const qint64 key = image.cacheKey();
        QVERIFY(!seen.contains(key));
        seen.append(key);
    }
    QVERIFY(list.pixmap(QStringLiteral("Swimming")).toImage() == list.pixmap(3).toImage());
    // "User0" has not been added yet, and position 8 lies past the seven built-ins.
    QVERIFY(list.pixmap(QStringLiteral("User0")).isNull());
    QVERIFY(list.pixmap(8).isNull());
}

void TestSportImages::userPictureFromFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("png") << "png";
    QTest::newRow("ico") << "ico";
}

void TestSportImages::userPictureFromFile()
{
    QFETCH(QString, format);
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString path = m_files.filePath(QStringLiteral("red.") + format);
    QVERIFY(red.save(path, format.toLatin1()));

    SportImageList list;
    QVERIFY(list.addFromFile(QStringLiteral("User0"), path));
    // The count rises from 7 built-ins to 8 with the user picture.
    QCOMPARE(list.count(), 8);
    QCOMPARE(list.pixmap(QStringLiteral("User0")).toImage().pixelColor(5, 5), QColor(Qt::red));
}

void TestSportImages::unloadableFileShowsMisc()
{
    const QString path = m_files.filePath(QStringLiteral("broken.ico"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no picture");
    file.close();

    SportImageList list;
    // Neither path loads: one file holds no picture data and the other does not exist. Both still
    // get their keys, which are appended after the seven built-ins.
    list.addUserIcons({{QStringLiteral("User3"), path},
        {QStringLiteral("User4"), m_files.filePath(QStringLiteral("missing.png"))}});
    const QImage misc = list.pixmap(QStringLiteral("Misc")).toImage();
    QVERIFY(list.pixmap(QStringLiteral("User3")).toImage() == misc);
    QVERIFY(list.pixmap(QStringLiteral("User4")).toImage() == misc);
    QCOMPARE(list.keys().mid(7), QStringList({"User3", "User4"}));
}

QTEST_MAIN(TestSportImages)
#include "tst_sportimages.moc"

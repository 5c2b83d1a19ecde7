/*
 * Builds a throwaway volume tree in a temporary folder and checks DeviceFolders against it. The
 * checks cover finding GARMIN/Activity folders under the volume roots plus added folders, listing
 * the FIT files in one of them, the join/split round trip of a folder list, and the system roots
 * with and without an override. The override is set and cleared within this one slot.
 */
#include "import/core/DeviceFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The search for devices' activity folders, on volume trees the test makes.
class TestDeviceFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsActivityFoldersOfMountedVolumes();
};

void TestDeviceFolders::findsActivityFoldersOfMountedVolumes()
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    // QVERIFY inside a lambda returns only from the lambda, so a failed mkpath is recorded and the
    // setup goes on.
    const auto make = [&](const QString &path) { QVERIFY(top.mkpath(path)); };
    // Opening for writing creates an empty file, which is closed when the QFile leaves scope.
    const auto touch = [&](const QString &path) {
        QFile file(top.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    make(QStringLiteral("media/WATCH/GARMIN/Activity"));
    touch(QStringLiteral("media/WATCH/GARMIN/Activity/b.FIT"));
    touch(QStringLiteral("media/WATCH/GARMIN/Activity/a.fit"));
    touch(QStringLiteral("media/WATCH/GARMIN/Activity/notes.txt"));
    make(QStringLiteral("media/WATCH/GARMIN/Activity/Older")); // not a file
    make(QStringLiteral("media/bike/garmin/ACTIVITY")); // names in any case
    make(QStringLiteral("media/STICK/Photos")); // no device
    make(QStringLiteral("media/OTHER/GARMIN/Courses"));
    touch(QStringLiteral("media/file"));
    make(QStringLiteral("mine"));

    const QString watch = top.filePath(QStringLiteral("media/WATCH/GARMIN/Activity"));
    const QString bike = top.filePath(QStringLiteral("media/bike/garmin/ACTIVITY"));
    const QString mine = top.filePath(QStringLiteral("mine"));
    // A missing root, a missing added folder and one found already count for nothing.
    const QStringList found = DeviceFolders::find(
        {top.filePath(QStringLiteral("media")), top.filePath(QStringLiteral("run/media"))},
        {mine, top.filePath(QStringLiteral("gone")), watch + QStringLiteral("/.")});
    // Found volumes come first, with bike before WATCH, then the added folders; watch + "/." is
    // dropped because it names a folder already found, and the missing "gone" is dropped too.
    QCOMPARE(found, (QStringList {bike, watch, mine}));
    // Only files ending in .fit, in any case, are listed and sorted; notes.txt and the Older
    // folder are left out.
    QCOMPARE(DeviceFolders::activityFiles(watch),
        (QStringList {watch + QStringLiteral("/a.fit"), watch + QStringLiteral("/b.FIT")}));
    QVERIFY(DeviceFolders::activityFiles(bike).isEmpty());

    QCOMPARE(
        DeviceFolders::split(DeviceFolders::joined({mine, watch})), (QStringList {mine, watch}));
    // An empty string splits into no entries, not into one empty entry.
    QVERIFY(DeviceFolders::split(QString()).isEmpty());

    // The system's roots hold the user's own folders below /media and /run/media.
    qputenv("USER", "ann");
    QCOMPARE(DeviceFolders::roots(),
        (QStringList {"/media", "/run/media", "/media/ann", "/run/media/ann"}));
    DeviceFolders::setRootsOverride({top.path()});
    // The override replaces the system roots entirely rather than adding to them.
    QCOMPARE(DeviceFolders::roots(), QStringList {top.path()});
    DeviceFolders::clearRootsOverride();
}

QTEST_GUILESS_MAIN(TestDeviceFolders)
#include "tst_devicefolders.moc"

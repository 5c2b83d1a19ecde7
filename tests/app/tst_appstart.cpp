/*
 * Exercises the start-up helpers one at a time in temporary folders and settings. AppDirectory
 * picks the application folder from an override set in code ahead of one from an environment
 * variable, seeds it from a data folder and creates it; cleanup clears the code override after
 * every test so none leaks into the next. InstanceLock is judged by the lock file it writes,
 * AppState by values written to a TemporarySettings store, and centreWindow by the frame centre of
 * a 300 by 200 window.
 */
#include "TemporarySettings.h"
#include "UnprivilegedUser.h"
#include "app/core/AppDirectory.h"
#include "app/core/AppState.h"
#include "app/core/InstanceLock.h"
#include "winutil/ui/CentreWindow.h"
#include "winutil/ui/Twips.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <array>
#include <optional>

// What start-up finds before the main window shows: the application folder,
// whether another instance runs, the option values, and where a window goes
// when it is centred.
class TestAppStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { AppDirectory::setOverride({}); }
    void folderEndsInASeparator();
    void overrideComesFromTheApiOrTheEnvironment();
    void seedingCopiesOnlyWhatIsMissing();
    void olderCopiesAreReplacedOnlyForTheProgramsOwnFiles_data();
    void olderCopiesAreReplacedOnlyForTheProgramsOwnFiles();
    void prepareCreatesTheFolder();
    void secondLockMeansAnotherInstance();
    void lockOfAnEndedProcessIsTakenOver();
    void lockNamingNoOwnerIsStale_data();
    void lockNamingNoOwnerIsStale();
    void lastDatabaseIsRememberedOnlyWhenItMayOpen_data();
    void lastDatabaseIsRememberedOnlyWhenItMayOpen();
    void optionValuesOfAnEmptyStore();
    void optionValuesAreReadFromTheirKeys();
    void centreFormOverItsOwnerOrTheScreen_data();
    void centreFormOverItsOwnerOrTheScreen();
};

// Creates or truncates the file; a failed open records a test failure.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as an empty array.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAppStart::folderEndsInASeparator()
{
    // withSeparator appends a slash only when the path lacks one.
    QCOMPARE(AppDirectory::withSeparator("/a/b"), QStringLiteral("/a/b/"));
    QCOMPARE(AppDirectory::withSeparator("/a/b/"), QStringLiteral("/a/b/"));
    QVERIFY(AppDirectory::location().endsWith(u'/'));
}

void TestAppStart::overrideComesFromTheApiOrTheEnvironment()
{
    QTemporaryDir fromApi;
    QTemporaryDir fromEnvironment;
    // With only the environment variable set, it decides the folder.
    qputenv(AppDirectory::OverrideVariable, fromEnvironment.path().toUtf8());
    QCOMPARE(AppDirectory::location(), fromEnvironment.path() + u'/');
    // An override set in code then wins over the variable, which is still set.
    AppDirectory::setOverride(fromApi.path());
    QCOMPARE(AppDirectory::location(), fromApi.path() + u'/');
    // Removing the variable here matters because cleanup clears only the code override.
    qunsetenv(AppDirectory::OverrideVariable);
}

void TestAppStart::seedingCopiesOnlyWhatIsMissing()
{
    QTemporaryDir data;
    QTemporaryDir appDir;
    writeFile(data.filePath("Sample32.mdb"), "sample");
    writeFile(data.filePath("velt32.hlp"), "help");
    writeFile(data.filePath("Velt32.rpt"), "report");
    writeFile(data.filePath("libveltro_core.a"), "not ours to copy");
    writeFile(appDir.filePath("velt32.hlp"), "the user's own");

    // Returns the number of files copied: the sample database and the report template are copied,
    // the user's help file stays, and the library is not one of the program's files.
    QCOMPARE(AppDirectory::seed(appDir.path() + u'/', data.path()), 2);
    QCOMPARE(readFile(appDir.filePath("Sample32.mdb")), QByteArray("sample"));
    QCOMPARE(readFile(appDir.filePath("Velt32.rpt")), QByteArray("report"));
    QCOMPARE(readFile(appDir.filePath("velt32.hlp")), QByteArray("the user's own"));
    QVERIFY(!QFile::exists(appDir.filePath("libveltro_core.a")));
    // Copies end up writable.
    QVERIFY(QFileInfo(appDir.filePath("Sample32.mdb")).isWritable());
    // A second start finds everything there.
    QCOMPARE(AppDirectory::seed(appDir.path(), data.path()), 0);
}

// The file is opened because setFileTime works only on an open file; only its modification time
// changes.
static void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

void TestAppStart::olderCopiesAreReplacedOnlyForTheProgramsOwnFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("installedLater"); // seconds
    QTest::addColumn<bool>("replaced");
    // One day newer replaces the help file whatever the case of its name; a day older or a single
    // second newer leaves it.
    QTest::newRow("help file, newer installed") << "velt32.hlp" << 86400 << true;
    QTest::newRow("help file, case of the name") << "VELT32.HLP" << 86400 << true;
    QTest::newRow("help file, older installed") << "velt32.hlp" << -86400 << false;
    QTest::newRow("help file, time rounded by the disk") << "velt32.hlp" << 1 << false;
    // The sample database and report template are never replaced, even when the installed one is
    // newer.
    QTest::newRow("sample database") << "Sample32.mdb" << 86400 << false;
    QTest::newRow("report template") << "Velt32.rpt" << 86400 << false;
}

// An update brings its help file to the user's folder; a database or a
// template there may be the user's own work and stays as it is.
void TestAppStart::olderCopiesAreReplacedOnlyForTheProgramsOwnFiles()
{
    QFETCH(QString, file);
    QFETCH(int, installedLater);
    QFETCH(bool, replaced);
    QTemporaryDir data;
    QTemporaryDir appDir;
    // Ten days back, so both times lie in the past and differ only by installedLater.
    const QDateTime copied = QDateTime::currentDateTime().addDays(-10);
    writeFile(appDir.filePath(file), "the copy");
    setModified(appDir.filePath(file), copied);
    writeFile(data.filePath(file), "installed");
    setModified(data.filePath(file), copied.addSecs(installedLater));
    // The installed file is read-only, yet the copy must come out writable.
    QFile::setPermissions(data.filePath(file), QFileDevice::ReadOwner | QFileDevice::ReadOther);

    QCOMPARE(AppDirectory::seed(appDir.path(), data.path()), replaced ? 1 : 0);
    const QFileInfo copy(appDir.filePath(file));
    QCOMPARE(readFile(copy.filePath()), replaced ? QByteArray("installed") : "the copy");
    QVERIFY(copy.permissions() & QFileDevice::WriteOwner);
    if (replaced)
        QCOMPARE(copy.lastModified(), QFileInfo(data.filePath(file)).lastModified());
    // Exactly the one file remains, so replacing leaves no spare copy behind.
    QCOMPARE(QDir(appDir.path()).entryList(QDir::Files), QStringList {file});
    // The copy carries the installed file's time: the next start copies nothing.
    QCOMPARE(AppDirectory::seed(appDir.path(), data.path()), 0);
}

void TestAppStart::prepareCreatesTheFolder()
{
    QTemporaryDir parent;
    // Two folder levels that do not exist yet.
    const QString folder = parent.filePath("new/Veltro");
    AppDirectory::setOverride(folder);
    // prepare creates the missing folders and returns the path with its separator.
    QCOMPARE(AppDirectory::prepare(), folder + u'/');
    QVERIFY(QFileInfo(folder).isDir());
}

void TestAppStart::secondLockMeansAnotherInstance()
{
    QTemporaryDir appDir;
    {
        // While first holds the lock, a second lock in the same folder is refused and reports
        // another instance.
        InstanceLock first(appDir.path());
        QVERIFY(first.held());
        QVERIFY(!first.otherInstanceRunning());
        InstanceLock second(appDir.path());
        QVERIFY(!second.held());
        QVERIFY(second.otherInstanceRunning());
    }
    // first and second were destroyed at the end of the block, which released the lock.
    InstanceLock afterwards(appDir.path());
    QVERIFY(afterwards.held());
}

void TestAppStart::lockOfAnEndedProcessIsTakenOver()
{
    QTemporaryDir appDir;
    // A lock file left by a process that no longer runs: pid, program, host.
    writeFile(appDir.filePath(InstanceLock::FileName),
        "2147483646\nveltro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // The stale lock is taken over without reporting another instance.
    InstanceLock lock(appDir.path());
    QVERIFY(lock.held());
    QVERIFY(!lock.otherInstanceRunning());
}

void TestAppStart::lockNamingNoOwnerIsStale_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << QByteArray() << true;
    // The explicit length keeps the zero byte inside the content rather than ending it.
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage\0\n\n\n\n", 14) << true;
    QTest::newRow("no process number") << QByteArray("veltro\nveltro\nhost\n") << true;
    // Valid content, but the file is made unreadable below.
    QTest::newRow("unreadable") << QByteArray("1\nveltro\nhost\n") << false;
}

// A lock file that does not say which process holds it never stops start-up
// from reopening the last database: it is taken over where it can be
// replaced, and passed over where it cannot.
void TestAppStart::lockNamingNoOwnerIsStale()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir appDir;
    const QString lockPath = appDir.filePath(InstanceLock::FileName);
    writeFile(lockPath, content);
    std::optional<UnprivilegedUser> user;
    if (!readable) {
        // All permissions are removed from the lock file before an UnprivilegedUser is created,
        // which the optional keeps alive until the test ends.
        QFile::setPermissions(lockPath, QFileDevice::Permissions());
        UnprivilegedUser::openFolder(appDir.path());
        user.emplace();
    }
    InstanceLock lock(appDir.path());
    // In every case no other instance is reported; the lock is held only when the file could be
    // read.
    QVERIFY(!lock.otherInstanceRunning());
    QCOMPARE(lock.held(), readable);
    if (readable) {
        // A taken-over lock file is rewritten starting with this process's number, and a new lock
        // in the folder then sees this process as another instance.
        QVERIFY(
            readFile(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
        QVERIFY(InstanceLock(appDir.path()).otherInstanceRunning());
    }
}

void TestAppStart::lastDatabaseIsRememberedOnlyWhenItMayOpen_data()
{
    QTest::addColumn<QString>("autoload");
    QTest::addColumn<bool>("otherInstance");
    QTest::addColumn<QString>("expected");
    // The last database name comes back only with Autoload True and no other instance running;
    // otherwise it is empty.
    QTest::newRow("auto-load") << "True" << false << "/d/Run.mdb";
    QTest::newRow("auto-load off") << "False" << false << "";
    QTest::newRow("second instance") << "True" << true << "";
}

void TestAppStart::lastDatabaseIsRememberedOnlyWhenItMayOpen()
{
    QFETCH(QString, autoload);
    QFETCH(bool, otherInstance);
    TemporarySettings settings;
    settings.store().write("Database", "Autoload", autoload);
    settings.store().write("Database", "LastDataName", "/d/Run.mdb");
    AppState state;
    state.loadSettings(settings.store(), otherInstance);
    // QTEST compares with the expected column of the current row.
    QTEST(state.dataFileName(), "expected");
}

void TestAppStart::optionValuesOfAnEmptyStore()
{
    TemporarySettings settings;
    AppState state;
    state.loadSettings(settings.store(), false);
    const OptionSettings &options = state.options();
    QVERIFY(options.autoload);
    QVERIFY(options.showToolTips);
    QVERIFY(!options.metric);
    QVERIFY(!options.showWeight);
    QVERIFY(!options.showHeartRate);
    QCOMPARE(options.scrollByAmount, 7);
    QCOMPARE(options.defaultWeek, QStringLiteral("Sunday"));
    QCOMPARE(options.defaultGraphPeriod, 0);
    QVERIFY(options.graphYear);
    QVERIFY(options.autoCalcWeek && options.autoCalcMonth && options.autoCalcYear
        && options.autoCalcAll);
    QCOMPARE(options.defaultSport, 1);
    // Only the length of the separator is checked, since its character depends on the system
    // locale.
    QCOMPARE(AppState::localeDecimalSeparator().size(), 1);
}

// Every value differs from its default, and neighbours differ from each
// other, so that a value read from the wrong key shows.
void TestAppStart::optionValuesAreReadFromTheirKeys()
{
    TemporarySettings settings;
    Settings &store = settings.store();
    store.write("Database", "Autoload", "False");
    store.write("StartUp", "ToolTips", "False");
    store.write("StartUp", "DefaultWeek", "Monday");
    store.write("StartUp", "DefaultGraphPeriod", "2");
    store.write("StartUp", "GraphYear", "False");
    store.write("StartUp", "ScrollByAmount", "12");
    store.write("StartUp", "Metric", "True");
    store.write("StartUp", "Weight", "True");
    store.write("StartUp", "Heart Rate", "False");
    store.write("StartUp", "AutoCalcWeek", "False");
    store.write("StartUp", "AutoCalcMonth", "True");
    store.write("StartUp", "AutoCalcYear", "False");
    store.write("StartUp", "AutoCalcAll", "True");
    store.write("StartUp", "HeartRate", "True"); // not the key: ignored
    AppState state;
    state.loadSettings(store, false);
    const OptionSettings &options = state.options();
    QVERIFY(!options.autoload);
    QVERIFY(!options.showToolTips);
    QCOMPARE(options.defaultWeek, QStringLiteral("Monday"));
    QCOMPARE(options.defaultGraphPeriod, 2);
    QVERIFY(!options.graphYear);
    QCOMPARE(options.scrollByAmount, 12);
    QVERIFY(options.metric);
    QVERIFY(options.showWeight);
    // Heart rate is read from 'Heart Rate' with a space, so it stays false despite the key without
    // one.
    QVERIFY(!options.showHeartRate);
    // The four automatic options alternate, so a swap between neighbouring keys would show.
    QCOMPARE((std::array {options.autoCalcWeek, options.autoCalcMonth, options.autoCalcYear,
                 options.autoCalcAll}),
        (std::array {false, true, false, true}));
}

void TestAppStart::centreFormOverItsOwnerOrTheScreen_data()
{
    QTest::addColumn<QSize>("ownerSize");
    QTest::addColumn<bool>("overOwner");
    // The 300 by 200 window goes over its owner only when the owner is at least that wide and that
    // tall; one pixel short either way sends it to the primary screen's centre.
    QTest::newRow("no owner") << QSize() << false;
    QTest::newRow("larger owner") << QSize(500, 400) << true;
    QTest::newRow("owner as large") << QSize(300, 200) << true;
    QTest::newRow("owner narrower") << QSize(299, 400) << false;
    QTest::newRow("owner lower") << QSize(500, 199) << false;
}

void TestAppStart::centreFormOverItsOwnerOrTheScreen()
{
    QFETCH(QSize, ownerSize);
    QFETCH(bool, overOwner);
    QWidget owner;
    // Without an owner the widget still gets a 1 by 1 geometry, but nullptr is passed in its
    // place.
    owner.setGeometry(QRect(QPoint(40, 60), ownerSize.isValid() ? ownerSize : QSize(1, 1)));
    QWidget window;
    window.resize(300, 200);
    centreWindow(&window, ownerSize.isValid() ? &owner : nullptr);
    const QRect area
        = overOwner ? owner.frameGeometry() : QGuiApplication::primaryScreen()->geometry();
    // Frame centres are compared, so the window's whole frame lands centred on the chosen area.
    QCOMPARE(window.frameGeometry().center(), area.center());
}

QTEST_MAIN(TestAppStart)
#include "tst_appstart.moc"

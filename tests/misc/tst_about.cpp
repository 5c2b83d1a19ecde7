/*
 * Tests the About box and the text helpers it shows: the OS and program version texts, the
 * captions, the System Info button and the rotating picture. For each test, init makes fresh
 * temporary settings and a ScriptedPlatform, and stores a path to a program that does not exist,
 * so the info button stays hidden unless a test stores a real file. Tests read back the programs
 * and messages the platform recorded.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/core/Strings.h"
#include "misc/core/OSVersion.h"
#include "misc/core/VersionInfo.h"
#include "misc/ui/frmabout.h"
#include "sports/ui/SportImageList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void osVersionText_data();
    void osVersionText();
    void runningSystem();
    void versionText_data();
    void versionText();

    void texts();
    void systemInfoButton_data();
    void systemInfoButton();
    void systemInfoStartsProgram();
    void systemInfoProgramFails();
    void pictureTimer();

private:
    void storeSystemInfoPath(const QString &path)
    {
        m_settings->store().write(QStringLiteral("System"), QStringLiteral("SystemInfoPath"), path);
    }
    QString makeProgram();
    static QPushButton *infoButton(const frmabout &box)
    {
        return box.findChild<QPushButton *>(QStringLiteral("cmdInfo"));
    }
    static QString labelText(const frmabout &box, const char *name)
    {
        return box.findChild<QLabel *>(QLatin1String(name))->text();
    }

    // m_settings and m_platform are rebuilt for each test, while m_pictures and m_files live as
    // long as the test object, so every test shares one image list and one temporary folder.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ScriptedPlatform> m_platform;
    SportImageList m_pictures;
    QTemporaryDir m_files;
};

void TestAbout::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_platform = std::make_unique<ScriptedPlatform>();
    // This path is inside the temporary folder but is never created, so the button stays hidden
    // unless a test stores another path.
    storeSystemInfoPath(m_files.filePath(QStringLiteral("no-such-program")));
}

void TestAbout::cleanup()
{
    // Released in the reverse of the order init created them.
    m_platform.reset();
    m_settings.reset();
}

QString TestAbout::makeProgram()
{
    // Uses the same name on every call, and WriteOnly truncates, so a second call rewrites the
    // same file. The systemInfoButton rows show that the button appears for an existing file but
    // not for a folder.
    const QString path = m_files.filePath(QStringLiteral("sysinfo"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\n");
    return path;
}

void TestAbout::osVersionText_data()
{
    QTest::addColumn<int>("platform");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<uint>("build");
    QTest::addColumn<QString>("servicePack");
    QTest::addColumn<QString>("text");

    // Expected prefixes: platform 2 gets "Windows NT" for majors 5, 6 and 10 but not for 3;
    // platform 1 gets "Windows" for major 4 but not for 5; platform 0 gets no prefix.
    QTest::newRow("NT with service pack") << 2 << 5u << 0u << 2195u << "Service Pack 4"
                                          << "Windows NT 5.0.2195 Service Pack 4";
    // Only the low 16 bits of the build are used here: 67766446 is 0x040A08AE, whose low word
    // 0x08AE is 2222.
    QTest::newRow("95 family, build's low word") << 1 << 4u << 10u << 67766446u << ""
                                                 << "Windows 4.10.2222";
    QTest::newRow("NT 3 has no prefix") << 2 << 3u << 51u << 1057u << ""
                                        << "3.51.1057";
    QTest::newRow("95 family beyond 4") << 1 << 5u << 0u << 1u << ""
                                        << "5.0.1";
    QTest::newRow("Win32s") << 0 << 4u << 0u << 950u << ""
                            << "4.0.950";
    // The service pack text is cut at its first NUL, so a NUL at the start leaves nothing and no
    // trailing space.
    QTest::newRow("service pack up to NUL")
        << 2 << 6u << 1u << 7601u << QStringLiteral("Service Pack 1") + QChar(0) + "rubbish"
        << "Windows NT 6.1.7601 Service Pack 1";
    QTest::newRow("NUL first") << 2 << 10u << 0u << 19045u << QString(QChar(0)) + "x"
                               << "Windows NT 10.0.19045";
    // With platform -1 the build still appears, as 0, and the service pack field holds the
    // distribution name.
    QTest::newRow("Linux") << -1 << 6u << 1u << 0u << "Debian GNU/Linux 12 (bookworm)"
                           << "6.1.0 Debian GNU/Linux 12 (bookworm)";
}

void TestAbout::osVersionText()
{
    QFETCH(int, platform);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(uint, build);
    QFETCH(QString, servicePack);
    QFETCH(QString, text);

    OSVersionInfo info;
    info.platform = platform;
    info.major = major;
    info.minor = minor;
    info.buildNumber = build;
    info.servicePack = servicePack;
    QCOMPARE(OSVersionText(info), text);
}

void TestAbout::runningSystem()
{
    // OSVersionText() without an argument must match the same call made with the current info, and
    // must begin with its major number and a dot.
    const OSVersionInfo info = OSVersionInfo::current();
    const QString text = OSVersionText();
    QCOMPARE(text, OSVersionText(info));
    QVERIFY(text.startsWith(QString::number(info.major) + u'.'));
#ifdef Q_OS_LINUX
    QCOMPARE(info.platform, int(OSVersionInfo::Other));
    QVERIFY(text.contains(QSysInfo::prettyProductName()));
#endif
}

void TestAbout::versionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("text");

    // Missing parts become zero, and any parts after the third are dropped.
    QTest::newRow("full") << "2.0.14"
                          << "Version 2.0.14";
    QTest::newRow("major only") << "3"
                                << "Version 3.0.0";
    QTest::newRow("extra part") << "1.2.3.4"
                                << "Version 1.2.3";
}

void TestAbout::versionText()
{
    QFETCH(QString, version);
    QFETCH(QString, text);
    QCOMPARE(VersionText(VersionInfo::fromVersionString(version)), text);
}

void TestAbout::texts()
{
    // The version is read when the box is built: it is cleared right after construction, yet the
    // label still shows it, and clearing it keeps it out of later tests.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.14"));
    frmabout box(m_pictures);
    QCoreApplication::setApplicationVersion(QString());
    QCOMPARE(box.windowTitle(), QStringLiteral("About Veltro"));
    QCOMPARE(labelText(box, "lblVersion"), QStringLiteral("Version 2.0.14"));
    QCOMPARE(labelText(box, "lblOSVersion"), OSVersionText());
    QCOMPARE(labelText(box, "lblAbout"), Strings::text(2569));
    QCOMPARE(labelText(box, "lblMoto"), Strings::text(2570));
    QCOMPARE(labelText(box, "lblWarning"), Strings::text(2568));
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(infoButton(box)->text(), QStringLiteral("&System Info..."));
}

void TestAbout::systemInfoButton_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shown");

    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("existing file") << "file" << true;
}

void TestAbout::systemInfoButton()
{
    QFETCH(QString, path);
    QFETCH(bool, shown);

    // Each keyword becomes a path made here: the temporary folder itself, a fresh program file, or
    // a missing name inside the folder. An empty path stays empty.
    if (path == QLatin1String("folder"))
        path = m_files.path();
    else if (path == QLatin1String("file"))
        path = makeProgram();
    else if (!path.isEmpty())
        path = m_files.filePath(path);
    storeSystemInfoPath(path);

    frmabout box(m_pictures);
    // isVisible only works once the box is shown. The box reports a path only when it shows the
    // button.
    box.show();
    QCOMPARE(infoButton(box)->isVisible(), shown);
    QCOMPARE(box.systemInfoPath(), shown ? path : QString());
}

void TestAbout::systemInfoStartsProgram()
{
    const QString program = makeProgram();
    storeSystemInfoPath(program);
    frmabout box(m_pictures);
    box.show();
    QTest::mouseClick(infoButton(box), Qt::LeftButton);
    // Expects exactly one start request, whose list holds only the program path, with no message
    // shown and the box still open.
    QCOMPARE(m_platform->startedPrograms, QList<QStringList> {QStringList {program}});
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(box.isVisible());
}

void TestAbout::systemInfoProgramFails()
{
    storeSystemInfoPath(makeProgram());
    // Makes the platform report the start as failed, and the box answers with a single message of
    // style 0.
    m_platform->programsStart = false;
    frmabout box(m_pictures);
    box.show();
    QTest::mouseClick(infoButton(box), Qt::LeftButton);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.first().text, QStringLiteral("Can't find information program."));
    QCOMPARE(m_platform->messages.first().style, 0);
}

void TestAbout::pictureTimer()
{
    frmabout box(m_pictures);
    auto *timer = box.findChild<QTimer *>(QStringLiteral("tmiAbout"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    auto *picture = box.findChild<QLabel *>(QStringLiteral("imgAbout"));
    const auto shows = [&](int position) {
        return picture->pixmap().toImage() == m_pictures.pixmap(position).toImage();
    };
    // The counter starts at 0 while picture 1 shows. The first step moves it to 1 with no visible
    // change, the next steps go from 2 to 7, and after 7 it wraps back to 1.
    QCOMPARE(box.pictureCounter(), 0);
    QVERIFY(shows(1));
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 1};
    for (int position : expected) {
        box.showNextPicture();
        QCOMPARE(box.pictureCounter(), position);
        QVERIFY(shows(position));
    }
    // Pictures 1 and 2 differ, so the image comparisons above can tell positions apart.
    QVERIFY(!shows(2));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"

/*
 * Tests CommandLine::parse, which turns the argument list into an action (Run, Help, Version or
 * Error), an optional database file and an output text. It also tests StartFile::problem, which
 * checks the file named at start before it is opened, and the built program run as a child
 * process. The start-file tests create a real database with WorkoutSchema in a temporary folder
 * and compare whole messages assembled from Strings text ids. The process test removes every
 * display variable, so --help, --version and errors must be answered before any window is created.
 */
#include "app/core/CommandLine.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/StartFile.h"
#include "db/core/WorkoutSchema.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The arguments of the veltro program, the database they name, and the
// program itself answering --help and --version without a display.
class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void errorsSayWhatAndHowToGetHelp();
    void startFileProblems_data();
    void startFileProblems();
    void startFileHeldByAnotherWindow();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
};

// Help wins even after a file, and Qt's platform options are consumed in both the split and the
// "=" form. "--" ends option parsing, so "-odd.mdb" is a file. An unknown option or a second file
// gives Error with no file.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    const int run = int(CommandLine::Action::Run), help = int(CommandLine::Action::Help),
              version = int(CommandLine::Action::Version), error = int(CommandLine::Action::Error);
    QTest::newRow("nothing") << QStringList {} << run << "";
    QTest::newRow("a file") << QStringList {"log.mdb"} << run << "log.mdb";
    QTest::newRow("a path with blanks")
        << QStringList {"/home/ann/my log.mdb"} << run << "/home/ann/my log.mdb";
    QTest::newRow("--help") << QStringList {"--help"} << help << "";
    QTest::newRow("-h after a file") << QStringList {"log.mdb", "-h"} << help << "";
    QTest::newRow("--version") << QStringList {"--version"} << version << "";
    QTest::newRow("-v") << QStringList {"-v"} << version << "";
    QTest::newRow("Qt's options pass")
        << QStringList {"-platform", "offscreen", "-reverse", "log.mdb"} << run << "log.mdb";
    QTest::newRow("Qt's option with =")
        << QStringList {"-style=fusion", "log.mdb"} << run << "log.mdb";
    QTest::newRow("a file named like an option")
        << QStringList {"--", "-odd.mdb"} << run << "-odd.mdb";
    QTest::newRow("unknown option") << QStringList {"--open", "log.mdb"} << error << "";
    QTest::newRow("two files") << QStringList {"a.mdb", "b.mdb"} << error << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    // The first element is treated as the program name, so the rows leave it out.
    arguments.prepend(QStringLiteral("veltro"));
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(int(line.action()), action);
    QCOMPARE(line.file(), file);
    // Only Run has empty output; Help, Version and Error all carry text to print.
    QCOMPARE(line.output().isEmpty(), action == int(CommandLine::Action::Run));
}

void TestCommandLine::errorsSayWhatAndHowToGetHelp()
{
    // The error output is two newline-terminated lines: the unknown-option message with the option
    // filled in, then the hint to try help.
    const CommandLine unknown = CommandLine::parse({"veltro", "--open"});
    QCOMPARE(unknown.output(),
        Strings::text(TextId::CommandLineUnknownOption).arg(QStringLiteral("--open")) + "\n"
            + Strings::text(TextId::CommandLineTryHelp) + "\n");
    QVERIFY(CommandLine::helpText().startsWith(QLatin1String("Usage: veltro [FILE.mdb]\n")));
    QVERIFY(CommandLine::helpText().contains(QLatin1String("--version")));
    // VELTRO_VERSION is a string macro joined to the literal at compile time.
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Veltro " VELTRO_VERSION "\n"));
}

// A message of 0 means no problem is expected; any other value is a TextId. An empty name is
// reported as missing.
void TestCommandLine::startFileProblems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("message");
    QTest::newRow("a database") << "database" << 0;
    QTest::newRow("missing") << "missing" << int(TextId::StartFileMissing);
    QTest::newRow("empty name") << "empty" << int(TextId::StartFileMissing);
    QTest::newRow("a folder") << "folder" << int(TextId::StartFileIsFolder);
    QTest::newRow("unreadable") << "unreadable" << int(TextId::StartFileUnreadable);
}

void TestCommandLine::startFileProblems()
{
    QFETCH(QString, kind);
    QFETCH(int, message);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("log.mdb"));
    // The unreadable case needs an existing file before its read permission is removed.
    if (kind == QLatin1String("database") || kind == QLatin1String("unreadable"))
        WorkoutSchema::createDatabaseFile(path);
    if (kind == QLatin1String("folder"))
        path = dir.path();
    if (kind == QLatin1String("empty"))
        path.clear();
    // Leaving only WriteOwner removes read access. Root ignores permission bits, so the case
    // cannot be shown there.
    if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    }
    // Passing false means no other instance is running.
    const QString problem = StartFile::problem(path, false);
    if (message == 0) {
        QCOMPARE(problem, QString());
        return;
    }
    // The expected message is the problem text with the native-separator path, then
    // StartFileNotOpened on the next line.
    QCOMPARE(problem,
        Strings::text(message).arg(QDir::toNativeSeparators(path)) + "\n"
            + Strings::text(TextId::StartFileNotOpened));
}

void TestCommandLine::startFileHeldByAnotherWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.mdb"));
    WorkoutSchema::createDatabaseFile(path);
    {
        // The database stays open until the end of this block. With true, meaning another instance
        // is running, the check reports the file as in use.
        auto held = Database::open(path);
        QVERIFY(StartFile::problem(path, true)
                    .startsWith(Strings::text(TextId::StartFileInUse).arg(path)));
        // Without another instance the file is left to the opening itself.
        QCOMPARE(StartFile::problem(path, false), QString());
    }
    // Once the handle is closed, the same check finds no problem.
    QCOMPARE(StartFile::problem(path, true), QString());
    // The check lets go of the file again.
    QVERIFY(Database::open(path));
}

// An unknown option exits with code 2 and writes only to stderr, prefixed with the program name.
// Help and version exit with 0 and write only to stdout.
void TestCommandLine::programAnswersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrStart");
    QTest::newRow("--version") << QStringList {"--version"} << 0 << "Veltro " VELTRO_VERSION "\n"
                               << "";
    QTest::newRow("--help") << QStringList {"--help"} << 0 << "Usage: veltro [FILE.mdb]\n"
                            << "";
    QTest::newRow("unknown option") << QStringList {"--frobnicate"} << 2 << ""
                                    << "veltro: unknown option --frobnicate\n";
}

void TestCommandLine::programAnswersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutStart);
    QFETCH(QString, stderrStart);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display at all: a window would make the program fail.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    // VELTRO_PROGRAM is a path macro naming the built executable.
    program.start(QStringLiteral(VELTRO_PROGRAM), arguments);
    // The 30-second limit fails the test if the program hangs instead of answering.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(out.left(stdoutStart.size()), stdoutStart);
    QCOMPARE(err.left(stderrStart.size()), stderrStart);
    // Nothing but the answer: an empty expectation means an empty stream.
    QCOMPARE(out.isEmpty(), stdoutStart.isEmpty());
    QCOMPARE(err.isEmpty(), stderrStart.isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

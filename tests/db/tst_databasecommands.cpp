/*
 * Drives the compact, repair and append commands end to end against real database files in a
 * temporary fixture folder, with a scripted platform answering file dialogs and recording messages
 * and modal windows. FakeHost stands in for the main window: it holds the fixture's target
 * database open and logs each commit, close, reopen and busy or idle call in order, so each test
 * can check the exact sequence a command asks for. init builds a fresh platform and fixture per
 * test and routes modal windows through showUntilClosed, which lets the append progress window run
 * its copy and close itself. File answers are queued in the order the command asks for them.
 */
#include "ScriptedPlatform.h"
#include "WorkoutFixture.h"
#include "app/core/Platform.h"
#include "db/core/DatabaseHost.h"
#include "db/core/DbError.h"
#include "db/ui/AppendProgressDialog.h"
#include "db/ui/DatabaseCommands.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWidget>

namespace {

// The main window as the commands see it: it holds the target open until
// told to close it, and records what it was asked to do.
struct FakeHost : DatabaseHost
{
    // dir is the fixture folder itself, taken from filePath of an empty name; data is the target
    // file, and open holds that target open from the start, as the real window would.
    explicit FakeHost(const WorkoutFixture &fixture)
        : dir(fixture.filePath(QString()))
        , data(fixture.path())
        , open(fixture.open())
    {
    }

    QWidget window;
    QString dir;
    QString data;
    std::unique_ptr<Database> open;
    // Answer given by commitPendingChanges; false lets a test check that a command stops when the
    // pending edit cannot be committed.
    bool commits = true;
    // Every host call in order, compared whole by the tests, so an extra or reordered call fails
    // them.
    QStringList calls;

    QWidget *ownerWindow() override { return &window; }
    QString appDir() const override { return dir; }
    QString dataFileName() const override { return data; }
    bool commitPendingChanges() override
    {
        calls << QStringLiteral("commit");
        return commits;
    }
    void closeDatabase() override
    {
        calls << QStringLiteral("close");
        // Dropping the connection lets a command copy into the target; the cancel tests check that
        // open is still non-null to show no close happened.
        open.reset();
    }
    void reopenDatabase() override
    {
        calls << QStringLiteral("reopen");
        // Reopens from the same file name, so after an append the host sees the copied rows
        // through open.
        open = Database::open(data);
    }
    void setBusy(bool busy) override
    {
        calls << (busy ? QStringLiteral("busy") : QStringLiteral("idle"));
    }
};

// Opens its own connection to path and counts Athlete rows through a table recordset; the
// connection lives only for this expression, so the file is closed again on return.
int workoutCount(const QString &path)
{
    return Database::open(path)
        ->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table)
        ->recordCount();
}

// Shows the progress window as its modal run would and lets it work until it
// closes itself; a window that never closes fails here instead of hanging.
void showUntilClosed(QObject &window)
{
    // The platform hands over a plain QObject; the cast takes it to be a QDialog so that show and
    // isVisible act on the dialog.
    auto &dialog = static_cast<QDialog &>(window);
    dialog.show();
    // QTRY polls while spinning the event loop, so the dialog's queued work gets to run; 10000 ms
    // is the limit before the test fails.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
}

QString engineMessage(int number, const QString &argument)
{
    // Builds the text the engine gives for that error number and argument, so tests match it
    // without copying its wording.
    return DbError::make(number, {argument}).description();
}

} // namespace

class TestDatabaseCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void compactWritesCopy();
    void compactOntoExistingFileIsRefused();
    void cancelledDialogsAreSilent_data();
    void cancelledDialogsAreSilent();
    void repairOfDamagedFile();
    void appendCopiesIntoOpenDatabase();
    void appendFailureIsReported();
    void appendWaitsForValidRecord();
    void progressWindowShowsFiles();
    void progressWindowShowsNotice();

private:
    QString makeSource(int workouts) const;

    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<WorkoutFixture> m_fixture;
};

void TestDatabaseCommands::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    // Every modal window in every test goes through showUntilClosed instead of a blocking run.
    m_platform->modalScript = showUntilClosed;
    m_fixture = std::make_unique<WorkoutFixture>();
}

void TestDatabaseCommands::cleanup()
{
    // The fixture goes first, in reverse of creation order.
    m_fixture.reset();
    m_platform.reset();
}

QString TestDatabaseCommands::makeSource(int workouts) const
{
    // Always the same name in the fixture folder, so a test makes one source at most.
    const QString path = m_fixture->filePath(QStringLiteral("Source.mdb"));
    WorkoutSchema::createDatabaseFile(path);
    auto db = Database::open(path);
    for (int i = 0; i < workouts; ++i)
        WorkoutFixture::addWorkout(*db, QDate(1999, 3, 1 + i));
    return path;
}

void TestDatabaseCommands::compactWritesCopy()
{
    const QString source = makeSource(3);
    const QString copy = m_fixture->filePath(QStringLiteral("Backup.mdb"));
    FakeHost host(*m_fixture);
    host.open.reset(); // compact works on closed files
    // Answers are taken in order: the first names the file to compact, the second the copy to
    // write.
    m_platform->answerNextFile(source);
    m_platform->answerNextFile(copy);

    DatabaseCommands(host).compactDatabaseFile();

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].text,
        QStringLiteral("Database: %1 Compacted to: \r\n%2").arg(source, copy));
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Information));
    QCOMPARE(workoutCount(copy), 3);
    // Only busy then idle; no commit, close or reopen is asked for.
    QCOMPARE(host.calls, (QStringList {QStringLiteral("busy"), QStringLiteral("idle")}));

    QCOMPARE(m_platform->fileRequests.size(), 2);
    const FileDialogRequest &open = m_platform->fileRequests[0];
    QCOMPARE(open.title, QStringLiteral("Select File to Compact"));
    QCOMPARE(open.filter, QStringLiteral("Veltro Files (*.MDB)|*.MDB|All Files (*.*)|*.*"));
    QCOMPARE(open.filterIndex, 1);
    QCOMPARE(open.initialDir, host.dir);
    QCOMPARE(open.defaultExt, QStringLiteral("MDB"));
    QCOMPARE(open.flags, FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly);
    QCOMPARE(open.owner, &host.window);
    const FileDialogRequest &save = m_platform->fileRequests[1];
    QCOMPARE(save.title, QStringLiteral("Compacted File Name"));
    QCOMPARE(save.filter, open.filter);
    QCOMPARE(save.initialDir, host.dir);
    // The save dialog sets no default extension and only HideReadOnly, unlike the open dialog; its
    // filter index is not checked.
    QCOMPARE(save.defaultExt, QString());
    QCOMPARE(save.flags, int(FileDialogFlag::HideReadOnly));
}

void TestDatabaseCommands::compactOntoExistingFileIsRefused()
{
    const QString source = makeSource(2);
    const QString existing = m_fixture->filePath(QStringLiteral("Existing.mdb"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Content that must survive: refusing the target means the compact never writes over it.
    file.write("keep me");
    file.close();
    FakeHost host(*m_fixture);
    host.open.reset();
    m_platform->answerNextFile(source);
    m_platform->answerNextFile(existing);

    DatabaseCommands(host).compactDatabaseFile();

    QCOMPARE(
        m_platform->messageTexts(), QStringList {engineMessage(DbError::DatabaseExists, existing)});
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Exclamation));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    // Even on failure the busy state is lifted, so idle comes last.
    QCOMPARE(host.calls.last(), QStringLiteral("idle"));
}

void TestDatabaseCommands::cancelledDialogsAreSilent_data()
{
    QTest::addColumn<QString>("command");
    // How many file dialogs are answered before the cancel; the cancel meets dialog number
    // filesChosen + 1.
    QTest::addColumn<int>("filesChosen");
    QTest::newRow("compact, first dialog") << QStringLiteral("compact") << 0;
    QTest::newRow("compact, second dialog") << QStringLiteral("compact") << 1;
    QTest::newRow("repair") << QStringLiteral("repair") << 0;
    QTest::newRow("append") << QStringLiteral("append") << 0;
}

void TestDatabaseCommands::cancelledDialogsAreSilent()
{
    QFETCH(QString, command);
    QFETCH(int, filesChosen);
    FakeHost host(*m_fixture);
    if (filesChosen)
        m_platform->answerNextFile(makeSource(1));
    // The cancel answers the next dialog, the first or the second depending on filesChosen.
    m_platform->cancelNextFile();

    DatabaseCommands commands(host);
    if (command == QLatin1String("compact"))
        commands.compactDatabaseFile();
    else if (command == QLatin1String("repair"))
        commands.repairDatabaseFile();
    else
        commands.appendFromDatabase();

    QCOMPARE(m_platform->fileRequests.size(), filesChosen + 1);
    QVERIFY(m_platform->messages.isEmpty());
    // Nothing was closed or copied; the open database stays open.
    QVERIFY(!host.calls.contains(QStringLiteral("close")));
    QVERIFY(host.open);
}

void TestDatabaseCommands::repairOfDamagedFile()
{
    const QString path = m_fixture->filePath(QStringLiteral("Damaged.mdb"));
    WorkoutSchema::createDatabaseFile(path);
    {
        auto db = Database::open(path);
        db->beginTransaction();
        // 400 workouts with 300-character comments, in one transaction, make the file large enough
        // that one damaged block leaves most rows readable.
        for (int i = 0; i < 400; ++i) {
            const int no = WorkoutFixture::addWorkout(*db, QDate(2000, 1, 1).addDays(i));
            db->execute(QStringLiteral("UPDATE Athlete SET Comments = '%1' WHERE [Workout No] = %2")
                            .arg(QString(300, 'c'))
                            .arg(no));
        }
        db->commitTransaction();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Seeks to the midpoint rounded down to a multiple of 4096: a 1,000,000-byte file gives 500000
    // / 4096 = 122 blocks, so the write starts at 499712.
    QVERIFY(file.seek(file.size() / 2 / 4096 * 4096));
    // One 4096-byte block of filler overwrites whatever was there.
    file.write(QByteArray(4096, '\xA5'));
    file.close();
    FakeHost host(*m_fixture);
    host.open.reset();
    m_platform->answerNextFile(path);

    DatabaseCommands(host).repairDatabaseFile();

    // The closing message says what was recovered, what was not, and where
    // the damaged original is.
    QCOMPARE(m_platform->messages.size(), 1);
    const QStringList lines = m_platform->messages[0].text.split(QStringLiteral("\r\n"));
    // Only the first two lines are exact; the counts on the next three vary with what the damage
    // hit, so only their fixed wording is checked.
    QCOMPARE(lines.mid(0, 2),
        (QStringList {QStringLiteral("Database: ") + path, QStringLiteral("Repair completed!")}));
    QVERIFY2(lines.value(2).startsWith(QLatin1String("Recovered: ")), qPrintable(lines.value(2)));
    QVERIFY2(lines.value(3).startsWith(QLatin1String("Could not be read: ")),
        qPrintable(lines.value(3)));
    QVERIFY2(
        lines.value(4).endsWith(QLatin1String(" cells of the damaged file could not be read.")),
        qPrintable(lines.value(4)));
    // The original is kept beside the repaired file with .damaged added to its name.
    QCOMPARE(lines.last(), QStringLiteral("The damaged file was kept as %1.damaged.").arg(path));
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Information));
    QCOMPARE(m_platform->fileRequests[0].title, QStringLiteral("Select File to Repair"));
    QCOMPARE(m_platform->fileRequests[0].flags,
        FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly);
    const int rows = workoutCount(path);
    // Some rows may be lost, but more than 300 of the 400 must come back and none may be invented.
    QVERIFY2(rows > 300 && rows <= 400, qPrintable(QString::number(rows)));
    QCOMPARE(host.calls, (QStringList {QStringLiteral("busy"), QStringLiteral("idle")}));
}

void TestDatabaseCommands::appendCopiesIntoOpenDatabase()
{
    const QString source = makeSource(4);
    FakeHost host(*m_fixture);
    // One workout already in the target, so 4 copied makes 5.
    WorkoutFixture::addWorkout(*host.open, QDate(2010, 1, 1));
    m_platform->answerNextFile(source);

    DatabaseCommands(host).appendFromDatabase();

    // One modal window, recorded as frmFileCopy, does the copying; success shows no message.
    QCOMPARE(m_platform->modalWindows, QStringList {QStringLiteral("frmFileCopy")});
    QVERIFY(m_platform->messages.isEmpty());
    // The open target was closed for the copy, so the copy could take it, and reopened after.
    QCOMPARE(host.calls,
        (QStringList {
            QStringLiteral("commit"), QStringLiteral("close"), QStringLiteral("reopen")}));
    QCOMPARE(
        host.open->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table)->recordCount(),
        5);
    const FileDialogRequest &request = m_platform->fileRequests.value(0);
    QCOMPARE(request.title, QStringLiteral("Append From"));
    QCOMPARE(request.defaultExt, QStringLiteral("MDB"));
    // Append asks with CreatePrompt rather than FileMustExist, unlike compact and repair.
    QCOMPARE(request.flags, FileDialogFlag::HideReadOnly | FileDialogFlag::CreatePrompt);
    QCOMPARE(request.initialDir, host.dir);
}

void TestDatabaseCommands::appendFailureIsReported()
{
    const QString junk = m_fixture->filePath(QStringLiteral("junk.mdb"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 8192 bytes of one letter: a file the engine cannot read as a database.
    file.write(QByteArray(8192, 'j'));
    file.close();
    FakeHost host(*m_fixture);
    m_platform->answerNextFile(junk);

    DatabaseCommands(host).appendFromDatabase();

    QCOMPARE(
        m_platform->messageTexts(), QStringList {engineMessage(DbError::UnrecognizedFormat, junk)});
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Exclamation));
    // Even after the copy fails, the host is reopened last and holds a database again.
    QCOMPARE(host.calls.last(), QStringLiteral("reopen"));
    QVERIFY(host.open);
}

void TestDatabaseCommands::appendWaitsForValidRecord()
{
    FakeHost host(*m_fixture);
    host.commits = false;
    // A refused commit ends the command before any file dialog or close.
    DatabaseCommands(host).appendFromDatabase();
    QVERIFY(m_platform->fileRequests.isEmpty());
    QCOMPARE(host.calls, QStringList {QStringLiteral("commit")});
}

void TestDatabaseCommands::progressWindowShowsFiles()
{
    const QString source = makeSource(4);
    FakeHost host(*m_fixture);
    // Built directly with source, target and owner; started stays false until it is shown.
    AppendProgressDialog window(host, source, host.data, &host.window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Appending..."));
    QVERIFY(!window.started());

    showUntilClosed(window); // copies and closes itself

    QVERIFY(window.started());
    QVERIFY(!window.isVisible());
    // Labels show file names, not full paths; the table label is left on the last table it named.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblFrom"))->text(),
        QStringLiteral("From: Source.mdb"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblTo"))->text(),
        QStringLiteral("To: Workouts.mdb"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblTable"))->text(),
        QStringLiteral("Table: Frequent"));
    // The last of four workouts sits at 75 percent; the source has no templates.
    QCOMPARE(window.findChild<QProgressBar *>(QStringLiteral("pbarCopy"))->value(), 75);
    // The window closes the target itself; reopening is left to the command that opens the window,
    // so only close appears here. The target held no workouts, so 4 copied leaves 4.
    QCOMPARE(host.calls, QStringList {QStringLiteral("close")});
    QCOMPARE(workoutCount(host.data), 4);
}

void TestDatabaseCommands::progressWindowShowsNotice()
{
    // A source with no workouts: the window reports it and closes.
    const QString source = makeSource(0);
    FakeHost host(*m_fixture);
    AppendProgressDialog window(host, source, host.data, &host.window);
    showUntilClosed(window);
    QCOMPARE(m_platform->messageTexts(), QStringList {QStringLiteral("This database is empty.")});
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Information));
}

QTEST_MAIN(TestDatabaseCommands)
#include "tst_databasecommands.moc"

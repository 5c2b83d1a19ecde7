/*
 * Drives a MainWindow through a MainWindowSession to test how it opens, creates, closes and
 * repairs database files. The session builds the window from its settings store, and a second
 * start after Session::stop acts as the next run over the same settings. session.platform records
 * each file-dialog request and message box and returns file answers queued in advance. Each test
 * makes databases in the session's data folder, queues the file answer before clicking a command,
 * then checks the title, open state, messages, saved settings, recent-file captions and which
 * commands are enabled.
 */
#include "MainWindowSession.h"
#include "app/core/AppError.h"
#include "app/core/CommandLine.h"
#include "app/core/FileName.h"
#include "db/core/DataControl.h"
#include "db/core/WorkoutSchema.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/WindowStates.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QTest>
#include <unistd.h>

// The main window's database files: New, Open, a recent file, Close, the
// ways an open fails and what each leaves behind, the previous-version
// warning, and the commands that need a closed or an open database.
class TestDatabaseFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cancelledFileDialogShowsNothing_data();
    void cancelledFileDialogShowsNothing();
    void newDatabaseIsCreatedAndOpened();
    void newDatabaseNeverOverwrites();
    void failedCreationKeepsTheOpenDatabase();
    void openShowsThePathInTheTitle();
    void recentFilesAcrossRuns();
    void closeLeavesNothingToReopen();
    void failedOpenLeavesNoDatabase_data();
    void failedOpenLeavesNoDatabase();
    void missingFrequentTableKeepsTheDatabaseOpen();
    void previousVersionIsWarned();
    void compactAndRepairOnlyWithoutADatabase();
    void endingAQueryReturnsToTheWholeTable();
    void nameThatIsNotUtf8OpensEverywhere();
};

namespace {
using Session = MainWindowSession;
// The title whenever no database is open: after a cancelled dialog, a Close, or a failed open.
const QString DataView = QStringLiteral("Veltro [Data View]");
// Must match exactly what the window puts between "Unable to load table." and the error
// description, down to the space before the first line break, which the Frequent-table message
// lacks.
const QString LoadTableHint = QStringLiteral(
    "If this database was created with a previous \nversion of Veltro use append to add "
    "the\nrecords to a new database.\n");

} // namespace

// Each row names a command whose file dialog the platform cancels.
void TestDatabaseFiles::cancelledFileDialogShowsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "abNew";
    QTest::newRow("open") << "abOpen";
}

void TestDatabaseFiles::cancelledFileDialogShowsNothing()
{
    QFETCH(QString, command);
    Session session;
    auto window = session.start();
    // The cancel is queued before the click; the command still asks for exactly one file, and
    // nothing is opened or reported.
    session.platform.cancelNextFile();
    click(*window, command);
    QCOMPARE(session.platform.fileRequests.size(), 1);
    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(!window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), DataView);
}

void TestDatabaseFiles::newDatabaseIsCreatedAndOpened()
{
    Session session;
    auto window = session.start();
    // The file does not exist yet; answerNextFile makes it the result of the Save As dialog that
    // New shows.
    const QString path = session.data.filePath("Fresh.mdb");
    session.platform.answerNextFile(path);
    click(*window, "abNew");

    // The request carries the dialog title, a filter of pipe-separated description and pattern
    // pairs, the app folder as its start, MDB as default extension, and the window as owner.
    const FileDialogRequest &request = session.platform.fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("Save As"));
    QCOMPARE(request.filter, QStringLiteral("Veltro Files (*.MDB)|*.MDB|All Files (*.*)|*.*"));
    QCOMPARE(request.initialDir, window->state().appDir());
    QCOMPARE(request.defaultExt, QStringLiteral("MDB"));
    QCOMPARE(request.owner, window.get());

    // Success is reported once, in information style, with CRLF line breaks; the new file then
    // becomes the open database, the title and LastDataName.
    QCOMPARE(
        session.messageTexts(), QStringList {path + " creation complete.\r\nClick OK to Open."});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Information));
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QCOMPARE(session.store().text(SettingsKey::LastDataName), path);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 0);
    // A new file holds four tables and no records.
    QCOMPARE(window->dataControl()->database()->tableNames().size(), 4);
    // An empty database: records can be inserted, nothing else.
    QVERIFY(enabled(*window, "abInsert") && enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abDelete") && !enabled(*window, "abFind"));
    QVERIFY(!enabled(*window, "abInsertfrequent"));
}

void TestDatabaseFiles::newDatabaseNeverOverwrites()
{
    Session session;
    // An existing file with three records is given as the name for New.
    const QString path = session.database("Kept.mdb", 3);
    auto window = session.start();
    session.platform.answerNextFile(path);
    click(*window, "abNew");
    QCOMPARE(
        session.messageTexts(), QStringList {"File already exist please select a different name"});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Information));
    QVERIFY(!window->state().databaseOpen());
    // Opening the file directly still finds its three records, so New left it untouched.
    QCOMPARE(
        Database::open(path)->openRecordset("Athlete", RecordsetType::Table)->recordCount(), 3);
}

void TestDatabaseFiles::failedCreationKeepsTheOpenDatabase()
{
    Session session;
    const QString open = session.database("Open.mdb", 1);
    session.store().write("Database", "LastDataName", open);
    auto window = session.start();
    // The folder does not exist, so creation fails; calling createDatabaseFile first captures the
    // exact description the window must append to its message.
    const QString path = session.data.filePath("missing/folder/New.mdb");
    QString description;
    try {
        WorkoutSchema::createDatabaseFile(path);
    } catch (const AppError &e) {
        description = e.description();
    }
    // Guards the premise: if creation succeeded, the later comparison would test an empty
    // description.
    QVERIFY(!description.isEmpty());
    session.platform.answerNextFile(path);
    click(*window, "abNew");
    QCOMPARE(session.messageTexts(), QStringList {"Unable to create new table.\n" + description});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    // A failed New leaves the database that was open before, with its title and file name.
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->state().dataFileName(), open);
    QCOMPARE(window->windowTitle(), "Veltro [" + open + "]");
}

void TestDatabaseFiles::openShowsThePathInTheTitle()
{
    Session session;
    const QString path = session.database("Log.mdb", 3);
    auto window = session.start();
    // Shown and made active so that the focus check at the end can see the date editor;
    // focusWidget reports only focus inside the active window.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    const FileDialogRequest &request = session.platform.fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("Open Veltro File"));
    // Open, unlike New, asks for a file that already exists.
    QVERIFY(request.flags & FileDialogFlag::FileMustExist);

    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QCOMPARE(window->state().dataFileName(), path);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 3);
    // The table is opened on its Date index.
    QCOMPARE(window->dataControl()->recordset()->index(), QStringLiteral("Date"));
    QVERIFY(enabled(*window, "abDelete") && enabled(*window, "abAppend"));
    QVERIFY(!enabled(*window, "abCompact") && !enabled(*window, "abRepair"));
    // The newest of three: nothing newer, older ones to go to.
    QVERIFY(!enabled(*window, "abNext") && enabled(*window, "abPrevious"));
    // The opened file becomes the first recent entry; its caption starts with "&1 ", the menu
    // mnemonic.
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
    QCOMPARE(QApplication::focusWidget(), window->recordPanel()->dateEdit());
}

void TestDatabaseFiles::recentFilesAcrossRuns()
{
    Session session;
    QStringList paths;
    for (const char *name : {"a.mdb", "b.mdb", "c.mdb", "d.mdb", "e.mdb"})
        paths.append(session.database(QLatin1String(name)));
    auto window = session.start();
    // Opening a, b, c in turn puts c at &1 and a at &3, and leaves no fourth entry.
    for (int i = 0; i < 3; ++i) {
        session.platform.answerNextFile(paths[i]);
        click(*window, "abOpen");
    }
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[2]);
    QCOMPARE(recentCaption(*window, 3), "&3 " + paths[0]);
    QVERIFY(recentCaption(*window, 4).isEmpty());
    // The separator before the recent files shows once the list has an entry.
    QVERIFY(tool(*window, "abMRUSep")->isVisible());

    // The third entry moves to the top; the others shift down.
    click(*window, "MRUFile3");
    // MRUFile3 held a, so a is opened and the list becomes a, c, b.
    QCOMPARE(window->state().dataFileName(), paths[0]);
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[0]);
    QCOMPARE(recentCaption(*window, 2), "&2 " + paths[2]);
    QCOMPARE(recentCaption(*window, 3), "&3 " + paths[1]);

    // Opening d then e gives e, d, a, c, b, cut to four entries: b drops off, so &4 is c.
    for (int i = 3; i < 5; ++i) {
        session.platform.answerNextFile(paths[i]);
        click(*window, "abOpen");
    }
    QCOMPARE(window->databaseFiles()->recentFiles().count(), 4);
    QCOMPARE(recentCaption(*window, 1), "&1 " + paths[4]);
    QCOMPARE(recentCaption(*window, 4), "&4 " + paths[2]);
    Session::stop(window);
    // On stop the list size is saved as text in NumMRUs.
    QCOMPARE(session.store().read("Database", "NumMRUs"), QStringLiteral("4"));

    // The next run reopens e, the last file, and rebuilds the list in its saved order e, d, a, c.
    window = session.start();
    QCOMPARE(window->state().dataFileName(), paths[4]);
    const QStringList order = {paths[4], paths[3], paths[0], paths[2]};
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(recentCaption(*window, i), u'&' + QString::number(i) + u' ' + order[i - 1]);

    // A failed open from the list keeps the entry and clears the last name.
    QFile::remove(paths[3]);
    // MRUFile2 is d, whose file was just removed.
    click(*window, "MRUFile2");
    QVERIFY(!window->state().databaseOpen());
    QCOMPARE(session.store().text(SettingsKey::LastDataName), QString());
    QCOMPARE(recentCaption(*window, 2), "&2 " + paths[3]);
    // No entry is checked, since nothing is open.
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
}

void TestDatabaseFiles::closeLeavesNothingToReopen()
{
    Session session;
    const QString path = session.database("Log.mdb", 1);
    // LastDataName makes start open the file, and the checked MRUFile1 marks it as the open one.
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    QVERIFY(window->state().databaseOpen());
    QVERIFY(tool(*window, "MRUFile1")->isChecked());
    click(*window, "abClose");
    QVERIFY(!window->state().databaseOpen());
    // Close releases the database itself, not only the views on it.
    QVERIFY(!window->dataControl()->database());
    QCOMPARE(window->windowTitle(), DataView);
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
    // The closed-database command set: Compact on; Close, Insert and the date editor off.
    QVERIFY(enabled(*window, "abCompact") && !enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abInsert") && !window->recordPanel()->dateEdit()->isEnabled());
    Session::stop(window);

    // A run after a Close opens nothing, yet keeps the file in the recent list.
    window = session.start();
    QVERIFY(!window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), DataView);
    QCOMPARE(recentCaption(*window, 1), "&1 " + path);
}

void TestDatabaseFiles::failedOpenLeavesNoDatabase_data()
{
    // Three ways an open can fail, each with its own expected message.
    QTest::addColumn<QString>("kind");
    QTest::newRow("locked file") << "locked";
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("no workout table") << "noAthlete";
}

void TestDatabaseFiles::failedOpenLeavesNoDatabase()
{
    QFETCH(QString, kind);
    Session session;
    const QString good = session.database("Good.mdb", 2);
    const QString path = session.data.filePath("Bad.mdb");
    std::unique_ptr<Database> holder;
    QString expected;
    // The file is held open in holder until the test ends, so a second open throws; that
    // exception's text is what the window should show when it meets the same lock.
    if (kind == "locked") {
        session.database("Bad.mdb");
        holder = Database::open(path);
        try {
            Database::open(path);
        } catch (const AppError &e) {
            expected = "Unable to load Database.\n" + e.description();
        }
    } else if (kind == "garbage") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file of 4096 bytes of 'x' that is not a database.
        file.write(QByteArray(4096, 'x'));
        file.close();
        try {
            Database::open(path);
        } catch (const AppError &e) {
            expected = "Unable to load Database.\n" + e.description();
        }
    } else {
        // A database with only the Frequent table: opening Athlete on its Date index throws, and
        // the window adds LoadTableHint to that message.
        auto db = Database::create(path);
        db->createTable(WorkoutSchema::frequent());
        try {
            db->openRecordset("Athlete", RecordsetType::Table, "Date");
        } catch (const AppError &e) {
            expected = "Unable to load table.\n" + LoadTableHint + e.description();
        }
        db->close();
    }
    // Each branch must have produced its expected message.
    QVERIFY(!expected.isEmpty());

    // Good.mdb is open first, so the test also shows that a failed open closes what was open.
    session.store().write("Database", "LastDataName", good);
    auto window = session.start();
    QVERIFY(window->state().databaseOpen());
    session.platform.answerNextFile(path);
    click(*window, "abOpen");

    // Exactly one message, critical, owned by the window.
    QCOMPARE(session.messageTexts(), QStringList {expected});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    QCOMPARE(session.platform.messages.last().owner, window.get());
    QVERIFY(!window->state().databaseOpen());
    QVERIFY(!window->dataControl()->database());
    QCOMPARE(window->windowTitle(), DataView);
    // LastDataName is cleared, so the next run will not retry the bad file.
    QCOMPARE(session.store().text(SettingsKey::LastDataName), QString());
    QVERIFY(enabled(*window, "abCompact") && !enabled(*window, "abClose"));
    QVERIFY(!enabled(*window, "abInsert"));
    // The failed path never made it into the list.
    QCOMPARE(recentCaption(*window, 1), "&1 " + good);
    QVERIFY(!tool(*window, "MRUFile1")->isChecked());
}

// The reverse case: Athlete is present but Frequent is missing, so the database stays open and
// only the frequent commands are lost.
void TestDatabaseFiles::missingFrequentTableKeepsTheDatabaseOpen()
{
    Session session;
    const QString path = session.data.filePath("NoTemplates.mdb");
    QString description;
    {
        auto db = Database::create(path);
        db->createTable(WorkoutSchema::athlete());
        try {
            // Captures the description of opening Frequent on its Frequentrecord index, which the
            // window appends to its message.
            db->openRecordset("Frequent", RecordsetType::Table, "Frequentrecord");
        } catch (const AppError &e) {
            description = e.description();
        }
        db->close();
    }
    auto window = session.start();
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    QCOMPARE(session.messageTexts(),
        QStringList {"Unable to open Frequent table.\nIf this database was created with a "
                     "previous\nversion of Veltro use append to add the\nrecords to a new "
                     "database.\n"
            + description});
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Critical));
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), "Veltro [" + path + "]");
    QVERIFY(!enabled(*window, "abInsertfrequent"));
}

void TestDatabaseFiles::previousVersionIsWarned()
{
    Session session;
    const QString path = session.data.filePath("Old.mdb");
    {
        // The Route field gets size 50; with such an athlete table the window treats the file as
        // made by a previous version.
        TableDef athlete = WorkoutSchema::athlete();
        for (FieldDef &field : athlete.fields)
            if (field.name == QLatin1String("Route"))
                field.size = 50;
        auto db = Database::create(path);
        db->createTable(athlete);
        db->createTable(WorkoutSchema::frequent());
        db->close();
    }
    // A file named in LastDataName is opened at start, and the warning comes then already.
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    const QString warning = QStringLiteral(
        "This database was created in a previous version\r\nof Veltro. You can damage your "
        "database\r\nby using it in this version. Please close\r\nthe database, create a new "
        "one, and then append\r\nyour old database.");
    QCOMPARE(session.messageTexts(), QStringList {warning});
    // The warning uses exclamation style and leaves the database open.
    QCOMPARE(session.platform.messages.last().style, int(MsgStyle::Exclamation));
    QVERIFY(window->state().databaseOpen());

    // Opening it from the menu warns again; a current database does not.
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    // The braced list is in parentheses because the macro would otherwise split it at its comma.
    QCOMPARE(session.messageTexts(), (QStringList {warning, warning}));
    // session.database makes a file with the current schema.
    session.platform.answerNextFile(session.database("Current.mdb"));
    click(*window, "abOpen");
    // Still two messages: the current file adds none.
    QCOMPARE(session.platform.messages.size(), 2);
}

void TestDatabaseFiles::compactAndRepairOnlyWithoutADatabase()
{
    Session session;
    const QString path = session.database("Log.mdb");
    auto window = session.start();
    // Without a database Compact and Repair are on and Append is off; opening swaps all three and
    // closing swaps them back.
    QVERIFY(enabled(*window, "abCompact") && enabled(*window, "abRepair"));
    QVERIFY(!enabled(*window, "abAppend"));
    session.platform.answerNextFile(path);
    click(*window, "abOpen");
    QVERIFY(!enabled(*window, "abCompact") && !enabled(*window, "abRepair"));
    QVERIFY(enabled(*window, "abAppend"));
    click(*window, "abClose");
    QVERIFY(enabled(*window, "abCompact") && enabled(*window, "abRepair"));

    // Compact reaches the maintenance commands through the window.
    const QString copy = session.data.filePath("Copy.mdb");
    // Two answers are queued and used in order: the database to compact, then the file to compact
    // it to.
    session.platform.answerNextFile(path);
    session.platform.answerNextFile(copy);
    click(*window, "abCompact");
    QVERIFY(QFile::exists(copy));
    QCOMPARE(session.messageTexts().last(), "Database: " + path + " Compacted to: \r\n" + copy);
}

void TestDatabaseFiles::endingAQueryReturnsToTheWholeTable()
{
    Session session;
    const QString path = session.database("Log.mdb", 3);
    session.store().write("Database", "LastDataName", path);
    auto window = session.start();
    // openQuery replaces the table with the query's records, two of the three, and QueryApplied
    // sets the commands as after a query.
    QVERIFY(window->databaseFiles()->openQuery("SELECT * FROM Athlete WHERE [Date] > 40000"));
    window->windowStates()->apply(StateTable::Routine::QueryApplied);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    // A bookmark and the Time order are set so the test can see End clear them.
    window->session().setSavedBookmark("1");
    window->session().setQueryOrder(QuerySortOrder::Time);

    // Ending the query goes back to the whole table, resets the query order to Date, clears the
    // bookmark and gives back the non-query commands, with no message.
    click(*window, "abEndqbe");
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->dataControl()->recordset()->type(), RecordsetType::Table);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 3);
    QVERIFY(window->session().savedBookmark().isEmpty());
    QCOMPARE(window->session().queryOrder(), QuerySortOrder::Date);
    QVERIFY(enabled(*window, "abQbe") && enabled(*window, "abAppend"));
    QVERIFY(!enabled(*window, "abEndqbe") && !enabled(*window, "abReturn"));
    QVERIFY(session.platform.messages.isEmpty());
}

// QTEST_MAIN starts a full QApplication, which the window and its focus check need.
QTEST_MAIN(TestDatabaseFiles)
#include "tst_databasefiles.moc"

// A database whose name is not UTF-8 opens from the command line, from the
// recent-file list of the next run, and is repaired: its name keeps its bytes
// all the way, also through the settings file.
void TestDatabaseFiles::nameThatIsNotUtf8OpensEverywhere()
{
    // The name is built from raw bytes; FileName::decode turns them into the QString the code
    // uses, and FileName::encode must give back the same bytes at each stage.
    Session session;
    QByteArray bytes = QFile::encodeName(session.data.path()) + "/bad\xff\xfename.mdb";
    {
        // Scoped so the database and its recordset are released before the window opens the file.
        WorkoutSchema::createDatabaseFile(FileName::decode(bytes));
        auto db = Database::open(FileName::decode(bytes));
        auto athlete = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        athlete->addNew();
        // One record, so later opens can be checked by a count of 1.
        athlete->setValue(QStringLiteral("Date"), 40000.0);
        athlete->update();
    }
    // argv is laid out as main receives it, with argc 2; the parsed file must encode back to the
    // bytes.
    char program[] = "veltro";
    char *argv[] = {program, bytes.data(), nullptr};
    const CommandLine line = CommandLine::parse(2, argv);
    QCOMPARE(FileName::encode(line.file()), bytes);

    // Started without session.start so that the command-line file, not LastDataName, is opened:
    // setStartFile, then loadWindow, then openStartDatabase.
    auto window = std::make_unique<MainWindow>();
    window->setStartFile(line.file());
    window->loadWindow();
    window->openStartDatabase();
    // Any message means a step failed; the texts are joined with '|' in the failure output.
    QVERIFY2(session.messageTexts().isEmpty(), qPrintable(session.messageTexts().join(u'|')));
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(FileName::encode(window->state().dataFileName()), bytes);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    Session::stop(window);

    // sync writes the settings file, and a separate Settings read from that file must hold the
    // bytes both in the first recent entry and in LastDataName.
    session.store().sync();
    Settings reread(session.settings.filePath());
    QCOMPARE(FileName::encode(reread.mru(1)), bytes);
    QCOMPARE(FileName::encode(reread.text(SettingsKey::LastDataName)), bytes);

    // With Autoload off the next run opens nothing, so the recent entry has to do it.
    session.store().setBoolean(SettingsKey::Autoload, false);
    window = session.start();
    QVERIFY(!window->state().databaseOpen());
    click(*window, "MRUFile1");
    QVERIFY2(session.messageTexts().isEmpty(), qPrintable(session.messageTexts().join(u'|')));
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);

    // Closed first, since Repair is enabled only without a database.
    click(*window, "abClose");
    session.platform.answerNextFile(FileName::decode(bytes));
    click(*window, "abRepair");
    // Repair reports one message, ending "Repair completed!".
    QCOMPARE(session.messageTexts().size(), 1);
    QVERIFY2(session.messageTexts().first().endsWith(QStringLiteral("Repair completed!")),
        qPrintable(session.messageTexts().first()));
    Session::stop(window);
    ::unlink(bytes.constData()); // Qt could not remove it with the folder
}

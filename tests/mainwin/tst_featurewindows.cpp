/*
 * Tests the main window's commands for totals, graphs, query by example, reports and importing.
 * Each test gets a new EditingSession with its own application and data folders, and its scripted
 * platform records the modal windows, messages and file or folder requests instead of showing
 * them. A test starts the main window on a generated database, runs commands by tool name, and
 * acts inside each modal window through modalScript while that window is open. It then checks
 * record counts, the window title, which tools are enabled and the messages shown.
 */
#include "EditingSession.h"
#include "FitBuilder.h"
#include "app/core/Settings.h"
#include "db/core/DataControl.h"
#include "help/core/HelpContext.h"
#include "help/ui/ContextHelp.h"
#include "import/core/DeviceFolders.h"
#include "import/ui/ImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeZone>

// The main window's commands that open the windows working on its record
// set: totals, graphs, query by example and reports. Each opens over the
// open database, and the query switches the main window into query mode and
// back.
class TestFeatureWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void totalsCountTheRecordSet();
    void totalsFollowTheQueryOrder();
    void queryRestrictsTheWorkoutsUntilItEnds();
    void queryMatchingNothingKeepsTheWholeTable();
    void importAddsTheChosenFilesWorkouts();
    void importFolderTakesEveryFileBelowIt();
    void importFromDeviceTakesItsNewActivities();

private:
    // Replaced in init, so each session lives until the next test starts.
    std::unique_ptr<EditingSession> m_session;
};

namespace {

// Returns the named child of a window, or null after a warning that names the missing child.
template <typename T> T *child(QObject &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

// Moves to the last record before reading the count and leaves the main window's recordset there.
int recordCount(MainWindow &window)
{
    Recordset *records = window.dataControl()->recordset();
    records->moveLast();
    return records->recordCount();
}

} // namespace

void TestFeatureWindows::init()
{
    m_session.reset(); // its settings stop being current before the next ones start
    m_session = std::make_unique<EditingSession>();
}

void TestFeatureWindows::commandsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // Each row pairs a command's tool name with the object name of the modal window it must open;
    // both graph commands open the same graph window.
    QTest::newRow("totals") << "abTotals"
                            << "frm_Summary";
    QTest::newRow("default graph") << "abGraphdefault"
                                   << "frm_VTGraph";
    QTest::newRow("weight graph") << "abGweight"
                                  << "frm_VTGraph";
    QTest::newRow("query") << "abQbe"
                           << "frm_Query";
    QTest::newRow("report") << "abReport"
                            << "frm_Report";
}

void TestFeatureWindows::commandsOpenTheirWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    // The shipped report template, as an installed application folder has it.
    QVERIFY(QFile::copy(QStringLiteral(VELTRO_TEMPLATES "/Velt32.rpt"),
        m_session->appDir.filePath(QStringLiteral("Velt32.rpt"))));
    // A database of 20 workouts, as the totals test below confirms.
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 20));
    ::command(*main, command);
    // Exactly one modal window, the expected one, and no messages.
    QCOMPARE(m_session->platform.modalWindows, QStringList {window});
    QVERIFY2(m_session->platform.messageTexts().isEmpty(),
        qPrintable(m_session->platform.messageTexts().join(u'|')));
}

void TestFeatureWindows::totalsCountTheRecordSet()
{
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 20));
    QString allRecords;
    // Runs while the totals window is open: picks the last sport entry, calculates, and reads the
    // all-records total.
    m_session->platform.modalScript = [&](QObject &window) {
        auto *sports = child<QComboBox>(window, QStringLiteral("cmb_Sport"));
        sports->setCurrentIndex(sports->count() - 1); // All Sports
        child<QPushButton>(window, QStringLiteral("cmdCalculate"))->click();
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->objectName() == QLatin1String("lbl_Num_Total3"))
                allRecords = label->text();
        }
    };
    command(*main, QStringLiteral("abTotals"));
    QCOMPARE(allRecords.trimmed(), QStringLiteral("20"));
}

// The week, month and year rows need the workouts newest first: while a
// query ordered by time is shown, totals offer the all-records row only;
// after End Query every row again.
void TestFeatureWindows::totalsFollowTheQueryOrder()
{
    QList<EditingSession::Workout> workouts;
    // Six Running workouts, each a step of one apart in their first value.
    for (int i = 0; i < 6; ++i)
        workouts.append({40000.0 + i, QStringLiteral("Running")});
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), workouts));
    QList<bool> weekOffered;
    // One script serves both windows. In the totals window it only notes whether the week row can
    // be chosen. In the query window it checks chkQuery2, picks Running, picks optOrderBy2 and
    // applies, and the test then reads that order back as Time.
    m_session->platform.modalScript = [&](QObject &window) {
        if (window.objectName() == QLatin1String("frm_Summary")) {
            weekOffered << child<QCheckBox>(window, QStringLiteral("chkWeek"))->isEnabled();
            return;
        }
        child<QCheckBox>(window, QStringLiteral("chkQuery2"))->setChecked(true);
        auto *sports = child<QComboBox>(window, QStringLiteral("cmb_Sport"));
        sports->setCurrentIndex(sports->findText(QStringLiteral("Running")));
        child<QRadioButton>(window, QStringLiteral("optOrderBy2"))->setChecked(true);
        child<QPushButton>(window, QStringLiteral("cmdQBEApply"))->click();
    };
    command(*main, QStringLiteral("abQbe"));
    QCOMPARE(main->session().queryOrder(), QuerySortOrder::Time);
    command(*main, QStringLiteral("abTotals"));
    command(*main, QStringLiteral("abEndqbe"));
    QCOMPARE(main->session().queryOrder(), QuerySortOrder::Date);
    command(*main, QStringLiteral("abTotals"));
    // Totals during the time-ordered query offer no week row; after End Query, with Date order,
    // they do.
    QCOMPARE(weekOffered, (QList<bool> {false, true}));
    QVERIFY2(m_session->platform.messageTexts().isEmpty(),
        qPrintable(m_session->platform.messageTexts().join(u'|')));
}

void TestFeatureWindows::queryRestrictsTheWorkoutsUntilItEnds()
{
    QList<EditingSession::Workout> workouts;
    // Even i gives Running and odd i gives Cycling, three of each.
    for (int i = 0; i < 6; ++i)
        workouts.append(
            {40000.0 + i, i % 2 ? QStringLiteral("Cycling") : QStringLiteral("Running")});
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), workouts));
    m_session->platform.modalScript = [](QObject &window) {
        child<QCheckBox>(window, QStringLiteral("chkQuery2"))->setChecked(true);
        auto *sports = child<QComboBox>(window, QStringLiteral("cmb_Sport"));
        sports->setCurrentIndex(sports->findText(QStringLiteral("Cycling")));
        child<QPushButton>(window, QStringLiteral("cmdQBEApply"))->click();
    };
    command(*main, QStringLiteral("abQbe"));
    // Three of the six match, and the last record, where recordCount leaves the set, is a Cycling
    // workout.
    QCOMPARE(recordCount(*main), 3);
    QCOMPARE(
        main->dataControl()->value(QStringLiteral("Sport")).toString(), QStringLiteral("Cycling"));
    // During a query only End Query is on; starting another query and inserting are off.
    QVERIFY(toolEnabled(*main, QStringLiteral("abEndqbe")));
    QVERIFY(!toolEnabled(*main, QStringLiteral("abQbe")));
    QVERIFY(!toolEnabled(*main, QStringLiteral("abInsert")));
    // The title without its query suffix, which End Query must restore exactly.
    const QString wholeTitle = main->windowTitle().section(QStringLiteral(" - Query"), 0, 0);
    QVERIFY(main->windowTitle().endsWith(QStringLiteral("] - Query: 3 of 6 workouts")));

    command(*main, QStringLiteral("abEndqbe"));
    QCOMPARE(recordCount(*main), 6);
    QCOMPARE(main->windowTitle(), wholeTitle);
    QVERIFY(toolEnabled(*main, QStringLiteral("abQbe")));
    QVERIFY(!toolEnabled(*main, QStringLiteral("abEndqbe")));
}

void TestFeatureWindows::queryMatchingNothingKeepsTheWholeTable()
{
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 4));
    m_session->platform.modalScript = [](QObject &window) {
        child<QCheckBox>(window, QStringLiteral("chkQuery2"))->setChecked(true);
        auto *sports = child<QComboBox>(window, QStringLiteral("cmb_Sport"));
        sports->setCurrentIndex(sports->findText(QStringLiteral("Swimming")));
        child<QPushButton>(window, QStringLiteral("cmdQBEApply"))->click();
    };
    command(*main, QStringLiteral("abQbe"));
    // With no matches, a message is shown and query mode is never entered: the whole table of four
    // stays, and the title and tools are unchanged.
    QCOMPARE(m_session->platform.messageTexts(), QStringList {"No matching records found."});
    QCOMPARE(recordCount(*main), 4);
    QVERIFY(!main->windowTitle().contains(QStringLiteral("Query")));
    QVERIFY(toolEnabled(*main, QStringLiteral("abQbe")));
    QVERIFY(!toolEnabled(*main, QStringLiteral("abEndqbe")));
}

void TestFeatureWindows::importAddsTheChosenFilesWorkouts()
{
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 3));
    QVERIFY(toolEnabled(*main, QStringLiteral("abImport")));
    const QString csv = m_session->data.filePath(QStringLiteral("log.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and two rows, one workout each.
    file.write("Date,Sport,Distance\n2020-05-01,Running,5\n2020-05-02,Cycling,20\n");
    file.close();
    // The next file request the window makes is answered with this path.
    m_session->platform.answerNextFile(csv);
    bool finished = false;
    m_session->platform.modalScript = [&](QObject &window) {
        auto *dialog = qobject_cast<ImportDialog *>(&window);
        QVERIFY(dialog);
        dialog->show(); // the import starts once the window shows
        // The import runs through the event loop, so the script waits until it is done.
        QTRY_VERIFY(dialog->finished());
        finished = true;
        dialog->close();
    };
    command(*main, QStringLiteral("abImport"));
    QVERIFY(finished);
    // Three workouts plus the two imported gives 5.
    QCOMPARE(recordCount(*main), 5);

    // A query with chkQuery2 and nothing else; while it runs, import is disabled.
    m_session->platform.modalScript = [](QObject &window) {
        child<QCheckBox>(window, QStringLiteral("chkQuery2"))->setChecked(true);
        child<QPushButton>(window, QStringLiteral("cmdQBEApply"))->click();
    };
    command(*main, QStringLiteral("abQbe"));
    QVERIFY(!toolEnabled(*main, QStringLiteral("abImport")));
}

void TestFeatureWindows::importFolderTakesEveryFileBelowIt()
{
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 3));
    QVERIFY(toolEnabled(*main, QStringLiteral("abImportFolder")));
    QDir folder(m_session->data.filePath(QStringLiteral("device")));
    QVERIFY(folder.mkpath(QStringLiteral("2020")));
    const auto write = [](const QString &path, const QByteArray &rows) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Date,Sport,Distance\n" + rows);
    };
    write(folder.filePath(QStringLiteral("a.csv")), "2020-05-01,Running,5\n");
    write(folder.filePath(QStringLiteral("2020/b.csv")), "2020-05-02,Cycling,20\n");
    // Only the two CSV files, one of them in a subfolder, should be imported; the text file is
    // not.
    write(folder.filePath(QStringLiteral("notes.txt")), "not a workout\n");

    // The first folder request is cancelled: the folder is asked for under its title, and no
    // import window opens.
    m_session->platform.answerNextFolder(std::nullopt);
    command(*main, QStringLiteral("abImportFolder"));
    QCOMPARE(m_session->platform.folderRequests, QStringList {"Import a Folder"});
    QVERIFY(m_session->platform.modalWindows.isEmpty());

    m_session->platform.answerNextFolder(folder.absolutePath());
    m_session->platform.modalScript = [&](QObject &window) {
        auto *dialog = qobject_cast<ImportDialog *>(&window);
        QVERIFY(dialog);
        dialog->show();
        QTRY_VERIFY(dialog->finished());
        // Two workouts from a.csv and 2020/b.csv, so 3 + 2 = 5 records.
        QCOMPARE(dialog->summary().workoutsImported(), 2);
        dialog->close();
    };
    command(*main, QStringLiteral("abImportFolder"));
    QCOMPARE(recordCount(*main), 5);
}

void TestFeatureWindows::importFromDeviceTakesItsNewActivities()
{
    auto main = m_session->start(m_session->database(QStringLiteral("a.mdb"), 3));
    // A watch mounted as a drive, and a folder of ten of its runs copied before.
    QDir data(m_session->data.path());
    const QString activities = data.filePath(QStringLiteral("media/FR245/GARMIN/ACTIVITY"));
    QVERIFY(data.mkpath(activities) && data.mkpath(QStringLiteral("copied")));
    // Writes runs from through to - 1, each a day apart, into the device folder, and also into the
    // copied folder for indexes below 10.
    const auto writeRuns = [&](int from, int to) {
        const QDateTime first(QDate(2024, 3, 1), QTime(7, 0), QTimeZone::utc());
        for (int i = from; i < to; ++i) {
            const QByteArray run = FitBuilder::activity(first.addDays(i), 1800, 5000 + i, 2);
            // Two digits with a leading zero, so 7 gives run07.FIT.
            const QString name = QStringLiteral("run%1.FIT").arg(i, 2, 10, QLatin1Char('0'));
            for (const QString &folder : {activities, data.filePath(QStringLiteral("copied"))}) {
                QFile file(folder + u'/' + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(run);
                if (i >= 10)
                    break; // only the first ten were copied
            }
        }
    };
    // Thirty runs on the device, of which the first ten are also in the copied folder.
    writeRuns(0, 30);
    ImportSummary summary;
    int helpTopic = 0;
    // Keeps the summary and help context of each import window for the checks after the command.
    m_session->platform.modalScript = [&](QObject &window) {
        auto *dialog = qobject_cast<ImportDialog *>(&window);
        QVERIFY(dialog);
        dialog->show();
        QTRY_VERIFY(dialog->finished());
        summary = dialog->summary();
        helpTopic = ContextHelp::contextOf(dialog);
        dialog->close();
    };
    m_session->platform.answerNextFolder(data.filePath(QStringLiteral("copied")));
    // Importing the copied folder brings in its ten runs, under the import window's help topic.
    command(*main, QStringLiteral("abImportFolder"));
    QCOMPARE(summary.workoutsImported(), 10);
    QCOMPARE(helpTopic, int(HelpContext::ImportWindow));

    // Device folders are looked for only under the media folder until the override is cleared at
    // the end.
    DeviceFolders::setRootsOverride({data.filePath(QStringLiteral("media"))});
    QVERIFY(toolEnabled(*main, QStringLiteral("abImportDevice")));
    // Answers Yes to the confirmation that the device import asks.
    m_session->platform.answerNextMessage(MsgResult::Yes);
    command(*main, QStringLiteral("abImportDevice"));
    // Of the 30 runs on the device, 30 - 10 already imported = 20 are new.
    QCOMPARE(m_session->platform.messageTexts(),
        QStringList {QStringLiteral("The device folder %1 holds 30 activities; 20 of them are new. "
                                    "Import the new ones?")
                         .arg(activities)});
    QCOMPARE(summary.workoutsImported(), 20);
    QCOMPARE(helpTopic, int(HelpContext::ImportFromDevice));
    // The ten runs imported earlier come back as duplicate outcomes.
    int seenBefore = 0;
    for (const ImportFileResult &file : summary.files())
        seenBefore += file.outcome == ImportFileResult::Outcome::Duplicate;
    QCOMPARE(seenBefore, 10);
    // 3 + 10 + 20 = 33 records.
    QCOMPARE(recordCount(*main), 33);
    // The device folder that was found is stored in the settings.
    QCOMPARE(Settings::current().text(SettingsKey::DeviceFolder), activities);

    // The folder is remembered: the next runs come in one step, unasked.
    writeRuns(30, 35);
    command(*main, QStringLiteral("abImportDevice"));
    // The count stays at 1: the remembered folder is imported without a new question.
    QCOMPARE(m_session->platform.messages.size(), 1);
    QCOMPARE(summary.workoutsImported(), 5);
    QCOMPARE(recordCount(*main), 38);
    // A third import finds nothing new and adds a message saying so.
    command(*main, QStringLiteral("abImportDevice"));
    QCOMPARE(m_session->platform.messageTexts().last(),
        QStringLiteral("The device folder %1 holds no new activities.").arg(activities));
    DeviceFolders::clearRootsOverride();
}

QTEST_MAIN(TestFeatureWindows)
#include "tst_featurewindows.moc"

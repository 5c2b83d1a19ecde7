/*
 * Drives ImportDialog end to end against a real workout database from WorkoutFixture, using
 * folders of generated FIT runs plus one truncated GPX file. Each test builds the dialog from a
 * database, an ActivityConverter from SportsFixture and a list of paths, then shows it. It then
 * waits with QTRY_VERIFY until finished() is true, because the import goes on after show()
 * returns. Results are read back through child widgets found by object name (resultList,
 * totalsLabel, progressBar, closeButton, cancelButton), so those names must not change. Expected
 * texts are built with ImportText, so the checks follow the message catalogue.
 */
#include "FitBuilder.h"
#include "ScriptedPlatform.h"
#include "SportsFixture.h"
#include "WorkoutFixture.h"
#include "import/core/ImportText.h"
#include "import/ui/ImportDialog.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

namespace {

// Fails the current test if the file cannot be opened. The QFile writes out and closes when it
// leaves scope.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A folder of runs, one a day, and a file that is not a workout file.
QString runsFolder(const WorkoutFixture &file, int runs)
{
    const QString folder = file.filePath(QStringLiteral("runs"));
    QDir().mkpath(folder);
    // The runs start a day apart from this time, so each file has its own start.
    const QDateTime first(QDate(2024, 3, 1), QTime(7, 0), QTimeZone::utc());
    for (int i = 0; i < runs; ++i)
        write(folder + QStringLiteral("/run%1.fit").arg(i),
            FitBuilder::activity(first.addDays(i), 1800, 6000, 3));
    // Unclosed XML. Its name sorts before the runs, so it becomes the first row of the result
    // list.
    write(folder + QStringLiteral("/broken.gpx"), "<gpx><trk>");
    return folder;
}

// Texts of column c for each top-level row, in the order the list shows them.
QStringList column(const QTreeWidget *list, int c)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(c);
    return texts;
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsShowsEachFileAndCloses();
    void cancelStopsBeforeTheNextFile();
    void nothingToImport();
    void detailsWrapToBeReadWhole();

private:
    SportsFixture m_sports;
    ScriptedPlatform m_platform;
};

void TestImportDialog::importsShowsEachFileAndCloses()
{
    WorkoutFixture file;
    // Three runs plus broken.gpx make four files, hence four fileStarted signals below.
    const QString folder = runsFolder(file, 3);
    auto db = file.open();
    const ActivityConverter converter = m_sports.converter();
    ImportDialog dialog(*db, converter, {folder});
    QSignalSpy imported(&dialog, &ImportDialog::workoutsImported);
    QSignalSpy started(&dialog, &ImportDialog::fileStarted);
    dialog.show();
    QTRY_VERIFY(dialog.finished());

    QCOMPARE(dialog.windowTitle(), ImportText(TextId::ImportCaption));
    QCOMPARE(started.size(), 4);
    const auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("resultList"));
    // Rows follow sorted file names, so broken.gpx comes before run0.fit to run2.fit.
    QCOMPARE(column(list, 0), (QStringList {"broken.gpx", "run0.fit", "run1.fit", "run2.fit"}));
    QCOMPARE(column(list, 1).mid(0, 2),
        (QStringList {
            ImportText(TextId::ImportResultFailed), ImportText(TextId::ImportResultImported)}));
    // Only the text before the first '(' is compared, so only the fixed start of the
    // not-well-formed message is checked.
    QVERIFY(column(list, 2).first().startsWith(
        ImportText(TextId::XmlNotWellFormed).section(u'(', 0, 0)));
    // The first run's details are the counts text filled with 1 and 0.
    QCOMPARE(column(list, 2).at(1), ImportText(TextId::ImportDetailCounts, {"1", "0"}));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("totalsLabel"))->text(),
        ImportText(TextId::ImportTotals, {"3", "0", "1"}));
    QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(),
        dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->maximum());
    // workoutsImported is emitted once for the whole import and carries the total, 3.
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.first().first().toInt(), 3);
    // The scripted platform recorded no message box, so the failed file is reported only in its
    // row.
    QVERIFY(m_platform.messages.isEmpty());

    auto *close = dialog.findChild<QPushButton *>(QStringLiteral("closeButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), ImportText(TextId::ImportCloseButton));
    QTest::mouseClick(close, Qt::LeftButton);
    // Once the import has finished, clicking Close hides the dialog.
    QVERIFY(!dialog.isVisible());
}

void TestImportDialog::cancelStopsBeforeTheNextFile()
{
    WorkoutFixture file;
    // Six runs plus broken.gpx give seven files. Index 0 is broken.gpx and index 2 is run1.fit.
    const QString folder = runsFolder(file, 6);
    auto db = file.open();
    const ActivityConverter converter = m_sports.converter();
    ImportDialog dialog(*db, converter, {folder});
    // The user clicks Cancel while the third file is being read, and
    // presses Escape too, which must not close the window half-way.
    connect(&dialog, &ImportDialog::fileStarted, this, [&](int index) {
        // The handler runs directly inside the fileStarted emission, so the cancel is in place
        // before the file at index 2 is read.
        if (index == 2) {
            QTest::mouseClick(
                dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    });
    dialog.show();
    QTRY_VERIFY(dialog.finished());
    // The Escape pressed during the import was ignored, so the dialog is still open.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.summary().cancelled());
    const auto *progress = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(progress->value(), 2); // where it stopped, of 7 files
    QCOMPARE(progress->maximum(), 7);
    // Only broken.gpx and run0.fit have rows. The file at index 2 was never recorded.
    QCOMPARE(dialog.findChild<QTreeWidget *>(QStringLiteral("resultList"))->topLevelItemCount(), 2);
    // The first line holds the totals of the two files that were processed. The second line holds
    // the 5 files left, which is 7 minus 2.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("totalsLabel"))->text(),
        ImportText(TextId::ImportTotals, {"1", "0", "1"}) + u'\n'
            + ImportText(TextId::ImportCancelled, {"5"}));
    // After the import has ended, Escape closes the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestImportDialog::nothingToImport()
{
    WorkoutFixture file;
    const QString empty = file.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    auto db = file.open();
    const ActivityConverter converter = m_sports.converter();
    // An empty folder yields no file to import.
    ImportDialog dialog(*db, converter, {empty});
    QSignalSpy imported(&dialog, &ImportDialog::workoutsImported);
    dialog.show();
    QTRY_VERIFY(dialog.finished());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("totalsLabel"))->text(),
        ImportText(TextId::ImportNothingToImport));
    // No workoutsImported signal is emitted when the folder held nothing.
    QVERIFY(imported.isEmpty());
}

void TestImportDialog::detailsWrapToBeReadWhole()
{
    WorkoutFixture file;
    const QString folder = runsFolder(file, 1);
    // A file of two tracks, one without times: its row says so beside the counts.
    write(folder + QStringLiteral("/tracks.gpx"), R"(<gpx><trk><trkseg>
        <trkpt lat="46.0" lon="8.0"><time>2024-08-01T10:00:00Z</time></trkpt>
        <trkpt lat="46.01" lon="8.0"><time>2024-08-01T10:05:00Z</time></trkpt></trkseg></trk>
        <trk><trkseg><trkpt lat="46.0" lon="8.0"/><trkpt lat="46.01" lon="8.0"/></trkseg></trk></gpx>)");
    auto db = file.open();
    const ActivityConverter converter = m_sports.converter();
    ImportDialog dialog(*db, converter, {folder});
    dialog.resize(500, 400); // narrower than the details
    dialog.show();
    QTRY_VERIFY(dialog.finished());
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("resultList"));
    // tracks.gpx sorts last (broken.gpx, run0.fit, tracks.gpx). Its details join the counts and
    // the untimed-track note with ". ".
    QCOMPARE(column(list, 2).last(),
        ImportText(TextId::ImportDetailCounts, {"1", "0"}) + QStringLiteral(". ")
            + ImportText(TextId::ImportSkippedUntimed, {"1"}));
    // The details column must end inside the viewport, so long text has to wrap rather than run
    // past the visible width.
    const int width = list->columnWidth(ImportDialog::DetailsColumn);
    QVERIFY(list->header()->sectionPosition(ImportDialog::DetailsColumn) + width
        <= list->viewport()->width());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        const QString text = item->text(ImportDialog::DetailsColumn);
        // This is the height the text needs when wrapped to the column width less 12 pixels. Each
        // row must be at least this tall, so no wrapped line is hidden.
        const QRect needed = list->fontMetrics().boundingRect(
            QRect(0, 0, width - 12, 10000), Qt::TextWordWrap, text);
        QVERIFY2(list->visualItemRect(item).height() >= needed.height(), qPrintable(text));
        // The tooltip repeats the full details text.
        QCOMPARE(item->toolTip(ImportDialog::DetailsColumn), text);
    }
}

QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"

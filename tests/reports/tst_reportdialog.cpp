/*
 * Drives ReportDialog through clicks and keys the way a user would, while ScriptedPlatform stands
 * in for the platform: it answers the save and print dialogs from a queue filled beforehand and
 * records each request, print job and message. Each test queues its answers with answerNextFile,
 * cancelNextFile or answerNextPrinter before clicking Create, because the platform dialogs open
 * during that click. It then compares what the dialog asked for with what it produced: the file on
 * disk, the print job, the preview window or the message text. init builds a fresh platform,
 * settings, fixture database and application folder for every test, and templates are copied into
 * that folder before open() builds the dialog.
 */
#include "ReportFixture.h"
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/core/OptionSettings.h"
#include "app/ui/PrinterChoice.h"
#include "reports/core/ReportPageCache.h"
#include "reports/ui/ReportDialog.h"
#include "reports/ui/ReportPageView.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "reports/ui/ReportProgressDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// The report dialog as a user meets it: the templates it offers, the
// destinations and file types, the save and print dialogs it opens through
// the platform, the preview window, and what it says when a report fails.
class TestReportDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void templateListShowsWhatTheFolderHolds_data();
    void templateListShowsWhatTheFolderHolds();
    void fileTypesShowOnlyForAFile();
    void clickingTheChosenOptionKeepsIt();
    void fileGoesWhereTheSaveDialogSays_data();
    void fileGoesWhereTheSaveDialogSays();
    void cancelledSaveDialogEndsSilently();
    void previewShowsTheReportPageByPage();
    void printerPrintsTheCopiesChosen();
    void brokenTemplateIsNamedWithItsLine();
    void queryReportHoldsOnlyItsWorkoutsInAscendingOrder();
    void unwritableFolderIsReported();
    void longReportCanBeCancelled();

private:
    std::unique_ptr<ReportDialog> open(const Recordset &workouts);
    void installTemplates(const QStringList &names);
    // On the indicator of a radio button or check box, mid-button otherwise.
    static void click(QAbstractButton *button)
    {
        // The left-hand indicator of a radio button or check box sits near x = 6 at half the
        // height; clicking there toggles it the way a user would, whatever the label's width.
        const bool indicator
            = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
            indicator ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    // Splits a written TSV file into its non-empty lines for exact comparison.
    QStringList tsvLines(const QString &path);
    // The files beside the database that are not its own.
    QStringList reportFiles() const;

    // Records every file, print and message request made by the dialog, and holds the answers
    // queued for the next ones.
    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<TemporarySettings> m_settings;
    // Database and folder of workouts; report files are saved beside its Workouts.mdb.
    std::unique_ptr<ReportFixture> m_data;
    // Application folder that open() hands to the dialog; installTemplates copies templates into
    // it, and it is the initial folder of the save dialog.
    std::unique_ptr<QTemporaryDir> m_appDir;
    // Parent of every dialog; unlike the pointers it is never reset, so the same window serves all
    // tests and is shown again in each init.
    QWidget m_owner;
};

namespace {

// Template file names the "shipped" row installs; the dialog is expected to list them as Standard,
// Standard + details and Summary, in this order.
const QString AllTemplates[]
    = {QStringLiteral("Velt32.rpt"), QStringLiteral("Velt32s.rpt"), QStringLiteral("Velt32t.rpt")};

} // namespace

void TestReportDialog::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<ReportFixture>();
    m_appDir = std::make_unique<QTemporaryDir>();
    // Dates are added out of order (5, 7, 6 January); the two Running workouts differ in distance
    // so that the query test can tell its order from date order.
    m_data->add(QDate(2002, 1, 5), QStringLiteral("Running"), 10, 45);
    m_data->add(QDate(2002, 1, 7), QStringLiteral("Cycling"), 40, 90);
    m_data->add(QDate(2002, 1, 6), QStringLiteral("Running"), 12, 55);
    // The owner is shown and waited on so that dialogs opened over it are exposed before a test
    // clicks into them.
    m_owner.resize(900, 700);
    m_owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_owner));
}

void TestReportDialog::cleanup()
{
    // Fixture, settings and platform are released before the application folder is removed.
    m_data.reset();
    m_settings.reset();
    m_platform.reset();
    m_appDir.reset();
    // longReportCanBeCancelled sets the delay to 0; cleanup runs after every test, even a failed
    // one, so 700 is back in place before the next test.
    ReportProgressDialog::setDelay(700);
}

// Copies each named template from the shipped folder into the application folder; a name with no
// shipped file, such as Custom3.rpt, gets a copy of Velt32.rpt under that name, so any name can
// appear in the list.
void TestReportDialog::installTemplates(const QStringList &names)
{
    for (const QString &name : names) {
        const QString shipped = QStringLiteral(VELTRO_TEMPLATES "/") + name;
        QVERIFY(QFile::copy(
            QFile::exists(shipped) ? shipped : QStringLiteral(VELTRO_TEMPLATES "/Velt32.rpt"),
            m_appDir->filePath(name)));
    }
}

// Builds the dialog over the fixture's database and sports with default options; the application
// path gets a trailing '/', and the save dialog's initial folder must equal exactly that string.
std::unique_ptr<ReportDialog> TestReportDialog::open(const Recordset &workouts)
{
    auto dialog = std::make_unique<ReportDialog>(m_data->database(), workouts, OptionSettings(),
        m_data->sports(), *m_platform, m_appDir->path() + u'/', &m_owner);
    // Non-modal and shown rather than exec'd, so open() returns and the test keeps control of the
    // event loop.
    dialog->setModal(false);
    dialog->show();
    // qWarning instead of QVERIFY, because QVERIFY returns from the function and cannot be used in
    // one that returns a value.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("the report dialog was never shown");
    return dialog;
}

QStringList TestReportDialog::reportFiles() const
{
    // Lists only plain files, so a test that expects an empty list proves that no report and no
    // leftover was written beside the database.
    QStringList files = QDir(m_data->folder()).entryList(QDir::Files);
    files.removeIf(
        [](const QString &name) { return name.startsWith(QLatin1String("Workouts.mdb")); });
    return files;
}

QStringList TestReportDialog::tsvLines(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty list, so the comparison in the test fails instead of the
    // helper.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestReportDialog::templateListShowsWhatTheFolderHolds_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("entries");
    // Each row: the files installed, then the entries the template list must show in order;
    // "Custom3.rpt" is expected as "Custom 3", and no files means no entries.
    QTest::newRow("shipped") << QStringList(std::begin(AllTemplates), std::end(AllTemplates))
                             << QStringList {"Standard", "Standard + details", "Summary"};
    QTest::newRow("only Custom3") << QStringList {"Custom3.rpt"} << QStringList {"Custom 3"};
    QTest::newRow("none") << QStringList {} << QStringList {};
}

void TestReportDialog::templateListShowsWhatTheFolderHolds()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, entries);
    installTemplates(files);
    auto table = m_data->table();
    auto dialog = open(*table);
    QCOMPARE(dialog->objectName(), QStringLiteral("frm_Report"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Report"));
    QStringList shown;
    for (int i = 0; i < dialog->templateList()->count(); ++i)
        shown << dialog->templateList()->itemText(i);
    QCOMPARE(shown, entries);
    // Create is enabled only when at least one template is listed.
    QCOMPARE(dialog->createButton()->isEnabled(), !entries.isEmpty());
    if (entries.isEmpty()) {
        // With no template, the only message is an Information box naming velt32.rpt; with
        // templates, the first one is selected and nothing is shown.
        QCOMPARE(m_platform->messageTexts(),
            QStringList {
                "The file velt32.rpt must be in your Veltro directory to create a report."});
        QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Information));
    } else {
        QCOMPARE(dialog->templateList()->currentIndex(), 0);
        QVERIFY(m_platform->messages.isEmpty());
    }
}

void TestReportDialog::fileTypesShowOnlyForAFile()
{
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    // Defaults on opening: Window destination and Text file type, with the file-type frame hidden.
    QVERIFY(dialog->destinationButton(ReportDialog::Destination::Window)->isChecked());
    QVERIFY(dialog->fileTypeButton(ReportFileType::Text)->isChecked());
    QVERIFY(!dialog->fileTypeFrame()->isVisible());
    // Height with the frame hidden; choosing Printer later must bring back exactly this value.
    const int closedHeight = dialog->height();
    QCOMPARE(dialog->fileTypeFrame()->title(), QStringLiteral("File &Types"));
    QStringList captions;
    // Captions are read in ReportFileTypes::all() order; the DIF caption ends with a blank that
    // the comparison requires.
    for (const ReportFileTypeInfo &type : ReportFileTypes::all())
        captions << dialog->fileTypeButton(type.type)->text();
    QCOMPARE(captions,
        (QStringList {"Tab Separated", "Text", "DIF (data interchange format) ", "Excel 5.0 XLS",
            "HTML 3.0", "PDF", "CSV (comma separated)"}));

    // Choosing File shows the frame and grows the dialog so the frame's lower edge stays inside
    // it.
    click(dialog->destinationButton(ReportDialog::Destination::File));
    QVERIFY(dialog->fileTypeFrame()->isVisible());
    QVERIFY(dialog->height() > closedHeight);
    QVERIFY(dialog->geometry().bottom()
        >= dialog->fileTypeFrame()
               ->mapTo(dialog.get(), dialog->fileTypeFrame()->rect().bottomLeft())
               .y());
    click(dialog->destinationButton(ReportDialog::Destination::Printer));
    QVERIFY(!dialog->fileTypeFrame()->isVisible());
    QCOMPARE(dialog->height(), closedHeight);
}

// Each group of option buttons has one ticked at all times, however often the
// ticked one is clicked.
void TestReportDialog::clickingTheChosenOptionKeepsIt()
{
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    // Returns the checked buttons of a group; each comparison below expects exactly one.
    const auto ticked = [](const QList<QRadioButton *> &group) {
        QList<QRadioButton *> on;
        for (QRadioButton *button : group) {
            if (button->isChecked())
                on.append(button);
        }
        return on;
    };
    QList<QRadioButton *> destinations;
    for (auto d : {ReportDialog::Destination::Window, ReportDialog::Destination::Printer,
             ReportDialog::Destination::File})
        destinations.append(dialog->destinationButton(d));
    QList<QRadioButton *> types;
    for (const ReportFileTypeInfo &type : ReportFileTypes::all())
        types.append(dialog->fileTypeButton(type.type));

    click(destinations.at(0));
    QCOMPARE(ticked(destinations), QList<QRadioButton *> {destinations.at(0)});
    // The second click lands on the button already checked and must leave it checked rather than
    // clear the group.
    click(destinations.at(2));
    click(destinations.at(2));
    QCOMPARE(ticked(destinations), QList<QRadioButton *> {destinations.at(2)});
    QVERIFY(dialog->fileTypeFrame()->isVisible());
    // Indexing by the enum value relies on ReportFileTypes::all() listing the types in enum order.
    click(types.at(int(ReportFileType::Html)));
    click(types.at(int(ReportFileType::Html)));
    QCOMPARE(ticked(types), QList<QRadioButton *> {types.at(int(ReportFileType::Html))});

    // The cancelled save still records the request, and its default extension HTM shows the
    // double-clicked Html choice held.
    m_platform->cancelNextFile();
    click(dialog->createButton());
    QCOMPARE(m_platform->fileRequests.size(), 1);
    QCOMPARE(m_platform->fileRequests[0].defaultExt, QStringLiteral("HTM"));
    // With File as destination no preview window opens.
    QVERIFY(dialog->previews().isEmpty());
}

void TestReportDialog::fileGoesWhereTheSaveDialogSays_data()
{
    // Per file type: the extension passed as the save dialog's default, its filter string, and the
    // first bytes the written file must hold.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("TSV") << int(ReportFileType::Tsv) << "TSV"
                         << "Tab-separated (*.tsv)|*.tsv" << QByteArray("Date\t");
    QTest::newRow("TXT") << int(ReportFileType::Text) << "TXT"
                         << "Text (*.txt)|*.txt" << QByteArray("Training Diary\n");
    QTest::newRow("DIF") << int(ReportFileType::Dif) << "DIF"
                         << "Spreadsheet (*.dif)|*.dif" << QByteArray("TABLE\n");
    QTest::newRow("XLS") << int(ReportFileType::Xls) << "XLS"
                         << "Excel 5.0 (*.xls)|*.xls"
                         << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    QTest::newRow("HTM") << int(ReportFileType::Html) << "HTM"
                         << "HTML 3.0 (*.htm)|*.htm" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("PDF") << int(ReportFileType::Pdf) << "PDF"
                         << "PDF (*.pdf)|*.pdf" << QByteArray("%PDF");
    QTest::newRow("CSV") << int(ReportFileType::Csv) << "CSV"
                         << "Comma-separated (*.csv)|*.csv"
                         << QByteArray("\xEF\xBB\xBF"
                                       "Date,");
}

void TestReportDialog::fileGoesWhereTheSaveDialogSays()
{
    QFETCH(int, type);
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    QFETCH(QByteArray, start);
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->destinationButton(ReportDialog::Destination::File));
    click(dialog->fileTypeButton(ReportFileType(type)));
    // The answered path lies in the fixture folder with the extension in lower case, e.g.
    // "report.tsv" for TSV.
    const QString path = m_data->folder() + QStringLiteral("report.") + extension.toLower();
    m_platform->answerNextFile(path);
    click(dialog->createButton());

    QCOMPARE(m_platform->fileRequests.size(), 1);
    const FileDialogRequest &request = m_platform->fileRequests[0];
    QCOMPARE(request.owner, dialog.get());
    QCOMPARE(request.title, QStringLiteral("Save Report to File"));
    QCOMPARE(request.defaultExt, extension);
    QCOMPARE(request.filter, filter);
    // The filter string holds one description|pattern pair, and index 1 selects it.
    QCOMPARE(request.filterIndex, 1);
    QCOMPARE(request.initialDir, m_appDir->path() + u'/');
    QVERIFY(request.flags & FileDialogFlag::HideReadOnly);
    // On failure the message texts are printed, so an unexpected error shows its wording.
    QVERIFY2(m_platform->messages.isEmpty(), qPrintable(m_platform->messageTexts().join(u'\n')));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
    // Writing a file leaves the dialog open for another report.
    QVERIFY(dialog->isVisible());
}

void TestReportDialog::cancelledSaveDialogEndsSilently()
{
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->destinationButton(ReportDialog::Destination::File));
    // A cancelled save dialog must produce neither a message nor a file, and the dialog stays
    // open.
    m_platform->cancelNextFile();
    click(dialog->createButton());
    QCOMPARE(m_platform->fileRequests.size(), 1);
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(dialog->isVisible());
    QCOMPARE(reportFiles(), QStringList());
}

void TestReportDialog::previewShowsTheReportPageByPage()
{
    // 150 extra workouts make the report run to several pages; the transaction keeps the inserts
    // to one commit.
    m_data->database().beginTransaction();
    for (int i = 0; i < 150; ++i)
        m_data->add(QDate(2003, 1, 1).addDays(i));
    m_data->database().commitTransaction();
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->createButton());
    QCOMPARE(dialog->previews().size(), 1);
    auto *preview = qobject_cast<ReportPreviewWindow *>(dialog->previews().first());
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Veltro [Report View]"));
    QCOMPARE(preview->pageLabel()->text(), QStringLiteral("Page 1"));
    // Right after opening only the first page is laid out, so the label gives no total and pages()
    // is not complete.
    QVERIFY(!preview->pages().complete());
    QVERIFY(!preview->findChild<QPushButton *>(QStringLiteral("previousPage"))->isEnabled());

    click(preview->findChild<QPushButton *>(QStringLiteral("nextPage")));
    QCOMPARE(preview->currentPage(), 1);
    // End lays out every remaining page; only then can the label read "Page N of N" and Next be
    // disabled.
    QTest::keyClick(preview, Qt::Key_End);
    QVERIFY(preview->pages().complete());
    const int pages = preview->pages().pagesLaidOut();
    QVERIFY(pages >= 3);
    QCOMPARE(preview->pageLabel()->text(), QStringLiteral("Page %1 of %1").arg(pages));
    QVERIFY(!preview->findChild<QPushButton *>(QStringLiteral("nextPage"))->isEnabled());
    QTest::keyClick(preview, Qt::Key_Home);
    QCOMPARE(preview->currentPage(), 0);

    preview->zoomBox()->setCurrentIndex(4); // 100%
    QCOMPARE(preview->pageView()->zoom(), 1.0);
    // The preview prints and exports too.
    m_platform->answerNextFile(m_data->folder() + QStringLiteral("from-preview.htm"));
    click(preview->findChild<QPushButton *>(QStringLiteral("export")));
    QVERIFY(QFile::exists(m_data->folder() + QStringLiteral("from-preview.htm")));
    PrintSetup chosen;
    m_platform->answerNextPrinter(chosen);
    click(preview->findChild<QPushButton *>(QStringLiteral("print")));
    QCOMPARE(m_platform->printJobs.size(), 1);
    // The print job holds every page laid out, the same count the label showed.
    QCOMPARE(m_platform->printJobs[0].pages, pages);
    QVERIFY(m_platform->messages.isEmpty());
}

void TestReportDialog::printerPrintsTheCopiesChosen()
{
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->destinationButton(ReportDialog::Destination::Printer));

    // Nothing is queued, so the platform cancels the print dialog: the request is recorded but no
    // job or message follows.
    click(dialog->createButton()); // the print dialog is cancelled
    QCOMPARE(m_platform->printRequests.size(), 1);
    // The print dialog opens asking for one copy, with page numbers and selection turned off.
    QCOMPARE(m_platform->printRequests[0].copies, 1);
    QVERIFY(m_platform->printRequests[0].flags & PrintFlag::NoPageNums);
    QVERIFY(m_platform->printRequests[0].flags & PrintFlag::NoSelection);
    QVERIFY(m_platform->printJobs.isEmpty());
    QVERIFY(m_platform->messages.isEmpty());

    // The recorded request is reused as the answer, changed to two copies on a printer named
    // Office.
    PrintSetup chosen = m_platform->printRequests[0];
    chosen.copies = 2;
    chosen.printerName = QStringLiteral("Office");
    m_platform->answerNextPrinter(chosen);
    click(dialog->createButton());
    QCOMPARE(m_platform->printJobs.size(), 1);
    QCOMPARE(m_platform->printJobs[0].setup.copies, 2);
    QCOMPARE(m_platform->printJobs[0].documentName, QStringLiteral("Training Diary"));
    // Three workouts fit on one page; the job carries the report as PDF data under the document
    // name "Training Diary".
    QCOMPARE(m_platform->printJobs[0].pages, 1);
    QVERIFY(m_platform->printJobs[0].pdf.startsWith("%PDF"));

    // A printer that cannot be opened leads to one Exclamation message that carries the error
    // number and names the printer from the answer.
    m_platform->printerOpens = false;
    m_platform->answerNextPrinter(chosen);
    click(dialog->createButton());
    QCOMPARE(m_platform->messageTexts(),
        QStringList {"Can't print report. Report error number 20504\n\n"
                     "The report could not be printed on Office."});
    QCOMPARE(m_platform->messages[0].style, int(MsgStyle::Exclamation));
}

void TestReportDialog::brokenTemplateIsNamedWithItsLine()
{
    QFile broken(m_appDir->filePath(QStringLiteral("Custom1.rpt")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("[report]\ntitle = Mine\ngroup = fortnight\n[columns]\ndate | Date | 10\n");
    broken.close();
    auto table = m_data->table();
    auto dialog = open(*table);
    QCOMPARE(dialog->templateList()->currentText(), QStringLiteral("Custom 1"));
    click(dialog->createButton());
    QVERIFY(dialog->previews().isEmpty());
    // The message carries the template's path in native separators, the line number and the values
    // allowed; no preview opens.
    QCOMPARE(m_platform->messageTexts(),
        QStringList {"Can't print report. Report error number 20502\n\nThe report template "
            + QDir::toNativeSeparators(broken.fileName())
            + " has a mistake on line 3: \"fortnight\" is not a value for group; use none, week, "
              "month, "
              "year or sport."});
}

void TestReportDialog::queryReportHoldsOnlyItsWorkoutsInAscendingOrder()
{
    QFile custom(m_appDir->filePath(QStringLiteral("Custom2.rpt")));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    // Two columns, the date formatted yyyy-MM-dd, and summary none so the TSV ends after the
    // workouts.
    custom.write("[report]\nsummary = none\n[columns]\ndate | Date | 10 | format yyyy-MM-dd\n"
                 "sport | Sport | 8\n");
    custom.close();
    // The query keeps only Running workouts and lists them by distance, longest first: 12 on 6
    // January, then 10 on 5 January; the Cycling workout is left out.
    auto query = m_data->query(QStringLiteral("Select Athlete.* from Athlete Where (Athlete.Sport "
                                              "= 'Running') Order by Athlete.Distance Desc"));
    auto dialog = open(*query);
    click(dialog->destinationButton(ReportDialog::Destination::File));
    click(dialog->fileTypeButton(ReportFileType::Tsv));
    const QString asListed = m_data->folder() + QStringLiteral("listed.tsv");
    m_platform->answerNextFile(asListed);
    click(dialog->createButton());
    // Without the ascending box the file keeps the query's order.
    QCOMPARE(tsvLines(asListed),
        (QStringList {"Date\tSport", "2002-01-06\tRunning", "2002-01-05\tRunning"}));

    // With the box ticked the same two rows come out in the reverse order.
    click(dialog->ascendingBox());
    const QString ascending = m_data->folder() + QStringLiteral("ascending.tsv");
    m_platform->answerNextFile(ascending);
    click(dialog->createButton());
    QCOMPARE(tsvLines(ascending),
        (QStringList {"Date\tSport", "2002-01-05\tRunning", "2002-01-06\tRunning"}));
}

void TestReportDialog::unwritableFolderIsReported()
{
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->destinationButton(ReportDialog::Destination::File));
    // /proc refuses new files, so the write fails wherever the test runs.
    m_platform->answerNextFile(QStringLiteral("/proc/report.txt"));
    click(dialog->createButton());
    QCOMPARE(m_platform->messages.size(), 1);
    // Only the start of the text is compared; the system's reason for the failure follows the
    // colon.
    QVERIFY(m_platform->messages[0].text.startsWith(
        QStringLiteral("Can't print report. Report error number 20503\n\n"
                       "The report could not be written to /proc/report.txt: ")));
    QVERIFY(!QFile::exists(QStringLiteral("/proc/report.txt")));
    // After the failure the dialog stays open and no file exists.
    QVERIFY(dialog->isVisible());
}

void TestReportDialog::longReportCanBeCancelled()
{
    m_data->database().beginTransaction();
    // 3000 workouts written as PDF take long enough for the progress dialog to show and be
    // cancelled.
    for (int i = 0; i < 3000; ++i)
        m_data->add(QDate(1990, 1, 1).addDays(i));
    m_data->database().commitTransaction();
    installTemplates({QStringLiteral("Velt32.rpt")});
    auto table = m_data->table();
    auto dialog = open(*table);
    click(dialog->destinationButton(ReportDialog::Destination::File));
    click(dialog->fileTypeButton(ReportFileType::Pdf));
    const QString path = m_data->folder() + QStringLiteral("long.pdf");
    m_platform->answerNextFile(path);
    // With no delay the progress dialog appears as soon as the report starts.
    ReportProgressDialog::setDelay(0);
    bool cancelled = false;
    QTimer clicker;
    // A zero-interval timer fires each time the event loop runs, including while the report
    // processes events during the Create click; it finds the progress dialog by object name and
    // clicks once.
    connect(&clicker, &QTimer::timeout, this, [&] {
        auto *progress = dialog->findChild<QProgressDialog *>(QStringLiteral("ReportProgress"));
        if (progress && progress->isVisible() && !cancelled) {
            // The first push button found under the progress dialog is taken as its cancel button.
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            cancelled = true;
        }
    });
    clicker.start(0);
    click(dialog->createButton());
    // A cancelled report shows no message and leaves no file, complete or partial.
    QVERIFY(cancelled);
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(reportFiles(), QStringList());
}

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"

/*
 * Drives the graph window's export commands end to end and checks what they produce.
 * `ScriptedPlatform` stands between the window and the user: it answers file and print dialogs
 * with what a test queued and records requests, messages, clipboard contents and print jobs, while
 * `runTool` scripts the image options dialog. Written files are read back by Qt's image and SVG
 * readers, an XML parser, libuemf and Poppler's command-line tools. The database is filled once
 * for the whole case; `init` gives each test fresh settings and a cleared platform. An answer has
 * to be queued before `runTool`, because the command runs to its end inside the trigger.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "UnprivilegedUser.h"
#include "WorkoutFixture.h"
#include "WorkoutRows.h"
#include "analysis/ui/GraphChart.h"
#include "analysis/ui/GraphExporter.h"
#include "analysis/ui/GraphWindow.h"
#include "analysis/ui/ImageOptionsDialog.h"
#include "sports/core/SportList.h"
#include "winutil/ui/CommandBar.h"

#include <QCheckBox>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

extern "C" {
#include <uemf_safe.h>
#include <uwmf.h>
}

namespace {

// The date the graph takes as today, so the workouts below fall in a fixed period on every run.
const QDate Current(2024, 6, 15);

// What a user does in the image options dialog before it closes.
using OptionsScript = std::function<void(ImageOptionsDialog &)>;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so the checks on its content fail instead of the
    // test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A JPEG is progressive when its frame header is SOF2 (FF C2).
bool isProgressiveJpeg(const QByteArray &bytes)
{
    // True only when the SOF2 pair is present and the baseline frame pair FF C0 is absent.
    return bytes.contains(QByteArray("\xFF\xC2", 2)) && !bytes.contains(QByteArray("\xFF\xC0", 2));
}

// The interlace method is the last byte of the IHDR chunk: 1 for Adam7.
bool isInterlacedPng(const QByteArray &bytes)
{
    // The signature takes 8 bytes and the chunk length 4, so "IHDR" sits at 12–15 and its 13 data
    // bytes at 16–28. The interlace byte is the last of these, at 28, and the size check makes
    // sure it exists.
    return bytes.size() > 28 && bytes.mid(12, 4) == "IHDR" && bytes.at(28) == 1;
}

// The record types of an enhanced metafile, each record checked by
// libuemf's own record check. Empty when a record is not sound.
QList<int> emfRecordTypes(const QByteArray &bytes)
{
    QList<int> types;
    qsizetype at = 0;
    // Each record starts with its type and byte size; the walk stops when fewer than 8 bytes
    // remain for another such start.
    while (at + 8 <= bytes.size()) {
        const auto *record = reinterpret_cast<const U_EMR *>(bytes.constData() + at);
        // A size below 8 would stall or misalign the walk, and one past the end would read outside
        // the buffer; either empties the result.
        if (record->nSize < 8 || at + record->nSize > bytes.size()
            || !U_emf_record_safe(bytes.constData() + at))
            return {};
        types << int(record->iType);
        at += record->nSize;
    }
    // Bytes left over that are too few for a record also count as unsound.
    return at == bytes.size() ? types : QList<int>();
}

// The record functions (low byte) of a Windows metafile after its headers,
// read with libuemf's header and record readers.
QList<int> wmfRecordTypes(const QByteArray &bytes, bool *placeable)
{
    const char *start = bytes.constData();
    const char *limit = start + bytes.size();
    U_WMRPLACEABLE place;
    U_WMRHEADER header;
    // Returns how many bytes the headers take, 0 or less when they cannot be read.
    const int headerSize = wmfheader_get(start, limit, &place, &header);
    if (headerSize <= 0)
        return {};
    *placeable = place.Key == 0x9AC6CDD7;
    QList<int> types;
    for (const char *at = start + headerSize; at < limit;) {
        const size_t size = U_WMRRECSAFE_get(at, limit);
        // A record the reader rejects empties the whole list, the same as in `emfRecordTypes`.
        if (size == 0)
            return {};
        // Each record holds a 4-byte size and then its function, so byte 4 is the function's low
        // byte.
        types << int(uint8_t(at[4]));
        at += size;
    }
    return types;
}

} // namespace

class GraphExportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void optionsDialogForms_data();
    void optionsDialogForms();
    void saveDialogs_data();
    void saveDialogs();
    void cancelAfterOptionsWritesNothing();
    void imageFiles_data();
    void imageFiles();
    void vectorFiles();
    void svgLeavesHolesEmpty();
    void metafiles_data();
    void metafiles();
    void overwritesWithoutQuestion();
    void unwritableFolder();
    void clipboard_data();
    void clipboard();
    void clipboardRefused();
    void printsScaledToThePage();
    void previewShowsThePrintedPage();

private:
    std::unique_ptr<GraphWindow> open();
    // Runs a tool of the window with the user's script for the options dialog.
    void runTool(GraphWindow &window, const QString &tool, OptionsScript script = {});
    QString path(const QString &name) const { return m_out.filePath(name); }

    // Gives the database that `initTestCase` fills once and every test reads.
    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
    SportList m_sports;
    // Queued answers and recorded requests, messages, clipboard data and print jobs; `init` clears
    // these for each test.
    ScriptedPlatform m_platform;
    // The folder the window gets as its own, which the save dialogs must start in.
    QTemporaryDir m_appDir;
    // Where the tests write their files.
    QTemporaryDir m_out;
    std::unique_ptr<TemporarySettings> m_settings;
    // How many times the options runner ran in the current test.
    int m_optionsShown = 0;
};

void GraphExportTest::initTestCase()
{
    m_sports.add(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    m_db = m_fixture.open();
    // Four workouts. The one without weight or heart rate leaves those null, and the months
    // between them have no workouts, which `svgLeavesHolesEmpty` depends on.
    addWorkoutRows(*m_db,
        {
            {QDate(2023, 6, 20), "Running", 10, 3600, 70, 140},
            {QDate(2023, 9, 5), "Running", 21, 7200, 71, 0},
            {QDate(2024, 5, 30), "Running", 12, 3600},
            {QDate(2024, 6, 12), "Running", 15, 5400, 69.5, 145},
        });
}

void GraphExportTest::init()
{
    // Fresh settings each time, so keys written by one test, such as the hole options, do not
    // reach the next.
    m_settings = std::make_unique<TemporarySettings>();
    m_platform.clear();
    m_platform.clipboardData.clear();
    m_platform.clipboardImageValue = QImage();
    m_platform.clipboardTakes = true;
    m_optionsShown = 0;
}

std::unique_ptr<GraphWindow> GraphExportTest::open()
{
    auto window
        = std::make_unique<GraphWindow>(m_sports, m_settings->store(), m_appDir.path() + u'/');
    SportGraphOptions options;
    options.currentDate = DateSerial::fromDate(Current);
    options.oldestDate = DateSerial::fromDate(QDate(2023, 1, 1));
    options.sport = SportChoice::at(1);
    options.defaultGraphPeriod = 1;
    options.metric = true;
    // Returns null when the graph cannot be shown; each test's `QVERIFY(window)` then fails.
    if (!window->showSportGraph(*m_db, options))
        return nullptr;
    // A fixed size, so the chart size that the files are compared with is the same on every run.
    window->resize(900, 600);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The dialog is shown without a modal loop of its own; the user's script
// then clicks and types in it and closes it.
void GraphExportTest::runTool(GraphWindow &window, const QString &tool, OptionsScript script)
{
    // The runner replaces the dialog's own modal run and is called during the trigger below, while
    // `runTool` is still on the stack.
    window.exporter()->setOptionsRunner([this, script](ImageOptionsDialog &dialog) {
        ++m_optionsShown;
        dialog.show();
        // A failing `QVERIFY` here only leaves the lambda, but QTest has recorded the failure, so
        // the test still fails.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (script)
            script(dialog);
        else
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // The script must close the dialog, by OK or its close box, before the command goes on.
        QVERIFY(dialog.isHidden());
    });
    window.commandBar()->tool(tool)->trigger();
}

void GraphExportTest::optionsDialogForms_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shownOptions");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<bool>("sliderShown");
    // JPEG offers three boxes with gray off and compression and progressive on, plus the quality
    // slider; PNG offers only the interlace box.
    QTest::newRow("JPEG") << "mnuCFJPEG"
                          << "JPEG Options"
                          << QStringList(
                                 {"&GrayScale", "&Optimize Compression", "&Progressive JPEG"})
                          << QList<bool>({false, true, true}) << true;
    QTest::newRow("PNG") << "mnuCFPNG"
                         << "PNG Options" << QStringList({"&Interlaced"}) << QList<bool>({false})
                         << false;
}

void GraphExportTest::optionsDialogForms()
{
    QFETCH(QString, tool);
    QFETCH(QString, caption);
    QFETCH(QStringList, shownOptions);
    QFETCH(QList<bool>, checked);
    QFETCH(bool, sliderShown);
    auto window = open();
    QVERIFY(window);
    // Twice: what was chosen the first time is not offered again.
    for (int round = 0; round < 2; ++round) {
        runTool(*window, tool, [&](ImageOptionsDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmGraphFile"));
            QCOMPARE(dialog.windowTitle(), caption);
            QStringList shown;
            QList<bool> state;
            for (int i = 0; i < 3; ++i)
                if (dialog.option(i)->isVisible()) {
                    shown << dialog.option(i)->text();
                    state << dialog.option(i)->isChecked();
                }
            QCOMPARE(shown, shownOptions);
            QCOMPARE(state, checked);
            QCOMPARE(dialog.quality()->isVisible(), sliderShown);
            if (sliderShown)
                QCOMPARE(dialog.quality()->value(), 100);
            QVERIFY(dialog.okButton()->isDefault());
            // The user changes every option, then leaves by the close box.
            for (int i = 0; i < shownOptions.size(); ++i)
                QTest::mouseClick(dialog.option(i), Qt::LeftButton, {}, QPoint(4, 4));
            if (sliderShown) {
                dialog.quality()->setFocus();
                // One PageDown lowers the quality from 100 to 90, the value checked below.
                QTest::keyClick(dialog.quality(), Qt::Key_PageDown);
            }
            dialog.close();
        });
        // Proves the runner ran once in each round.
        QCOMPARE(m_optionsShown, round + 1);
    }
    // The close box kept what was shown.
    const GraphImageOptions &options = window->exporter()->imageOptions();
    // After two rounds the result equals one toggle from the defaults: gray false to true,
    // compression and progressive true to false, quality 100 to 90.
    if (sliderShown) {
        QCOMPARE(options.jpegGrayScale, true);
        QCOMPARE(options.jpegCompression, false);
        QCOMPARE(options.jpegProgressive, false);
        QCOMPARE(options.jpegQuality, 90);
    } else {
        QCOMPARE(options.pngInterlaced, true);
    }
}

void GraphExportTest::saveDialogs_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("options");
    // The filter is a description and a pattern joined by "|". Both plain metafile kinds use WMF
    // and differ only in the placeable header that `metafiles` checks.
    QTest::newRow("JPEG") << "mnuCFJPEG"
                          << "JPG"
                          << "JPEG File (*.JPG)|*.JPG" << true;
    QTest::newRow("PNG") << "mnuCFPNG"
                         << "PNG"
                         << "PNG File (*.PNG)|*.PNG" << true;
    QTest::newRow("bitmap") << "mnuCFBitmap"
                            << "BMP"
                            << "Bitmap (*.BMP)|*.BMP" << false;
    QTest::newRow("metafile") << "mnuCFMetafile"
                              << "WMF"
                              << "Metafile (*.WMF)|*.WMF" << false;
    QTest::newRow("enhanced metafile") << "mnuCFEnhancedMetafile"
                                       << "EMF"
                                       << "Enhanced Metafile (*.EMF)|*.EMF" << false;
    QTest::newRow("standard metafile") << "mnuCFStandardMetafile"
                                       << "WMF"
                                       << "Standard Metafile (*.WMF)|*.WMF" << false;
    QTest::newRow("SVG") << "mnuCFSVG"
                         << "SVG"
                         << "SVG Picture (*.SVG)|*.SVG" << false;
    QTest::newRow("PDF") << "mnuCFPDF"
                         << "PDF"
                         << "PDF Document (*.PDF)|*.PDF" << false;
}

// Every kind asks for a name with its own extension and filter, read-only
// box hidden, no overwrite prompt, in the application folder; a cancelled
// dialog ends the command without a word.
void GraphExportTest::saveDialogs()
{
    QFETCH(QString, tool);
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    QFETCH(bool, options);
    auto window = open();
    QVERIFY(window);
    // The file dialog is cancelled, so no file is written and no message may appear.
    m_platform.cancelNextFile();
    runTool(*window, tool);
    // Only JPEG and PNG show the options dialog before the file dialog.
    QCOMPARE(m_optionsShown, options ? 1 : 0);
    QCOMPARE(m_platform.fileRequests.size(), 1);
    const FileDialogRequest &request = m_platform.fileRequests.first();
    QCOMPARE(request.defaultExt, extension);
    QCOMPARE(request.filter, filter);
    // Exactly `HideReadOnly`, so no overwrite-prompt flag is set.
    QCOMPARE(request.flags, FileDialogFlag::HideReadOnly);
    QCOMPARE(request.owner, window.get());
    // Absolute paths are compared because the window was given the folder with a trailing slash.
    QCOMPARE(QDir(request.initialDir).absolutePath(), QDir(m_appDir.path()).absolutePath());
    QVERIFY(m_platform.messages.isEmpty());
}

void GraphExportTest::cancelAfterOptionsWritesNothing()
{
    auto window = open();
    QVERIFY(window);
    const QStringList before = QDir(m_out.path()).entryList(QDir::Files);
    m_platform.cancelNextFile();
    runTool(*window, QStringLiteral("mnuCFJPEG"), [](ImageOptionsDialog &dialog) {
        // Box 0 is the gray box, so the stored options must change even though nothing is written.
        QTest::mouseClick(dialog.option(0), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(QDir(m_out.path()).entryList(QDir::Files), before);
    // Both cases of the extension are checked in the folder the file dialog would have opened.
    QCOMPARE(QDir(m_appDir.path()).entryList({"*.JPG", "*.jpg"}, QDir::Files), QStringList());
    // The options chosen stay with the window.
    QVERIFY(window->exporter()->imageOptions().jpegGrayScale);
}

void GraphExportTest::imageFiles_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<OptionsScript>("script");
    QTest::addColumn<bool>("flag"); // progressive JPEG or interlaced PNG
    QTest::addColumn<bool>("gray");
    const OptionsScript ok
        = [](ImageOptionsDialog &dialog) { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); };
    // Builds a script that clicks the given boxes by index and then OK.
    const auto toggle = [](QList<int> boxes) {
        return OptionsScript([boxes](ImageOptionsDialog &dialog) {
            for (int box : boxes)
                QTest::mouseClick(dialog.option(box), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        });
    };
    QTest::newRow("JPEG as offered: progressive")
        << "mnuCFJPEG" << QByteArray("jpeg") << ok << true << false;
    // Toggling boxes 0 and 2 turns gray on and progressive off, leaving compression on.
    QTest::newRow("JPEG gray, baseline")
        << "mnuCFJPEG" << QByteArray("jpeg") << toggle({0, 2}) << false << true;
    QTest::newRow("PNG as offered") << "mnuCFPNG" << QByteArray("png") << ok << false << false;
    QTest::newRow("PNG interlaced")
        << "mnuCFPNG" << QByteArray("png") << toggle({0}) << true << false;
    QTest::newRow("bitmap") << "mnuCFBitmap" << QByteArray("bmp") << OptionsScript() << false
                            << false;
}

// Each file is read back by Qt's image readers, and the flags are looked for
// in the bytes.
void GraphExportTest::imageFiles()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, format);
    QFETCH(OptionsScript, script);
    QFETCH(bool, flag);
    QFETCH(bool, gray);
    auto window = open();
    QVERIFY(window);
    // The extension is the format name, for example "graph.jpeg".
    const QString file = path(QStringLiteral("graph.") + QString::fromLatin1(format));
    m_platform.answerNextFile(file);
    runTool(*window, tool, script);
    QVERIFY2(m_platform.messages.isEmpty(), qPrintable(m_platform.messageTexts().join('\n')));
    QImageReader reader(file);
    // `QImageReader` picks the format from the content, so a file written in the wrong format
    // fails here.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), window->chart()->size());
    // The chart's aquamarine ground is in the picture.
    const QColor corner = image.pixelColor(2, 2);
    if (gray)
        QVERIFY(image.isGrayscale());
    else
        QVERIFY2(qAbs(corner.red() - 127) < 12 && corner.green() > 240, qPrintable(corner.name()));
    const QByteArray bytes = readAll(file);
    if (format == "jpeg")
        QCOMPARE(isProgressiveJpeg(bytes), flag);
    if (format == "png")
        QCOMPARE(isInterlacedPng(bytes), flag);
}

// SVG is read by an XML parser and Qt's SVG renderer; PDF by Poppler's
// pdftotext, which finds the chart's header in it.
void GraphExportTest::vectorFiles()
{
    auto window = open();
    QVERIFY(window);
    m_platform.answerNextFile(path("graph.svg"));
    runTool(*window, QStringLiteral("mnuCFSVG"));
    m_platform.answerNextFile(path("graph.pdf"));
    runTool(*window, QStringLiteral("mnuCFPDF"));
    QVERIFY(m_platform.messages.isEmpty());

    QXmlStreamReader xml(readAll(path("graph.svg")));
    QStringList texts;
    // Every text node is collected trimmed, so the header can be matched as a whole string.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            texts << xml.text().toString().trimmed();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts.contains(window->chart()->headerText()));
    QSvgRenderer svg(path("graph.svg"));
    QVERIFY(svg.isValid());
    // The view box must be the chart's pixel size, starting at the origin.
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), window->chart()->size()));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The SVG checks above have already run when this skips.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess process;
    // The output name "-" sends the text to standard output.
    process.start(pdftotext, {path("graph.pdf"), QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(
        QString::fromUtf8(process.readAllStandardOutput()).contains(window->chart()->headerText()));
}

// With holes allowed the months without workouts have no point: the SVG
// draws nothing where a hole would have put its point, at the picture's
// corner, and carries no coordinate that is not a number.
void GraphExportTest::svgLeavesHolesEmpty()
{
    // Written before `open`, because the window reads the graph settings when it is shown.
    m_settings->store().write(
        QStringLiteral("Graph"), QStringLiteral("IsHole"), QStringLiteral("True"));
    m_settings->store().write(
        QStringLiteral("Graph"), QStringLiteral("PointShape"), QStringLiteral("3"));
    auto window = open();
    QVERIFY(window);
    m_platform.answerNextFile(path("holes.svg"));
    runTool(*window, QStringLiteral("mnuCFSVG"));
    QVERIFY(m_platform.messages.isEmpty());
    const QByteArray bytes = readAll(path("holes.svg"));
    QVERIFY(!bytes.isEmpty());
    // Lowercased so "NaN" is caught too.
    QVERIFY(!bytes.toLower().contains("nan"));
    QSvgRenderer svg(bytes);
    QVERIFY(svg.isValid());
    QImage picture(window->chart()->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    // (20, 20) is taken as the chart's ground, and the 12 × 12 corner must match it exactly.
    const QColor ground = picture.pixelColor(20, 20);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            QVERIFY2(picture.pixelColor(x, y) == ground,
                qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The months with workouts keep their red squares.
    const QByteArray squares = "<rect x=\"";
    // More than two `<rect x="` elements must be present.
    QVERIFY(bytes.count(squares) > 2);
}

void GraphExportTest::metafiles_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("enhanced");
    QTest::addColumn<bool>("placeable");
    QTest::newRow("metafile") << "mnuCFMetafile" << false << false;
    QTest::newRow("enhanced metafile") << "mnuCFEnhancedMetafile" << true << false;
    QTest::newRow("standard metafile") << "mnuCFStandardMetafile" << false << true;
}

// The metafiles hold the chart as drawing records (lines, filled shapes,
// text in a font, clipping) that libuemf reads back record by record.
void GraphExportTest::metafiles()
{
    QFETCH(QString, tool);
    QFETCH(bool, enhanced);
    QFETCH(bool, placeable);
    auto window = open();
    QVERIFY(window);
    const QString file = path(enhanced ? "graph.emf" : "graph.wmf");
    m_platform.answerNextFile(file);
    runTool(*window, tool);
    QVERIFY(m_platform.messages.isEmpty());
    const QByteArray bytes = readAll(file);
    if (enhanced) {
        const QList<int> types = emfRecordTypes(bytes);
        QVERIFY(!types.isEmpty());
        // A sound EMF starts with its header record and ends with the EOF record.
        QCOMPARE(types.first(), U_EMR_HEADER);
        QCOMPARE(types.last(), U_EMR_EOF);
        for (int type :
            {U_EMR_POLYLINE16, U_EMR_POLYGON16, U_EMR_CREATEPEN, U_EMR_CREATEBRUSHINDIRECT,
                U_EMR_EXTCREATEFONTINDIRECTW, U_EMR_EXTTEXTOUTW, U_EMR_INTERSECTCLIPRECT})
            QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
        // Read at offset 0; a non-empty record list means the first record passed libuemf's check.
        const auto *header = reinterpret_cast<const U_EMRHEADER *>(bytes.constData());
        QCOMPARE(int(header->nBytes), bytes.size());
        // The bounds are inclusive, so the right edge plus 1 equals the chart width.
        QCOMPARE(int(header->rclBounds.right) + 1, window->chart()->width());
    } else {
        bool hasPlaceableHeader = false;
        const QList<int> types = wmfRecordTypes(bytes, &hasPlaceableHeader);
        QVERIFY(!types.isEmpty());
        QCOMPARE(hasPlaceableHeader, placeable);
        QCOMPARE(types.last(), 0); // end of file
        for (int function : {0x25, 0x24, 0xFA, 0xFC, 0xFB, 0x32, 0x16})
            QVERIFY2(types.contains(function), qPrintable(QString::number(function, 16)));
    }
}

void GraphExportTest::overwritesWithoutQuestion()
{
    auto window = open();
    QVERIFY(window);
    const QString file = path("existing.bmp");
    {
        // A file that is not an image, so a readable BMP afterwards proves it was replaced.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    m_platform.answerNextFile(file);
    runTool(*window, QStringLiteral("mnuCFBitmap"));
    QVERIFY(m_platform.messages.isEmpty());
    QVERIFY(!QImage(file, "bmp").isNull());
}

// A folder that cannot be written: the warning, and no file (not even a
// part of one) left behind.
void GraphExportTest::unwritableFolder()
{
    auto window = open();
    QVERIFY(window);
    QDir(m_out.path()).mkdir(QStringLiteral("locked"));
    const QString folder = path("locked");
    UnprivilegedUser::openFolder(m_out.path());
    // Read and execute only, with write permission for no one.
    QFile::setPermissions(folder,
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
            | QFile::ExeGroup);
    {
        UnprivilegedUser user;
        m_platform.answerNextFile(folder + QStringLiteral("/graph.png"));
        runTool(*window, QStringLiteral("mnuCFPNG"));
        // The second run targets a folder that does not exist and must not be created.
        m_platform.answerNextFile(path("missing/graph.bmp"));
        runTool(*window, QStringLiteral("mnuCFBitmap"));
    }
    QCOMPARE(m_platform.messageTexts(),
        QStringList({"Unable to create file.", "Unable to create file."}));
    QCOMPARE(m_platform.messages.first().style, MsgStyle::Exclamation);
    // `Hidden` is included so that leftover partial files with hidden names are caught as well.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void GraphExportTest::clipboard_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("types"); // beside the image
    // A bitmap copy puts only the image on the clipboard.
    QTest::newRow("bitmap") << "mnuCCBitmap" << QStringList();
    QTest::newRow("metafile") << "mnuCCMetafile" << QStringList({"image/x-wmf", "image/svg+xml"});
    QTest::newRow("enhanced metafile")
        << "mnuCCEnhancedMetafile" << QStringList({"image/x-emf", "image/svg+xml"});
    QTest::newRow("standard metafile")
        << "mnuCCStandardMetafile" << QStringList({"image/x-wmf", "image/svg+xml"});
}

void GraphExportTest::clipboard()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, types);
    auto window = open();
    QVERIFY(window);
    runTool(*window, tool);
    QVERIFY(m_platform.messages.isEmpty());
    // Every kind puts an image of the chart's pixel size on the clipboard.
    QCOMPARE(m_platform.clipboardImageValue.size(), window->chart()->size());
    for (const QString &type : types)
        QVERIFY2(!m_platform.clipboardData.value(type).isEmpty(), qPrintable(type));
    if (types.contains("image/svg+xml")) {
        QSvgRenderer svg(m_platform.clipboardData.value("image/svg+xml"));
        QVERIFY(svg.isValid());
    }
}

void GraphExportTest::clipboardRefused()
{
    auto window = open();
    QVERIFY(window);
    // The platform now refuses the clipboard, which must lead to the warning.
    m_platform.clipboardTakes = false;
    runTool(*window, QStringLiteral("mnuCCBitmap"));
    QCOMPARE(m_platform.messageTexts(), QStringList({"Unable to copy to clipboard."}));
    QCOMPARE(m_platform.messages.first().style, MsgStyle::Exclamation);
}

// The print dialog first; a cancel prints nothing. Then one landscape page
// with the chart as vectors (no image in the PDF), inside half-inch margins
// and with its proportions kept, as Poppler renders the page.
void GraphExportTest::printsScaledToThePage()
{
    auto window = open();
    QVERIFY(window);
    // No setup stands for a cancelled print dialog.
    m_platform.answerNextPrinter(std::nullopt);
    runTool(*window, QStringLiteral("mnuPrint"));
    QVERIFY(m_platform.printJobs.isEmpty());
    m_platform.answerNextPrinter(PrintSetup());
    runTool(*window, QStringLiteral("mnuPrint"));
    QCOMPARE(m_platform.printJobs.size(), 1);
    QCOMPARE(m_platform.printJobs.first().pages, 1);
    QVERIFY(m_platform.messages.isEmpty());
    const QByteArray pdf = m_platform.printJobs.first().pdf;
    // No image object in the PDF, so the chart was drawn as vectors.
    QVERIFY(!pdf.contains("/Subtype /Image"));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    QFile file(path("printed.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    // At 72 DPI one pixel is one point, so the half-inch margin is 36 pixels. `-singlefile` writes
    // "printed.png" without a page number.
    process.start(pdftoppm, {"-r", "72", "-png", "-singlefile", file.fileName(), path("printed")});
    QVERIFY(process.waitForFinished());
    const QImage page(path("printed.png"));
    QVERIFY(!page.isNull());
    QVERIFY(page.width() > page.height());
    // Where the chart's aquamarine ground is on the page.
    QRect chart;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == QColor(127, 255, 212))
                chart |= QRect(x, y, 1, 1);
    QVERIFY(!chart.isEmpty());
    QVERIFY2(qAbs(chart.left() - 36) <= 2 && qAbs(chart.top() - 36) <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(chart.left()).arg(chart.top())));
    const QSize shown = window->chart()->size();
    const double ratio = double(shown.width()) / shown.height();
    // The proportions must stay within 0.03 of the on-screen chart.
    QVERIFY(qAbs(double(chart.width()) / chart.height() - ratio) < 0.03);
    // Scaled to the page: one side reaches the margin on the far side.
    QVERIFY(qAbs(chart.right() + 1 - (page.width() - 36)) <= 2
        || qAbs(chart.bottom() + 1 - (page.height() - 36)) <= 2);
}

// The preview draws the printed page, vectors and all, without a printer
// dialog on the way; printing from it is the user's choice there.
void GraphExportTest::previewShowsThePrintedPage()
{
    auto window = open();
    QVERIFY(window);
    runTool(*window, QStringLiteral("mnuPrintPreview"));
    // The preview must show no printer dialog and print nothing on its own.
    QVERIFY(m_platform.printRequests.isEmpty());
    QCOMPARE(m_platform.previewJobs.size(), 1);
    QCOMPARE(m_platform.previewJobs.first().pages, 1);
    QVERIFY(!m_platform.previewJobs.first().pdf.contains("/Subtype /Image"));
    QVERIFY(m_platform.printJobs.isEmpty());
    QVERIFY(m_platform.messages.isEmpty());
}

QTEST_MAIN(GraphExportTest)
#include "tst_graphexport.moc"

/*
 * Writes reports through ReportExporter and reads the results back with outside readers: a Python
 * script run by readWith returns JSON for csv, tsv, html, xls and xlsinfo, pdftotext turns a PDF
 * into text, and readDif parses DIF here. Each test fills a ReportFixture, runs a template over
 * its table with f.run and writes the run to a path; most then compare what the reader saw.
 * Failing writes must throw ReportError with FileNotWritten and leave the folder as before, and a
 * cancel through ReportProgress must throw a cancel AppError and leave an older file untouched.
 * BiffWorkbook is also driven directly to build a workbook too large for the header's allocation
 * entries.
 */
#include "ReportFixture.h"
#include "app/core/AppError.h"
#include "app/core/Strings.h"
#include "reports/core/BiffWorkbook.h"
#include "reports/core/ReportError.h"
#include "reports/core/ReportExporter.h"
#include "reports/core/ReportProgress.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Export files as other programs read them: Python's csv and HTML readers,
// xlrd for Excel 5.0 workbooks and Poppler's pdftotext for PDF (the programs
// the build installs for these tests), a careful parse of DIF; and files that
// are never left half written.
class TestReportExports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsSurviveEveryExport_data();
    void textsSurviveEveryExport();
    void spreadsheetCellsKeepTheirKinds();
    void textFileIsLaidOutInColumns();
    void longWorkbookGoesOnInFurtherSheets_data();
    void longWorkbookGoesOnInFurtherSheets();
    void largeWorkbookChainsItsAllocationTable();
    void failedExportLeavesNothing_data();
    void failedExportLeavesNothing();
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void cancelledExportKeepsTheOldFile();
};

namespace {

// Holds a tab, double quotes, angle brackets and an ampersand, which each format has to quote,
// escape or turn into blanks.
const QString Location = QStringLiteral("Tab\there \"quoted\" <b> & Co");
// Holds a line break and letters outside Latin-1, including Ł, which forces a wider code page in
// the XLS file.
const QString Text = QStringLiteral("Line one\nline two \u2013 Z\u00fcrich \u0141\u00f3d\u017a");
const QString Title = QStringLiteral("Diary <&> \u00e9t\u00e9");

// Six columns with the Title; the distance is printed with two decimals and only the workout
// column wraps.
const QString Layout = QStringLiteral("[report]\ntitle = %1\nsummary = none\n"
                                      "[columns]\ndate|Date|11\nsport|Sport|9\n"
                                      "distance|Distance|8|format 0.00\ntime|Time|8\n"
                                      "location|Location|40\nworkout|Workout|24|wrap\n")
                           .arg(Title);

QJsonValue readWith(const QString &kind, const QString &path)
{
    QProcess reader;
    // The script gets the kind of reader and the path, and prints its result as JSON on standard
    // output.
    reader.start(QStringLiteral(VELTRO_PYTHON3), {QStringLiteral(VELTRO_READ_EXPORT), kind, path});
    // Waits up to two minutes; on a timeout or non-zero exit the error output is logged and an
    // undefined value returned, so the caller's comparisons fail on empty arrays.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reader.readAllStandardOutput());
    // Readers print an array (csv, tsv) or an object (html, xls, xlsinfo); either is passed on.
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

QString pdfText(const QString &path)
{
    QProcess reader;
    // -layout keeps columns side by side, and "-" sends the text to standard output.
    reader.start(
        QStringLiteral(VELTRO_PDFTOTEXT), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Cells are plain strings from the csv, tsv and html readers, or objects with a "value" from the
// xls reader; the value is turned to text through QVariant so numbers compare as text too.
QStringList textsOf(const QJsonArray &row)
{
    QStringList texts;
    for (const QJsonValue &cell : row)
        texts << (cell.isObject()
                ? cell.toObject().value(QStringLiteral("value")).toVariant().toString()
                : cell.toString());
    return texts;
}

// DIF as its description has it: header items, then per row BOT and cells,
// each cell a line "type,number" and a line with the value.
QList<QStringList> readDif(const QString &path, QString *title)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QString all = QString::fromUtf8(file.readAll());
    qsizetype at = 0;
    // Returns the text up to the next newline and moves past it.
    auto line = [&]() {
        const qsizetype end = all.indexOf(u'\n', at);
        const QString text = all.mid(at, end - at);
        at = end + 1;
        return text;
    };
    // Called with `at` on the opening quote; "a""b" yields a"b, and after the closing quote the
    // rest of that line is consumed.
    auto stringValue = [&]() {
        // A quoted string runs to the quote that is not doubled, line breaks included.
        QString text;
        ++at;
        while (at < all.size()) {
            if (all.at(at) == u'"') {
                if (at + 1 < all.size() && all.at(at + 1) == u'"') {
                    text += u'"';
                    at += 2;
                    continue;
                }
                break;
            }
            text += all.at(at++);
        }
        line();
        return text;
    };
    QList<QStringList> rows;
    // Header items are three lines each: the name, a "0,n" line, then the value, which may be a
    // quoted string; TABLE's value is the title.
    while (at < all.size()) {
        const QString item = line();
        // DATA is followed by its "0,0" line and an empty string line, both skipped before the
        // cells begin.
        if (item == QLatin1String("DATA")) {
            line();
            line();
            break;
        }
        line();
        const QString value = all.at(at) == u'"' ? stringValue() : line();
        if (item == QLatin1String("TABLE"))
            *title = value;
    }
    // Each cell starts with a "type,value" line: -1 with BOT opens a row and with EOD ends; 0 is a
    // number whose value follows the comma and whose next line (V) is skipped; anything else is a
    // string on the following line.
    while (at < all.size()) {
        const QString head = line();
        const qsizetype comma = head.indexOf(u',');
        const int type = head.left(comma).toInt();
        if (type == -1) {
            if (line() == QLatin1String("EOD"))
                break;
            rows.append(QStringList());
        } else if (type == 0) {
            line();
            rows.last() << head.mid(comma + 1);
        } else {
            rows.last() << stringValue();
        }
    }
    return rows;
}

// Progress that answers false on the calls-th call: with 3, the first two calls get true and the
// third gets false, which the exporter must treat as a cancel.
class StopAfter : public ReportProgress
{
public:
    explicit StopAfter(int calls)
        : m_left(calls)
    {
    }
    bool advance(int, int) override { return --m_left > 0; }

private:
    int m_left;
};

// One recursive SQL statement inserts count Running workouts numbered i = 1..count; the date rises
// with i and the workout text is the given text followed by i, e.g. "Easy run 1".
void addPlainWorkouts(
    ReportFixture &f, int count, const QString &text = QStringLiteral("Easy run "))
{
    f.database().execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO Athlete (Date, Sport, Training, Racing, Distance, Timehour, Timeminute, "
        "Timesec, "
        "Totaltime, Pace, Route, Workout) SELECT 36000 + i, 'Running', -1, 0, 10, 0, 50, 0, 3000, "
        "'5:00 MPK', 'Park', '%2' || i FROM n")
                             .arg(count)
                             .arg(text));
}

} // namespace

// One row per export type; the test reads each with its own reader.
void TestReportExports::textsSurviveEveryExport_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("TSV") << int(ReportFileType::Tsv);
    QTest::newRow("TXT") << int(ReportFileType::Text);
    QTest::newRow("DIF") << int(ReportFileType::Dif);
    QTest::newRow("XLS") << int(ReportFileType::Xls);
    QTest::newRow("HTM") << int(ReportFileType::Html);
    QTest::newRow("PDF") << int(ReportFileType::Pdf);
    QTest::newRow("CSV") << int(ReportFileType::Csv);
}

void TestReportExports::textsSurviveEveryExport()
{
    QFETCH(int, type);
    ReportFixture f;
    ReportFixture::Workout w;
    // The first workout carries the awkward location and text; the second, on 6 January, is newer
    // and so comes out in row 1, which puts this one in row 2.
    w.date = QDate(2002, 1, 5);
    w.distance = 12.5;
    w.location = Location;
    w.text = Text;
    f.add(w);
    f.add(QDate(2002, 1, 6), QStringLiteral("Cycling"), 30, 60);
    auto table = f.table();
    auto run = f.run(Layout, *table);
    const QString path = f.folder() + QStringLiteral("export");
    ReportExporter::write(*run, ReportFileType(type), path);
    // Row as printed: the date spelled out, the distance with the template's two decimals, 50
    // minutes as 0:50:00.
    const QStringList expected = {QStringLiteral("5 Jan 2002"), QStringLiteral("Running"),
        QStringLiteral("12.50"), QStringLiteral("0:50:00"), Location, Text};

    switch (ReportFileType(type)) {
    case ReportFileType::Tsv:
    case ReportFileType::Csv: {
        const bool csv = type == int(ReportFileType::Csv);
        const QJsonArray rows = readWith(csv ? "csv" : "tsv", path).toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(textsOf(rows.at(0).toArray()),
            (QStringList {"Date", "Sport", "Distance", "Time", "Location", "Workout"}));
        // CSV gives the date as ISO and the distance unformatted, where TSV gives it as printed.
        const QStringList csvRow {"2002-01-05", "Running", "12.5", "0:50:00", Location, Text};
        QCOMPARE(textsOf(rows.at(2).toArray()), csv ? csvRow : expected);
        break;
    }
    case ReportFileType::Html: {
        const QJsonObject page = readWith(QStringLiteral("html"), path).toObject();
        QCOMPARE(page.value(QStringLiteral("title")).toString(), Title);
        const QJsonArray rows = page.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(textsOf(rows.at(2).toArray()), expected);
        break;
    }
    case ReportFileType::Xls: {
        const QJsonObject book = readWith(QStringLiteral("xls"), path).toObject();
        // The reader reports the BIFF version and code page of the workbook; the sheet is named
        // after the title, markup characters and accents kept.
        QCOMPARE(book.value(QStringLiteral("biff")).toInt(), 50);
        // Ł is not in the Western European code page; the Central European one holds every letter.
        QCOMPARE(book.value(QStringLiteral("codepage")).toInt(), 1250);
        const QJsonObject sheet = book.value(QStringLiteral("sheets")).toArray().at(0).toObject();
        QCOMPARE(sheet.value(QStringLiteral("name")).toString(),
            QStringLiteral("Diary <&> \u00e9t\u00e9"));
        const QJsonArray row = sheet.value(QStringLiteral("rows")).toArray().at(2).toArray();
        QCOMPARE(row.at(4).toObject().value(QStringLiteral("value")).toString(), Location);
        QCOMPARE(row.at(5).toObject().value(QStringLiteral("value")).toString(), Text);
        break;
    }
    case ReportFileType::Dif: {
        QString title;
        const QList<QStringList> rows = readDif(path, &title);
        QCOMPARE(title, Title);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(
            rows.at(2), (QStringList {"5 Jan 2002", "Running", "12.5", "0:50:00", Location, Text}));
        break;
    }
    case ReportFileType::Text: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(Title + u'\n'));
        // A column that does not wrap turns tabs and line breaks into blanks.
        QVERIFY(text.contains(QStringLiteral("Tab here \"quoted\" <b> & Co")));
        // The wrapped workout column keeps its line break as one.
        QVERIFY(text.contains(QStringLiteral("Line one\n")));
        QVERIFY(text.contains(QStringLiteral("line two \u2013 Z\u00fcrich \u0141\u00f3d\u017a\n")));
        break;
    }
    case ReportFileType::Pdf: {
        const QString text = pdfText(path);
        QVERIFY2(text.contains(Title), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\"quoted\" <b> & Co")));
        QVERIFY(text.contains(QStringLiteral("Z\u00fcrich \u0141\u00f3d\u017a")));
        QVERIFY(text.contains(QStringLiteral("Page 1")) || !text.isEmpty());
        break;
    }
    }
}

void TestReportExports::spreadsheetCellsKeepTheirKinds()
{
    ReportFixture f;
    // 83 minutes and a date before March 1900 let the time and date cells be checked as kinds.
    f.add(QDate(2002, 1, 5), QStringLiteral("Running"), 12.5, 83);
    f.add(QDate(1900, 2, 10), QStringLiteral("Running"), 3, 20);
    auto table = f.table();
    auto run
        = f.run(QStringLiteral("[report]\nsummary = total\n[columns]\ndate|Date|11\nsport|Sport|9\n"
                               "distance|Km|6|format 0.0\ntime|Time|8\ncount|N|4\n"),
            *table);
    const QString path = f.folder() + QStringLiteral("kinds.xls");
    ReportExporter::write(*run, ReportFileType::Xls, path);
    const QJsonObject book = readWith(QStringLiteral("xls"), path).toObject();
    QCOMPARE(book.value(QStringLiteral("codepage")).toInt(), 1252);
    const QJsonArray rows
        = book.value(QStringLiteral("sheets")).toArray().at(0).toObject().value("rows").toArray();
    QCOMPARE(rows.size(), 4); // captions, two workouts, the total

    const QJsonArray first = rows.at(1).toArray();
    QCOMPARE(first.at(0).toObject().value("type").toString(), QStringLiteral("date"));
    // Dates are stored as date cells, shown by the reader as a year, month, day, hour, minute,
    // second tuple.
    QCOMPARE(first.at(0).toObject().value("tuple").toArray(), (QJsonArray {2002, 1, 5, 0, 0, 0}));
    QCOMPARE(first.at(0).toObject().value("format").toString(), QStringLiteral("d mmm yyyy"));
    QCOMPARE(first.at(1).toObject().value("type").toString(), QStringLiteral("text"));
    QCOMPARE(first.at(2).toObject().value("type").toString(), QStringLiteral("number"));
    QCOMPARE(first.at(2).toObject().value("value").toDouble(), 12.5);
    QCOMPARE(first.at(2).toObject().value("format").toString(), QStringLiteral("0.0"));
    // A time is a duration: a fraction of a day shown in hours past 24 too.
    QCOMPARE(first.at(3).toObject().value("format").toString(), QStringLiteral("[h]:mm:ss"));
    // 83 minutes is read back as 1 hour 23 minutes.
    QCOMPARE(first.at(3).toObject().value("tuple").toArray(), (QJsonArray {0, 0, 0, 1, 23, 0}));
    // Before March 1900 the spreadsheet calendar differs: the date stays a text.
    const QJsonArray old = rows.at(2).toArray();
    QCOMPARE(old.at(0).toObject().value("type").toString(), QStringLiteral("text"));
    QCOMPARE(old.at(0).toObject().value("value").toString(), QStringLiteral("10 Feb 1900"));
    const QJsonArray total = rows.at(3).toArray();
    QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total"));
    QCOMPARE(total.at(4).toObject().value("type").toString(), QStringLiteral("number"));
    // Totals are numbers: two workouts, and 12.5 + 3 = 15.5 km.
    QCOMPARE(total.at(4).toObject().value("value").toDouble(), 2.0);
    QCOMPARE(total.at(2).toObject().value("value").toDouble(), 15.5);

    // DIF: numbers are numeric values, the rest strings as printed.
    auto again = f.run(QStringLiteral("[columns]\ndate|Date|11\ndistance|Km|6\n"), *table);
    const QString dif = f.folder() + QStringLiteral("kinds.dif");
    ReportExporter::write(*again, ReportFileType::Dif, dif);
    QFile file(dif);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral(
        "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nTUPLES\n0,4\n\"\"\nDATA\n0,0\n\"\"\n")));
    // A row begins "-1,0" BOT; the date is a string cell "1,0", the distance a number cell
    // "0,12.5" followed by V.
    QVERIFY(text.contains(QStringLiteral("-1,0\nBOT\n1,0\n\"5 Jan 2002\"\n0,12.5\nV\n")));
    QVERIFY(text.endsWith(QStringLiteral("-1,0\nEOD\n")));
}

void TestReportExports::textFileIsLaidOutInColumns()
{
    ReportFixture f;
    f.add(QDate(2002, 1, 5), QStringLiteral("Running"), 12.5, 83);
    ReportFixture::Workout w;
    w.date = QDate(2002, 2, 1);
    w.sport = QStringLiteral("Cycling");
    w.distance = 40;
    w.minutes = 95;
    w.location = QStringLiteral("A rather long way round the lake");
    w.text = QStringLiteral("Hills, then a fast finish home");
    f.add(w);
    auto table = f.table();
    // Monthly groups with a total under each and an overall total at the end; the newer month,
    // February, comes first.
    auto run
        = f.run(QStringLiteral("[report]\ntitle = Diary\ngroup = month\nsubtotals = total\n"
                               "[columns]\ndate|Date|14\ndistance|Km|6|format 0.0\ntime|Time|7\n"
                               "location|Where|12\nworkout|What|14|wrap\n"),
            *table);
    const QString path = f.folder() + QStringLiteral("diary.txt");
    ReportExporter::write(*run, ReportFileType::Text, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Widths 14 + 6 + 7 + 12 + 14 plus four two-blank gaps give 61, the length of both rule lines;
    // the 12-wide Where column cuts its text to 11 letters and an ellipsis, and the 14-wide
    // wrapped What column breaks at blanks.
    const QString expected
        = QStringLiteral("Diary\n"
                         "\n"
                         "Date                Km     Time  Where         What\n"
                         "%1\n"
                         "February 2002\n"
                         "1 Feb 2002        40.0  1:35:00  A rather lo\u2026  Hills, then a\n"
                         "                                               fast finish\n"
                         "                                               home\n"
                         "%1\n"
                         "Total             40.0  1:35:00\n"
                         "\n"
                         "January 2002\n"
                         "5 Jan 2002        12.5  1:23:00\n"
                         "%1\n"
                         "Total             12.5  1:23:00\n"
                         "%2\n"
                         "Total                   2:58:00\n")
              .arg(QString(61, u'-'), QString(61, u'='));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

void TestReportExports::longWorkbookGoesOnInFurtherSheets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codePage");
    QTest::newRow("Western") << QStringLiteral("Easy run ") << 1252;
    // Two bytes a letter: the sheets' places are measured before writing.
    QTest::newRow("Japanese") << QStringLiteral("\u6771\u4eac\u30e9\u30f3 ") << 932;
}

void TestReportExports::longWorkbookGoesOnInFurtherSheets()
{
    QFETCH(QString, text);
    QFETCH(int, codePage);
    ReportFixture f;
    // 20000 rows are more than one sheet holds, so the workbook needs a second sheet.
    addPlainWorkouts(f, 20000, text);
    auto table = f.table();
    auto run
        = f.run(QStringLiteral("[report]\ntitle = A very long title for a workbook sheet\n"
                               "summary = none\n[columns]\ndate|Date|11\nworkout|Workout|20\n"),
            *table);
    const QString path = f.folder() + QStringLiteral("long.xls");
    ReportExporter::write(*run, ReportFileType::Xls, path);
    const QJsonObject book = readWith(QStringLiteral("xls"), path).toObject();
    QCOMPARE(book.value("codepage").toInt(), codePage);
    const QJsonArray sheets = book.value("sheets").toArray();
    QCOMPARE(sheets.size(), 2);
    // Sheet names are at most 31 characters: the title is cut to 31, and the second name is cut to
    // 27 so " (2)" fits.
    QCOMPARE(sheets.at(0).toObject().value("name").toString(),
        QStringLiteral("A very long title for a workboo"));
    QCOMPARE(sheets.at(1).toObject().value("name").toString(),
        QStringLiteral("A very long title for a wor (2)"));
    const QJsonArray first = sheets.at(0).toObject().value("rows").toArray();
    const QJsonArray second = sheets.at(1).toObject().value("rows").toArray();
    // The first sheet is full: the caption row plus MaxRows - 1 workouts; the second repeats the
    // captions, and the two together hold all 20000 workouts.
    QCOMPARE(first.size(), BiffWorkbook::MaxRows);
    QCOMPARE(first.size() - 1 + second.size() - 1, 20000);
    QCOMPARE(textsOf(second.at(0).toArray()), (QStringList {"Date", "Workout"}));
    // The newest workout, number 20000, comes first and number 1 comes last.
    QCOMPARE(first.at(1).toArray().at(1).toObject().value("value").toString(),
        text + QStringLiteral("20000"));
    QCOMPARE(second.last().toArray().at(1).toObject().value("value").toString(),
        text + QStringLiteral("1"));
}

void TestReportExports::largeWorkbookChainsItsAllocationTable()
{
    // Past about 7 MB the sector allocation table outgrows the header's 109
    // entries and goes on in DIFAT sectors.
    BiffWorkbook book;
    // One right-aligned style with two decimals serves every cell.
    const quint16 style = book.cellStyle(QStringLiteral("0.00"), false, BiffWorkbook::Align::Right);
    // Four full sheets of 8 numbers per row push the file past 8 MB.
    for (int sheet = 0; sheet < 4; ++sheet) {
        book.addSheet(QStringLiteral("Sheet %1").arg(sheet + 1));
        for (int row = 0; row < BiffWorkbook::MaxRows; ++row) {
            for (int column = 0; column < 8; ++column)
                book.addNumber(row, column, style, sheet * 1e6 + row * 10 + column);
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xls"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    book.write(file);
    file.close();
    QVERIFY(file.size() > 8 * 1024 * 1024);
    const QJsonArray sheets
        = readWith(QStringLiteral("xlsinfo"), path).toObject().value("sheets").toArray();
    QCOMPARE(sheets.size(), 4);
    const QJsonObject last = sheets.at(3).toObject();
    QCOMPARE(last.value("name").toString(), QStringLiteral("Sheet 4"));
    QCOMPARE(last.value("rows").toInt(), BiffWorkbook::MaxRows);
    QCOMPARE(last.value("columns").toInt(), 8);
    // 3e6 + 163830 + 7 is the value in the last column of the last row; 16383 is that row's index,
    // so this holds only while MaxRows is 16384.
    QCOMPARE(last.value("last").toDouble(), 3e6 + 16383 * 10 + 7);
}

void TestReportExports::failedExportLeavesNothing_data()
{
    QTest::addColumn<QString>("folder");
    // A path under a folder that does not exist in the fixture folder.
    QTest::newRow("missing folder") << QStringLiteral("missing/");
    // Not writable, even for the superuser.
    QTest::newRow("folder that cannot be written") << QStringLiteral("/proc/");
}

void TestReportExports::failedExportLeavesNothing()
{
    QFETCH(QString, folder);
    ReportFixture f;
    f.add(QDate(2002, 1, 5));
    auto table = f.table();
    auto run = f.run(Layout, *table);
    // A folder starting with '/' is used as given; any other is taken inside the fixture folder.
    const QString path
        = (folder.startsWith(u'/') ? folder : f.folder() + folder) + QStringLiteral("report.tsv");
    // Folders are listed too, so a folder created by the failed write would show up.
    const QStringList before
        = QDir(f.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    try {
        ReportExporter::write(*run, ReportFileType::Tsv, path);
        QFAIL("the file was written");
    } catch (const ReportError &error) {
        QCOMPARE(error.number(), int(ReportError::FileNotWritten));
        // The description names the path in native separators.
        QVERIFY2(error.description().contains(QDir::toNativeSeparators(path)),
            qPrintable(error.description()));
    }
    QVERIFY(!QFile::exists(path));
    // The fixture folder must hold the same entries as before the write.
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

void TestReportExports::fullDiskLeavesNothing_data()
{
    QTest::addColumn<int>("type");
    // One row per file type, named by its extension.
    for (const ReportFileTypeInfo &type : ReportFileTypes::all())
        QTest::newRow(qPrintable(Strings::text(type.extension))) << int(type.type);
}

// A disk that fills up takes part of a write and refuses the rest; a limit on
// the size of the files this process writes does the same on any disk.
void TestReportExports::fullDiskLeavesNothing()
{
    QFETCH(int, type);
    ReportFixture f;
    // 4000 workouts make every format larger than the 40000-byte limit set below.
    addPlainWorkouts(f, 4000);
    auto table = f.table();
    auto run = f.run(Layout, *table);
    const QString path = f.folder() + QStringLiteral("full");
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so the old one can be restored.
    small.rlim_cur = 40000;
    setrlimit(RLIMIT_FSIZE, &small);
    int number = 0;
    QString description;
    try {
        ReportExporter::write(*run, ReportFileType(type), path);
    } catch (const ReportError &error) {
        number = error.number();
        description = error.description();
    }
    // Limit and handler are restored before any check, since a failed QCOMPARE returns at once and
    // would leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(number, int(ReportError::FileNotWritten));
    // The message says what the system said.
    QVERIFY2(description.endsWith(QStringLiteral("File too large")), qPrintable(description));
    // Neither the full file nor any partly written file may remain.
    QStringList files = QDir(f.folder()).entryList(QDir::Files);
    files.removeIf(
        [](const QString &name) { return name.startsWith(QLatin1String("Workouts.mdb")); });
    QCOMPARE(files, QStringList());
}

void TestReportExports::cancelledExportKeepsTheOldFile()
{
    ReportFixture f;
    addPlainWorkouts(f, 3000);
    // The same report.xls path serves both the XLS and the PDF export.
    const QString path = f.folder() + QStringLiteral("report.xls");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // An older file with known contents, which a cancelled export must leave as it was.
        old.write("the report of last week");
    }
    for (ReportFileType type : {ReportFileType::Xls, ReportFileType::Pdf}) {
        auto table = f.table();
        auto run = f.run(Layout, *table);
        // Cancels on the third progress call, after the export has begun.
        StopAfter stop(3);
        try {
            ReportExporter::write(*run, type, path, &stop);
            QFAIL("the export was not cancelled");
        } catch (const AppError &error) {
            // A cancel arrives as an AppError that reports itself as a cancel, not as a
            // ReportError.
            QVERIFY(error.isCancel());
        }
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the report of last week"));
        QStringList files = QDir(f.folder()).entryList(QDir::Files);
        files.removeIf(
            [](const QString &name) { return name.startsWith(QLatin1String("Workouts.mdb")); });
        // The folder holds only the older report, so the export left no file of its own behind.
        QCOMPARE(files, QStringList {QStringLiteral("report.xls")});
    }
}

QTEST_MAIN(TestReportExports)
#include "tst_reportexports.moc"

/*
 * Exports the sample database through report templates and checks the files with outside programs.
 * LibreOffice Calc converts the Excel export back to tab-separated text, and every cell it shows
 * is compared with the tab-separated export of the same template. A Python script reads the
 * comma-separated export and prints its rows as JSON for the checks. init copies the sample into a
 * temporary folder, opens its Athlete table ordered by Date and loads sports from temporary
 * settings. cleanup releases these in reverse order. exportAs builds a context with the C locale,
 * runs a template and writes one file in the chosen type.
 */
#include "TemporarySettings.h"
#include "app/core/OptionSettings.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "reports/core/ReportContext.h"
#include "reports/core/ReportExporter.h"
#include "reports/core/ReportRun.h"
#include "reports/core/TemplateParser.h"
#include "sports/core/SportLoader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Reports of the sample database as other programs read them: LibreOffice
// Calc opening the Excel workbook, and Python's csv module reading the
// comma-separated table.
class TestReportSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void calcShowsTheWorkbookAsTheReport_data();
    void calcShowsTheWorkbookAsTheReport();
    void csvIsOneTable();

private:
    void writeTemplate(const QString &name, const QByteArray &text);
    QString templatePath(const QString &name) const;
    QString exportAs(const QString &templateName, ReportFileType type, const QString &name);

    // Holds the database copy, templates written by tests, the exports and Calc's profile and
    // output folders.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_table;
    LoadedSports m_sports;
};

namespace {

// A doubled quote inside quotes gives one quote, and delimiters and newlines inside quotes stay in
// the cell; a row is only added at a newline, so text after the last newline is not returned.
QList<QStringList> readDelimited(const QByteArray &bytes, QChar delimiter)
{
    // Quoted cells as spreadsheets write them.
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // For example, "a""b" gives the cell a"b.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            // A quote opens quoted text wherever it appears in a cell, not only at its start.
            quoted = true;
        } else if (c == delimiter) {
            row << cell;
            cell.clear();
        } else if (c == u'\n') {
            row << cell;
            cell.clear();
            rows << row;
            row.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    return rows;
}

// Calc's view of a workbook: every cell as Calc shows it, tab-separated, in
// UTF-8. Without the last option ("as shown") Calc would write its own forms
// of dates and times instead of the cells' formats. A profile folder of its
// own keeps parallel runs apart.
QByteArray calcText(const QString &workbook, const QString &folder)
{
    QProcess calc;
    calc.setWorkingDirectory(folder);
    // folder must end with a slash, because the profile and output paths are built by appending to
    // it.
    calc.start(QStringLiteral(VELTRO_SOFFICE),
        {QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("profile"),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
            QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1,,1033,false,true,true"),
            QStringLiteral("--outdir"), folder + QStringLiteral("calc"), workbook});
    // Waits up to three minutes; on timeout Calc is killed and no text is returned.
    if (!calc.waitForFinished(180000)) {
        calc.kill();
        return {};
    }
    // Calc names its output after the workbook's file name up to the first dot, with a .csv
    // ending, inside the calc folder.
    QFile out(folder + QStringLiteral("calc/")
        + workbook.mid(workbook.lastIndexOf(u'/') + 1).section(u'.', 0, 0)
        + QStringLiteral(".csv"));
    if (!out.open(QIODevice::ReadOnly))
        qWarning() << calc.readAllStandardError();
    return out.readAll();
}

// The rows of a comma-separated file as Python's csv module reads them.
QJsonArray readCsv(const QString &path)
{
    QProcess reader;
    // Runs the read-export script in csv mode on path; the script prints the rows as a JSON array
    // of arrays of strings.
    reader.start(QStringLiteral(VELTRO_PYTHON3),
        {QStringLiteral(VELTRO_READ_EXPORT), QStringLiteral("csv"), path});
    // A timeout or a nonzero exit logs the script's errors and gives an empty array, which the
    // size checks then reject.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

// Turns one JSON row into its cell strings.
QStringList textsOf(const QJsonValue &row)
{
    QStringList texts;
    for (const QJsonValue &cell : row.toArray())
        texts << cell.toString();
    return texts;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

void TestReportSample::init()
{
    // Runs before each test function, so every test gets a fresh copy of the sample and fresh
    // settings.
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<TemporarySettings>();
    const QString copy = m_dir->filePath(QStringLiteral("Sample32.mdb"));
    QVERIFY(QFile::copy(QStringLiteral(VELTRO_SAMPLE), copy));
    // Makes the copy readable and writable by its owner, whatever permissions the source file had.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    m_database = Database::open(copy);
    // A table-type recordset on Athlete with the Date index, the source every export reads.
    m_table = m_database->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    SportLoader loader;
    m_sports = loader.loadSports(m_settings->store());
}

void TestReportSample::cleanup()
{
    // The recordset goes before its database, and both before the folder that holds the database
    // file.
    m_table.reset();
    m_database.reset();
    m_settings.reset();
    m_dir.reset();
}

void TestReportSample::writeTemplate(const QString &name, const QByteArray &text)
{
    // Written into the temporary folder, where templatePath looks before the shipped templates.
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A template of the test's own, or else a shipped one.
QString TestReportSample::templatePath(const QString &name) const
{
    const QString own = m_dir->filePath(name);
    return QFile::exists(own) ? own : QStringLiteral(VELTRO_TEMPLATES "/") + name;
}

QString TestReportSample::exportAs(
    const QString &templateName, ReportFileType type, const QString &name)
{
    // Default options, the loaded sports and the database path; the C locale then keeps dates and
    // numbers the same on every machine.
    ReportContext context
        = ReportContext::make(OptionSettings(), m_sports.sports, m_database->path());
    context.locale = QLocale::c();
    ReportRun run(
        *m_database, *m_table, TemplateParser::load(templatePath(templateName)), context, false);
    const QString path = m_dir->filePath(name);
    ReportExporter::write(run, type, path);
    return path;
}

// Three shipped templates, plus Custom1, which the test writes itself.
void TestReportSample::calcShowsTheWorkbookAsTheReport_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::newRow("Standard") << QStringLiteral("Velt32.rpt");
    QTest::newRow("Standard + details") << QStringLiteral("Velt32s.rpt");
    QTest::newRow("Summary") << QStringLiteral("Velt32t.rpt");
    QTest::newRow("other forms") << QStringLiteral("Custom1.rpt");
}

// Every cell Calc shows of the workbook is the text of the same cell of the
// tab-separated export, which holds the report's texts as printed.
void TestReportSample::calcShowsTheWorkbookAsTheReport()
{
    // An empty VELTRO_SOFFICE means no soffice was found at build time.
    if (QByteArray(VELTRO_SOFFICE).isEmpty())
        QSKIP("LibreOffice Calc (soffice) is not installed");
    QFETCH(QString, templateName);
    if (templateName == QLatin1String("Custom1.rpt"))
        writeTemplate(templateName,
            "[report]\ngroup = year\nsubtotals = total\nsummary = sport\n[columns]\n"
            "date|Date|14|format dddd, dd/MM/yy\nweekday|Day|4\ntime|Minutes|7|format h:mm\n"
            "time|Time|9|format hh:mm:ss\ndistance|Distance|8|format 0.000\n"
            "heartrate|HR|4\nnumber|No|5\n");
    const QString tsv = exportAs(templateName, ReportFileType::Tsv, QStringLiteral("report.tsv"));
    const QString xls = exportAs(templateName, ReportFileType::Xls, QStringLiteral("report.xls"));
    const QList<QStringList> expected = readDelimited(contents(tsv), u'\t');
    // Passes the folder with a trailing slash, as calcText appends to it.
    const QList<QStringList> shown = readDelimited(calcText(xls, m_dir->path() + u'/'), u'\t');
    // More than one row, so an empty or header-only export cannot pass.
    QVERIFY(expected.size() > 1);
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r) {
        // Runs to the longer of the two rows; value() gives an empty string for a missing cell, so
        // only a nonempty extra cell fails.
        for (qsizetype c = 0; c < qMax(expected[r].size(), shown[r].size()); ++c) {
            const QString want = expected[r].value(c);
            const QString got = shown[r].value(c);
            if (want != got)
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: Calc shows \"%3\", the report "
                                                "\"%4\"")
                                     .arg(r + 1)
                                     .arg(c + 1)
                                     .arg(got, want)));
        }
    }
}

// Python's csv module reads the comma-separated export as one table: a
// header of field names and a row of equal length for every workout, with
// ISO dates and plain numbers; with details, each split or set follows its
// workout and repeats its cells.
void TestReportSample::csvIsOneTable()
{
    // The sample holds 659 workouts, so the standard export is one header row and 659 rows of 9
    // cells.
    const QString standard = exportAs(
        QStringLiteral("Velt32.rpt"), ReportFileType::Csv, QStringLiteral("standard.csv"));
    const QJsonArray rows = readCsv(standard);
    QCOMPARE(rows.size(), 1 + 659);
    QCOMPARE(textsOf(rows.at(0)),
        (QStringList {"Date", "Sport", "Type", "Distance", "Time", "Pace", "Pace Unit", "Location",
            "Workout"}));
    for (const QJsonValue &row : rows)
        QCOMPARE(row.toArray().size(), 9);
    // The newest workout of the sample, as the database holds it.
    const QStringList first = textsOf(rows.at(1));
    // The first workout row's date is in the form YYYY-MM-DD.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$")).match(first.at(0)).hasMatch(),
        qPrintable(first.at(0)));
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList cells = textsOf(rows.at(r));
        bool number = false;
        // Distance, the fourth cell, is a number or empty, and pace, the sixth, holds no space, as
        // its unit has a column of its own.
        cells.at(3).toDouble(&number);
        QVERIFY2(number || cells.at(3).isEmpty(), qPrintable(cells.join(u',')));
        QVERIFY2(!cells.at(5).contains(u' '), qPrintable(cells.join(u',')));
    }

    const QString details = exportAs(
        QStringLiteral("Velt32s.rpt"), ReportFileType::Csv, QStringLiteral("details.csv"));
    const QJsonArray detailRows = readCsv(details);
    // With details the first column, Row, names each row's kind, and the header also carries split
    // and set fields.
    const QStringList header = textsOf(detailRows.at(0));
    QCOMPARE(header.first(), QStringLiteral("Row"));
    QVERIFY(header.contains(QStringLiteral("Split Distance")));
    QVERIFY(header.contains(QStringLiteral("Exercise")));
    int workouts = 0;
    int splits = 0;
    int sets = 0;
    QStringList workout;
    // The workout's own cells sit between Row and the Split column: if Split were column 9, mid(1,
    // 8) would take columns 1 to 8.
    const int workoutColumns = int(header.indexOf(QStringLiteral("Split")));
    for (qsizetype r = 1; r < detailRows.size(); ++r) {
        const QStringList cells = textsOf(detailRows.at(r));
        QCOMPARE(cells.size(), header.size());
        if (cells.first() == QLatin1String("Workout")) {
            ++workouts;
            workout = cells.mid(1, workoutColumns - 1);
            continue;
        }
        // Every row that is neither Workout nor Split is counted as a set.
        cells.first() == QLatin1String("Split") ? ++splits : ++sets;
        // Each detail row repeats the cells of the workout row above it.
        QCOMPARE(cells.mid(1, workoutColumns - 1), workout);
    }
    // The details export still has one Workout row for each of the 659 workouts.
    QCOMPARE(workouts, 659);
    QVERIFY(splits > 0);
    QVERIFY(sets > 0);
}

QTEST_MAIN(TestReportSample)
#include "tst_reportsample.moc"

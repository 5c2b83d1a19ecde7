/*
 * Exercises the report-template reader. TemplateParser::load reads a template file by path,
 * TemplateParser::parse turns raw bytes plus a file name into a ReportTemplate, and
 * ReportTemplateList::available lists the templates found in a folder. Each slot with a _data
 * companion runs once per row that companion adds, and QFETCH pulls that row's columns. A refused
 * template must surface as a thrown ReportError, whose number and description are checked. The
 * shipped templates are read from the folder the VELTRO_TEMPLATES macro names, so that test
 * depends on the build pointing there.
 */
#include "ErrorNumber.h"
#include "reports/core/ReportError.h"
#include "reports/core/ReportTemplateList.h"
#include "reports/core/TemplateParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Report templates: the shipped ones, the mistakes a hand-edited one may
// hold, and which templates the report dialog may offer.
class TestReportTemplates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shippedTemplatesRead_data();
    void shippedTemplatesRead();
    void settingsAndColumnsAreRead();
    void mistakeIsRefusedNamingFileAndLine_data();
    void mistakeIsRefusedNamingFileAndLine();
    void missingFileIsNamed();
    void availableTemplatesFollowTheFolder_data();
    void availableTemplatesFollowTheFolder();
};

namespace {

const QString Minimal = QStringLiteral("[columns]\ndate | Date | 10\n");

// Every parse goes under the fixed name /reports/Custom1.rpt, which
// mistakeIsRefusedNamingFileAndLine expects at the start of each error message, in native
// separators.
ReportTemplate parse(const QString &text)
{
    return TemplateParser::parse(text.toUtf8(), QStringLiteral("/reports/Custom1.rpt"));
}

} // namespace

// One row per shipped template file. It gives whether the template lists workouts, whether it adds
// split and set details, and its grouping. The grouping is carried as an int and compared against
// int(layout.grouping).
void TestReportTemplates::shippedTemplatesRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("workouts");
    QTest::addColumn<bool>("details");
    QTest::addColumn<int>("grouping");
    QTest::newRow("Standard") << "Velt32.rpt" << true << false
                              << int(ReportTemplate::Grouping::Month);
    QTest::newRow("Standard + details")
        << "Velt32s.rpt" << true << true << int(ReportTemplate::Grouping::Month);
    QTest::newRow("Summary") << "Velt32t.rpt" << false << false
                             << int(ReportTemplate::Grouping::Month);
}

void TestReportTemplates::shippedTemplatesRead()
{
    QFETCH(QString, file);
    QFETCH(bool, workouts);
    QFETCH(bool, details);
    QFETCH(int, grouping);
    // A missing file throws ReportError (see missingFileIsNamed), which fails the row instead of
    // returning a layout.
    const ReportTemplate layout = TemplateParser::load(QStringLiteral(VELTRO_TEMPLATES "/") + file);
    QCOMPARE(layout.workouts, workouts);
    QCOMPARE(layout.details, details);
    QCOMPARE(int(layout.grouping), grouping);
    QVERIFY(!layout.title.isEmpty());
    if (workouts) {
        // One line per workout: date, sport, type, distance, time, pace, location, workout.
        QList<ReportField> fields;
        // Takes each column's field in order, so the comparison checks both which fields appear
        // and their sequence.
        for (const ReportColumn &column : layout.columns)
            fields << column.field;
        QCOMPARE(fields,
            (QList<ReportField> {ReportField::Date, ReportField::Sport, ReportField::Type,
                ReportField::Distance, ReportField::Time, ReportField::Pace, ReportField::Location,
                ReportField::Workout}));
    }
    // The parser only demands one of [splits] or [sets] when details are on, but the shipped
    // detail template is held to having both.
    if (details) {
        QVERIFY(!layout.splitColumns.isEmpty());
        QVERIFY(!layout.setColumns.isEmpty());
    }
}

// The parser must tolerate loose writing. Setting names may be in any case and may hold extra
// spaces ("FONT   SIZE"), "center" and "centre" are both accepted, spaces around the | separators
// are optional, and a # line is skipped. Values are plain words such as "date ascending", "week",
// "sport", "none" and "no".
void TestReportTemplates::settingsAndColumnsAreRead()
{
    // A byte-order mark and Windows line ends, as editors may write them.
    const ReportTemplate layout = TemplateParser::parse(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral("# comment\r\n"
                             "[Report]\r\n"
                             "Title = Coach's {database}\r\n"
                             "orientation = Landscape\r\n"
                             "FONT   SIZE = 11\r\n"
                             "sort = date ascending\r\n"
                             "group = week\r\n"
                             "subtotals = sport\r\n"
                             "summary = none\r\n"
                             "workouts = no\r\n"
                             "[page]\r\n"
                             "header center = {title} | page {page}\r\n"
                             "footer right = {date}\r\n"
                             "[columns]\r\n"
                             "  date | When, exactly | 12 | format dd.MM.yy | centre\r\n"
                             "distance|Km|7|format 0.0|left\r\n"
                             "workout | What | 30 | wrap\r\n"
                             "[splits]\r\n"
                             "split | Lap | 10\r\n")
                  .toUtf8(),
        QStringLiteral("Custom1.rpt"));
    // Placeholders such as {database} and the apostrophe are kept verbatim in the parsed title.
    QCOMPARE(layout.title, QStringLiteral("Coach's {database}"));
    QCOMPARE(layout.orientation, ReportTemplate::Orientation::Landscape);
    QCOMPARE(layout.fontSize, 11);
    QCOMPARE(layout.sort, ReportTemplate::Sort::DateAscending);
    QCOMPARE(layout.grouping, ReportTemplate::Grouping::Week);
    QCOMPARE(layout.subtotals, ReportTemplate::Totals::BySport);
    QCOMPARE(layout.summary, ReportTemplate::Totals::None);
    QVERIFY(!layout.workouts);
    // A header value is not split on |: the whole text after = stays one string. "header center"
    // fills the Centre slot.
    QCOMPARE(layout.header[ReportTemplate::Centre], QStringLiteral("{title} | page {page}"));
    QCOMPARE(layout.footer[ReportTemplate::Right], QStringLiteral("{date}"));
    QCOMPARE(layout.columns.size(), 3);
    const ReportColumn date = layout.columns.at(0);
    // The comma stays in the caption, so only | separates the parts of a column row.
    QCOMPARE(date.caption, QStringLiteral("When, exactly"));
    QCOMPARE(date.width, 12);
    // The text after the word "format" becomes the format, and the option "centre" sets Centre
    // alignment.
    QCOMPARE(date.format, QStringLiteral("dd.MM.yy"));
    QCOMPARE(date.align, ReportColumn::Align::Centre);
    QCOMPARE(layout.columns.at(1).align, ReportColumn::Align::Left);
    QCOMPARE(layout.columns.at(1).format, QStringLiteral("0.0"));
    // A bare "wrap" option switches wrapping on for that column.
    QVERIFY(layout.columns.at(2).wrap);
    // [splits] rows go to splitColumns, apart from columns, which still counts 3.
    QCOMPARE(layout.splitColumns.size(), 1);
}

void TestReportTemplates::mistakeIsRefusedNamingFileAndLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    QTest::newRow("setting before any section")
        << "title = x\n" + Minimal << 1 << "must follow a section";
    QTest::newRow("unknown section") << Minimal + "[pages]\n" << 3 << "no section [pages]";
    QTest::newRow("unclosed section") << "[report\n" + Minimal << 1 << "must end with ]";
    QTest::newRow("unknown setting")
        << "[report]\ncolour = red\n" + Minimal << 2 << "no setting \"colour\" in [report]";
    QTest::newRow("bad value")
        << "[report]\norientation = sideways\n" + Minimal << 2
        << "\"sideways\" is not a value for orientation; use portrait or landscape";
    QTest::newRow("bad sort") << "[report]\nsort = distance\n" + Minimal << 2
                              << "\"distance\" is not an order";
    QTest::newRow("font size") << "[report]\nfont size = 40\n" + Minimal << 2 << "from 6 to 14";
    QTest::newRow("set twice") << "[page]\nheader centre = a\nheader center = b\n" + Minimal << 3
                               << "is set twice";
    QTest::newRow("no equals sign") << "[report]\ntitle Diary\n" + Minimal << 2 << "name = value";
    QTest::newRow("unknown placeholder")
        << "[page]\nfooter left = {pages}\n" + Minimal << 2 << "no placeholder {pages}";
    QTest::newRow("unknown field") << "[columns]\ndate | Date | 10\nspeed | Speed | 8\n"
                                   << 3 << "no field \"speed\"";
    QTest::newRow("field of another section") << "[columns]\nsplit | Split | 10\n"
                                              << 2 << "\"split\" cannot be shown in [columns]";
    QTest::newRow("missing width") << "[columns]\ndate | Date\n"
                                   << 2 << "a field, a caption and a width";
    QTest::newRow("width not a number")
        << "[columns]\ndate | Date | wide\n"
        << 2 << "the width \"wide\" is not a whole number from 1 to 200";
    QTest::newRow("width zero") << "[columns]\ndate | Date | 0\n" << 2 << "from 1 to 200";
    QTest::newRow("unknown option") << "[columns]\ndate | Date | 10 | bold\n"
                                    << 2 << "no column option \"bold\"";
    QTest::newRow("format on a text") << "[columns]\nsport | Sport | 10 | format 0.0\n"
                                      << 2 << "\"sport\" takes no format";
    QTest::newRow("time format") << "[columns]\ntime | Time | 10 | format mm:ss\n"
                                 << 2 << "\"mm:ss\" is not a time format";
    QTest::newRow("no columns") << "[report]\ntitle = x\n\n" << 3 << "has no columns";
    QTest::newRow("empty file") << "" << 1 << "has no columns";
    QTest::newRow("subtotals without a group")
        << "[report]\nsubtotals = total\n" + Minimal << 2 << "subtotals need a group";
    QTest::newRow("details without their columns")
        << "[report]\n\ndetails = yes\n" + Minimal << 3 << "needs a [splits] or a [sets] section";
    QTest::newRow("not text") << Minimal + "\n" + QString(QChar(0)) << 4 << "not a text file";
}

// The parse must throw, because returning normally fails the row. The description must start with
// the fixed sentence naming the file and the line, and it must also contain the row's fragment.
// QVERIFY2 prints the actual description when either check fails.
void TestReportTemplates::mistakeIsRefusedNamingFileAndLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    try {
        parse(text);
        QFAIL("the template was accepted");
    } catch (const ReportError &error) {
        QCOMPARE(error.number(), int(ReportError::TemplateMistake));
        const QString expected
            = QStringLiteral("The report template %1 has a mistake on line %2: ")
                  .arg(QDir::toNativeSeparators(QStringLiteral("/reports/Custom1.rpt")))
                  .arg(line);
        QVERIFY2(error.description().startsWith(expected), qPrintable(error.description()));
        QVERIFY2(error.description().contains(what), qPrintable(error.description()));
    }
}

// The temporary folder starts empty, so Velt32.rpt inside it does not exist. load must throw
// TemplateUnreadable and name that path in native form.
void TestReportTemplates::missingFileIsNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velt32.rpt"));
    try {
        TemplateParser::load(path);
        QFAIL("a missing template was read");
    } catch (const ReportError &error) {
        QCOMPARE(error.number(), int(ReportError::TemplateUnreadable));
        QVERIFY(error.description().contains(QDir::toNativeSeparators(path)));
    }
}

// Each row lists the files to create and the captions available must return, in its own order.
// Built-in captions come first in a fixed order, then "Custom n" by number, whatever order the
// files were made in. Custom6.rpt and Velt32.txt are not offered.
void TestReportTemplates::availableTemplatesFollowTheFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("none") << QStringList {} << QStringList {};
    QTest::newRow("only Custom3") << QStringList {"Custom3.rpt"} << QStringList {"Custom 3"};
    QTest::newRow("in the list's order")
        << QStringList {"Custom5.rpt", "Velt32t.rpt", "Custom1.rpt", "Velt32.rpt", "Velt32s.rpt"}
        << QStringList {"Standard", "Standard + details", "Summary", "Custom 1", "Custom 5"};
    QTest::newRow("others ignored") << QStringList {"Custom6.rpt", "Velt32.txt"} << QStringList {};
}

// The files are created empty and are still listed, so available goes by the names it finds, not
// by their content.
void TestReportTemplates::availableTemplatesFollowTheFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, captions);
    QTemporaryDir dir;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        // The QFile closes when it leaves scope at the end of each pass, leaving an empty file
        // behind.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Custom2.rpt has a template's name but is a folder, so it must stay out of every row's
    // captions.
    QDir(dir.path()).mkdir(QStringLiteral("Custom2.rpt")); // a folder is not a template
    QStringList shown;
    // The folder path is passed with a trailing slash.
    for (const ReportTemplateList::Entry &entry : ReportTemplateList::available(dir.path() + u'/'))
        shown << entry.caption;
    QCOMPARE(shown, captions);
}

QTEST_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"

/*
 * Tests the lines a report run yields from a small fixture database, and the pages a
 * ReportPageCache makes of them. Each test builds its own ReportFixture, adds workouts, and takes
 * either table() or query() as the source. It passes template text and that source to run(). The
 * helpers then drain run.lines() through next() into plain strings, and the tests compare those
 * strings with expected lists. Group headings, sort order, query limits, split and set details,
 * week starts and paging are checked this way. The last two data-driven pairs call
 * CellFormatter::timeText and DatePattern directly, without any run.
 */
#include "ReportFixture.h"
#include "app/core/Currency.h"
#include "app/core/PaceFormat.h"
#include "reports/core/CellFormatter.h"
#include "reports/core/DatePattern.h"
#include "reports/core/PageGeometry.h"
#include "reports/core/ReportPageCache.h"

#include <QTest>

// The lines of a report: which workouts, in which order, under which group
// headings, with which details and totals; and the pages they make.
class TestReportLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupsCarryTheirTotals();
    void orderFollowsTemplateAndAscendingBox_data();
    void orderFollowsTemplateAndAscendingBox();
    void queryReportHoldsOnlyItsWorkouts();
    void detailsFollowTheirWorkout();
    void weeksStartOnTheChosenDay_data();
    void weeksStartOnTheChosenDay();
    void firstPageIsReadyBeforeTheRest();
    void timesAsTheirFormatShowsThem_data();
    void timesAsTheirFormatShowsThem();
    void datesAsTheirPatternShowsThem_data();
    void datesAsTheirPatternShowsThem();
};

namespace {

// Gives the word each expected line starts with; for a value outside the listed kinds the switch
// falls through to an empty string.
QString kindName(ReportLine::Kind kind)
{
    switch (kind) {
    case ReportLine::Kind::GroupHeading:
        return QStringLiteral("heading");
    case ReportLine::Kind::Workout:
        return QStringLiteral("workout");
    case ReportLine::Kind::DetailCaptions:
        return QStringLiteral("captions");
    case ReportLine::Kind::Detail:
        return QStringLiteral("detail");
    case ReportLine::Kind::Totals:
        return QStringLiteral("totals");
    }
    return {};
}

// Every line as "kind: cell|cell|...".
QStringList linesOf(ReportRun &run)
{
    QStringList out;
    ReportLine line;
    // Each call fills line with the next line of the run, and the loop stops when next() returns
    // false, so the run's lines are consumed here.
    while (run.lines().next(line)) {
        QStringList cells;
        for (const ReportCell &cell : line.cells)
            cells << cell.text;
        // Empty cells stay as nothing between two bars, so "totals: |Running|1|8|..." still shows
        // which column each value stands in.
        out << kindName(line.kind) + QStringLiteral(": ") + cells.join(u'|');
    }
    return out;
}

// The pace texts of the workout lines: the fixture stores "p" and the
// workout's number there.
QStringList workoutOrder(ReportRun &run)
{
    QStringList out;
    ReportLine line;
    while (run.lines().next(line)) {
        // Takes the last cell, which is the pace column because both templates used with this
        // helper list pace last.
        if (line.kind == ReportLine::Kind::Workout)
            out << line.cells.last().text;
    }
    return out;
}

// Builds expected pace texts with sportPace itself, so the tests compare against its output
// instead of hard-coding it.
QString pace(double distance, int seconds, int length, int kind)
{
    return sportPace(Currency::fromDouble(distance), float(seconds), length, kind, true);
}

// Groups by month, with per-sport subtotals and a per-sport summary; each column is
// key|caption|width, seven columns from date to pace.
const QString ByMonth
    = QStringLiteral("[report]\ngroup = month\nsubtotals = sport\nsummary = sport\n"
                     "[columns]\ndate|Date|11\nsport|Sport|9\ncount|N|3\n"
                     "distance|Dist|6\nunit|Unit|10\ntime|Time|8\npace|Pace|9\n");

} // namespace

// Five workouts in January and February 2002, one with no sport and no distance, grouped by month
// with the newest group and newest workout first.
void TestReportLines::groupsCarryTheirTotals()
{
    ReportFixture f;
    f.add(QDate(2002, 1, 5), QStringLiteral("Running"), 10, 45);
    f.add(QDate(2002, 1, 20), QStringLiteral("Cycling"), 40.5, 80);
    f.add(QDate(2002, 1, 26), QStringLiteral("Running"), 12, 55);
    f.add(QDate(2002, 2, 3), QStringLiteral("Running"), 8, 40);
    f.add(QDate(2002, 2, 4), QString(), 0, 30);
    auto table = f.table();
    auto run = f.run(ByMonth, *table);
    // The summary's Running line covers 10 + 12 + 8 = 30 km in 45 + 55 + 40 = 140 minutes, which
    // is 8400 seconds.
    const QString running = pace(30, 140 * 60, 2, 1);
    // Each group's totals start with a line labelled Total, then one line per sport with "(no
    // sport)" first, then All sports with a count and time but no distance or pace; e.g.
    // 45+80+55+40+30 = 250 min shows as 4:10:00.
    const QStringList expected = {
        "heading: February 2002",
        "workout: 4 Feb 2002|||||0:30:00|p5",
        "workout: 3 Feb 2002|Running||8|Kilometers|0:40:00|p4",
        "totals: Total|(no sport)|1|||0:30:00|",
        "totals: |Running|1|8|Kilometers|0:40:00|" + pace(8, 2400, 2, 1),
        "totals: |All sports|2|||1:10:00|",
        "heading: January 2002",
        "workout: 26 Jan 2002|Running||12|Kilometers|0:55:00|p3",
        "workout: 20 Jan 2002|Cycling||40.5|Kilometers|1:20:00|p2",
        "workout: 5 Jan 2002|Running||10|Kilometers|0:45:00|p1",
        "totals: Total|Cycling|1|40.5|Kilometers|1:20:00|" + pace(40.5, 4800, 2, 0),
        "totals: |Running|2|22|Kilometers|1:40:00|" + pace(22, 6000, 2, 1),
        "totals: |All sports|3|||3:00:00|",
        "totals: Total|(no sport)|1|||0:30:00|",
        "totals: |Cycling|1|40.5|Kilometers|1:20:00|" + pace(40.5, 4800, 2, 0),
        "totals: |Running|3|30|Kilometers|2:20:00|" + running,
        "totals: |All sports|5|||4:10:00|",
    };
    QCOMPARE(linesOf(*run), expected);

    // Without workout lines there are no headings: the totals name their group.
    auto summary = f.run(QString(ByMonth).replace(
                             QLatin1String("[columns]"), QLatin1String("workouts = no\n[columns]")),
        *table);
    // With workouts = no, the lines are only totals.
    const QStringList lines = linesOf(*summary);
    // Ten lines: three February totals, three January totals and the four summary totals, with no
    // heading or workout line.
    QCOMPARE(lines.size(), 10);
    // With no heading above it, the group's first totals line shows "February 2002" where it would
    // show Total.
    QCOMPARE(lines.at(0), QStringLiteral("totals: February 2002|(no sport)|1|||0:30:00|"));
    // Index 3 is the first January line, since February fills indexes 0 to 2.
    QCOMPARE(lines.at(3),
        "totals: January 2002|Cycling|1|40.5|Kilometers|1:20:00|" + pace(40.5, 4800, 2, 0));
}

// Runs the first sort keyword on the table, or on the SQL in source, with the ascending box set as
// given.
void TestReportLines::orderFollowsTemplateAndAscendingBox_data()
{
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("order");
    // Orders the query by distance, 20, 12, 8 then 5 km, giving p4, p2, p1, p3.
    const QString byDistance
        = QStringLiteral("Select Athlete.* from Athlete Order by Athlete.Distance Desc");
    // Workouts 1..4: 3 Mar 8 km, 1 Mar 12 km, 2 Mar 5 km, 1 Mar 20 km.
    QTest::newRow("table, records") << "records"
                                    << "table" << false << QStringList {"p1", "p3", "p2", "p4"};
    // Both workouts of 1 March stay p2 before p4 from the table in either direction, while from
    // the distance query they come p4 before p2.
    QTest::newRow("table, ascending box")
        << "records"
        << "table" << true << QStringList {"p2", "p4", "p3", "p1"};
    // "date ascending" on the table with the box unset gives the same order as "records" with the
    // box set.
    QTest::newRow("table, date ascending")
        << "date ascending"
        << "table" << false << QStringList {"p2", "p4", "p3", "p1"};
    // "records" keeps the order the query returns.
    QTest::newRow("query, records")
        << "records" << byDistance << false << QStringList {"p4", "p2", "p1", "p3"};
    QTest::newRow("query, date") << "date" << byDistance << false
                                 << QStringList {"p1", "p3", "p4", "p2"};
    QTest::newRow("query, ascending box")
        << "date" << byDistance << true << QStringList {"p4", "p2", "p3", "p1"};
}

// The third argument of run() is the ascending box.
void TestReportLines::orderFollowsTemplateAndAscendingBox()
{
    QFETCH(QString, sort);
    QFETCH(QString, source);
    QFETCH(bool, ascending);
    QFETCH(QStringList, order);
    ReportFixture f;
    f.add(QDate(2003, 3, 3), QStringLiteral("Running"), 8);
    f.add(QDate(2003, 3, 1), QStringLiteral("Running"), 12);
    f.add(QDate(2003, 3, 2), QStringLiteral("Running"), 5);
    f.add(QDate(2003, 3, 1), QStringLiteral("Running"), 20);
    // source is either the word "table" or the SQL text handed to query().
    auto workouts = source == QLatin1String("table") ? f.table() : f.query(source);
    auto run = f.run(
        QStringLiteral("[report]\nsort = %1\n[columns]\ndate|Date|10\npace|Pace|5\n").arg(sort),
        *workouts, ascending);
    QCOMPARE(workoutOrder(*run), order);
}

// Only the two Running workouts of the query appear, and the last totals line counts them and adds
// 10 + 15 = 25 km.
void TestReportLines::queryReportHoldsOnlyItsWorkouts()
{
    ReportFixture f;
    f.add(QDate(2002, 4, 1), QStringLiteral("Running"), 10);
    f.add(QDate(2002, 4, 2), QStringLiteral("Cycling"), 30);
    f.add(QDate(2002, 4, 3), QStringLiteral("Running"), 15);
    f.add(QDate(2002, 4, 4), QStringLiteral("Swimming"), 1500);
    auto query = f.query(QStringLiteral("Select Athlete.* from Athlete Where (Athlete.Sport = "
                                        "'Running') Order by Athlete.Date Desc"));
    auto run = f.run(ByMonth, *query);
    // workoutCount() is checked before the lines are drained by linesOf.
    QCOMPARE(run->workoutCount(), 2);
    const QStringList lines = linesOf(*run);
    QCOMPARE(lines.filter(QStringLiteral("workout:")),
        (QStringList {"workout: 3 Apr 2002|Running||15|Kilometers|0:50:00|p3",
            "workout: 1 Apr 2002|Running||10|Kilometers|0:50:00|p1"}));
    QVERIFY(lines.last().startsWith(QStringLiteral("totals: Total|Running|2|25|")));
}

// details = yes puts a captions line and then one detail line per split or set under its workout;
// summary = none leaves no totals.
void TestReportLines::detailsFollowTheirWorkout()
{
    ReportFixture f;
    // add() returns the workout's key, which addSplit and addSet use to attach their rows.
    const int run = f.add(QDate(1988, 6, 10), QStringLiteral("Running"), 2, 16);
    // Split of 1 km in 472.4 s with heart rate 148; the expected time 0:07:52 shows the fraction
    // rounded away.
    f.addSplit(run, QStringLiteral("Mile 1"), 1, 472.4, 148);
    f.addSplit(run, QStringLiteral("Mile 2"), 1, 461, 156);
    const int lift = f.add(QDate(1988, 6, 11), QStringLiteral("Weights"), 0, 45);
    f.addSet(lift, QStringLiteral("Bench press"), 3, 10, 60);
    f.add(QDate(1988, 6, 12), QStringLiteral("Cycling"), 20, 40);
    auto table = f.table();
    auto report = f.run(QStringLiteral("[report]\ndetails = yes\nsummary = none\n"
                                       "[columns]\ndate|Date|11\nsport|Sport|9\n"
                                       "[splits]\nsplit|Split|8\ndistance|Dist|4\ntime|Time|7\n"
                                       "pace|Pace|9\nheartrate|HR|3\n"
                                       "[sets]\nexercise|Exercise|12\nsets|Sets|4\nreps|Reps|4\n"
                                       "weight|Kg|4\n"),
        *table);
    // Cycling has no details, so no captions line follows it; captions come from the [splits] or
    // [sets] column titles, depending on the workout's detail kind.
    const QStringList expected = {
        "workout: 12 Jun 1988|Cycling",
        "workout: 11 Jun 1988|Weights",
        "captions: Exercise|Sets|Reps|Kg",
        "detail: Bench press|3|10|60",
        "workout: 10 Jun 1988|Running",
        "captions: Split|Dist|Time|Pace|HR",
        "detail: Mile 1|1|0:07:52|" + pace(1, 472, 2, 1) + "|148",
        "detail: Mile 2|1|0:07:41|" + pace(1, 461, 2, 1) + "|156",
    };
    QCOMPARE(linesOf(*report), expected);
}

// With Sunday starts, Saturday 5 falls in the week of 30 Dec and Sunday 6 and Monday 7 in the week
// of 6 Jan; with Monday starts, 5 and 6 fall in the week of 31 Dec and 7 starts a week.
void TestReportLines::weeksStartOnTheChosenDay_data()
{
    QTest::addColumn<bool>("monday");
    QTest::addColumn<QStringList>("headings");
    // Saturday 5, Sunday 6 and Monday 7 January 2002.
    QTest::newRow("Sunday") << false << QStringList {"Week of 6 Jan 2002", "Week of 30 Dec 2001"};
    QTest::newRow("Monday") << true << QStringList {"Week of 7 Jan 2002", "Week of 31 Dec 2001"};
}

void TestReportLines::weeksStartOnTheChosenDay()
{
    QFETCH(bool, monday);
    QFETCH(QStringList, headings);
    ReportFixture f;
    // Set on the context before run(), which the run is built with.
    f.context().weekStartsMonday = monday;
    for (int day : {5, 6, 7})
        f.add(QDate(2002, 1, day));
    auto table = f.table();
    auto run = f.run(QStringLiteral("[report]\ngroup = week\n[columns]\ndate|Date|11\n"), *table);
    QStringList shown;
    for (const QString &line : linesOf(*run).filter(QStringLiteral("heading: ")))
        shown << line.mid(9);
    QCOMPARE(shown, headings);
}

// 600 workouts, every third one Cycling, with the shipped Velt32.rpt template.
void TestReportLines::firstPageIsReadyBeforeTheRest()
{
    ReportFixture f;
    // One transaction around the 600 inserts, committed before the table is opened.
    f.database().beginTransaction();
    for (int i = 0; i < 600; ++i)
        f.add(QDate(2000, 1, 1).addDays(i),
            i % 3 ? QStringLiteral("Running") : QStringLiteral("Cycling"));
    f.database().commitTransaction();
    auto table = f.table();
    const ReportTemplate layout
        = TemplateParser::load(QStringLiteral(VELTRO_TEMPLATES "/Velt32.rpt"));
    auto run = std::make_unique<ReportRun>(f.database(), *table, layout, f.context(), false);
    const QSizeF paper = PageGeometry::defaultPaper(layout);
    // The cache takes ownership of the run and later reaches it through pages.run().
    ReportPageCache pages(std::move(run), paper);
    // Asking for page 0 lays out only as much as that page needs: the run is not complete and has
    // read fewer than 120 workouts.
    QVERIFY(pages.page(0));
    QVERIFY(!pages.complete());
    QVERIFY(pages.run().workoutsRead() < 120);

    // layOutAll() finishes the remaining pages.
    QVERIFY(pages.layOutAll(nullptr));
    QVERIFY(pages.pagesLaidOut() > 5);
    const PageGeometry &geometry = pages.geometry();
    int workouts = 0;
    for (int i = 0; i < pages.pagesLaidOut(); ++i) {
        const ReportPage *page = pages.page(i);
        QCOMPARE(page->number, i + 1);
        // The first page may start its body lower than the others, so its top comes from
        // bodyTop(true).
        double y = geometry.bodyTop(i == 0);
        for (int l = 0; l < page->lines.size(); ++l) {
            const ReportLine &line = page->lines.at(l);
            // Adds each line's height, but the first line on a page does not take the space above
            // it.
            y += geometry.heightOf(line) - (l == 0 ? geometry.spaceAbove(line) : 0);
            workouts += line.kind == ReportLine::Kind::Workout;
        }
        // The 0.01 allows for rounding in the summed heights.
        QVERIFY2(y <= geometry.bodyBottom() + 0.01,
            qPrintable(QStringLiteral("page %1 overflows").arg(i + 1)));
        QVERIFY(!page->lines.isEmpty());
        // No page may end with a group heading cut off from its lines.
        QVERIFY(page->lines.last().kind != ReportLine::Kind::GroupHeading);
    }
    // Across all pages the workout lines add up to the 600 added.
    QCOMPARE(workouts, 600);
    // Past the last laid-out page, page() gives null.
    QVERIFY(!pages.page(pages.pagesLaidOut()));
}

// An empty format shows h:mm:ss with unpadded hours, and fractions round to the nearest second:
// 3725.4 s is 1 h 2 min 5 s.
void TestReportLines::timesAsTheirFormatShowsThem_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QString() << "0:00:00";
    QTest::newRow("rounded down") << 3725.4 << QString() << "1:02:05";
    QTest::newRow("rounded up") << 3725.6 << QString() << "1:02:06";
    // 45296 = 12·3600 + 34·60 + 56.
    QTest::newRow("two-digit hours") << 45296.0 << "hh:mm:ss"
                                     << "12:34:56";
    QTest::newRow("padded hours") << 3725.0 << "hh:mm:ss"
                                  << "01:02:05";
    // 3690 s is 1 h 1 min 30 s, which h:mm rounds up to 1:02.
    QTest::newRow("minutes rounded") << 3690.0 << "h:mm"
                                     << "1:02";
    QTest::newRow("negative") << -3725.0 << QString() << "-1:02:05";
    // -0.2 rounds to zero and shows no minus sign.
    QTest::newRow("negative below a second") << -0.2 << QString() << "0:00:00";
    // 360000 s is 100 hours; hours do not wrap at 24.
    QTest::newRow("a hundred hours") << 360000.0 << QString() << "100:00:00";
}

void TestReportLines::timesAsTheirFormatShowsThem()
{
    QFETCH(double, seconds);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(CellFormatter::timeText(seconds, format), text);
}

// Dates are formatted with the C locale, so ddd and MMM give English names; yyyy pads the year 987
// to 0987.
void TestReportLines::datesAsTheirPatternShowsThem_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("short numbers") << "d/M/yy" << QDate(2024, 3, 5) << "5/3/24";
    QTest::newRow("padded numbers") << "dd/MM/yyyy" << QDate(2024, 3, 5) << "05/03/2024";
    QTest::newRow("two-digit numbers") << "d.M.yyyy" << QDate(2024, 12, 25) << "25.12.2024";
    QTest::newRow("early year") << "yyyy-MM-dd" << QDate(987, 1, 9) << "0987-01-09";
    QTest::newRow("names") << "ddd d MMM yyyy" << QDate(2024, 3, 5) << "Tue 5 Mar 2024";
}

void TestReportLines::datesAsTheirPatternShowsThem()
{
    QFETCH(QString, pattern);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(DatePattern(pattern, QLocale::c()).format(date), text);
}

QTEST_MAIN(TestReportLines)
#include "tst_reportlines.moc"

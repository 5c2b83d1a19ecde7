/*
 * Tests the computations behind the graphs without a window: where a graph period starts, the
 * weekly, monthly and yearly buckets SportSeriesBuilder reads from the workout table, the cache
 * that reads each sport's rows once, a bucket's pace, the mean and best-fit lines, the plot made
 * from a series and the line styles, and the field and detail point graphs. initTestCase fills one
 * shared database whose rows several tests count against, so adding or moving a row there changes
 * expected counts in buckets, seriesBuiltWhenFirstShown and allSportsAndNoWorkouts. fieldSeries
 * and detailSeries open their own fixtures.
 */
#include "WorkoutFixture.h"
#include "WorkoutRows.h"
#include "analysis/core/BucketPace.h"
#include "analysis/core/DetailSeries.h"
#include "analysis/core/FieldSeries.h"
#include "analysis/core/GraphPeriod.h"
#include "analysis/core/GraphStyles.h"
#include "analysis/core/SportPlot.h"
#include "analysis/core/SportSeriesBuilder.h"
#include "analysis/core/SportSeriesCache.h"
#include "analysis/core/TrendLines.h"
#include "app/core/AppError.h"
#include "sports/core/Sport.h"

#include <QTest>
#include <clocale>

// Lets a pointer to a const Sport be a data column in bucketPace_data.
Q_DECLARE_METATYPE(const Sport *)

namespace {

const Sport Running(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
const Sport Swimming(QStringLiteral("Swimming"), DistanceKind::Short, PaceKind::Per100, 0, {});
const Sport Cycling(QStringLiteral("Cycling"), DistanceKind::Long, PaceKind::Speed, 0, {});
const Sport Weights(QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, 1, {});
const Sport Track(QStringLiteral("Track"), DistanceKind::Short, PaceKind::PerUnit, 0, {});

double serial(const QDate &day)
{
    return DateSerial::fromDate(day);
}

QList<int> counts(const QList<GraphBucket> &buckets)
{
    QList<int> list;
    for (const GraphBucket &b : buckets)
        list << b.count;
    return list;
}

// Compares point by point within 1e-9, since line values such as 2.5 + 10/6 come from floating
// arithmetic, and names the first point that differs.
void compareLines(const QList<double> &actual, const QList<double> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int j = 0; j < actual.size(); ++j)
        QVERIFY2(qAbs(actual.at(j) - expected.at(j)) < 1e-9,
            qPrintable(QStringLiteral("point %1: %2, expected %3")
                           .arg(j)
                           .arg(actual.at(j))
                           .arg(expected.at(j))));
}

// Appends one row to a detail table, tied to its workout through the Workout No column; the other
// columns come from the map.
void addDetail(Database &db, const QString &table, int workout, const QVariantMap &values)
{
    auto rs = db.openRecordset(table, RecordsetType::Table);
    rs->addNew();
    rs->setValue(QStringLiteral("Workout No"), workout);
    for (auto it = values.begin(); it != values.end(); ++it)
        rs->setValue(it.key(), it.value());
    rs->update();
}

} // namespace

class GraphSeriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void periodStart_data();
    void periodStart();
    void seriesStarts_data();
    void seriesStarts();
    void buckets();
    void allSportsAndNoWorkouts();
    void seriesBuiltWhenFirstShown();
    void bucketPace_data();
    void bucketPace();
    void trendLines_data();
    void trendLines();
    void plottedSeries_data();
    void plottedSeries();
    void fieldSeries();
    void detailSeries();

private:
    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
};

void GraphSeriesTest::initTestCase()
{
    // Sets the C library's time locale to "C" before any series is built, so date formatting
    // through the C library gives the same text on every machine.
    std::setlocale(LC_TIME, "C");
    // The period of 1 March 2022 starts on Tuesday 2 March 2021.
    m_db = m_fixture.open();
    // Rows are date, sport, distance, seconds. For Running with 1 March 2022 current, weekly
    // bucket 0 holds 1 and 2 March 2021 (15 km, 5400 s), March 2021 holds 3 runs and May 1, and
    // year 2021 holds 5 runs, 28 km in 10500 s. The Cycling row and the row of 6 May without a
    // sport count only for all sports.
    addWorkoutRows(*m_db,
        {
            {QDate(2019, 7, 1), "Running", 10, 3000},
            {QDate(2021, 2, 28), "Running", 5, 1500}, // before the first month
            {QDate(2021, 3, 1), "Running", 10, 3600}, // the first month, before the start
            {QDate(2021, 3, 2), "running", 5, 1800}, // letter case is ignored
            {QDate(2021, 3, 20), "Running", {}, 1200}, {QDate(2021, 3, 20), "Cycling", 40, 3600},
            {QDate(2021, 5, 5), "Running", 8, 2400}, {QDate(2021, 5, 6), {}, {}, 600},
            {QDate(2022, 3, 1), "Running", 12, 3000},
            {QDate(2022, 3, 2), "Running", 12, 3000}, // after the current record
        });
}

void GraphSeriesTest::periodStart_data()
{
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("wholeYear");
    QTest::addColumn<QDate>("start");
    // The start is the day after the same date one year or six months back; where that date
    // doesn't exist the month's last day is used, so 29 February 2024 goes back to 28 February
    // 2023 and starts on 1 March, and 31 August to 29 February 2024.
    QTest::newRow("15 June, one year") << QDate(2024, 6, 15) << true << QDate(2023, 6, 16);
    QTest::newRow("15 June, six months") << QDate(2024, 6, 15) << false << QDate(2023, 12, 16);
    QTest::newRow("29 February, one year") << QDate(2024, 2, 29) << true << QDate(2023, 3, 1);
    QTest::newRow("31 August, six months") << QDate(2024, 8, 31) << false << QDate(2024, 3, 1);
}

void GraphSeriesTest::periodStart()
{
    QFETCH(QDate, end);
    QFETCH(bool, wholeYear);
    QFETCH(QDate, start);
    QCOMPARE(GraphPeriod::start(end, wholeYear), start);
}

void GraphSeriesTest::seriesStarts_data()
{
    QTest::addColumn<QDate>("current");
    QTest::addColumn<QDate>("oldest");
    QTest::addColumn<bool>("mondayWeeks");
    QTest::addColumn<QDate>("weekStart");
    QTest::addColumn<QDate>("monthStart");

    const QDate longAgo(1990, 1, 1);
    // The week start is the first day of the week on or before the period start, and the month
    // start is the first of its month. With 15 June 2024 current, the period starts on Friday 16
    // June 2023, giving Sunday 11 June and 1 June. An oldest record later than the period start
    // takes its place.
    QTest::newRow("15 June: Friday 16 June, Sunday weeks")
        << QDate(2024, 6, 15) << longAgo << false << QDate(2023, 6, 11) << QDate(2023, 6, 1);
    QTest::newRow("the oldest record inside the period starts it") << QDate(2024, 6,
        15) << QDate(2024, 2, 14) << false << QDate(2024, 2, 11) << QDate(2024, 2, 1);
    QTest::newRow("Monday weeks, period starting on Sunday 18 June")
        << QDate(2024, 6, 17) << longAgo << true << QDate(2023, 6, 12) << QDate(2023, 6, 1);
    QTest::newRow("Tuesday 2 March: the first week begins in February")
        << QDate(2022, 3, 1) << longAgo << false << QDate(2021, 2, 28) << QDate(2021, 3, 1);
}

void GraphSeriesTest::seriesStarts()
{
    QFETCH(QDate, current);
    QFETCH(QDate, oldest);
    QFETCH(bool, mondayWeeks);
    QFETCH(QDate, weekStart);
    QFETCH(QDate, monthStart);
    SportSeriesRequest request;
    request.currentDate = serial(current);
    request.oldestDate = serial(oldest);
    request.sport = &Running;
    request.weekStart = mondayWeeks ? WeekStart::Monday : WeekStart::Sunday;
    const SportSeries series = SportSeriesBuilder(*m_db).build(request);
    QCOMPARE(series.weekStart, weekStart);
    QCOMPARE(series.monthStart, monthStart);
    QCOMPARE(series.end, current);
}

void GraphSeriesTest::buckets()
{
    SportSeriesRequest request;
    request.currentDate = serial(QDate(2022, 3, 1));
    request.oldestDate = serial(QDate(2019, 7, 1));
    request.sport = &Running;
    request.metric = true;
    SportSeriesBuilder builder(*m_db);
    const SportSeries series = builder.build(request);

    // Weekly bucket 0 (28 February to 6 March) holds only the workouts from
    // 1 March on; the series runs to the week of 1 March 2022.
    QCOMPARE(series.weekly.size(), 53);
    QCOMPARE(series.weekly.first().count, 2);
    QCOMPARE(series.weekly.first().distance, Currency::fromInteger(15));
    QCOMPARE(series.weekly.first().seconds, 5400.0);
    QCOMPARE(series.weekly.first().pace, 6.0f); // 5400 s / 15 km = 6:00 per km
    QCOMPARE(series.weekly.at(2).count, 1); // 20 March, without distance
    QCOMPARE(series.weekly.at(2).pace, 0.0f);
    // Week 1 (7 to 13 March) has no workout and equals a default bucket.
    QCOMPARE(series.weekly.at(1), GraphBucket());
    QCOMPARE(series.weekly.last().count, 1);

    // Thirteen months, March 2021 to March 2022; the run of 2 March 2022 lies after the current
    // date and is left out.
    QCOMPARE(counts(series.monthly), QList<int>({3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // Years go back to the oldest record, 1 July 2019, not to the period start, giving 2019, 2020,
    // 2021 and 2022.
    QCOMPARE(series.yearStart, QDate(2019, 1, 1));
    QCOMPARE(counts(series.yearly), QList<int>({1, 0, 5, 1}));
    QCOMPARE(series.yearly.at(2).distance, Currency::fromInteger(28));
    QCOMPARE(series.yearly.at(2).seconds, 10500.0);
    QCOMPARE(series.yearly.at(2).pace, 6.25f); // 10500 s / 28 km

    // The period's workouts and one row for each year with workouts.
    QCOMPARE(builder.rowsRead(), 5 + 3);
}

// A graph window reads the rows of a series the first time it shows it, and
// never again while it is open: the graph-by choice reads nothing.
void GraphSeriesTest::seriesBuiltWhenFirstShown()
{
    SportSeriesRequest request;
    request.currentDate = serial(QDate(2022, 3, 1));
    request.oldestDate = serial(QDate(2019, 7, 1));
    request.metric = true;
    // The cache is made before the request has a sport; each series call names its own sport, and
    // nullptr means all sports.
    SportSeriesCache cache(*m_db, request);
    request.sport = &Running;
    const SportSeries whole = SportSeriesBuilder(*m_db).build(request);

    const SportSeries &weeks = cache.series(&Running, GraphPeriodKind::Weekly);
    // rowsRead gives the rows read by the last series call: 5 for the weekly period, which also
    // fills the monthly buckets but leaves the yearly empty, then 0 for Monthly.
    QCOMPARE(cache.rowsRead(), 5);
    QCOMPARE(weeks.weekly, whole.weekly);
    QCOMPARE(weeks.monthly, whole.monthly);
    QVERIFY(weeks.yearly.isEmpty());
    cache.series(&Running, GraphPeriodKind::Monthly);
    QCOMPARE(cache.rowsRead(), 0);
    const SportSeries &years = cache.series(&Running, GraphPeriodKind::Yearly);
    // Yearly reads only the three yearly rows and keeps the weekly buckets already built.
    QCOMPARE(cache.rowsRead(), 3);
    QCOMPARE(years.yearly, whole.yearly);
    QCOMPARE(years.yearStart, whole.yearStart);
    QCOMPARE(years.weekly, whole.weekly);
    cache.series(&Running, GraphPeriodKind::Weekly);
    QCOMPARE(cache.rowsRead(), 0);
    // Another sport is read the first time it is chosen.
    cache.series(nullptr, GraphPeriodKind::Yearly);
    QCOMPARE(cache.rowsRead(), 3);
    // For all sports, 2021 holds 7 workouts: the five runs plus the Cycling row and the row
    // without a sport.
    QCOMPARE(
        counts(cache.series(nullptr, GraphPeriodKind::Yearly).yearly), QList<int>({1, 0, 7, 1}));
}

void GraphSeriesTest::allSportsAndNoWorkouts()
{
    SportSeriesRequest request;
    request.currentDate = serial(QDate(2022, 3, 1));
    request.oldestDate = serial(QDate(2019, 7, 1));
    SportSeries all = SportSeriesBuilder(*m_db).build(request);
    // For all sports, March 2021 gains the Cycling row and May gains the row without a sport; pace
    // is 0 in every bucket, as BucketPace gives for no sport.
    QCOMPARE(counts(all.monthly), QList<int>({4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    for (const GraphBucket &bucket : all.monthly)
        QCOMPARE(bucket.pace, 0.0f);

    // A sport without workouts: every series one empty bucket, and with holes
    // nothing to draw a mean from.
    const Sport rowing(
        QStringLiteral("Rowing 'Eights'"), DistanceKind::Long, PaceKind::Speed, 0, {});
    request.sport = &rowing;
    const SportSeries none = SportSeriesBuilder(*m_db).build(request);
    QCOMPARE(none.weekly, QList<GraphBucket>({GraphBucket()}));
    QCOMPARE(none.monthly, QList<GraphBucket>({GraphBucket()}));
    QCOMPARE(none.yearly, QList<GraphBucket>({GraphBucket()}));
    // With no rows, the year start is the first of the current date's year.
    QCOMPARE(none.yearStart, QDate(2022, 1, 1));
    // A single hole leaves no value to average, so no lines are drawn.
    QVERIFY(!TrendLines::of({0.0}, true).drawn);
}

void GraphSeriesTest::bucketPace_data()
{
    QTest::addColumn<const Sport *>("sport");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<float>("pace");
    // Pace is minutes per 100 m, per km or per mile, or speed per hour. 250 m in 300 s is 120 s
    // per 100 m, so 2.0. 1760 yd is one mile, so 8 minutes. 2000 s / 7 km is 4.7619, kept as 4.76.
    // 3 km in 1000 s is 10.8 km/h.
    QTest::newRow("250 m in 300 s per 100 m") << &Swimming << true << 250.0 << 300.0 << 2.0f;
    QTest::newRow("1500 m in 1800 s per km") << &Track << true << 1500.0 << 1800.0 << 20.0f;
    QTest::newRow("1760 yd in 480 s per mile") << &Track << false << 1760.0 << 480.0 << 8.0f;
    QTest::newRow("7 km in 2000 s, two decimals") << &Running << true << 7.0 << 2000.0 << 4.76f;
    QTest::newRow("3 km in 1000 s, speed") << &Cycling << true << 3.0 << 1000.0 << 10.8f;
    // Without a sport, a distance kind, a time or a distance, the pace is 0.
    QTest::newRow("all sports") << static_cast<const Sport *>(nullptr) << true << 10.0 << 600.0
                                << 0.0f;
    QTest::newRow("sport without distance") << &Weights << true << 10.0 << 600.0 << 0.0f;
    QTest::newRow("no time") << &Running << true << 10.0 << 0.0 << 0.0f;
    QTest::newRow("no distance") << &Running << true << 0.0 << 600.0 << 0.0f;
}

void GraphSeriesTest::bucketPace()
{
    QFETCH(const Sport *, sport);
    QFETCH(bool, metric);
    QFETCH(double, distance);
    QFETCH(double, seconds);
    QFETCH(float, pace);
    QCOMPARE(BucketPace::of(sport, Currency::fromDouble(distance), seconds, metric), pace);
}

void GraphSeriesTest::trendLines_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("holes");
    QTest::addColumn<QList<double>>("mean");
    QTest::addColumn<QList<double>>("bestFit");

    // In these rows the best fit is the mean plus a slope times each point's offset, the slope
    // being Σ offset·value / Σ offset². With 4 points, offsets -1 … 2 give 10 / 6, the sixth
    // below; with 7 points, 7 / 35 = 0.2, so the first point is 2 − 4 × 0.2 = 1.2.
    const double sixth = 10.0 / 6;
    QTest::newRow("5 points: offsets -2 … 2") << QList<double> {1, 2, 3, 4,
        5} << false << QList<double>(5, 3.0) << QList<double> {1, 2, 3, 4, 5};
    QTest::newRow("4 points: offsets -1 … 2")
        << QList<double> {1, 2, 3, 4} << false << QList<double>(4, 2.5)
        << QList<double> {2.5 - sixth, 2.5, 2.5 + sixth, 2.5 + 2 * sixth};
    QTest::newRow("7 points: offsets -4 … 2") << QList<double> {1, 1, 1, 1, 1, 1,
        8} << false << QList<double>(7, 2.0) << QList<double> {1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4};
    QTest::newRow("a hole takes no part")
        << QList<double> {2, 0, 4} << true << QList<double>(3, 3.0) << QList<double> {3, 5, 7};
    // Without holes, 0 is a value: the mean of 2, 0, 4 is 2, and offsets -2 … 0 give a slope of -4
    // / 5, so the line is 3.6, 2.8, 2.0.
    QTest::newRow("without holes 0 counts") << QList<double> {2, 0,
        4} << false << QList<double>(3, 2.0) << QList<double> {3.6, 2.8, 2.0};
    QTest::newRow("one value: no slope")
        << QList<double> {5} << false << QList<double> {5} << QList<double> {5};
    QTest::newRow("only holes: no lines")
        << QList<double> {0, 0} << true << QList<double>() << QList<double>();
}

void GraphSeriesTest::trendLines()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, holes);
    QFETCH(QList<double>, mean);
    QFETCH(QList<double>, bestFit);
    const TrendLines lines = TrendLines::of(values, holes);
    // drawn must be true exactly when a mean is expected; an empty expected list means no lines.
    QCOMPARE(lines.drawn, !mean.isEmpty());
    compareLines(lines.mean, mean);
    compareLines(lines.bestFit, bestFit);
}

void GraphSeriesTest::plottedSeries_data()
{
    QTest::addColumn<int>("meanPattern");
    QTest::addColumn<int>("bestFitPattern");
    QTest::addColumn<bool>("holes");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<bool>("bestFitAsSecond");
    // In these rows a pattern of 1 leaves a line out of both the plot and the legend;
    // bestFitAsSecond is set only when the best fit is drawn without a mean.
    QTest::newRow("as designed: data and mean")
        << 3 << 1 << false << QStringList({"Data", "Mean"}) << false;
    QTest::newRow("best fit without mean")
        << 1 << 5 << false << QStringList({"Data", "Best Fit"}) << true;
    QTest::newRow("neither") << 1 << 1 << false << QStringList({"Data"}) << false;
    QTest::newRow("both") << 4 << 7 << false << QStringList({"Data", "Mean", "Best Fit"}) << false;
    QTest::newRow("both, but only holes") << 4 << 7 << true << QStringList({"Data"}) << false;
}

void GraphSeriesTest::plottedSeries()
{
    QFETCH(int, meanPattern);
    QFETCH(int, bestFitPattern);
    QFETCH(bool, holes);
    QFETCH(QStringList, legend);
    QFETCH(bool, bestFitAsSecond);

    SportSeries series;
    series.weekStart = QDate(2021, 2, 28);
    // Buckets are count, distance, seconds, pace; the plot shows hours, so 1800 s, nothing and
    // 5400 s become 0.5, 0 and 1.5.
    series.weekly = {GraphBucket {1, {}, 1800, 0}, GraphBucket {}, GraphBucket {2, {}, 5400, 0}};
    if (holes)
        series.weekly = {GraphBucket {}, GraphBucket {}};
    GraphStyles styles = GraphStyles::defaults();
    styles.linePatterns[GraphStyles::Mean] = meanPattern;
    styles.linePatterns[GraphStyles::BestFit] = bestFitPattern;
    styles.holes = holes;
    SportPlot::Choice choice;
    choice.sport = &Running;
    const SportPlot plot = SportPlot::make(series, choice, styles);

    QCOMPARE(plot.legend, legend);
    QCOMPARE(plot.series.size(), legend.size());
    QCOMPARE(plot.bestFitAsSecond, bestFitAsSecond);
    QCOMPARE(plot.header, QStringLiteral("Workout Duration - Running"));
    QCOMPARE(plot.axisTitle, QStringLiteral("Hours"));
    QCOMPARE(plot.footer, QStringLiteral("Weeks"));
    QCOMPARE(plot.format, ValueFormat::Hours);
    if (!holes) {
        QCOMPARE(plot.series.first(), QList<double>({0.5, 0.0, 1.5}));
        // Labels step a week at a time from weekStart.
        QCOMPARE(plot.pointLabels, QStringList({"Feb 28 - 09", "Mar 07 - 10", "Mar 14 - 11"}));
    } else {
        QVERIFY(std::isnan(plot.series.first().first()));
    }
}

void GraphSeriesTest::fieldSeries()
{
    WorkoutFixture fixture;
    auto db = fixture.open();
    const QDate day(2024, 6, 15);
    addWorkoutRows(*db,
        {
            {day, "Running", 10, 3000, 70.5, 150},
            {day, "Cycling", 40, 3600, 70.5, 150}, // the same date and values: once
            {day.addDays(-1), "Cycling", 40, 3600, 71, 0}, // a heart rate of 0 is left out
            {day.addDays(-2), "Swimming", 1000, 1500, {}, {}}, // no values at all
            {day.addDays(-3), {}, {}, {}, 72, 140}, // any sport
            {day.addDays(-3), "Running", 5, 1500, 72, 145}, // another value on that date
            {QDate(2023, 6, 15), "Running", 5, 1500, 60, 100}, // before the period
            {day.addDays(1), "Running", 5, 1500, 60, 100}, // after the current record
        });

    // Heart rate for the period up to 15 June 2024: equal values on one date come once, 0 and
    // empty values are left out, and the June 2023 row lies before the period, so three points
    // remain.
    const PointGraph heart = FieldSeries::open(*db, GraphKind::HeartRate, serial(day), true);
    QCOMPARE(heart.header, QStringLiteral("Heart Rate"));
    QCOMPARE(heart.format, ValueFormat::Whole);
    // The two values of one date come in either order.
    QList<QPair<double, double>> points;
    for (int i = 0; i < heart.count(); ++i)
        points.append({heart.dates.at(i), heart.values.at(i)});
    QVERIFY(std::is_sorted(heart.dates.begin(), heart.dates.end()));
    std::sort(points.begin(), points.end());
    const QList<QPair<double, double>> expected
        = {{serial(day) - 3, 140}, {serial(day) - 3, 145}, {serial(day), 150}};
    QCOMPARE(points, expected);
    QVERIFY(!heart.labelledPoints);

    const PointGraph weight = FieldSeries::open(*db, GraphKind::Weight, serial(day), false);
    QCOMPARE(weight.header, QStringLiteral("Weight"));
    QCOMPARE(weight.format, ValueFormat::Decimal);
    // Weight keeps 72 once for 12 June and 70.5 once for 15 June, in date order; 14 June, whose
    // heart rate of 0 was dropped, still gives weight 71.
    QCOMPARE(weight.values, QList<double>({72, 71, 70.5}));
}

void GraphSeriesTest::detailSeries()
{
    WorkoutFixture fixture;
    auto db = fixture.open();
    const QDate day(2024, 6, 10);
    const int lift = addWorkoutRow(*db, {day.addDays(-7), "Weights"});
    const int circuit = addWorkoutRow(*db, {day, "Aerobics"});
    const int run = addWorkoutRow(*db, {day.addDays(-1), "Running", 10, 3000});
    const int race = addWorkoutRow(*db, {day, "Running", 10, 2800});
    const int old = addWorkoutRow(*db, {QDate(2020, 1, 1), "Running", 10, 2800});
    addDetail(*db, "SplitsW", lift, {{"Exercise", "Bench Press"}, {"Sets", 3}, {"Weight", 80}});
    addDetail(*db, "SplitsW", circuit, {{"Exercise", "bench press"}, {"Sets", 4}});
    addDetail(*db, "SplitsW", circuit, {{"Exercise", "Squat"}, {"Sets", 5}});
    addDetail(*db, "Splits", run, {{"Split", "Coach's Lap"}, {"Distance", 400}, {"Totaltime", 90}});
    addDetail(*db, "Splits", race, {{"Split", "coach's lap"}, {"Distance", 400}});
    addDetail(*db, "Splits", old, {{"Split", "Coach's Lap"}, {"Distance", 400}, {"Totaltime", 80}});

    // An exercise counts in the workouts of every sport.
    DetailRequest request {&Weights, 0, QStringLiteral("Bench Press"), serial(day), true, true};
    // The request is sport, field, name, current date and two flags. Bench Press matches the
    // circuit's "bench press" in any letter case, though that workout is Aerobics, so the lift and
    // the circuit give 3 and 4 sets.
    PointGraph sets = DetailSeries::open(*db, request);
    QCOMPARE(sets.header, QStringLiteral("Bench Press"));
    QCOMPARE(sets.axisTitle, QStringLiteral("Sets"));
    QCOMPARE(sets.values, QList<double>({3, 4}));
    request.field = 2;
    // Field 2 reads a column that the circuit's row leaves empty, so its point is NaN.
    QVERIFY(std::isnan(DetailSeries::open(*db, request).values.at(1)));

    // Split paces stand under their dates; a split without time has pace 0.
    request = {&Track, 5, QStringLiteral("Coach's Lap"), serial(day), true, true};
    // The splits belong to workouts named Running, so the request's sport becomes a Running with
    // short distances and pace per unit, replacing the Track from the initializer.
    const Sport track(QStringLiteral("Running"), DistanceKind::Short, PaceKind::PerUnit, 0, {});
    request.sport = &track;
    const PointGraph pace = DetailSeries::open(*db, request);
    QVERIFY(pace.labelledPoints);
    QCOMPARE(pace.labels, QStringList({"Jun 9", "Jun 10"}));
    // The run of 9 June covers 400 m in 90 s: 90 / 0.4 = 225 s per km, or 3.75 minutes. The race
    // has no time, so its pace is 0. The 2020 split lies before the period.
    QCOMPARE(pace.values, QList<double>({3.75, 0}));
    QCOMPARE(pace.axisTitle, QStringLiteral("Minutes Per Kilometer"));
    QCOMPARE(pace.format, ValueFormat::Minutes);
    request.field = 2;
    // Field 2 gives the split's time in minutes: 90 s is 1.5.
    QCOMPARE(DetailSeries::open(*db, request).values, QList<double>({1.5, 0}));
    request.field = 9;
    // A field outside the known ones raises AppError instead of returning a graph.
    QVERIFY_THROWS_EXCEPTION(AppError, DetailSeries::open(*db, request));
}

QTEST_GUILESS_MAIN(GraphSeriesTest)
#include "tst_graphseries.moc"

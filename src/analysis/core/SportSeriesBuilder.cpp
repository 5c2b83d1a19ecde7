/*
 * Turns workout rows into the buckets of a sport graph. build works out the first days of the
 * period from the current and oldest dates, then runs the grouped yearly query, the period query,
 * or both. BucketFiller takes rows in date order and closes a bucket, with its pace, each time a
 * row falls past that bucket's end, so stretches without workouts become empty buckets. m_rowsRead
 * is reset by each build and adds up the rows of every query that build runs.
 */
#include "analysis/core/SportSeriesBuilder.h"

#include "analysis/core/BucketPace.h"
#include "analysis/core/GraphPeriod.h"
#include "analysis/core/SnapshotQuery.h"
#include "db/core/DateSerial.h"
#include "sports/core/Sport.h"

#include <functional>
#include <optional>

namespace {

// Julian day number of day 0 of the serial dates, 30 December 1899.
constexpr char SerialEpochJulianDay[] = "2415018.5";

// A calendar day as the SQL text of its serial day number, so it can be spliced into a query.
QString serialText(const QDate &day)
{
    return DateSerial::toSqlText(DateSerial::fromDate(day));
}

// Adds workouts to buckets that follow each other in time: each bucket ends
// on the day before nextStart(its start); a bucket is closed, with its pace,
// when a workout comes after its end, so periods without workouts become
// empty buckets.
class BucketFiller
{
public:
    using NextStart = std::function<QDate(const QDate &)>;

    // m_end starts on the day before the second bucket begins: a week from Sunday the 5th with
    // addDays(7) ends on Saturday the 11th.
    BucketFiller(const QDate &first, NextStart nextStart, const SportSeriesRequest &request)
        : m_nextStart(std::move(nextStart))
        , m_end(m_nextStart(first).addDays(-1))
        , m_request(request)
    {
    }

    void add(const QDate &day, Currency distance, double seconds, int count)
    {
        // A workout several buckets ahead closes the open bucket and then one empty bucket per
        // skipped period. With month buckets, the open one ending 31 January and a workout on 10
        // March, January and an empty February are closed and March is left open. Rows must come
        // in date order, because an earlier day is simply added to the open bucket.
        while (day > m_end) {
            close();
            // The next end is worked out from the day after the old end, so each month bucket
            // follows the calendar's own month length.
            m_end = m_nextStart(m_end.addDays(1)).addDays(-1);
        }
        m_bucket.count += count;
        m_bucket.distance += distance;
        m_bucket.seconds += seconds;
    }

    // Closes the bucket that holds the last workout, or the one empty bucket.
    QList<GraphBucket> finish()
    {
        // The open bucket is always appended, so a series has at least one bucket even when no
        // workout was added.
        close();
        return m_buckets;
    }

private:
    void close()
    {
        // The pace comes from the bucket's totals at closing, after all of its workouts have been
        // added.
        m_bucket.pace = BucketPace::of(
            m_request.sport, m_bucket.distance, m_bucket.seconds, m_request.metric);
        m_buckets.append(m_bucket);
        // The next bucket starts again from zero count, distance and time.
        m_bucket = GraphBucket();
    }

    NextStart m_nextStart;
    QDate m_end;
    // The request is held by reference, so it must outlive the filler; in build the fillers are
    // locals.
    const SportSeriesRequest &m_request;
    GraphBucket m_bucket;
    QList<GraphBucket> m_buckets;
};

} // namespace

SportSeriesBuilder::SportSeriesBuilder(Database &database)
    : m_database(database)
{
}

SportSeries SportSeriesBuilder::build(const SportSeriesRequest &request, SeriesParts parts)
{
    // Reset so that rowsRead reports only the queries of this build.
    m_rowsRead = 0;
    SportSeries series;
    series.end = DateSerial::toDate(request.currentDate);
    // The later of the period start and the oldest workout's day, so the graph does not begin with
    // buckets from before any workout.
    QDate start = GraphPeriod::start(series.end, request.wholeYear);
    const QDate oldest = DateSerial::toDate(request.oldestDate);
    if (oldest > start)
        start = oldest;
    series.monthStart = QDate(start.year(), start.month(), 1);
    series.weekStart = WeekStarts::firstDayOfWeek(start, request.weekStart);

    // The yearly series is built before the early return, so a build that asks only for years
    // still gets it, along with the first days set above.
    if (int(parts) & int(SeriesParts::Years))
        buildYearly(series, request);
    if (!(int(parts) & int(SeriesParts::WeeksAndMonths)))
        return series;
    const QList<Workout> workouts = periodWorkouts(series, request);
    BucketFiller weeks(
        series.weekStart, [](const QDate &d) { return d.addDays(7); }, request);
    BucketFiller months(
        series.monthStart, [](const QDate &d) { return d.addMonths(1); }, request);
    for (const Workout &w : workouts) {
        // The first month may begin before the first week.
        if (w.day >= series.weekStart)
            weeks.add(w.day, w.distance, w.seconds, 1);
        months.add(w.day, w.distance, w.seconds, 1);
    }
    series.weekly = weeks.finish();
    series.monthly = months.finish();
    return series;
}

QString SportSeriesBuilder::sportCondition(const SportSeriesRequest &request)
{
    return request.sport ? QStringLiteral(" AND Sport = ?1") : QString();
}

QStringList SportSeriesBuilder::sportNames(const SportSeriesRequest &request)
{
    return request.sport ? QStringList {request.sport->sportName()} : QStringList();
}

QList<SportSeriesBuilder::Workout> SportSeriesBuilder::periodWorkouts(
    const SportSeries &series, const SportSeriesRequest &request)
{
    // The rows run from monthStart, which can come before weekStart, up to the current day,
    // ordered by date as BucketFiller needs.
    const QString sql
        = QStringLiteral(
              "SELECT Date, Distance, Totaltime FROM Athlete WHERE Date BETWEEN %1 AND %2")
              .arg(serialText(series.monthStart), DateSerial::toSqlText(request.currentDate))
        + sportCondition(request) + QStringLiteral(" ORDER BY Date");
    SnapshotQuery query(m_database, sql, sportNames(request));
    QList<Workout> workouts;
    while (query.next()) {
        Workout w;
        w.day = DateSerial::toDate(query.number(0));
        // A null distance or time stays zero in the Workout; the row is still counted.
        if (!query.isNull(1))
            w.distance = Currency::fromDouble(query.number(1));
        if (!query.isNull(2))
            w.seconds = query.number(2);
        workouts.append(w);
    }
    m_rowsRead += query.rowsRead();
    return workouts;
}

// Compares the span of days asked for with the table's whole date span. For a table spanning 4000
// days and a request of 600 days, 600 × 8 = 4800 > 4000, so " NOT INDEXED" is returned. It is also
// returned when max(Date) ≤ min(Date).
QString SportSeriesBuilder::yearsAccess(const SportSeriesRequest &request)
{
    SnapshotQuery span(m_database,
        QStringLiteral("SELECT (SELECT min(Date) FROM Athlete), (SELECT max(Date) FROM Athlete)"));
    // An empty table has a null minimum and gets no access hint.
    if (!span.next() || span.isNull(0))
        return QString();
    const double first = span.number(0);
    const double last = span.number(1);
    const double years = request.currentDate - request.oldestDate;
    const bool most = last <= first || years * 8 > last - first;
    return most ? QStringLiteral(" NOT INDEXED") : QString();
}

void SportSeriesBuilder::buildYearly(SportSeries &series, const SportSeriesRequest &request)
{
    // %4 puts the access hint right after the table name. Distances are summed as whole
    // ten-thousandths, which Currency::fromRaw reads back below.
    const QString sql
        = QStringLiteral("SELECT CAST(strftime('%Y', Date + %1) AS INTEGER) AS Year, count(*), "
                         "sum(CAST(round(Distance * 10000) AS INTEGER)), sum(Totaltime) "
                         "FROM Athlete%4 WHERE Date BETWEEN %2 AND %3")
              .arg(QLatin1String(SerialEpochJulianDay), DateSerial::toSqlText(request.oldestDate),
                  DateSerial::toSqlText(request.currentDate), yearsAccess(request))
        + sportCondition(request) + QStringLiteral(" GROUP BY Year ORDER BY Year");
    SnapshotQuery query(m_database, sql, sportNames(request));
    // Empty until the first row, because the first bucket's start is that row's year.
    std::optional<BucketFiller> years;
    while (query.next()) {
        const QDate first(int(query.integer(0)), 1, 1);
        if (!years) {
            series.yearStart = first;
            years.emplace(
                first, [](const QDate &d) { return d.addYears(1); }, request);
        }
        // Each row is already a whole year, so its count comes from count(*) rather than 1.
        years->add(
            first, Currency::fromRaw(query.integer(2)), query.number(3), int(query.integer(1)));
    }
    m_rowsRead += query.rowsRead();
    // When no year has workouts, the series is one empty bucket for the current record's year.
    if (!years) {
        series.yearStart = QDate(series.end.year(), 1, 1);
        years.emplace(
            series.yearStart, [](const QDate &d) { return d.addYears(1); }, request);
    }
    series.yearly = years->finish();
}

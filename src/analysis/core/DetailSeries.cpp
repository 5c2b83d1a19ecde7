/*
 * Builds the point list of a detail graph from the database. open first checks that the request
 * has a sport, then chooses a path by the sport's split kind. A weight-sets sport reads one column
 * of the SplitsW rows for the named exercise; any other sport reads one field of its own Splits
 * rows for the named split. Both paths limit the rows to the graphed period through
 * periodCondition and read them in date order, after setting the axis title and value format. open
 * then sets the graph kind and uses the request's name as the header, and a field number that a
 * path does not know throws through noSuchField.
 */
#include "analysis/core/DetailSeries.h"

#include "analysis/core/BucketPace.h"
#include "analysis/core/DateLabels.h"
#include "analysis/core/GraphPeriod.h"
#include "analysis/core/GraphTitles.h"
#include "analysis/core/SnapshotQuery.h"
#include "app/core/AppError.h"
#include "app/core/Strings.h"
#include "db/core/DateSerial.h"
#include "sports/core/Sport.h"

#include <limits>

namespace {

// Only the split fields with a case of their own are named; fields 1 to 3 fall through to the
// default branches, which treat them as times.
enum SplitField : int { SplitDistance = 0, SplitHeartRate = 4, SplitPace = 5 };

struct Column
{
    const char *name;
    TextId title;
    ValueFormat format;
};

// Indexed directly by DetailRequest::field, so the order must stay sets, repetitions, weight,
// size; name is the SplitsW column written into the SQL text.
constexpr Column ExerciseColumns[] = {
    {"Sets", TextId::GraphAxisSets, ValueFormat::Whole},
    {"Reps", TextId::GraphAxisRepetitions, ValueFormat::Whole},
    {"Weight", TextId::GraphAxisWeight, ValueFormat::Decimal},
    {"Size", TextId::GraphAxisSize, ValueFormat::Decimal},
};

[[noreturn]] void noSuchField()
{
    throw AppError::invalidArgument();
}

// The period runs from GraphPeriod::start of the current date up to the current date, and BETWEEN
// includes both ends.
QString periodCondition(const DetailRequest &request)
{
    const QDate start
        = GraphPeriod::start(DateSerial::toDate(request.currentDate), request.wholeYear);
    return QStringLiteral("Athlete.[Date] BETWEEN %1 AND %2")
        .arg(DateSerial::toSqlText(DateSerial::fromDate(start)),
            DateSerial::toSqlText(request.currentDate));
}

// A null column becomes NaN, so the graph leaves a gap there instead of plotting 0.
double valueOrNaN(const SnapshotQuery &query, int column)
{
    return query.isNull(column) ? std::numeric_limits<double>::quiet_NaN() : query.number(column);
}

PointGraph exerciseGraph(Database &database, const DetailRequest &request)
{
    // This check comes before indexing ExerciseColumns, which has entries 0 to 3 only.
    if (request.field < 0 || request.field > 3)
        noSuchField();
    const Column &column = ExerciseColumns[request.field];
    const QString sql = QStringLiteral("SELECT Athlete.[Date], SplitsW.Exercise, SplitsW.[%1] "
                                       "FROM Athlete INNER JOIN SplitsW "
                                       "ON Athlete.[Workout No] = SplitsW.[Workout No] "
                                       "WHERE SplitsW.Exercise = ?1 AND %2 ORDER BY Athlete.[Date]")
                            .arg(QLatin1String(column.name), periodCondition(request));
    // The exercise name is bound as parameter ?1; only the fixed column name and the period dates
    // are written into the SQL text.
    SnapshotQuery query(database, sql, {request.name});
    PointGraph graph;
    graph.axisTitle = Strings::text(column.title);
    graph.format = column.format;
    while (query.next()) {
        graph.dates.append(query.number(0));
        graph.values.append(valueOrNaN(query, 2));
    }
    return graph;
}

// For pace, both distance and time are selected, so splitValue reads them as columns 2 and 3. A
// field below 0 or above 5 throws here, before any query runs.
QString splitColumns(int field)
{
    switch (field) {
    case SplitDistance:
        return QStringLiteral("Splits.Distance");
    case 1:
    case 2:
    case 3:
        return QStringLiteral("Splits.Totaltime");
    case SplitHeartRate:
        return QStringLiteral("Splits.[Heart Rate]");
    case SplitPace:
        return QStringLiteral("Splits.Distance, Splits.Totaltime");
    default:
        noSuchField();
    }
}

// Time and pace graphs set labelledPoints, which makes splitGraph add one date label for each
// point.
void describeSplitGraph(PointGraph &graph, const DetailRequest &request)
{
    const Sport &sport = *request.sport;
    switch (request.field) {
    case SplitDistance:
        graph.axisTitle = GraphTitles::distanceTitle(sport.distanceKind(), request.metric);
        graph.format = sport.distanceKind() == DistanceKind::Short ? ValueFormat::Whole
                                                                   : ValueFormat::Decimal;
        break;
    case SplitHeartRate:
        graph.axisTitle = Strings::text(TextId::GraphAxisHeartRate);
        graph.format = ValueFormat::Whole;
        break;
    case SplitPace:
        graph.labelledPoints = true;
        graph.axisTitle = GraphTitles::paceTitle(sport.pace(), request.metric);
        graph.format
            = sport.pace() == PaceKind::Speed ? ValueFormat::Decimal : ValueFormat::Minutes;
        break;
    default:
        graph.labelledPoints = true;
        graph.axisTitle = Strings::text(TextId::GraphAxisMinutes);
        graph.format = ValueFormat::Minutes;
        break;
    }
}

// Unlike distance and heart rate, a missing time or pace gives 0 rather than NaN. Times are stored
// in seconds and divided by 60, so 330 seconds plots as 5.5 minutes.
double splitValue(const SnapshotQuery &query, const DetailRequest &request)
{
    switch (request.field) {
    case SplitDistance:
    case SplitHeartRate:
        return valueOrNaN(query, 2);
    case SplitPace: {
        if (query.isNull(2) || query.isNull(3))
            return 0;
        return BucketPace::of(
            request.sport, Currency::fromDouble(query.number(2)), query.number(3), request.metric);
    }
    default:
        return query.isNull(2) ? 0 : query.number(2) / 60;
    }
}

PointGraph splitGraph(Database &database, const DetailRequest &request)
{
    const QString sql = QStringLiteral("SELECT Athlete.[Date], Splits.Split, %1 "
                                       "FROM Athlete INNER JOIN Splits "
                                       "ON Athlete.[Workout No] = Splits.[Workout No] "
                                       "WHERE Athlete.Sport = ?1 AND Splits.Split = ?2 AND %2 "
                                       "ORDER BY Athlete.[Date]")
                            .arg(splitColumns(request.field), periodCondition(request));
    // The sport name and the split name are bound as ?1 and ?2.
    SnapshotQuery query(database, sql, {request.sport->sportName(), request.name});
    PointGraph graph;
    describeSplitGraph(graph, request);
    while (query.next()) {
        const double date = query.number(0);
        graph.dates.append(date);
        graph.values.append(splitValue(query, request));
        // When points are labelled, the labels stay parallel to dates and values, one per row.
        if (graph.labelledPoints)
            graph.labels.append(DateLabels::pointLabel(DateSerial::toDate(date)));
    }
    return graph;
}

} // namespace

namespace DetailSeries {

PointGraph open(Database &database, const DetailRequest &request)
{
    // A null sport cannot choose between the two paths, so it throws just as an unknown field
    // does.
    if (!request.sport)
        noSuchField();
    PointGraph graph = request.sport->splitType() == SplitKind::Sets
        ? exerciseGraph(database, request)
        : splitGraph(database, request);
    graph.kind = GraphKind::Detail;
    graph.header = request.name;
    return graph;
}

} // namespace DetailSeries

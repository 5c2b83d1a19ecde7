/*
 * Reads the weight or heart-rate points of the graphed period, from GraphPeriod::start up to
 * currentDate inclusive, in date order. The field name and the date literals are written straight
 * into the SQL text. Only values above 0 are selected, so a 0 is never plotted, and any kind other
 * than Weight is treated as heart rate.
 */
#include "analysis/core/FieldSeries.h"

#include "analysis/core/GraphPeriod.h"
#include "analysis/core/SnapshotQuery.h"
#include "app/core/Strings.h"
#include "db/core/DateSerial.h"

namespace FieldSeries {

PointGraph open(Database &database, GraphKind kind, double currentDate, bool wholeYear)
{
    const bool weight = kind == GraphKind::Weight;
    const QString field = weight ? QStringLiteral("[Weight]") : QStringLiteral("[Heart Rate]");
    const QString start = DateSerial::toSqlText(
        DateSerial::fromDate(GraphPeriod::start(DateSerial::toDate(currentDate), wholeYear)));
    const QString sql = QStringLiteral("SELECT DISTINCT [Date], ") + field
        + QStringLiteral(" FROM Athlete WHERE [DATE] BETWEEN ") + start + QStringLiteral(" AND ")
        + DateSerial::toSqlText(currentDate) + QStringLiteral(" AND ") + field
        + QStringLiteral(" > 0") + QStringLiteral(" ORDER BY [Date]");
    SnapshotQuery query(database, sql);
    PointGraph graph;
    graph.kind = weight ? GraphKind::Weight : GraphKind::HeartRate;
    graph.header = Strings::text(weight ? TextId::GraphAxisWeight : TextId::GraphAxisHeartRate);
    graph.format = weight ? ValueFormat::Decimal : ValueFormat::Whole;
    // No null check is needed, because the SQL condition "> 0" already excludes nulls.
    while (query.next()) {
        graph.dates.append(query.number(0));
        graph.values.append(query.number(1));
    }
    return graph;
}

} // namespace FieldSeries

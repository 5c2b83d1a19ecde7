/*
 * Sums the count, distance and time of a period's workouts, either with one aggregate query on the
 * table or by walking a clone of a query result outward from the current record in both
 * directions.
 */
#include "analysis/core/TotalsCalculator.h"

#include "analysis/core/SnapshotQuery.h"
#include "db/core/DateSerial.h"
#include "db/core/DeclaredType.h"
#include "db/core/Recordset.h"

namespace {

const QString DateField = QStringLiteral("Date");
const QString SportField = QStringLiteral("Sport");
const QString DistanceField = QStringLiteral("Distance");
const QString TimeField = QStringLiteral("Totaltime");

// Only spaces, as the database's trim() removes them.
QString withoutSurroundingSpaces(const QString &text)
{
    // from and to close in from both ends: "  Run " keeps "Run", and all spaces give an empty
    // text.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

bool sportMatches(const QVariant &stored, const std::optional<QString> &sport)
{
    if (!sport)
        return true;
    // A stored null sport never matches a named sport.
    return !stored.isNull() && withoutSurroundingSpaces(stored.toString()) == *sport;
}

void add(PeriodTotals &totals, const Recordset &record)
{
    // Every matching record is counted, even when its distance or time is null.
    ++totals.count;
    const QVariant distance = record.value(DistanceField);
    if (!distance.isNull())
        totals.distance += Currency::fromDouble(distance.toDouble());
    const QVariant seconds = record.value(TimeField);
    if (!seconds.isNull())
        totals.seconds += seconds.toDouble();
}

// Dates carry no time of day in practice; a workout late on the last day of
// a period still belongs to it.
double dayAfter(const QDate &day)
{
    // Used as an exclusive upper bound: a period ending on 31 March gives the serial of 1 April,
    // so Date < that bound takes any time on 31 March.
    return DateSerial::fromDate(day.addDays(1));
}

} // namespace

TotalsCalculator::TotalsCalculator(Database &database, const Recordset &records)
    : m_database(database)
    , m_records(records)
{
}

PeriodTotals TotalsCalculator::sum(
    const PeriodBounds &period, const std::optional<QString> &sport) const
{
    if (m_records.type() == RecordsetType::Table)
        return sumInTable(period, sport);
    return walkQueryResult(period, sport);
}

PeriodTotals TotalsCalculator::sumInTable(
    const PeriodBounds &period, const std::optional<QString> &sport) const
{
    // Distances are summed as whole ten-thousandths, so the total is exact.
    QString sql = QStringLiteral("SELECT count(*), sum(CAST(round(Distance * 10000) AS INTEGER)), "
                                 "sum(Totaltime) FROM %1 WHERE 1")
                      .arg(DeclaredType::quoteName(m_records.tableName()));
    // "WHERE 1" lets every condition be appended with AND, whether or not the date condition is
    // there.
    if (!period.allRecords) {
        sql += QStringLiteral(" AND Date >= %1 AND Date < %2")
                   .arg(DateSerial::toSqlText(DateSerial::fromDate(period.first)),
                       DateSerial::toSqlText(dayAfter(period.last)));
    }
    QStringList names;
    if (sport) {
        // trim() here matches withoutSurroundingSpaces in the walk, so both ways match the same
        // sports.
        sql += QStringLiteral(" AND trim(Sport) = ?1");
        names << *sport;
    }
    SnapshotQuery query(m_database, sql, names);
    PeriodTotals totals;
    if (query.next()) {
        totals.count = int(query.integer(0));
        totals.distance = Currency::fromRaw(query.integer(1));
        totals.seconds = query.number(2);
    }
    return totals;
}

PeriodTotals TotalsCalculator::walkQueryResult(
    const PeriodBounds &period, const std::optional<QString> &sport) const
{
    PeriodTotals totals;
    const std::unique_ptr<Recordset> clone = m_records.clone();
    const auto visit = [&] {
        if (sportMatches(clone->value(SportField), sport))
            add(totals, *clone);
    };
    if (period.allRecords) {
        for (clone->moveFirst(); !clone->eof(); clone->moveNext())
            visit();
        return totals;
    }
    const double first = DateSerial::fromDate(period.first);
    const double end = dayAfter(period.last);
    const auto dateOf = [&] { return clone->value(DateField); };
    const QByteArray current = m_records.bookmark();
    // The walk starts at the current record itself and stops at the first row without a date or
    // dated before the period start. In a newest-first result all rows after that one are older
    // still.
    for (clone->setBookmark(current); !clone->eof(); clone->moveNext()) {
        const QVariant date = dateOf();
        if (date.isNull() || date.toDouble() < first)
            break;
        visit();
    }
    clone->setBookmark(current);
    // Starts at the record before the current one, moving towards newer rows, and stops at the
    // first row without a date or on or after the day after the period.
    for (clone->movePrevious(); !clone->bof(); clone->movePrevious()) {
        const QVariant date = dateOf();
        if (date.isNull() || date.toDouble() >= end)
            break;
        visit();
    }
    return totals;
}

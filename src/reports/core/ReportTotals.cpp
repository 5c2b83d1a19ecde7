/*
 * Accumulates a count and a time for all workouts, plus a count, time and fixed-point distance for
 * each trimmed sport name. These sums become total rows. When only one sport was seen, rows()
 * gives a single row. Otherwise BySport gives one row per sport followed by an all-sports row, and
 * All gives only the all-sports row, which never carries a distance.
 */
#include "reports/core/ReportTotals.h"

#include "app/core/Currency.h"
#include "app/core/Strings.h"
#include "sports/core/Sport.h"

void ReportTotals::add(const WorkoutRow &workout)
{
    // Sport names differing only in surrounding blanks share one sum. QMap keeps the sports sorted
    // by name, which sets the order of the sport rows.
    SportSum &sum = m_sports[workout.sport.trimmed()];
    // A workout without a time still counts, adding zero seconds.
    const double seconds = workout.timeInSeconds().value_or(0);
    ++sum.count;
    sum.seconds += seconds;
    if (workout.distance) {
        // Distances are summed as raw fixed-point integers (four decimals) and converted back to a
        // double only when a row is built.
        sum.distanceRaw += Currency::fromDouble(*workout.distance).raw();
        sum.hasDistance = true;
    }
    ++m_count;
    m_seconds += seconds;
}

void ReportTotals::clear()
{
    m_sports.clear();
    m_count = 0;
    m_seconds = 0;
}

TotalsRow ReportTotals::sportRow(const QString &label, const QString &sport, const SportSum &sum,
    const ReportContext &context) const
{
    TotalsRow row;
    row.label = label;
    row.sport = sport.isEmpty() ? Strings::text(TextId::ReportNoSport) : sport;
    row.count = sum.count;
    row.seconds = sum.seconds;
    // A distance appears only for sports the context knows and whose length kind is not None.
    // Other rows carry neither kinds nor distance, even when a sum exists.
    if (context.knows(sport)) {
        const ReportContext::SportKinds kinds = context.kindsOf(sport);
        if (kinds.length != DistanceKind::None) {
            row.kinds = kinds;
            if (sum.hasDistance)
                row.distance = Currency::fromRaw(sum.distanceRaw).toDouble();
        }
    }
    return row;
}

QList<TotalsRow> ReportTotals::rows(
    const QString &label, ReportTemplate::Totals mode, const ReportContext &context) const
{
    QList<TotalsRow> rows;
    if (mode == ReportTemplate::Totals::None || m_count == 0)
        return rows;
    const bool bySport = mode == ReportTemplate::Totals::BySport;
    if (m_sports.size() == 1) {
        rows.append(sportRow(label, m_sports.firstKey(), m_sports.first(), context));
        // A single sport's row stands for all workouts. It names its sport only in BySport mode.
        rows.last().namesSport = bySport;
        return rows;
    }
    if (bySport) {
        QString first = label;
        for (auto it = m_sports.cbegin(); it != m_sports.cend(); ++it) {
            rows.append(sportRow(first, it.key(), it.value(), context));
            rows.last().namesSport = true;
            // Only the first sport row carries the label; later rows show a blank label.
            first.clear();
        }
    }
    TotalsRow all;
    // The all-sports row takes the label only when no sport rows come before it, which is the All
    // mode.
    all.label = rows.isEmpty() ? label : QString();
    all.sport = Strings::text(TextId::ReportAllSports);
    all.namesSport = bySport;
    all.count = m_count;
    all.seconds = m_seconds;
    rows.append(all);
    return rows;
}

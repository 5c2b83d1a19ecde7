/*
 * Keeps one Built per sport pointer and fills its weekly and monthly half or its yearly half on
 * demand, each half by its own SportSeriesBuilder run.
 */
#include "analysis/core/SportSeriesCache.h"

SportSeriesCache::SportSeriesCache(Database &database, const SportSeriesRequest &request)
    : m_database(database)
    , m_request(request)
{
}

const SportSeries &SportSeriesCache::series(const Sport *sport, GraphPeriodKind period)
{
    m_rowsRead = 0;
    // operator[] adds an empty entry, with both flags false, the first time a sport is asked for.
    Built &built = m_built[sport];
    const bool years = period == GraphPeriodKind::Yearly;
    if (years ? built.years : built.weeksAndMonths)
        return built.series;
    SportSeriesRequest request = m_request;
    request.sport = sport;
    SportSeriesBuilder builder(m_database);
    const SportSeries made
        = builder.build(request, years ? SeriesParts::Years : SeriesParts::WeeksAndMonths);
    m_rowsRead = builder.rowsRead();
    // The week, month and end days are copied on either kind of build; yearStart is copied only
    // with the yearly series.
    SportSeries &kept = built.series;
    kept.weekStart = made.weekStart;
    kept.monthStart = made.monthStart;
    kept.end = made.end;
    if (years) {
        kept.yearly = made.yearly;
        kept.yearStart = made.yearStart;
        built.years = true;
    } else {
        kept.weekly = made.weekly;
        kept.monthly = made.monthly;
        built.weeksAndMonths = true;
    }
    return kept;
}

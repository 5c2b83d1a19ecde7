/*
 * Builds a sport chart. It picks the bucket list for the period and turns it into values. It then
 * adds the data series and, when the styles show them, mean and best-fit lines, and finally fills
 * in the titles, value format and one date label per bucket. Series and legend grow together, so
 * each legend entry names the series at the same index.
 */
#include "analysis/core/SportPlot.h"

#include "analysis/core/DateLabels.h"
#include "analysis/core/GraphStyles.h"
#include "analysis/core/GraphTitles.h"
#include "analysis/core/PlotValues.h"
#include "analysis/core/TrendLines.h"
#include "app/core/Strings.h"

namespace {

const QList<GraphBucket> &bucketsOf(const SportSeries &series, GraphPeriodKind period)
{
    switch (period) {
    case GraphPeriodKind::Weekly:
        return series.weekly;
    case GraphPeriodKind::Monthly:
        return series.monthly;
    case GraphPeriodKind::Yearly:
        break;
    }
    return series.yearly;
}

QDate bucketStart(const SportSeries &series, GraphPeriodKind period, int bucket)
{
    switch (period) {
    case GraphPeriodKind::Weekly:
        // Bucket k starts k weeks, months or years after the series' first bucket: weekly bucket 3
        // starts 21 days later.
        return series.weekStart.addDays(7 * bucket);
    case GraphPeriodKind::Monthly:
        return series.monthStart.addMonths(bucket);
    case GraphPeriodKind::Yearly:
        break;
    }
    return series.yearStart.addYears(bucket);
}

void addLines(SportPlot &plot, const QList<double> &values, const GraphStyles &styles)
{
    if (!styles.meanShown() && !styles.bestFitShown())
        return;
    // Trend lines come from the raw values with the holes flag, not from the NaN-filled drawn
    // series.
    const TrendLines lines = TrendLines::of(values, styles.holes);
    // When the trend lines cannot be drawn, neither line nor its legend entry is added.
    if (!lines.drawn)
        return;
    if (styles.meanShown()) {
        plot.series.append(lines.mean);
        plot.legend.append(Strings::text(TextId::GraphLegendMean));
    }
    if (styles.bestFitShown()) {
        plot.series.append(lines.bestFit);
        plot.legend.append(Strings::text(TextId::GraphLegendBestFit));
        // Marks that the best-fit line sits at index 1, because no mean line comes before it.
        plot.bestFitAsSecond = !styles.meanShown();
    }
}

} // namespace

SportPlot SportPlot::make(
    const SportSeries &series, const Choice &choice, const GraphStyles &styles)
{
    SportPlot plot;
    const QList<GraphBucket> &buckets = bucketsOf(series, choice.period);
    const QList<double> values = PlotValues::of(buckets, choice.by);
    // The data series always comes first, at index 0, followed by its legend entry.
    plot.series.append(PlotValues::drawn(values, styles.holes));
    plot.legend.append(Strings::text(TextId::GraphLegendData));
    addLines(plot, values, styles);
    plot.header = GraphTitles::sportHeader(choice.by, choice.sport);
    plot.axisTitle = GraphTitles::sportAxisTitle(choice.by, choice.sport, choice.metric);
    plot.footer = GraphTitles::periodFooter(choice.period);
    plot.format = GraphTitles::sportValueFormat(choice.by, choice.sport);
    // Labels are per bucket, not per drawn point, so a hole still keeps its date label.
    for (int k = 0; k < buckets.size(); ++k)
        plot.pointLabels.append(DateLabels::bucketLabel(
            bucketStart(series, choice.period, k), choice.period, choice.weekStart));
    return plot;
}

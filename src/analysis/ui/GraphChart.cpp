/*
 * Shows the analysis graphs on a QCustomPlot. It handles sport plots and point graphs over
 * labelled points, point graphs over dates, and dated graphs of up to three lines with optional
 * bars. Each show call starts from resetPlot and adds series through addSeries, which styles them
 * by slot from m_styles. It then sets the titles and value format, picks the point or date ticker,
 * and fits the ranges. After each layout spaceAxisLabels re-spaces the time-axis labels and asks
 * for one more replot only when they changed. Mouse moves put the nearest point's value of the
 * first two series in a label tied to a hidden tracer.
 */
#include "analysis/ui/GraphChart.h"

#include "analysis/core/DatedGraph.h"
#include "analysis/core/PointGraph.h"
#include "analysis/core/SportPlot.h"
#include "analysis/ui/ChartHeader.h"
#include "analysis/ui/ChartLook.h"
#include "analysis/ui/DateAxisTicker.h"
#include "analysis/ui/HoleGraph.h"

#include <cmath>
#include <limits>

namespace {

const QString TextFamily = QStringLiteral("Arial");
constexpr double TextPoints = 9.75;
constexpr double HeaderPoints = 12;
constexpr double DataWidth = 2;
constexpr double LineWidth = 1.5;
constexpr double PointSize = 8;
constexpr int LabelOffset = 10; // pixels between a point and its value label
constexpr int LabelGap = 6; // pixels between two labels under the time axis

// The look of a setting left on automatic.
const QColor AutomaticBackground = Qt::white;
const QColor AutomaticForeground = Qt::black;
const QColor AutomaticData(31, 119, 180);
const QColor AutomaticMean(44, 160, 44);
const QColor AutomaticBestFit(214, 39, 40);
const QColor AutomaticLegend = Qt::white;
const QColor AutomaticValueLabel(255, 255, 225);

// Keys 1 to count; point k of a labelled plot sits at x = k + 1, which matches the tick positions
// in spaceAxisLabels.
QVector<double> positions(int count)
{
    QVector<double> keys;
    for (int k = 1; k <= count; ++k)
        keys.append(k);
    return keys;
}

} // namespace

// The header goes in a new first row above the axis rectangle. Mouse tracking lets moves without a
// pressed button reach mouseMoveEvent. The afterLayout handler replots only when the spacing
// changed, and an unchanged layout returns false, so replots do not repeat without end.
GraphChart::GraphChart(QWidget *parent)
    : QCustomPlot(parent)
    , m_styles(GraphStyles::defaults())
    , m_pointTicker(new QCPAxisTickerText)
    , m_dateTicker(new DateAxisTicker)
{
    setObjectName(QStringLiteral("ghpSnap"));
    setMouseTracking(true);
    m_header = new ChartHeader(this);
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, m_header);
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    legend->setVisible(false);
    xAxis->grid()->setVisible(false);
    yAxis->setPadding(6);
    xAxis->setPadding(6);
    buildValueLabel();
    applyStyles(m_styles);
    connect(this, &QCustomPlot::afterLayout, this, [this] {
        if (spaceAxisLabels())
            replot(rpQueuedReplot);
    });
}

GraphChart::~GraphChart() = default;

QFont GraphChart::textFont() const
{
    QFont font(TextFamily);
    font.setPointSizeF(TextPoints);
    return font;
}

void GraphChart::buildValueLabel()
{
    // The anchor holds the shown point in plot coordinates. The label's position and the line's
    // end hang from it, so moving the anchor moves both.
    m_anchor = new QCPItemTracer(this);
    m_anchor->setStyle(QCPItemTracer::tsNone);
    m_anchor->position->setType(QCPItemPosition::ptPlotCoords);
    m_anchor->setVisible(false);
    m_valueLabel = new QCPItemText(this);
    m_valueLabel->setObjectName(QStringLiteral("valueLabel"));
    m_valueLabel->position->setParentAnchor(m_anchor->position);
    m_valueLabel->setPadding(QMargins(5, 3, 5, 3));
    m_valueLabel->setClipToAxisRect(false);
    m_valueLine = new QCPItemLine(this);
    m_valueLine->end->setParentAnchor(m_anchor->position);
    m_valueLine->setClipToAxisRect(false);
    // The label starts hidden until the pointer comes near a point.
    clearValueLabel();
}

void GraphChart::applyStyles(const GraphStyles &styles)
{
    // The styles are kept first, because styleSeries and showValueAt read them later.
    m_styles = styles;
    using S = GraphStyles;
    const QColor foreground = ChartLook::colour(styles.colours[S::Foreground], AutomaticForeground);
    m_background = ChartLook::colour(styles.colours[S::Background], AutomaticBackground);
    setBackground(m_background);
    const qint32 header = styles.colours[S::Header];
    // Automatic means no band. Otherwise the colour is never automatic, so an empty fallback is
    // enough.
    m_header->setBackground(
        header == S::Automatic ? QBrush(Qt::NoBrush) : QBrush(ChartLook::colour(header, {})));
    QFont headerFont(TextFamily);
    headerFont.setPointSizeF(HeaderPoints);
    headerFont.setBold(true);
    m_header->setFont(headerFont);
    m_header->setTextColor(foreground);
    m_header->setMargins(QMargins(8, 8, 8, 4));
    for (QCPAxis *axis : {xAxis, yAxis}) {
        axis->setBasePen(QPen(foreground, 1));
        axis->setTickPen(QPen(foreground, 1));
        axis->setSubTickPen(QPen(foreground, 1));
        axis->setTickLabelColor(foreground);
        axis->setLabelColor(foreground);
        axis->setTickLabelFont(textFont());
        axis->setLabelFont(textFont());
        QColor grid = foreground;
        // The grid is the foreground colour at alpha 45, dotted, so it stays faint on any
        // background.
        grid.setAlpha(45);
        axis->grid()->setPen(QPen(grid, 1, Qt::DotLine));
    }
    legend->setFont(textFont());
    legend->setTextColor(foreground);
    legend->setBorderPen(QPen(foreground, 1));
    legend->setBrush(ChartLook::colour(styles.colours[S::Legend], AutomaticLegend));
    m_valueLabel->setFont(textFont());
    m_valueLabel->setColor(foreground);
    m_valueLine->setPen(QPen(foreground, 1));
    // Qt paints every widget through a back buffer, so doubleBuffered has
    // nothing left to switch.
    for (int slot = 0; slot < graphCount(); ++slot)
        styleSeries(slot, m_bestFitAsSecond);
    replot(rpQueuedReplot);
}

void GraphChart::styleSeries(int slot, bool bestFitAsSecond)
{
    using S = GraphStyles;
    // Slot 0 is the data line with its point marks, slot 1 the mean line, and any later slot the
    // best-fit line.
    QCPGraph *series = graph(slot);
    const auto colour = [this](int which, const QColor &automatic) {
        return ChartLook::colour(m_styles.colours[which], automatic);
    };
    switch (slot) {
    case 0:
        series->setPen(ChartLook::linePen(
            m_styles.linePatterns[S::Data], colour(S::DataLine, AutomaticData), DataWidth));
        series->setScatterStyle(ChartLook::pointStyle(
            m_styles.pointShape, colour(S::DataPoints, AutomaticData), PointSize));
        break;
    case 1:
        // A best fit without the mean line takes the mean line's look.
        series->setPen(
            ChartLook::linePen(bestFitAsSecond ? S::LongDash : m_styles.linePatterns[S::Mean],
                colour(S::MeanLine, AutomaticMean), LineWidth));
        break;
    default:
        series->setPen(ChartLook::linePen(m_styles.linePatterns[S::BestFit],
            colour(S::BestFitLine, AutomaticBestFit), LineWidth));
        break;
    }
}

QCPGraph *GraphChart::addSeries(const QVector<double> &keys, const QList<double> &values,
    const QString &name, int slot, bool bestFitAsSecond)
{
    // The chart registers the series with itself and owns it.
    QCPGraph *series = new HoleGraph(xAxis, yAxis);
    series->setName(name);
    series->setData(keys, QVector<double>(values.begin(), values.end()), true);
    styleSeries(slot, bestFitAsSecond);
    return series;
}

void GraphChart::resetPlot()
{
    // This removes lines and bars alike. m_format and the ticker stay until the next show call
    // sets them.
    clearPlottables();
    yAxis2->setVisible(false);
    clearValueLabel();
    m_pointLabels.clear();
    m_labelStride = 1;
    m_bestFitAsSecond = false;
}

void GraphChart::showSportPlot(const SportPlot &plot)
{
    resetPlot();
    m_bestFitAsSecond = plot.bestFitAsSecond;
    const QVector<double> keys = positions(plot.count());
    for (int slot = 0; slot < plot.series.size(); ++slot)
        addSeries(keys, plot.series.at(slot), plot.legend.value(slot), slot, plot.bestFitAsSecond);
    m_header->setText(plot.header);
    yAxis->setLabel(plot.axisTitle);
    xAxis->setLabel(plot.footer);
    m_format = plot.format;
    useLabelledPoints(plot.pointLabels);
    // Sport plots are measured from 0.
    fitValueRange(true);
    replot();
}

void GraphChart::showPointGraph(const PointGraph &graph)
{
    resetPlot();
    if (graph.labelledPoints) {
        // Labelled points go at positions 1 to n; otherwise the dates are the keys and the date
        // ticker is used.
        addSeries(positions(graph.count()), graph.values, graph.header, 0);
        useLabelledPoints(graph.labels);
    } else {
        addSeries(
            QVector<double>(graph.dates.begin(), graph.dates.end()), graph.values, graph.header, 0);
        useDateAxis();
    }
    m_header->setText(graph.header);
    yAxis->setLabel(graph.axisTitle);
    xAxis->setLabel(QString());
    m_format = graph.format;
    // Weights and heart rates are read against each other, not against 0.
    fitValueRange(false);
    replot();
}

// Lines of many points are drawn without their point marks; lines take the
// looks of the data, mean and best-fit lines in turn.
void GraphChart::showDatedGraph(const DatedGraph &graph)
{
    // A line of more than 60 values loses its point marks.
    constexpr int MarkedPoints = 60;
    resetPlot();
    // Lines past the third are not shown.
    for (int slot = 0; slot < graph.lines.size() && slot < 3; ++slot) {
        const DatedGraph::Series &line = graph.lines.at(slot);
        QCPGraph *series = addSeries(
            QVector<double>(line.dates.begin(), line.dates.end()), line.values, line.name, slot);
        if (line.values.size() > MarkedPoints)
            series->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        // Every line of a dated graph is data: a pattern of none still draws.
        if (series->pen().style() == Qt::NoPen) {
            const int elements[]
                = {GraphStyles::DataLine, GraphStyles::MeanLine, GraphStyles::BestFitLine};
            const QColor automatic[] = {AutomaticData, AutomaticMean, AutomaticBestFit};
            series->setPen(QPen(
                ChartLook::colour(m_styles.colours[elements[slot]], automatic[slot]), LineWidth));
        }
    }
    // Bars are added only when they have values or a name.
    QCPBars *bars
        = graph.bars.values.isEmpty() && graph.bars.name.isEmpty() ? nullptr : addBars(graph);
    m_header->setText(graph.header);
    yAxis->setLabel(graph.axisTitle);
    xAxis->setLabel(QString());
    m_format = graph.format;
    // useDateAxis reads graph 0's key range, so it runs only when a line exists. With bars alone,
    // fitDatedRanges sets the key range.
    if (graphCount() > 0)
        useDateAxis();
    fitDatedRanges(bars);
    replot();
}

QCPBars *GraphChart::addBars(const DatedGraph &graph)
{
    // A bar axis title puts the bars on the right-hand axis with that title.
    const bool secondAxis = !graph.barAxisTitle.isEmpty();
    auto *bars = new QCPBars(xAxis, secondAxis ? yAxis2 : yAxis);
    bars->setName(graph.bars.name);
    bars->setWidth(graph.barWidth);
    bars->setData(QVector<double>(graph.bars.dates.begin(), graph.bars.dates.end()),
        QVector<double>(graph.bars.values.begin(), graph.bars.values.end()), true);
    QColor fill = ChartLook::colour(m_styles.colours[GraphStyles::DataPoints], AutomaticData);
    // Alpha 110 keeps the lines behind the bars visible.
    fill.setAlpha(110);
    bars->setBrush(fill);
    bars->setPen(Qt::NoPen);
    if (secondAxis) {
        yAxis2->setVisible(true);
        yAxis2->setLabel(graph.barAxisTitle);
    }
    return bars;
}

// The lines' axis fits the lines (and the bars it carries) with 0 in view;
// a second axis fits its bars from 0.
void GraphChart::fitDatedRanges(QCPBars *bars)
{
    // Starting both ends at 0 keeps 0 in view. Lines from 50 to 150 give low 0, high 150 and span
    // 150, so the axis runs 0 to 162. A low of -20 and a high of 100 give span 120, so the axis
    // runs -29.6 to 109.6.
    double low = 0;
    double high = 0;
    const auto widen = [&](const QCPRange &range) {
        low = qMin(low, range.lower);
        high = qMax(high, range.upper);
    };
    bool found = false;
    for (int i = 0; i < graphCount(); ++i) {
        const QCPRange range = graph(i)->getValueRange(found);
        if (found)
            widen(range);
    }
    double barHigh = 0;
    if (bars) {
        const QCPRange range = bars->getValueRange(found);
        if (found && bars->valueAxis() == yAxis)
            widen(range);
        else if (found)
            barHigh = range.upper;
    }
    // All-zero data (or none) gives 0 to 1, shown as 0 to 1.08.
    if (high <= low)
        high = low + 1;
    const double span = high - low;
    yAxis->setRange(low < 0 ? low - span * 0.08 : 0, high + span * 0.08);
    if (bars && bars->valueAxis() == yAxis2)
        yAxis2->setRange(0, barHigh > 0 ? barHigh * 1.08 : 1);
    if (graphCount() == 0 && bars) {
        const QCPRange keys = bars->getKeyRange(found);
        if (found)
            xAxis->setRange(keys.lower - 1, keys.upper + 1);
    }
}

int GraphChart::barCount() const
{
    // Only the first bars plottable counts; with none, the result is 0. plottable() is not const,
    // hence the cast.
    for (int i = 0; i < plottableCount(); ++i) {
        if (auto *bars = qobject_cast<QCPBars *>(const_cast<GraphChart *>(this)->plottable(i)))
            return bars->dataCount();
    }
    return 0;
}

bool GraphChart::barsOnSecondAxis() const
{
    for (int i = 0; i < plottableCount(); ++i) {
        if (auto *bars = qobject_cast<QCPBars *>(const_cast<GraphChart *>(this)->plottable(i)))
            return bars->valueAxis() == yAxis2;
    }
    return false;
}

void GraphChart::useLabelledPoints(const QStringList &labels)
{
    m_pointLabels = labels;
    // A stride of 0 never equals a computed one, which is always at least 1. So the next
    // spaceAxisLabels call always rebuilds the ticks.
    m_labelStride = 0; // spaced at the next layout
    xAxis->setTicker(m_pointTicker);
    // Each point gets half a step of room at both ends. An empty list still gives the range 0.5 to
    // 1.5.
    xAxis->setRange(0.5, qMax<qsizetype>(labels.size(), 1) + 0.5);
    spaceAxisLabels();
}

void GraphChart::useDateAxis()
{
    xAxis->setTicker(m_dateTicker);
    // Labels slanted by an earlier labelled-point plot are set level again.
    xAxis->setTickLabelRotation(0);
    bool found = false;
    const QCPRange keys = graph(0)->getKeyRange(found);
    if (found) {
        // Room at both ends, so that the first and last points show whole.
        const double margin = qMax(1.0, keys.size() * 0.03);
        xAxis->setRange(keys.lower - margin, keys.upper + margin);
    }
    spaceAxisLabels();
}

void GraphChart::fitValueRange(bool fromZero)
{
    bool any = false;
    // From zero, 0 is always inside the range. Otherwise the infinities let the first found value
    // set both ends.
    double low = fromZero ? 0 : std::numeric_limits<double>::infinity();
    double high = fromZero ? 0 : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < graphCount(); ++i) {
        bool found = false;
        const QCPRange range = graph(i)->getValueRange(found);
        if (!found)
            continue;
        any = true;
        low = qMin(low, range.lower);
        high = qMax(high, range.upper);
    }
    if (!any) {
        low = 0;
        high = 1;
    }
    // A flat line at 70 (not from zero) becomes 69 to 71, shown as 68.84 to 71.16. All zeros from
    // zero become 0 to 1, shown as 0 to 1.08.
    if (high <= low) {
        low -= fromZero ? 0 : 1;
        high = low + (fromZero ? 1 : 2);
    }
    const double span = high - low;
    // From zero, the lower end keeps no margin; values from 10 to 50 show as 0 to 53.2.
    yAxis->setRange(fromZero ? low : low - span * 0.08, high + span * 0.08);
}

// Labels under a time axis of labelled points: every point gets its tick;
// labels that would overlap lie at an angle, and when even then they would,
// only every second, third … point is labelled.
bool GraphChart::spaceAxisLabels()
{
    // Returns true when the ticks or the date ticker's room changed, so the afterLayout handler
    // knows to replot. Date axes get room for a label like "Mmm 00" plus 24 pixels.
    const int axisPixels = qMax(axisRect()->width(), 1);
    const QFontMetrics metrics(xAxis->tickLabelFont());
    if (m_pointLabels.isEmpty()) {
        return xAxis->ticker() == m_dateTicker
            && m_dateTicker->setRoom(
                axisPixels, metrics.horizontalAdvance(QStringLiteral("Mmm 00")) + 24);
    }
    int widest = 0;
    for (const QString &label : std::as_const(m_pointLabels))
        widest = qMax(widest, metrics.horizontalAdvance(label));
    const double spacing = double(axisPixels) / m_pointLabels.size();
    double angle = 0;
    int stride = 1;
    // Take 600 pixels, 30 labels, a widest label of 50 and a text height of 15. The spacing is 20,
    // and 56 > 20, so the labels slant. The stride is ceil(18 × 1.414 / 20) = 2, so every second
    // point is labelled.
    if (widest + LabelGap > spacing) {
        angle = -45;
        // Neighbours at 45° stand apart by spacing × sin 45°.
        stride = int(std::ceil((metrics.height() + LabelGap / 2.0) * M_SQRT2 / spacing));
    }
    // Nothing changed, so no replot is needed.
    if (stride == m_labelStride && angle == xAxis->tickLabelRotation())
        return false;
    m_labelStride = stride;
    xAxis->setTickLabelRotation(angle);
    // A slanted first label reaches left of its point: room for it.
    const int reach
        = angle == 0 ? 0 : int((widest + metrics.height()) * M_SQRT1_2 - spacing / 2) + 4;
    axisRect()->setMinimumMargins(QMargins(qMax(reach, 15), 15, 15, 15));
    QMap<double, QString> ticks;
    for (int k = 0; k < m_pointLabels.size(); ++k)
        ticks.insert(k + 1, k % stride == 0 ? m_pointLabels.at(k) : QString());
    m_pointTicker->setTicks(ticks);
    return true;
}

void GraphChart::setLegendShown(bool shown)
{
    legend->setVisible(shown);
    replot(rpQueuedReplot);
}

bool GraphChart::legendShown() const
{
    return legend->visible();
}

QString GraphChart::headerText() const
{
    return m_header->text();
}

QString GraphChart::axisTitle() const
{
    return yAxis->label();
}

QString GraphChart::footerText() const
{
    return xAxis->label();
}

QStringList GraphChart::legendTexts() const
{
    QStringList texts;
    // Bars are included, in the order the plottables were added.
    for (int i = 0; i < plottableCount(); ++i)
        texts << const_cast<GraphChart *>(this)->plottable(i)->name();
    return texts;
}

QStringList GraphChart::axisLabels() const
{
    QStringList labels;
    // The labels a stride leaves empty are left out; under the date ticker the list is empty.
    if (xAxis->ticker() == m_pointTicker) {
        for (const QString &label : m_pointTicker->ticks())
            if (!label.isEmpty())
                labels << label;
    }
    return labels;
}

double GraphChart::axisLabelAngle() const
{
    return xAxis->tickLabelRotation();
}

QString GraphChart::valueLabelText() const
{
    return m_valueLabel->text();
}

bool GraphChart::valueLabelShown() const
{
    return m_valueLabel->visible();
}

QPoint GraphChart::pointPosition(int series, int point) const
{
    // series and point must be existing indexes.
    const QCPGraphData &data = *(graph(series)->data()->at(point));
    return graph(series)->coordsToPixels(data.key, data.value).toPoint();
}

void GraphChart::removeValueLabel()
{
    if (!m_valueLabel)
        return;
    // After this the label pointers are null, so mouse moves and clearValueLabel do nothing.
    removeItem(m_valueLine);
    removeItem(m_valueLabel);
    removeItem(m_anchor);
    m_valueLine = nullptr;
    m_valueLabel = nullptr;
    m_anchor = nullptr;
}

void GraphChart::mouseMoveEvent(QMouseEvent *event)
{
    // QCustomPlot handles the move first, then the value label follows the pointer.
    QCustomPlot::mouseMoveEvent(event);
    if (m_valueLabel)
        showValueAt(event->position());
}

GraphChart::Nearest GraphChart::nearestPoint(const QPointF &pixel) const
{
    Nearest nearest;
    nearest.distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < graphCount(); ++i) {
        const QSharedPointer<QCPGraphDataContainer> data = graph(i)->data();
        for (int k = 0; k < data->size(); ++k) {
            const QCPGraphData &point = *(data->at(k));
            // Holes stored as NaN are never picked.
            if (std::isnan(point.value))
                continue;
            const QPointF at = graph(i)->coordsToPixels(point.key, point.value);
            const double distance = QLineF(at, pixel).length();
            // The distance is measured in screen pixels over all series. On a tie, the first point
            // found is kept.
            if (distance < nearest.distance)
                nearest = {i, k, distance};
        }
    }
    return nearest;
}

void GraphChart::showValueAt(const QPointF &pixel)
{
    // A pointer outside the plot area leaves the label as it is.
    if (!axisRect()->rect().contains(pixel.toPoint()))
        return;
    const Nearest nearest = nearestPoint(pixel);
    if (nearest.series < 0)
        return;
    // Points too far away, or on the best-fit series (slot 2 and on), hide the label.
    if (nearest.distance > NearEnough || nearest.series > 1) {
        if (valueLabelShown()) {
            clearValueLabel();
            replot(rpQueuedReplot);
        }
        return;
    }
    const QCPGraphData &point = *(graph(nearest.series)->data()->at(nearest.point));
    m_anchor->position->setCoords(point.key, point.value);
    // The label stands above and to the right of its point, or to the left
    // near the right edge, so that it stays on the chart.
    const QPointF at = graph(nearest.series)->coordsToPixels(point.key, point.value);
    // The label turns left within 120 pixels of the right edge and goes below within 40 pixels of
    // the top.
    const bool leftOfPoint = at.x() > axisRect()->right() - 120;
    const bool belowPoint = at.y() < axisRect()->top() + 40;
    m_valueLabel->setPositionAlignment((leftOfPoint ? Qt::AlignRight : Qt::AlignLeft)
        | (belowPoint ? Qt::AlignTop : Qt::AlignBottom));
    m_valueLabel->position->setCoords(
        leftOfPoint ? -LabelOffset : LabelOffset, belowPoint ? LabelOffset : -LabelOffset);
    // The line starts at the label corner nearest the point and ends at the point.
    m_valueLine->start->setParentAnchor(leftOfPoint
            ? (belowPoint ? m_valueLabel->topRight : m_valueLabel->bottomRight)
            : (belowPoint ? m_valueLabel->topLeft : m_valueLabel->bottomLeft));
    m_valueLabel->setText(ValueFormats::text(m_format, point.value));
    // The label's border takes the line's pen, so box and line match.
    m_valueLabel->setPen(m_valueLine->pen());
    m_valueLabel->setBrush(
        ChartLook::colour(m_styles.colours[GraphStyles::ValueLabel], AutomaticValueLabel));
    m_valueLabel->setVisible(true);
    m_valueLine->setVisible(true);
    replot(rpQueuedReplot);
}

void GraphChart::clearValueLabel()
{
    if (!m_valueLabel)
        return;
    m_valueLabel->setText(QString());
    // Dropping the pen keeps an empty label from drawing a border.
    m_valueLabel->setPen(Qt::NoPen);
    m_valueLabel->setVisible(false);
    m_valueLine->setVisible(false);
}

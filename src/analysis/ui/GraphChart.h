#pragma once

#include "analysis/core/GraphStyles.h"
#include "analysis/core/ValueFormat.h"
#include "analysis/ui/QCustomPlotInclude.h"

class ChartHeader;
class DateAxisTicker;
struct DatedGraph;
struct PointGraph;
struct SportPlot;

// The graph window's chart (ghpSnap): a header, one to three series on a time
// axis, a legend, and a value label that follows the pointer. It draws what
// the core worked out (a SportPlot or a PointGraph) in the look of the Graph
// settings. Values that are NaN are holes: the chart leaves them out.
//
// The value label: over the plotting area, the point of any series nearest
// the pointer is found; within 4 pixels of a point of the data or the second
// series the label shows its value in the value format, joined to the point
// by a line; otherwise it is cleared. Outside the plotting area it stays.
class GraphChart : public QCustomPlot
{
    Q_OBJECT
public:
    static constexpr double NearEnough = 4; // pixels

    explicit GraphChart(QWidget *parent = nullptr);
    ~GraphChart() override;

    void applyStyles(const GraphStyles &styles);
    const GraphStyles &styles() const { return m_styles; }

    void showSportPlot(const SportPlot &plot);
    void showPointGraph(const PointGraph &graph);
    void showDatedGraph(const DatedGraph &graph);

    void setValueFormat(ValueFormat format) { m_format = format; }
    ValueFormat valueFormat() const { return m_format; }
    void setLegendShown(bool shown);
    bool legendShown() const;

    // What the chart shows.
    QColor backgroundColour() const { return m_background; }
    QString headerText() const;
    QString axisTitle() const;
    QString footerText() const;
    int seriesCount() const { return graphCount(); }
    // Bars of a dated graph: how many, and whether on the right axis.
    int barCount() const;
    bool barsOnSecondAxis() const;
    QStringList legendTexts() const;
    // The labels written under the time axis, skipped ones left out.
    QStringList axisLabels() const;
    double axisLabelAngle() const;
    QString valueLabelText() const;
    bool valueLabelShown() const;
    // Where a point is drawn, in the chart's pixels.
    QPoint pointPosition(int series, int point) const;

    // Removes the value label from the chart (before it closes).
    void removeValueLabel();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Nearest
    {
        int series = -1;
        int point = -1;
        double distance = 0;
    };

    void buildValueLabel();
    void resetPlot();
    void styleSeries(int slot, bool bestFitAsSecond);
    QCPGraph *addSeries(const QVector<double> &keys, const QList<double> &values,
        const QString &name, int slot, bool bestFitAsSecond = false);
    void useLabelledPoints(const QStringList &labels);
    void useDateAxis();
    void fitValueRange(bool fromZero);
    QCPBars *addBars(const DatedGraph &graph);
    void fitDatedRanges(QCPBars *bars);
    bool spaceAxisLabels();
    Nearest nearestPoint(const QPointF &pixel) const;
    void showValueAt(const QPointF &pixel);
    void clearValueLabel();
    QFont textFont() const;

    GraphStyles m_styles;
    QColor m_background;
    ValueFormat m_format = ValueFormat::Decimal;
    ChartHeader *m_header = nullptr;
    QCPItemTracer *m_anchor = nullptr;
    QCPItemText *m_valueLabel = nullptr;
    QCPItemLine *m_valueLine = nullptr;
    QSharedPointer<QCPAxisTickerText> m_pointTicker;
    QSharedPointer<DateAxisTicker> m_dateTicker;
    QStringList m_pointLabels; // empty on a date axis
    int m_labelStride = 1;
    bool m_bestFitAsSecond = false;
};

#pragma once

#include "analysis/core/GraphBy.h"
#include "analysis/core/SportSeries.h"
#include "analysis/core/ValueFormat.h"
#include "analysis/core/WeekStart.h"

#include <QList>
#include <QString>
#include <QStringList>

class Sport;
struct GraphStyles;

// Everything the chart shows of a sport graph, worked out from one series:
// the data line (with holes as NaN), then the mean line and the best-fit line
// where they are shown, their legend texts, the header, the axis titles, and
// one time-axis label per point (the first day of its bucket).
//
// A line pattern of None hides the mean or the best fit; a best fit without
// the mean takes the mean line's place and look (bestFitAsSecond). Without
// any value that counts there is no mean to draw them from, so the graph
// shows its data alone.
struct SportPlot
{
    QList<QList<double>> series; // 1 to 3 series of the same length
    QStringList legend; // one text per series
    bool bestFitAsSecond = false;
    QString header;
    QString axisTitle;
    QString footer;
    QStringList pointLabels;
    ValueFormat format = ValueFormat::Hours;

    struct Choice
    {
        GraphPeriodKind period = GraphPeriodKind::Weekly;
        GraphBy by = GraphBy::Time;
        const Sport *sport = nullptr; // nullptr: all sports
        WeekStart weekStart = WeekStart::Sunday;
        bool metric = false;
    };

    static SportPlot make(
        const SportSeries &series, const Choice &choice, const GraphStyles &styles);

    int count() const { return series.isEmpty() ? 0 : int(series.first().size()); }
};

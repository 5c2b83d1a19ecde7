#pragma once

#include "analysis/core/ValueFormat.h"

#include <QList>
#include <QString>

// A graph over a time axis of bars and up to three lines, each of its own
// dates (serial day numbers) in order: a weekly volume under an estimated
// maximum, or daily loads under fitness, fatigue and form. The bars stand on
// the left value axis with the lines, or, with a bar axis title, on a second
// axis at the right. Values that are NaN leave gaps.
struct DatedGraph
{
    struct Series
    {
        QString name;
        QList<double> dates;
        QList<double> values;
    };

    QString header;
    QString axisTitle;
    QString barAxisTitle; // empty: the bars share the lines' axis
    ValueFormat format = ValueFormat::Decimal;
    Series bars;
    double barWidth = 0.8; // days
    QList<Series> lines;
};

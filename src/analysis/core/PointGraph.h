#pragma once

#include "analysis/core/ValueFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which graph the graph window draws.
enum class GraphKind { Sport = 0, Weight = 1, HeartRate = 2, Detail = 3 };

// A graph of one value per workout: body weight, heart rate, or a field of a
// named split or exercise. Points are in date order; a value that is NaN was
// not recorded and leaves a gap. Either the points stand on a time axis of
// their dates, or, with labelledPoints, one after the other, each labelled
// with its workout's date.
struct PointGraph
{
    GraphKind kind = GraphKind::Weight;
    QString header;
    QString axisTitle;
    ValueFormat format = ValueFormat::Decimal;
    QList<double> dates; // serial day numbers
    QList<double> values;
    bool labelledPoints = false;
    QStringList labels; // with labelledPoints, one per point

    int count() const { return int(values.size()); }
};

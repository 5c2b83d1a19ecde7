#pragma once

#include <QList>
#include <QString>

// records, strength and load: what the personal records, strength and
// training-load windows work out on opening over the whole workout table
// (its rows and its splits, its rows and its sets, its rows alone), against
// bare SQLite reading the same columns of the same rows in one plain pass
// over each table. Each figure is the best milliseconds of a few rounds,
// ours and bare.
struct InsightFigure
{
    const char *name;
    double ours;
    double bare;
};

QList<InsightFigure> insightFigures(const QString &path, const QString &folder);

#pragma once

#include <QString>

// query-open and query-end: a query by example applied and ended as the
// main window does it, each reopening the file (the database closed, opened
// again with its damage check, the query's or the whole table's record set
// opened on the data control and its first workout's fields read), against
// bare SQLite closing and opening the file and reading the first row of the
// same statement. Best milliseconds of a few rounds.
struct ReopenFigures
{
    double apply = 0;
    double applyBare = 0;
    double end = 0;
    double endBare = 0;
};

ReopenFigures reopenFigures(const QString &path);

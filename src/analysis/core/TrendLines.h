#pragma once

#include <QList>

// The mean and the best-fit line of a sport graph's plot values.
//
// With holes allowed a value of 0 or less is a hole: it is not drawn and
// takes no part in the lines. The mean is the average of the values that
// count. The best-fit line runs through the mean with the slope A / B (A when
// B is 0), A = Σ t(j)·y(j) and B = Σ t(j)² over the values that count, where
// t(j) = j − g for point j of all n points and g is half the number of values
// that count, rounded to even and one less when that number is even: with 5
// values t runs −2 … 2, with 4 it runs −1 … 2, with 7 it runs −4 … 2.
//
// Without any value that counts there is no mean: no lines are drawn.
struct TrendLines
{
    bool drawn = false;
    QList<double> mean; // n points, all the mean
    QList<double> bestFit; // n points

    static TrendLines of(const QList<double> &values, bool holes);
    // The offset g that t(j) = j − g counts from.
    static int offsetBase(int valuesThatCount);
};

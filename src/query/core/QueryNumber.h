#pragma once

#include <QString>

// Numbers as a query text writes them: a single-precision value rounded to
// at most seven significant digits, in plain decimal notation (never an
// exponent, no grouping) with a full stop as decimal point and no trailing
// zeros: 9, 3240, 10.5, 0.00001.
namespace QueryNumber {

QString text(float value);

} // namespace QueryNumber

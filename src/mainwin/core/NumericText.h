#pragma once

#include <QString>

// Whether a box's text reads as a number, and its value. A number is an
// optional sign, digits and at most one decimal separator (the locale's, or a
// full stop), with blanks around it; nothing else is numeric, so "1e3", "1,5"
// under a full-stop locale or an empty box are not.
namespace NumericText {

bool isNumeric(const QString &text, QChar decimalSeparator);
// The value, or 0 when the text is not numeric.
double value(const QString &text, QChar decimalSeparator);

} // namespace NumericText

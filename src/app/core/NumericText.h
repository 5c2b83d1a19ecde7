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
// The value a whole-number field (hours, minutes, heart rate) stores: the
// nearest whole number, halves away from zero, so 2.5 hours are 3. Amounts
// kept as currency (the settings' numbers) round halves to even instead; see
// Currency.
int wholeFieldValue(double value);

} // namespace NumericText

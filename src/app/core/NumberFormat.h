#pragma once

#include <QChar>
#include <QString>

class Currency;

// Number formatting by patterns, as the pace, totals and report texts use
// them.
//
// A pattern is either a name ("Standard": grouped, exactly two decimals, like
// "#,##0.00"; "Fixed": "0.00") or a picture of placeholders:
//   0   a digit, shown even when it is a leading or trailing zero;
//   #   a digit, shown only when significant ("##" shows nothing for 0);
//   .   the decimal separator (shown even when no decimal digit follows, so
//       "." alone gives the separator);
//   ,   between integer placeholders: group the integer digits by thousands.
// Leading zeros are shown from the leftmost '0' of the integer part on; the
// decimals are padded with zeros up to the rightmost '0' after the separator.
// Integer digits that do not fit the placeholders are all shown. Any other
// character, a backslash-escaped character and text in double quotes are
// copied as they stand. Commas elsewhere are dropped (they do not scale).
//
// Rounding is half away from zero on the decimal value: a double is first
// taken to 15 significant digits, so 1.005 with "0.00" gives "1.01". A value
// that rounds to zero is shown without a minus sign.
class NumberFormat
{
public:
    static QString format(double value, const QString &pattern, QChar decimalSeparator = u'.',
        QChar groupSeparator = u',');
    // Formats the exact decimal value, without passing through a double.
    static QString format(const Currency &value, const QString &pattern,
        QChar decimalSeparator = u'.', QChar groupSeparator = u',');
};

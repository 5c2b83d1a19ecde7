/*
 * Writes a float as query text. Zero and non-finite values become "0". Otherwise the decimal
 * exponent fixes how many decimals keep seven significant digits, large whole numbers are first
 * rounded to seven digits, and dropTrailingZeros trims the padding that fixed-point formatting
 * leaves.
 */
#include "query/core/QueryNumber.h"

#include <algorithm>
#include <cmath>

namespace QueryNumber {

namespace {

constexpr int SignificantDigits = 7;

void dropTrailingZeros(QString &text)
{
    if (!text.contains(QLatin1Char('.')))
        return;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
}

} // namespace

QString text(float value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    double exact = value;
    const int exponent = int(std::floor(std::log10(std::abs(exact))));
    if (exponent >= SignificantDigits) {
        // Whole numbers of more than seven digits keep seven; the rest are zeros.
        const double unit = std::pow(10.0, exponent - (SignificantDigits - 1));
        exact = std::round(exact / unit) * unit;
    }
    // 10.5 has exponent 1, so 5 decimals give "10.50000", which is trimmed to "10.5".
    const int decimals = std::max(0, SignificantDigits - 1 - exponent);
    QString written = QString::number(exact, 'f', decimals);
    dropTrailingZeros(written);
    if (written == QLatin1String("-0"))
        written = QStringLiteral("0");
    return written;
}

} // namespace QueryNumber

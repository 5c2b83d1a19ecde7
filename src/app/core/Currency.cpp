/*
 * Implements four-decimal fixed-point arithmetic on the raw 64-bit value. Each operation computes
 * in 128-bit integers and rounds with divideRounded where a scale must be removed. It then passes
 * the result through checked, which throws AppError 6 when the result leaves the 64-bit range.
 */
#include "app/core/Currency.h"

#include "app/core/AppError.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace {

using Wide = __int128;

constexpr Wide MaxRaw = std::numeric_limits<qint64>::max();
constexpr Wide MinRaw = std::numeric_limits<qint64>::min();

[[noreturn]] void throwOverflow()
{
    throw AppError::overflow();
}

qint64 checked(Wide value)
{
    if (value > MaxRaw || value < MinRaw)
        throwOverflow();
    return qint64(value);
}

// numerator / denominator rounded to the nearest integer, ties to even.
Wide divideRounded(Wide numerator, Wide denominator)
{
    // With the divisor made positive, the remainder of C++'s truncating division carries the
    // numerator's sign, and that sign gives the rounding direction.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;
    if (remainder == 0)
        return quotient;
    const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
    const int direction = remainder < 0 ? -1 : 1;
    // Ties go to the even quotient: 25/10 gives 2, 35/10 gives 4 and -25/10 gives -2.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += direction;
    return quotient;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

Currency Currency::fromInteger(qint64 value)
{
    return fromRaw(checked(Wide(value) * Scale));
}

Currency Currency::fromDouble(double value)
{
    // rint rounds ties to even in the default rounding mode.
    const double scaled = std::rint(value * double(Scale));
    // A double at or past 2^63 cannot convert to qint64, so the range test runs on the double
    // before the conversion.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0
        || scaled < -9223372036854775808.0)
        throwOverflow();
    return fromRaw(qint64(scaled));
}

std::optional<Currency> Currency::fromText(const QString &text, QChar decimalSeparator)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';

    Wide units = 0; // in 1/10000
    bool overflow = false;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        // Once past the range the value stops growing, but digits are still read, so malformed
        // text yields nullopt rather than an error.
        if (!overflow) {
            units = units * 10 + s[i].digitValue();
            overflow = units > MaxRaw;
        }
    }
    units *= Scale;

    // Digits after the fourth decimal only decide the rounding.
    int roundingDigit = -1;
    bool beyondRoundingDigit = false;
    if (i < s.size() && (s[i] == decimalSeparator || s[i] == u'.')) {
        // place is 1000 for the first decimal and falls to 0 after the fourth: "1.23456" gives
        // 12345 with rounding digit 6, so 12346.
        Wide place = Scale / 10;
        for (++i; i < s.size() && isDigit(s[i]); ++i, place /= 10) {
            anyDigit = true;
            const int digit = s[i].digitValue();
            if (place > 0)
                units += digit * place;
            else if (roundingDigit < 0)
                roundingDigit = digit;
            else if (digit != 0)
                beyondRoundingDigit = true;
        }
    }
    // Rejects text with no digit, such as "." or "-", and text with anything left over, such as
    // "1,5" when ',' is not the separator.
    if (!anyDigit || i != s.size())
        return std::nullopt;
    // A tie rounds the magnitude to even: "0.00005" stays 0, and "0.00015" becomes 0.0002.
    if (roundingDigit > 5 || (roundingDigit == 5 && (beyondRoundingDigit || units % 2 != 0)))
        ++units;
    if (overflow)
        throwOverflow();
    return fromRaw(checked(negative ? -units : units));
}

QString Currency::toText(QChar decimalSeparator) const
{
    // Written from the last digit back into a buffer: reports call this for
    // every number of every row.
    const bool negative = m_raw < 0;
    // Negating in unsigned arithmetic keeps the magnitude of the most negative value, which -m_raw
    // could not hold.
    const quint64 magnitude = negative ? 0 - quint64(m_raw) : quint64(m_raw);
    char16_t buffer[32];
    char16_t *const end = buffer + std::size(buffer);
    char16_t *first = end;
    quint64 fraction = magnitude % Scale;
    if (fraction != 0) {
        int digits = 4;
        // Trailing zeros are dropped: raw 12500 leaves fraction 25 with two digits, written as
        // "1.25".
        for (; fraction % 10 == 0; --digits)
            fraction /= 10;
        for (; digits > 0; --digits, fraction /= 10)
            *--first = char16_t(u'0' + fraction % 10);
        *--first = decimalSeparator.unicode();
    }
    quint64 whole = magnitude / Scale;
    do {
        *--first = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar *>(first), end - first);
}

qint64 Currency::roundedToInteger() const
{
    return qint64(divideRounded(m_raw, Scale));
}

Currency Currency::operator-() const
{
    return fromRaw(checked(-Wide(m_raw)));
}

Currency &Currency::operator+=(Currency other)
{
    m_raw = checked(Wide(m_raw) + other.m_raw);
    return *this;
}

Currency &Currency::operator-=(Currency other)
{
    m_raw = checked(Wide(m_raw) - other.m_raw);
    return *this;
}

Currency &Currency::operator*=(Currency other)
{
    // The raw product carries the scale twice, so one rounded division by Scale brings it back:
    // 1.5*2 is 15000*20000/10000 = 30000.
    m_raw = checked(divideRounded(Wide(m_raw) * other.m_raw, Scale));
    return *this;
}

Currency &Currency::operator/=(Currency other)
{
    if (other.m_raw == 0)
        throw AppError::divisionByZero();
    // Multiplying by Scale before dividing keeps four decimals: 1/3 is 10000*10000/30000, rounded
    // to 3333, that is 0.3333.
    m_raw = checked(divideRounded(Wide(m_raw) * Scale, other.m_raw));
    return *this;
}

#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

// A fixed-point number with four decimal places held in 64 bits (the raw value
// is the number times 10000). Distances and seconds are kept this way so that
// what the user typed is stored and summed exactly.
//
// Conversions from double and the results of multiplication and division are
// rounded to the nearest 0.0001, ties to even. Addition and subtraction are
// exact. A result outside the 64-bit range throws AppError 6 "Overflow"; a
// division by zero throws AppError 11 "Division by zero".
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 raw)
    {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static Currency fromInteger(qint64 value);
    static Currency fromDouble(double value);

    // Parses an optional sign, digits and one decimal separator: either the
    // given separator (the locale's) or '.'. Surrounding spaces are ignored.
    // No grouping, no exponent. More than four decimals are rounded, ties to
    // even. std::nullopt when the text is not such a number; AppError 6 when
    // it is out of range.
    static std::optional<Currency> fromText(const QString &text, QChar decimalSeparator = u'.');

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / Scale; }
    // Shortest text: no trailing zeros, no separator for whole numbers.
    QString toText(QChar decimalSeparator = u'.') const;
    constexpr bool isZero() const { return m_raw == 0; }
    // The nearest whole number, ties to even.
    qint64 roundedToInteger() const;

    Currency operator-() const;
    Currency &operator+=(Currency other);
    Currency &operator-=(Currency other);
    Currency &operator*=(Currency other);
    Currency &operator/=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator/(Currency a, Currency b) { return a /= b; }
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    qint64 m_raw = 0;
};

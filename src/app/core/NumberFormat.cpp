/*
 * Formats numbers by working on decimal digit text rather than binary values. A double or a
 * Currency becomes a Decimal of digit strings, and the pattern is tokenized into a Picture split
 * at its first point. The Decimal is rounded to the picture's maximum decimals. Integer digits are
 * then laid onto the placeholders from right to left and fraction digits from left to right, so
 * rounding always happens on the decimal digits.
 */
#include "app/core/NumberFormat.h"

#include "app/core/Currency.h"

#include <QList>
#include <cmath>

namespace {

// The magnitude of a number as decimal digits, with its sign.
struct Decimal
{
    bool negative = false;
    QString integer; // no leading zeros; empty for 0
    QString fraction; // any length

    void roundTo(int decimals);
    bool isZero() const;
};

// Rounds half up on the magnitude, which is half away from zero because the sign is kept apart.
// For example, integer "9", fraction "996" and 2 decimals carry to integer "10", fraction "00".
void Decimal::roundTo(int decimals)
{
    // A fraction already short enough is left as it is; formatDecimal pads it afterwards.
    if (fraction.size() <= decimals)
        return;
    const bool up = fraction[decimals] >= u'5';
    fraction.truncate(decimals);
    if (!up)
        return;
    QString digits = integer + fraction;
    qsizetype i = digits.size() - 1;
    for (; i >= 0 && digits[i] == u'9'; --i)
        digits[i] = u'0';
    if (i >= 0)
        digits[i] = QChar(digits[i].unicode() + 1);
    else
        digits.prepend(u'1');
    // The carry can make the digits one longer; splitting from the right keeps exactly `decimals`
    // fraction digits. An empty integer with fraction "96" and 1 decimal gives integer "1",
    // fraction "0".
    integer = digits.left(digits.size() - decimals);
    fraction = digits.right(decimals);
}

// Empty integer and fraction also count as zero; formatDecimal uses this to drop the minus sign of
// a value that rounds to zero.
bool Decimal::isZero() const
{
    for (QChar c : integer + fraction) {
        if (c != u'0')
            return false;
    }
    return true;
}

Decimal fromDouble(double value)
{
    // "d.dddddddddddddde±x": the 15 significant digits a double reliably holds.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(u'e');
    // Drops the point after the first digit and the exponent, leaving the 15 significant digits.
    const QString digits = e.left(1) + e.mid(2, ePos - 2);
    // For example, 1234.5 gives exponent 3, so pointAt is 4: integer "1234", fraction
    // "5000000000". 0.00123 gives pointAt -2, so the fraction starts "00123".
    const int pointAt = e.mid(ePos + 1).toInt() + 1; // digits before the point
    Decimal d;
    d.negative = value < 0;
    if (pointAt <= 0) {
        d.fraction = QString(-pointAt, u'0') + digits;
    } else if (pointAt >= digits.size()) {
        d.integer = digits + QString(pointAt - digits.size(), u'0');
    } else {
        d.integer = digits.left(pointAt);
        d.fraction = digits.mid(pointAt);
    }
    // Zero formats as "0.00000000000000e+00", which would otherwise leave integer "0".
    if (value == 0)
        d.integer.clear();
    return d;
}

Decimal fromCurrency(const Currency &value)
{
    const qint64 raw = value.raw();
    // Taking the magnitude in unsigned arithmetic keeps the most negative qint64 from overflowing.
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    Decimal d;
    d.negative = raw < 0;
    const quint64 whole = magnitude / Currency::Scale;
    if (whole != 0)
        d.integer = QString::number(whole);
    // The remainder is written zero-padded to four digits, so a remainder of 5 gives "0005".
    d.fraction = QStringLiteral("%1").arg(magnitude % Currency::Scale, 4, 10, QLatin1Char('0'));
    return d;
}

struct Token
{
    enum Kind { Digit, Zero, Point, Comma, Literal } kind;
    QString text; // for literals
};

QList<Token> tokenize(const QString &pattern)
{
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'#')
            tokens.append(Token {Token::Digit, {}});
        else if (c == u'0')
            tokens.append(Token {Token::Zero, {}});
        else if (c == u'.')
            tokens.append(Token {Token::Point, {}});
        else if (c == u',')
            tokens.append(Token {Token::Comma, {}});
        else if (c == u'\\' && i + 1 < pattern.size())
            tokens.append(Token {Token::Literal, QString(pattern[++i])});
        else if (c == u'"') {
            // An unclosed quote takes the rest of the pattern as its literal.
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.append(Token {Token::Literal, pattern.mid(i + 1, stop - i - 1)});
            // Lands on the closing quote, which the loop's ++i then skips.
            i = stop;
        } else
            tokens.append(Token {Token::Literal, QString(c)});
    }
    return tokens;
}

bool isPlaceholder(const Token &t)
{
    return t.kind == Token::Digit || t.kind == Token::Zero;
}

// The picture split at its decimal separator, with what it asks for.
struct Picture
{
    QList<Token> integerPart;
    QList<Token> fractionPart;
    bool hasPoint = false;
    bool grouped = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Only the first point splits the picture. Later points and commas in the fraction part are
// neither placeholders nor literals, so layFractionPart drops them.
Picture parsePicture(const QString &pattern)
{
    Picture p;
    const QList<Token> tokens = tokenize(pattern);
    qsizetype i = 0;
    for (; i < tokens.size() && tokens[i].kind != Token::Point; ++i)
        p.integerPart.append(tokens[i]);
    p.hasPoint = i < tokens.size();
    if (p.hasPoint)
        p.fractionPart = tokens.mid(i + 1);

    bool seenPlaceholder = false;
    bool seenZero = false;
    for (qsizetype k = 0; k < p.integerPart.size(); ++k) {
        const Token &t = p.integerPart[k];
        // Grouping needs a placeholder both before and after the comma within the integer part:
        // "#,##0" groups, while ",##0" and "#0," do not.
        if (t.kind == Token::Comma && seenPlaceholder) {
            for (qsizetype j = k + 1; j < p.integerPart.size(); ++j)
                p.grouped = p.grouped || isPlaceholder(p.integerPart[j]);
        }
        seenZero = seenZero || t.kind == Token::Zero;
        seenPlaceholder = seenPlaceholder || isPlaceholder(t);
        // Every placeholder from the first '0' on counts as a forced digit: "#0#0" gives 3.
        if (seenZero && isPlaceholder(t))
            ++p.minIntegerDigits;
    }
    for (const Token &t : std::as_const(p.fractionPart)) {
        if (!isPlaceholder(t))
            continue;
        // maxDecimals counts every fraction placeholder, and minDecimals is the position of the
        // last '0': "0#0#" gives 4 and 3.
        ++p.maxDecimals;
        if (t.kind == Token::Zero)
            p.minDecimals = p.maxDecimals;
    }
    return p;
}

// Lays the integer digits on the placeholders from the right; digits left over
// go in front of the leftmost placeholder.
QString layIntegerPart(const Picture &p, QString digits, QChar groupSeparator)
{
    // digits is empty for zero, so "#" shows nothing and "0" shows "0".
    while (digits.size() < p.minIntegerDigits)
        digits.prepend(u'0');
    qsizetype leftmost = -1;
    for (qsizetype k = 0; k < p.integerPart.size() && leftmost < 0; ++k) {
        if (isPlaceholder(p.integerPart[k]))
            leftmost = k;
    }
    if (leftmost < 0) {
        // No integer placeholder (".00"): the digits go just before the separator.
        QString literals;
        for (const Token &t : p.integerPart)
            literals += t.text;
        return literals + digits;
    }
    QString out;
    qsizetype next = digits.size() - 1; // next digit to place, from the right
    int placed = 0;
    // A group separator goes in before every third placed digit: 1234567 with "#,##0" gives
    // "1,234,567". Comma tokens themselves produce nothing here.
    auto placeDigit = [&]() {
        if (p.grouped && placed > 0 && placed % 3 == 0)
            out.prepend(groupSeparator);
        out.prepend(digits[next--]);
        ++placed;
    };
    for (qsizetype k = p.integerPart.size() - 1; k >= 0; --k) {
        const Token &t = p.integerPart[k];
        if (t.kind == Token::Literal)
            out.prepend(t.text);
        else if (isPlaceholder(t) && next >= 0)
            placeDigit();
        // At the leftmost placeholder, all remaining digits are poured in, so 12345 with "#0"
        // shows "12345". Literals to the left, such as a leading "$", are still prepended
        // afterwards.
        if (k == leftmost) {
            while (next >= 0)
                placeDigit();
        }
    }
    return out;
}

QString layFractionPart(const Picture &p, QString digits)
{
    // Trailing zeros beyond minDecimals are trimmed: 3.0 with "0.##" gives fraction "" and the
    // text "3.", and 0.5 with "0.0#" gives "0.5".
    while (digits.size() > p.minDecimals && digits.endsWith(u'0'))
        digits.chop(1);
    QString out;
    qsizetype next = 0;
    for (const Token &t : p.fractionPart) {
        if (t.kind == Token::Literal)
            out += t.text;
        else if (isPlaceholder(t) && next < digits.size())
            out += digits[next++];
    }
    return out;
}

QString formatDecimal(
    Decimal d, const QString &pattern, QChar decimalSeparator, QChar groupSeparator)
{
    QString picture = pattern;
    // The two names are matched case-insensitively; any other text is treated as a picture.
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        picture = QStringLiteral("#,##0.00");
    else if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        picture = QStringLiteral("0.00");
    const Picture p = parsePicture(picture);

    // Rounds first and pads afterwards, so the fraction holds exactly maxDecimals digits before
    // layFractionPart trims it.
    d.roundTo(p.maxDecimals);
    while (d.fraction.size() < p.maxDecimals)
        d.fraction.append(u'0');
    // Leaves only significant integer digits; layIntegerPart adds back the zeros the picture
    // forces.
    while (d.integer.startsWith(u'0'))
        d.integer.remove(0, 1);

    QString text = layIntegerPart(p, d.integer, groupSeparator);
    if (p.hasPoint)
        text += decimalSeparator + layFractionPart(p, d.fraction);
    // -0.004 with "0.00" rounds to all zeros and is shown as "0.00", without the minus sign.
    return d.negative && !d.isZero() ? u'-' + text : text;
}

} // namespace

QString NumberFormat::format(
    double value, const QString &pattern, QChar decimalSeparator, QChar groupSeparator)
{
    // NaN and infinities bypass the pattern and get QString::number's text.
    if (!std::isfinite(value))
        return QString::number(value);
    return formatDecimal(fromDouble(value), pattern, decimalSeparator, groupSeparator);
}

QString NumberFormat::format(
    const Currency &value, const QString &pattern, QChar decimalSeparator, QChar groupSeparator)
{
    // The Currency digits go straight into the Decimal, with no 15-digit step.
    return formatDecimal(fromCurrency(value), pattern, decimalSeparator, groupSeparator);
}

/*
 * Builds pace texts from a Currency distance and a float time. Seconds go through Currency first,
 * and divisions go through divide(), which throws AppError on zero. Minutes and seconds are split
 * from raw Currency units by floor division. sportPace guards the zero cases and turns any
 * AppError into an empty text. computeRecordPace adds up the record boxes and leaves totalSeconds
 * unset when that fails.
 */
#include "app/core/PaceFormat.h"

#include "app/core/AppError.h"
#include "app/core/NumberFormat.h"
#include "app/core/Strings.h"

#include <limits>

namespace {

// Raw Currency units in one minute.
constexpr qint64 RawMinute = 60 * Currency::Scale;

double divide(double numerator, double denominator)
{
    if (denominator == 0)
        throw AppError::divisionByZero();
    return numerator / denominator;
}

// Rounds toward minus infinity: -7 / 2 gives -4 where C++ gives -3, so the seconds part always
// stays within 0..59.
qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0))
        --quotient;
    return quotient;
}

// "m:ss" of a time per distance unit; the fraction of a second is dropped.
QString minutesAndSeconds(Currency perUnit)
{
    // For example, 273.5 seconds per unit gives 4 minutes and 33 seconds, "4:33". The "##" picture
    // shows nothing for 0 minutes, giving ":45".
    const qint64 minutes = floorDivide(perUnit.raw(), RawMinute);
    const qint64 seconds = floorDivide(perUnit.raw() - minutes * RawMinute, Currency::Scale);
    return NumberFormat::format(double(minutes), QStringLiteral("##")) + u':'
        + NumberFormat::format(double(seconds), QStringLiteral("00"));
}

QString minutesOnly(Currency perUnit)
{
    return NumberFormat::format(
        double(floorDivide(perUnit.raw(), RawMinute)), QStringLiteral("####"));
}

// A text longer than the stored field becomes empty.
QString fitting(const QString &text)
{
    return text.size() <= PaceMaxLength ? text : QString();
}

} // namespace

QString formatSpeed(Currency distance, float seconds, bool metric, QChar decimalSeparator)
{
    const Currency time = Currency::fromDouble(seconds);
    const double perHour = divide(distance.toDouble() * 3600, time.toDouble());
    const QString code = Strings::text(metric ? TextId::SpeedKph : TextId::SpeedMph);
    const QString standard
        = NumberFormat::format(perHour, QStringLiteral("Standard"), decimalSeparator) + code;
    // The grouped two-decimal form is tried first; the one-decimal "###.0" form is the fallback.
    if (standard.size() <= PaceMaxLength)
        return standard;
    return fitting(NumberFormat::format(perHour, QStringLiteral("###.0"), decimalSeparator) + code);
}

QString formatPace(Currency distance, float seconds, bool metric, int distanceKind)
{
    const Currency time = Currency::fromDouble(seconds);
    // Metres or yards become kilometres or miles: 1000 metres per kilometre, 1760 yards per mile.
    if (distanceKind == 1)
        distance = Currency::fromDouble(divide(distance.toDouble(), metric ? 1000 : 1760));
    // Seconds per kilometre or mile.
    const Currency perUnit = Currency::fromDouble(divide(time.toDouble(), distance.toDouble()));
    const QString code = Strings::text(metric ? TextId::PaceMinPerKm : TextId::PaceMinPerMile);
    const QString full = minutesAndSeconds(perUnit) + code;
    if (full.size() <= PaceMaxLength)
        return full;
    // Drops the seconds when the full text is too long.
    return fitting(minutesOnly(perUnit) + code);
}

QString formatPace100(Currency distance, float seconds, bool metric)
{
    const Currency time = Currency::fromDouble(seconds);
    // The number of hundreds of units, so perUnit is seconds per 100.
    const Currency hundreds = Currency::fromDouble(divide(distance.toDouble(), 100));
    const Currency perUnit = Currency::fromDouble(divide(time.toDouble(), hundreds.toDouble()));
    return fitting(minutesAndSeconds(perUnit)
        + Strings::text(metric ? TextId::PaceMinPer100m : TextId::PaceMinPer100yd));
}

QString sportPace(Currency distance, float seconds, int distanceKind, int paceKind, bool metric,
    QChar decimalSeparator)
{
    // Checked before any division; distance kind 0 means the sport has no distance.
    if (distance.isZero() || seconds == 0 || distanceKind == 0)
        return {};
    try {
        switch (paceKind) {
        case 0:
            return formatSpeed(distance, seconds, metric, decimalSeparator);
        case 1:
            return formatPace(distance, seconds, metric, distanceKind);
        case 2:
            return formatPace100(distance, seconds, metric);
        default:
            return {};
        }
    } catch (const AppError &) {
        return {};
    }
}

namespace {

Currency numberInBox(const QString &text, QChar decimalSeparator)
{
    // A box that does not parse counts as Currency().
    return Currency::fromText(text, decimalSeparator).value_or(Currency());
}

// A whole 16-bit number, as hours and minutes are kept.
qint64 wholeNumberInBox(const QString &text, QChar decimalSeparator)
{
    const qint64 value = numberInBox(text, decimalSeparator).roundedToInteger();
    // Rejects values outside the 16-bit range, which is what leaves totalSeconds unset.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw AppError::overflow();
    return value;
}

float totalSeconds(const RecordBoxes &boxes, QChar decimalSeparator)
{
    const qint64 hours = wholeNumberInBox(boxes.hours, decimalSeparator);
    const qint64 minutes = wholeNumberInBox(boxes.minutes, decimalSeparator);
    // Hours and minutes are combined exactly as integers, and the seconds box is added as
    // Currency, before the single conversion to float.
    const Currency total = Currency::fromInteger(hours * 3600 + minutes * 60)
        + numberInBox(boxes.seconds, decimalSeparator);
    return float(total.toDouble());
}

} // namespace

RecordPace computeRecordPace(
    const RecordBoxes &boxes, int distanceKind, int paceKind, bool metric, QChar decimalSeparator)
{
    RecordPace result;
    try {
        result.totalSeconds = totalSeconds(boxes, decimalSeparator);
        const Currency distance = numberInBox(boxes.distance, decimalSeparator);
        result.pace = sportPace(
            distance, *result.totalSeconds, distanceKind, paceKind, metric, decimalSeparator);
    } catch (const AppError &) {
        // Reached when adding up the boxes fails, so totalSeconds is still unset; the pace is
        // emptied too.
        result.pace.clear();
    }
    return result;
}

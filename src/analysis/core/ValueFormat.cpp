/*
 * Writes a graph value as the value label's text in the chosen ValueFormat. Durations are rounded
 * once to their smallest shown unit and then split into fields. Whole and decimal numbers go
 * through NumberFormat patterns.
 */
#include "analysis/core/ValueFormat.h"

#include "app/core/NumberFormat.h"

#include <cmath>

namespace {

// A zero-padded field of at least two digits, as in "05".
QString twoDigits(qint64 value)
{
    return NumberFormat::format(double(value), QStringLiteral("00"));
}

// Minutes: the value in hundredths of a second. Up to 60 minutes it is
// written as minutes and seconds, beyond as hours, minutes and seconds.
QString minutesText(double minutes)
{
    // 59.9999 minutes rounds to 360000 hundredths, which is 60 whole minutes, so it shows
    // "60:00.0". 61.5 minutes gives 61 whole minutes and reads "1:01:30.0".
    const qint64 hundredths = std::llround(minutes * 6000);
    const qint64 wholeMinutes = hundredths / 6000;
    const QString seconds
        = NumberFormat::format(double(hundredths % 6000) / 100, QStringLiteral("00.0#"));
    if (wholeMinutes <= 60)
        return QString::number(wholeMinutes) + u':' + seconds;
    return QString::number(wholeMinutes / 60) + u':' + twoDigits(wholeMinutes % 60) + u':'
        + seconds;
}

QString hoursText(double hours)
{
    // 1.5 hours is 5400 seconds, and 5400 / 60 % 60 gives 30 minutes, so the text is "1:30:00".
    // Under one whole hour the hours field is left off.
    const qint64 seconds = std::llround(hours * 3600);
    const qint64 wholeHours = seconds / 3600;
    const QString minutesAndSeconds = twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    if (wholeHours <= 0)
        return minutesAndSeconds;
    return QString::number(wholeHours) + u':' + minutesAndSeconds;
}

} // namespace

namespace ValueFormats {

QString text(ValueFormat format, double value)
{
    switch (format) {
    case ValueFormat::Minutes:
        return minutesText(value);
    case ValueFormat::Hours:
        return hoursText(value);
    case ValueFormat::Whole:
        return NumberFormat::format(value, QStringLiteral("###,##0"));
    // Decimal, and any value outside the listed cases, takes the pattern after the switch.
    case ValueFormat::Decimal:
        break;
    }
    return NumberFormat::format(value, QStringLiteral("##,##0.0#"));
}

} // namespace ValueFormats

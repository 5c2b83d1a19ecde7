/*
 * Checks the text of a split's boxes before it is stored and works out the split's total time in
 * seconds. check runs four tests in order, and each failure overwrites the message and focus of
 * any earlier one. check fills totalSeconds whether or not a test fails, from the same text the
 * tests read.
 */
#include "details/core/DetailValidation.h"

#include "app/core/NumericText.h"
#include "app/core/Strings.h"

#include <cmath>

namespace {

constexpr int MaxMinutes = 59;
constexpr int MaxHeartRate = 255;

void fail(DetailValidation::Result &result, DetailValidation::Box box, const QString &message)
{
    result.focus = box;
    result.message = message;
}

double wholeValue(const QString &text, QChar separator)
{
    // Rounds to a whole number, so "59.5" becomes 60 and fails the minutes limit, while "58.5"
    // becomes 58 and passes.
    return std::nearbyint(NumericText::value(text, separator)); // ties to even
}

} // namespace

DetailValidation::Result DetailValidation::check(const Input &input)
{
    const QChar sep = input.decimalSeparator;
    Result result;
    // Minutes text that is not a number is not reported here; only a value above the limit after
    // rounding fails.
    if (NumericText::isNumeric(input.minutes, sep) && wholeValue(input.minutes, sep) > MaxMinutes)
        fail(
            result, Minutes, Strings::text(TextId::MinutesTooLarge) + Strings::text(TextId::Sixty));
    if (!input.distance.isEmpty() && !NumericText::isNumeric(input.distance, sep))
        fail(result, Distance, Strings::text(TextId::DistanceNotNumeric));
    if (!input.seconds.isEmpty()) {
        if (!NumericText::isNumeric(input.seconds, sep))
            fail(result, Seconds, Strings::text(TextId::SecondsNotNumeric));
        else if (NumericText::value(input.seconds, sep) >= 60)
            fail(result, Seconds,
                Strings::text(TextId::SecondsTooLarge) + Strings::text(TextId::Sixty));
    }
    // As with minutes, only a too-large heart rate is refused, after rounding.
    if (NumericText::isNumeric(input.heartRate, sep)
        && wholeValue(input.heartRate, sep) > MaxHeartRate)
        fail(result, HeartRate, Strings::text(TextId::DetailsHeartRateTooLarge));
    result.totalSeconds = float(totalSeconds(input.hours, input.minutes, input.seconds, sep));
    return result;
}

double DetailValidation::totalSeconds(
    const QString &hours, const QString &minutes, const QString &seconds, QChar separator)
{
    // Example: hours "1", minutes "2.5" and seconds "3.5" give 3600 + 2 × 60 + 3.5 = 3723.5,
    // because 2.5 rounds to the even 2.
    return wholeValue(hours, separator) * 3600 + wholeValue(minutes, separator) * 60
        + NumericText::value(seconds, separator);
}

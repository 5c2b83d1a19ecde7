/*
 * Runs the record view's checks on the box texts in a fixed order. Each failure goes through fail,
 * which overwrites message and focus, so the last failing check is the one reported.
 * resetDateToToday and clearDistance are set on their own and survive a later failure's message.
 */
#include "mainwin/core/RecordValidation.h"

#include "app/core/NumericText.h"
#include "app/core/Strings.h"

#include <cmath>

RecordValidation::Result RecordValidation::check(const Input &in)
{
    Result r;
    auto fail = [&r](QString message, RecordField box) {
        r.message = std::move(message);
        r.focus = box;
    };
    const QChar sep = in.decimalSeparator;
    if (!in.dateValid) {
        fail(Strings::text(TextId::InvalidDate), RecordField::Date);
        // The date reset stays requested even when a later check replaces the message.
        r.resetDateToToday = true;
    }
    // Minutes are taken to the nearest whole number, ties to even, as stored.
    if (NumericText::isNumeric(in.minutes, sep)
        && std::nearbyint(NumericText::value(in.minutes, sep)) > 59)
        fail(Strings::text(TextId::MinutesTooLarge) + Strings::text(TextId::Sixty),
            RecordField::Minutes);
    // An empty weight is allowed; only text that is not a number fails.
    if (!in.weight.isEmpty() && !NumericText::isNumeric(in.weight, sep))
        fail(Strings::text(TextId::WeightNotNumeric), RecordField::Weight);
    if (!in.distance.isEmpty() && !NumericText::isNumeric(in.distance, sep)) {
        // A hidden distance box gives no message: its text is only marked for clearing.
        if (in.distanceShown)
            fail(Strings::text(TextId::DistanceNotNumeric), RecordField::Distance);
        else
            r.clearDistance = true;
    }
    if (!in.seconds.isEmpty()) {
        if (!NumericText::isNumeric(in.seconds, sep))
            fail(Strings::text(TextId::SecondsNotNumeric), RecordField::Seconds);
        else if (NumericText::value(in.seconds, sep) >= 60)
            fail(Strings::text(TextId::SecondsTooLarge) + Strings::text(TextId::Sixty),
                RecordField::Seconds);
    }
    return r;
}

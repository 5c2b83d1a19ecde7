/*
 * Decides for each typed character in a record box whether it passes, is dropped, or rewrites the
 * box. filter branches on the field and hands letters typed into the distance box to
 * convertDistance, which replaces the whole text. A default Result accepts the key.
 */
#include "mainwin/core/RecordKeyFilter.h"

#include "app/core/NumberFormat.h"
#include "app/core/NumericText.h"

namespace {

RecordKeyFilter::Result refused()
{
    RecordKeyFilter::Result r;
    r.accept = false;
    return r;
}

bool isDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

} // namespace

RecordKeyFilter::Result RecordKeyFilter::filter(
    RecordField field, QChar key, const QString &text, const Context &context)
{
    // Control characters, backspace among them, always pass to the box unchanged.
    if (key.unicode() < 32)
        return {};
    switch (field) {
    case RecordField::Date: // the picker takes its own keys
        return {};
    case RecordField::Location:
    case RecordField::Workout:
    case RecordField::Comments: {
        Result r;
        r.enablesUndo = key == u'.' || key.unicode() == 8;
        return r;
    }
    case RecordField::Hours:
    case RecordField::Minutes:
    case RecordField::HeartRate:
        // Whole-number boxes take digits alone: no separator, no sign.
        return isDigit(key) ? Result() : refused();
    case RecordField::Seconds:
    case RecordField::Weight:
    case RecordField::Distance:
        if (isDigit(key))
            return {};
        // Only one separator is allowed: typing "." into "12.5" is refused.
        if (key == context.decimalSeparator)
            return text.contains(context.decimalSeparator) ? refused() : Result();
        if (field == RecordField::Distance)
            return convertDistance(key, text, context);
        return refused();
    }
    return refused();
}

RecordKeyFilter::Result RecordKeyFilter::convertDistance(
    QChar key, const QString &text, const Context &c)
{
    // The key names the unit the box's value was given in; the value is turned
    // into the current sport's unit.
    const double v = NumericText::value(text, c.decimalSeparator);
    const bool shortUnit = c.lengthUnit == 1;
    double factor = 0;
    // Y is taken only when metric and K only when not metric; M works in both, and any other
    // letter is refused. For example, "3" then M in a metric box of long unit gives 3 × 1.609344 →
    // "4.83".
    if (key == u'Y' && c.metric)
        factor = shortUnit ? 0.9144 : 0.0009144;
    else if (key == u'M')
        factor
            = c.metric ? (shortUnit ? 1609.344 : 1.609344) : (shortUnit ? 1.0936133 : 0.000621371);
    else if (key == u'K' && !c.metric)
        factor = shortUnit ? 1093.6133 : 0.621371;
    else
        return refused();
    Result r;
    // The unit key itself never reaches the box; only newText does, rounded to two decimals.
    r.accept = false;
    r.replace = true;
    r.newText = NumberFormat::format(v * factor, QStringLiteral("0.00"), c.decimalSeparator);
    return r;
}

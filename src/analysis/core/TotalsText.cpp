/*
 * Formats each part of a totals row and the headings that depend on the sport. Distance and pace
 * texts are given only for sports whose distance kind is Short or Long. An optional result tells
 * the caller whether to keep or to replace a label's text.
 */
#include "analysis/core/TotalsText.h"

#include "app/core/NumberFormat.h"
#include "app/core/PaceFormat.h"
#include "app/core/Strings.h"
#include "sports/core/Sport.h"

#include <cmath>

namespace {

bool hasLength(const Sport *sport)
{
    // nullptr, meaning all sports, has no length.
    return sport
        && (sport->distanceKind() == DistanceKind::Short
            || sport->distanceKind() == DistanceKind::Long);
}

QString twoDigits(qint64 value)
{
    // The "00" pattern pads to two digits: 5 gives "05".
    return NumberFormat::format(double(value), QStringLiteral("00"));
}

} // namespace

TotalsHeadings TotalsText::headings(const Sport *sport, bool metric)
{
    if (!hasLength(sport))
        return {};
    TextId unit;
    if (sport->distanceKind() == DistanceKind::Short)
        unit = metric ? TextId::TotalsMetersKilometers : TextId::TotalsYardsMiles;
    else
        unit = metric ? TextId::TotalsKilometers : TextId::TotalsMiles;
    return {Strings::text(TextId::TotalsDistanceHeading), Strings::text(TextId::TotalsPaceHeading),
        Strings::text(unit)};
}

QString TotalsText::count(const PeriodTotals &totals)
{
    return QString::number(totals.count);
}

QString TotalsText::time(double seconds)
{
    // 7384.4 rounds to 7384, which gives 2 hours, 3 minutes and 4 seconds, written as 2, 03 and 04
    // joined by the separator text.
    const qint64 whole = qint64(std::nearbyint(seconds));
    const QString separator = Strings::text(TextId::TotalsTimeSeparator);
    return QString::number(whole / 3600) + separator + twoDigits(whole / 60 % 60) + separator
        + twoDigits(whole % 60);
}

std::optional<QString> TotalsText::distance(TotalsPeriod period, const PeriodTotals &totals,
    const Sport *sport, bool metric, QChar decimalSeparator)
{
    if (!hasLength(sport))
        return std::nullopt;
    const Currency total = totals.distance;
    // Week and month distances keep the units they were entered in, through Currency's own text.
    if (period == TotalsPeriod::Week || period == TotalsPeriod::Month)
        return total.toText(decimalSeparator);
    // Yards or metres become whole miles or kilometres: 5280 yards / 1760 gives "3".
    if (sport->distanceKind() == DistanceKind::Short)
        return NumberFormat::format(
            total.toDouble() / (metric ? 1000 : 1760), QStringLiteral("0"), decimalSeparator);
    // Long distances are already in kilometres or miles and get two decimals.
    return NumberFormat::format(total, QStringLiteral("0.00"), decimalSeparator);
}

std::optional<QString> TotalsText::pace(
    const PeriodTotals &totals, const Sport *sport, bool metric, QChar decimalSeparator)
{
    // This is checked before the sport, so a period without distance or time keeps its label
    // whatever the sport is.
    if (totals.distance <= Currency() || totals.seconds <= 0)
        return std::nullopt;
    // A sport without length gets an empty text, which clears the label rather than keeping it.
    if (!hasLength(sport))
        return QString();
    const float seconds = float(totals.seconds);
    switch (sport->pace()) {
    case PaceKind::Speed:
        return formatSpeed(totals.distance, seconds, metric, decimalSeparator);
    case PaceKind::PerUnit:
        return formatPace(totals.distance, seconds, metric, sport->distanceKind());
    case PaceKind::Per100:
        return formatPace100(totals.distance, seconds, metric);
    default:
        return QString();
    }
}

/*
 * Maps what a graph plots, and its sport, to localised header, axis and footer texts and to a
 * number format. Each function picks a text id in a switch and looks it up with Strings::text. A
 * null sport stands for all sports: the header then names all sports, and the distance and pace
 * axis titles come out empty because they depend on the sport's distance kind or pace kind. A kind
 * that matches no case also gives an empty title.
 */
#include "analysis/core/GraphTitles.h"

#include "app/core/Strings.h"
#include "sports/core/Sport.h"

namespace GraphTitles {

QString distanceTitle(int lengthUnit, bool metric)
{
    switch (lengthUnit) {
    case DistanceKind::Short:
        return Strings::text(metric ? TextId::UnitMeters : TextId::UnitYards);
    case DistanceKind::Long:
        return Strings::text(metric ? TextId::UnitKilometers : TextId::UnitMiles);
    // Any other distance kind gives an empty string.
    default:
        return {};
    }
}

QString paceTitle(int paceKind, bool metric)
{
    switch (paceKind) {
    case PaceKind::Speed:
        return Strings::text(metric ? TextId::UnitKilometersPerHour : TextId::UnitMilesPerHour);
    case PaceKind::PerUnit:
        return Strings::text(metric ? TextId::UnitMinutesPerKilometer : TextId::UnitMinutesPerMile);
    case PaceKind::Per100:
        return Strings::text(
            metric ? TextId::UnitMinutesPer100Meters : TextId::UnitMinutesPer100Yards);
    default:
        return {};
    }
}

QString sportHeader(GraphBy by, const Sport *sport)
{
    // Time keeps this default, so its case only breaks.
    TextId title = TextId::GraphTitleDuration;
    switch (by) {
    case GraphBy::Time:
        break;
    case GraphBy::Distance:
        title = TextId::GraphTitleDistance;
        break;
    case GraphBy::Number:
        title = TextId::GraphTitleNumber;
        break;
    case GraphBy::Pace:
        title = TextId::GraphTitlePace;
        break;
    }
    // No separator is added between title and sport name, so any separator must already be part of
    // the title text.
    return Strings::text(title)
        + (sport ? sport->sportName() : Strings::text(TextId::GraphAllSports));
}

QString sportAxisTitle(GraphBy by, const Sport *sport, bool metric)
{
    switch (by) {
    case GraphBy::Time:
        return Strings::text(TextId::GraphAxisHours);
    case GraphBy::Number:
        return Strings::text(TextId::GraphAxisWorkouts);
    case GraphBy::Distance:
        return sport ? distanceTitle(sport->distanceKind(), metric) : QString();
    case GraphBy::Pace:
        // Pace falls out of the switch to the return below, which also catches any out-of-range
        // value.
        break;
    }
    return sport ? paceTitle(sport->pace(), metric) : QString();
}

ValueFormat sportValueFormat(GraphBy by, const Sport *sport)
{
    switch (by) {
    case GraphBy::Time:
        return ValueFormat::Hours;
    case GraphBy::Number:
        return ValueFormat::Whole;
    case GraphBy::Distance:
        // Short distances, which are titled meters or yards, are shown whole. Long distances and
        // all sports use decimals.
        return sport && sport->distanceKind() == DistanceKind::Short ? ValueFormat::Whole
                                                                     : ValueFormat::Decimal;
    case GraphBy::Pace:
        break;
    }
    // Per-unit and per-100 paces are times and are shown as minutes. Speed, or no sport, is
    // decimal.
    return sport && (sport->pace() == PaceKind::PerUnit || sport->pace() == PaceKind::Per100)
        ? ValueFormat::Minutes
        : ValueFormat::Decimal;
}

QString periodFooter(GraphPeriodKind period)
{
    switch (period) {
    case GraphPeriodKind::Weekly:
        return Strings::text(TextId::GraphAxisWeeks);
    case GraphPeriodKind::Monthly:
        return Strings::text(TextId::GraphAxisMonths);
    case GraphPeriodKind::Yearly:
        break;
    }
    // Yearly, and any out-of-range period, gives years.
    return Strings::text(TextId::GraphAxisYears);
}

bool hasDistance(const Sport *sport)
{
    return sport
        && (sport->distanceKind() == DistanceKind::Short
            || sport->distanceKind() == DistanceKind::Long);
}

} // namespace GraphTitles

#include "sports/core/DistanceUnit.h"

#include "app/core/Strings.h"
#include "sports/core/CSport.h"

// Long and Short each pick one of two string-table texts by the metric flag; None and any other
// kind give an empty string.
QString DistanceUnitText(int distanceKind, bool metric)
{
    switch (distanceKind) {
    case DistanceKind::Long:
        return Strings::text(metric ? 517 : 522);
    case DistanceKind::Short:
        return Strings::text(metric ? 516 : 521);
    default:
        return QString();
    }
}

/*
 * Computes a graph period's first day from its last day.
 */
#include "analysis/core/GraphPeriod.h"

namespace GraphPeriod {

QDate start(const QDate &end, bool wholeYear)
{
    return (wholeYear ? end.addYears(-1) : end.addMonths(-6)).addDays(1);
}

} // namespace GraphPeriod

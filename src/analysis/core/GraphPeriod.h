#pragma once

#include <QDate>

// The period every graph covers: it ends on the current record's day and
// starts one year (or six calendar months) before it, plus one day, so 15 June
// gives 16 June of the year before (or 16 December).
namespace GraphPeriod {

QDate start(const QDate &end, bool wholeYear);

} // namespace GraphPeriod

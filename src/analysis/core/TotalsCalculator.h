#pragma once

#include "analysis/core/PeriodBounds.h"
#include "analysis/core/PeriodTotals.h"

#include <QString>
#include <optional>

class Database;
class Recordset;

// Adds up the workouts of a period in the main window's record set: the
// workout table in date order, or a query result. A workout matches a sport
// when its Sport, with the spaces around it removed, is the sport's name
// exactly (letter case counts); a workout without a sport matches only all
// sports (std::nullopt).
//
// For the table the database adds the period up itself, reading through
// its date index. A query result is walked on a clone, from the current
// record towards older workouts while they are in the period, then from the
// record before it towards newer ones: the walk relies on the result being
// newest first, which holds for every query order but distance and time;
// with those only the all-records row is asked for. The main record set's
// own position never moves.
class TotalsCalculator
{
public:
    TotalsCalculator(Database &database, const Recordset &records);

    PeriodTotals sum(const PeriodBounds &period, const std::optional<QString> &sport) const;

private:
    PeriodTotals sumInTable(const PeriodBounds &period, const std::optional<QString> &sport) const;
    PeriodTotals walkQueryResult(
        const PeriodBounds &period, const std::optional<QString> &sport) const;

    Database &m_database;
    const Recordset &m_records;
};

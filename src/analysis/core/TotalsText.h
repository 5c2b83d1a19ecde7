#pragma once

#include "analysis/core/PeriodBounds.h"
#include "analysis/core/PeriodTotals.h"

#include <QString>
#include <optional>

class Sport;

// The column headings that depend on the chosen sport.
struct TotalsHeadings
{
    QString distance;
    QString pace;
    QString unit; // under the distance heading

    bool operator==(const TotalsHeadings &) const = default;
};

// How the totals dialog writes its headings and rows. The sport is nullptr
// for all sports, which show no distance, unit or pace. A sport measured in
// metres or yards shows week and month distances as they were entered and
// year and all-records distances in whole kilometres or miles.
class TotalsText
{
public:
    static TotalsHeadings headings(const Sport *sport, bool metric);

    // The texts of a row, in the order the row is written. A label whose
    // text is std::nullopt keeps what it shows: the distance of all sports
    // and of a sport without one, the pace of a period without distance or
    // time.
    static QString count(const PeriodTotals &totals);
    // Hours, minutes and seconds of a total, the total first rounded to
    // whole seconds: 3725 → "1:02:05", 59.6 → "0:01:00".
    static QString time(double seconds);
    static std::optional<QString> distance(TotalsPeriod period, const PeriodTotals &totals,
        const Sport *sport, bool metric, QChar decimalSeparator = u'.');
    // The pace formatter may throw AppError (an overflow, say).
    static std::optional<QString> pace(
        const PeriodTotals &totals, const Sport *sport, bool metric, QChar decimalSeparator = u'.');
};

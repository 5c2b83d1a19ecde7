/*
 * Chooses how far apart the date ticks of an axis of serial day numbers stand. getTickStep picks
 * the smallest step whose labels get the room set by setRoom. createTickVector places the ticks on
 * days, on Sundays, or on month or year starts, and records whether the ticks are yearly.
 * getTickLabel relies on createTickVector having run first for the same ticks, so it knows which
 * label form to use.
 */
#include "analysis/ui/DateAxisTicker.h"

#include "analysis/core/DateLabels.h"
#include "db/core/DateSerial.h"

#include <cmath>

namespace {

// Steps in days; 30 and above stand for whole months.
constexpr double Steps[] = {1, 7, 30, 61, 91, 182, 365};

int months(double step)
{
    // 30 gives 1 month, 61 gives 2, 91 gives 3 and 182 gives 6.
    return int(std::lround(step / 30.4));
}

} // namespace

bool DateAxisTicker::setRoom(int axisPixels, int labelPixels)
{
    // Both values are at least 1, so getTickStep never divides by zero.
    axisPixels = qMax(axisPixels, 1);
    labelPixels = qMax(labelPixels, 1);
    if (axisPixels == m_axisPixels && labelPixels == m_labelPixels)
        return false;
    m_axisPixels = axisPixels;
    m_labelPixels = labelPixels;
    return true;
}

double DateAxisTicker::getTickStep(const QCPRange &range)
{
    // 365 days on 600 pixels is 0.608 days a pixel. With 60 pixels a label, 30 days is only 49
    // pixels, so 61 days (two months) is chosen.
    const double daysPerPixel = range.size() / m_axisPixels;
    for (double step : Steps) {
        if (step / daysPerPixel >= m_labelPixels)
            return step;
    }
    // Beyond half a year, whole years are used: 10 days a pixel × 60 pixels is 600 days, which
    // rounds up to 730 days.
    return 365 * std::ceil(daysPerPixel * m_labelPixels / 365);
}

int DateAxisTicker::getSubTickCount(double)
{
    return 0;
}

QString DateAxisTicker::getTickLabel(double tick, const QLocale &, QChar, int)
{
    return DateLabels::strftime(DateSerial::toDate(tick), m_yearly ? "%Y" : "%b %d");
}

QVector<double> DateAxisTicker::createTickVector(double tickStep, const QCPRange &range)
{
    QVector<double> ticks;
    m_yearly = tickStep >= 365;
    QDate day = DateSerial::toDate(std::floor(range.lower));
    const QDate last = DateSerial::toDate(std::ceil(range.upper));
    if (tickStep < 7) {
        for (; day <= last; day = day.addDays(1))
            ticks.append(DateSerial::fromDate(day));
        return ticks;
    }
    if (tickStep < 30) {
        // Sunday (7) stays, and a Monday (1) moves 6 days on.
        day = day.addDays((7 - day.dayOfWeek()) % 7); // Sunday on or after
        for (; day <= last; day = day.addDays(7))
            ticks.append(DateSerial::fromDate(day));
        return ticks;
    }
    // Multi-year steps count in years, so 730 days gives every 24 months.
    const int every = tickStep >= 365 ? 12 * int(tickStep / 365) : months(tickStep);
    // Counting starts on 1 January, so two-monthly ticks fall in January, March, May and so on.
    // Ticks before the range are skipped.
    day = QDate(day.year(), 1, 1);
    for (; day <= last; day = day.addMonths(every)) {
        if (day >= DateSerial::toDate(range.lower))
            ticks.append(DateSerial::fromDate(day));
    }
    return ticks;
}

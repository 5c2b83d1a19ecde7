/*
 * Works out a split's pace from either the edit boxes' texts or a stored row's values, passing
 * both to the sport's pace formatter.
 */
#include "details/core/DetailPace.h"

#include "app/core/NumericText.h"
#include "app/core/PaceFormat.h"
#include "details/core/DetailValidation.h"

QString DetailPace::ofBoxes(const QString &distance, const QString &hours, const QString &minutes,
    const QString &seconds) const
{
    // Hours, minutes and seconds are combined into one total in seconds.
    const double total = DetailValidation::totalSeconds(hours, minutes, seconds, decimalSeparator);
    const double length = NumericText::value(distance, decimalSeparator);
    return sportPace(Currency::fromDouble(length), float(total), sport.distanceKind(), sport.pace(),
        metric, decimalSeparator);
}

QString DetailPace::ofRow(const QVariant &distance, const QVariant &totalSeconds) const
{
    // A value that does not convert to a number counts as 0.
    bool ok = false;
    double length = distance.toDouble(&ok);
    if (!ok)
        length = 0;
    double total = totalSeconds.toDouble(&ok);
    if (!ok)
        total = 0;
    return sportPace(Currency::fromDouble(length), float(total), sport.distanceKind(), sport.pace(),
        metric, decimalSeparator);
}

#pragma once

#include "sports/core/Sport.h"

#include <QString>
#include <QVariant>

// The pace of a split, by the pace formatter of the workout's sport: empty
// when the distance or the time is 0 or the sport has no distance.
struct DetailPace
{
    Sport sport;
    bool metric = false;
    QChar decimalSeparator = u'.';

    // From the edit row's distance, hours, minutes and seconds boxes.
    QString ofBoxes(const QString &distance, const QString &hours, const QString &minutes,
        const QString &seconds) const;
    // From a stored row's Distance and Totaltime.
    QString ofRow(const QVariant &distance, const QVariant &totalSeconds) const;
};

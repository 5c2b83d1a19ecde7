/*
 * Turns insight values into display text: durations, record values, weights and dates. recordValue
 * picks a format by record kind and reuses duration for times.
 */
#include "insight/core/InsightText.h"

#include "app/core/PaceFormat.h"
#include "db/core/DateSerial.h"
#include "insight/core/PersonalRecords.h"
#include "sports/core/DistanceUnit.h"
#include "sports/core/Sport.h"

#include <QLocale>
#include <cmath>

QString InsightText::duration(double seconds)
{
    // Also catches NaN, since every comparison with it is false, so negatives and NaN both give
    // empty text.
    if (!(seconds >= 0))
        return QString();
    const qint64 whole = std::llround(seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    // Minutes take two digits only when hours lead: 59.6 s rounds to 60 and reads "1:00", 3725 s
    // reads "1:02:05".
    const QString rest = QStringLiteral("%1:%2")
                             .arg(hours ? QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'))
                                        : QString::number(minutes))
                             .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return hours ? QString::number(hours) + QLatin1Char(':') + rest : rest;
}

QString InsightText::recordValue(const PersonalRecord &record, const Sport &sport, bool metric)
{
    if (!record.set)
        return QString();
    switch (record.kind) {
    case RecordKind::Distance:
    case RecordKind::LongestTime:
        return duration(record.seconds);
    case RecordKind::LongestDistance:
        // Sports measured in the long unit show two decimals; the others show none.
        return QString::number(
                   record.distance, 'f', sport.distanceKind() == DistanceKind::Long ? 2 : 0)
            + QLatin1Char(' ') + distanceUnitText(sport.distanceKind(), metric);
    case RecordKind::FastestPace:
        return sportPace(Currency::fromDouble(record.distance), float(record.seconds),
            sport.distanceKind(), sport.pace(), metric);
    }
    return QString();
}

QString InsightText::weight(double value)
{
    // Rounds to tenths first, then drops the decimal when the tenths digit is zero: 99.96 gives
    // 1000 tenths, so the text is "100".
    return QString::number(
        std::round(value * 10) / 10, 'f', std::fmod(std::round(value * 10), 10) ? 1 : 0);
}

QString InsightText::date(double serial)
{
    return QLocale().toString(DateSerial::toDate(serial), QLocale::ShortFormat);
}

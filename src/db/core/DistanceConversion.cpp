/*
 * Rewrites every stored distance in a workout database into the other unit system. convert() wraps
 * convertAll() in one transaction: Athlete rows come first, then Splits and Frequent where those
 * tables exist. For each row the sport's distance kind picks the factor, and kind 0 leaves the row
 * alone. Rows are gathered into a list before the update statement runs over them. Athlete rows
 * also get their Pace text rebuilt.
 */
#include "db/core/DistanceConversion.h"

#include "app/core/Currency.h"
#include "app/core/PaceFormat.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/SqlStatement.h"
#include "sports/core/SportList.h"

#include <sqlite3.h>

namespace {

constexpr double KilometresPerMile = 1.609344;
constexpr double MetresPerYard = 0.9144;
// Sports whose stored name is not in the list are shown as Misc.
constexpr int UnknownSportPosition = 7;

// Positions count from 1, so a result of 0 or less means not found. The name is trimmed first. An
// unknown sport takes the seventh entry, or null when the list is shorter.
const Sport *sportNamed(const SportList &sports, const QString &storedName)
{
    const int position = sports.positionOf(storedName.trimmed());
    if (position > 0)
        return &sports.item(position);
    return sports.count() >= UnknownSportPosition ? &sports.item(UnknownSportPosition) : nullptr;
}

int lengthOf(const SportList &sports, const QString &storedName)
{
    const Sport *sport = sportNamed(sports, storedName);
    // A missing sport counts as kind 0, which every caller skips.
    return sport ? sport->distanceKind() : 0;
}

Currency converted(double distance, int kind, bool toMetric)
{
    // Example: 10 stored as miles (kind 2) going to metric gives 10 × 1.609344 = 16.09344.
    return Currency::fromDouble(distance * DistanceConversion::factor(kind, toMetric));
}

struct StoredDistance
{
    qint64 row;
    QString sport;
    double distance;
    double seconds;
};

// Each row of the query gives rowid, Sport and Distance (and Totaltime); all
// are read before any is written.
QList<StoredDistance> storedDistances(Database &db, const QString &select)
{
    SqlStatement rows(db.handle(), select);
    QList<StoredDistance> list;
    while (rows.step()) {
        // A row with a null Distance is dropped, so it is never updated. Totaltime is read only
        // when the query has a fourth column; otherwise it is 0.
        if (!rows.isNull(2))
            list.append({rows.int64(0), rows.text(1), rows.real(2),
                rows.columnCount() > 3 ? rows.real(3) : 0});
    }
    return list;
}

void convertTable(Database &db, const SportList &sports, bool toMetric, const QString &select,
    const QString &table)
{
    SqlStatement update(
        db.handle(), QStringLiteral("UPDATE %1 SET Distance = ?1 WHERE rowid = ?2").arg(table));
    for (const StoredDistance &stored : storedDistances(db, select)) {
        const int kind = lengthOf(sports, stored.sport);
        if (kind == 0)
            continue;
        // The single prepared update is reset before each row so that it can be bound again.
        update.reset();
        update.bindDouble(1, converted(stored.distance, kind, toMetric).toDouble());
        update.bindInt64(2, stored.row);
        update.exec();
    }
}

void convertWorkouts(Database &db, const SportList &sports, bool toMetric, QChar decimalSeparator)
{
    SqlStatement update(db.handle(),
        QStringLiteral("UPDATE Athlete SET Distance = ?1, Pace = ?2 WHERE rowid = ?3"));
    const QList<StoredDistance> workouts = storedDistances(
        db, QStringLiteral("SELECT rowid, Sport, Distance, Totaltime FROM Athlete"));
    for (const StoredDistance &stored : workouts) {
        const Sport *sport = sportNamed(sports, stored.sport);
        if (!sport || sport->distanceKind() == 0)
            continue;
        const Currency distance = converted(stored.distance, sport->distanceKind(), toMetric);
        // Pace comes from the converted distance and the unchanged time, so it gives the same
        // speed in the new units.
        const QString pace = sportPace(distance, float(stored.seconds), sport->distanceKind(),
            sport->pace(), toMetric, decimalSeparator);
        update.reset();
        update.bindDouble(1, distance.toDouble());
        update.bindText(2, pace);
        update.bindInt64(3, stored.row);
        update.exec();
    }
}

} // namespace

// Kind 1 pairs yards with metres and kind 2 miles with kilometres, and each reverse factor is the
// reciprocal. For example, 1 km to English gives 1 / 1.609344 ≈ 0.6214. Every other kind,
// including 0, gives 1.
double DistanceConversion::factor(int distanceKind, bool toMetric)
{
    switch (distanceKind) {
    case 1:
        return toMetric ? MetresPerYard : 1 / MetresPerYard;
    case 2:
        return toMetric ? KilometresPerMile : 1 / KilometresPerMile;
    default:
        return 1;
    }
}

QString DistanceConversion::switchNotice(bool toMetric)
{
    return Strings::text(toMetric ? TextId::UnitSwitchToMetric : TextId::UnitSwitchToEnglish)
        + QStringLiteral("\n\n") + Strings::text(TextId::UnitSwitchOffer);
}

int DistanceConversion::workoutCount(Database &db)
{
    SqlStatement count(db.handle(), QStringLiteral("SELECT count(*) FROM Athlete"));
    return count.step() ? int(count.int64(0)) : 0;
}

void DistanceConversion::convert(
    Database &db, const SportList &sports, bool toMetric, QChar decimalSeparator)
{
    // All three tables share this transaction, so a throw in any of them restores every distance.
    db.beginTransaction();
    try {
        convertAll(db, sports, toMetric, decimalSeparator);
        db.commitTransaction();
    } catch (...) {
        db.rollbackTransaction();
        throw;
    }
    // Runs only after the commit returns, so a rolled-back conversion is never announced.
    db.noteChange();
}

void DistanceConversion::convertAll(
    Database &db, const SportList &sports, bool toMetric, QChar decimalSeparator)
{
    convertWorkouts(db, sports, toMetric, decimalSeparator);
    // A split has no sport of its own, so it is joined to its workout by Workout No. A split with
    // no matching workout is not selected and keeps its number.
    if (db.hasTable(QStringLiteral("Splits")))
        convertTable(db, sports, toMetric,
            QStringLiteral("SELECT Splits.rowid, Athlete.Sport, Splits.Distance FROM Splits "
                           "JOIN Athlete ON Athlete.[Workout No] = Splits.[Workout No]"),
            QStringLiteral("Splits"));
    if (db.hasTable(QStringLiteral("Frequent")))
        convertTable(db, sports, toMetric,
            QStringLiteral("SELECT rowid, Sport, Distance FROM Frequent"),
            QStringLiteral("Frequent"));
}

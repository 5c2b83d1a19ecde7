/*
 * Turns a RepairReport into the lines of the closing message, each count followed by a text from
 * Strings. A file that was not rebuilt gets no lines. A rebuilt one gets a line of recovered
 * counts, a line of what could not be read if anything was lost, and a line of unreadable cells.
 * Then come lines for each nonzero kind of changed row, and where the original was kept.
 */
#include "db/core/RepairReport.h"

#include "app/core/Strings.h"

#include <QStringList>

namespace {

// Numbers of lost workouts named in the message; more are only counted.
constexpr int NamedNumbers = 20;

QString count(int n, TextId what)
{
    return QString::number(n) + Strings::text(what);
}

// With 25 keys, the first 20 are named and "..." follows, all joined by commas.
QString numbers(const QList<qint64> &keys)
{
    QStringList named;
    for (int i = 0; i < keys.size() && i < NamedNumbers; ++i)
        named << QString::number(keys.at(i));
    if (keys.size() > NamedNumbers)
        named << QStringLiteral("...");
    return named.join(QLatin1String(", "));
}

} // namespace

QStringList RepairReport::describe() const
{
    QStringList lines;
    if (!rebuilt)
        return lines;
    lines << Strings::text(TextId::RepairRecovered) + count(workouts, TextId::RepairWorkouts)
            + QLatin1String(", ") + count(splits, TextId::RepairSplits) + QLatin1String(", ")
            + count(sets, TextId::RepairSets) + QLatin1String(", ")
            + count(templates, TextId::RepairTemplates) + QLatin1Char('.');
    QStringList lost;
    if (!lostWorkouts.isEmpty())
        lost << count(int(lostWorkouts.size()), TextId::RepairWorkouts)
                + Strings::text(TextId::RepairNumbers) + numbers(lostWorkouts);
    if (lostDetails > 0)
        lost << count(lostDetails, TextId::RepairDetails);
    if (lostTemplates > 0)
        lost << count(lostTemplates, TextId::RepairTemplates);
    if (!lost.isEmpty())
        lines << Strings::text(TextId::RepairNotRead) + lost.join(QLatin1String("; "))
                + QLatin1Char('.');
    // The unreadable cell count is always shown, even when it is zero.
    lines << QString::number(unreadableCells) + Strings::text(TextId::RepairUnreadableCells);
    if (workoutsMade > 0)
        lines << QString::number(workoutsMade) + Strings::text(TextId::RepairWorkoutsMade);
    if (fittedRows > 0)
        lines << QString::number(fittedRows) + Strings::text(TextId::RepairFittedRows);
    if (partialRows > 0)
        lines << QString::number(partialRows) + Strings::text(TextId::RepairPartialRows);
    if (unplacedRows > 0)
        lines << QString::number(unplacedRows) + Strings::text(TextId::RepairUnplacedRows);
    // The plain rebuilt line appears only when nothing was lost, added, fitted or partial;
    // unplaced rows do not hold it back.
    if (lost.isEmpty() && workoutsMade == 0 && fittedRows == 0 && partialRows == 0)
        lines << Strings::text(TextId::RepairRebuilt);
    if (!keptAs.isEmpty())
        lines << Strings::text(TextId::RepairKeptAs) + keptAs + QLatin1Char('.');
    return lines;
}

/*
 * convert checks the start time, picks the sport, then fills date, distance, duration, heart rate,
 * route and notes. It adds splits or sets by the sport's split type and ends with complete, which
 * importers may also call on their own. durationOf splits seconds into hours, minutes and
 * hundredths for both workouts and laps.
 */
#include "import/core/ActivityConverter.h"

#include "app/core/PaceFormat.h"
#include "app/core/Strings.h"
#include "import/core/ImportError.h"
#include "import/core/ImportText.h"
#include "sports/core/SportList.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MetresPerMile = 1609.344;
constexpr double MetresPerYard = 0.9144;
constexpr double PoundsPerKilogram = 2.20462262;
// Caps for the fields kept in a byte: repetitions, set counts and detail heart rates.
constexpr int LargestByte = 255;

struct Duration
{
    int hours = 0;
    int minutes = 0;
    Currency seconds;
};

Duration durationOf(double seconds)
{
    // Seconds are clamped to 0 to 1e7 and rounded to hundredths. Example: 3725.456 s gives 372546
    // hundredths, which is 1 h, 2 min and 5.46 s.
    const qint64 hundredths = std::llround(std::clamp(seconds, 0.0, 1e7) * 100);
    Duration d;
    d.hours = int(hundredths / 360000);
    d.minutes = int(hundredths / 6000 % 60);
    // Each hundredth becomes Currency::Scale / 100 raw units.
    d.seconds = Currency::fromRaw(hundredths % 6000 * (Currency::Scale / 100));
    return d;
}

float totalSeconds(int hours, int minutes, Currency seconds)
{
    // The sum is built in Currency, so no rounding happens before the final float.
    return float((Currency::fromInteger(qint64(hours) * 3600 + minutes * 60) + seconds).toDouble());
}

std::optional<int> detailHeartRate(int rate)
{
    // Splits keep a byte, and the details refuse 255 and more.
    if (rate <= 0 || rate >= LargestByte)
        return std::nullopt;
    return rate;
}

} // namespace

ActivityConverter::ActivityConverter(const SportList &sports, SportMapping mapping, bool metric,
    QChar decimalSeparator, QTimeZone timeZone)
    : m_sports(sports)
    , m_mapping(std::move(mapping))
    , m_metric(metric)
    , m_decimalSeparator(decimalSeparator)
    , m_timeZone(std::move(timeZone))
{
}

QDate ActivityConverter::localDate(const Activity &activity) const
{
    // An offset from the file wins over the importing time zone. Example: 23:30 UTC with an offset
    // of +3600 falls on the next day.
    if (activity.utcOffsetSeconds)
        return activity.start.toOffsetFromUtc(*activity.utcOffsetSeconds).date();
    return activity.start.toTimeZone(m_timeZone).date();
}

Currency ActivityConverter::distanceIn(double metres, int distanceKind) const
{
    switch (distanceKind) {
    case DistanceKind::Long:
        // Long distances go to kilometres or miles, and short ones to metres or yards; sports with
        // no distance get zero.
        return Currency::fromDouble(metres / (m_metric ? 1000 : MetresPerMile));
    case DistanceKind::Short:
        return Currency::fromDouble(m_metric ? metres : metres / MetresPerYard);
    default:
        return Currency();
    }
}

void ActivityConverter::setDuration(ImportedWorkout &workout, double seconds)
{
    const Duration d = durationOf(seconds);
    workout.hours = d.hours;
    workout.minutes = d.minutes;
    workout.seconds = d.seconds;
}

void ActivityConverter::complete(ImportedWorkout &workout, const Sport &sport) const
{
    workout.sport = sport.sportName();
    workout.totalTime = totalSeconds(workout.hours, workout.minutes, workout.seconds);
    workout.pace = sportPace(workout.distance, workout.totalTime, sport.distanceKind(),
        sport.pace(), m_metric, m_decimalSeparator);
    // The route is cut silently.
    workout.route = workout.route.left(TextLength);
    // Long workout text is copied whole into the comments only when they are empty; in either case
    // the workout field is then cut to 255.
    if (workout.workout.size() > TextLength) {
        // The whole text goes to the comments, so none of it is lost.
        if (workout.comments.isEmpty())
            workout.comments = workout.workout;
        workout.workout = workout.workout.left(TextLength);
    }
}

ImportedWorkout ActivityConverter::convert(const Activity &activity, const QString &fileName) const
{
    // The error is thrown before any other field is touched.
    if (!activity.start.isValid())
        throw ImportError(TextId::ImportNoStartTime);
    const Sport &sport = m_sports.item(m_mapping.position(activity.sports, m_sports));
    ImportedWorkout w;
    w.date = localDate(activity);
    w.start = activity.start;
    w.metres = activity.metres;
    w.distance = distanceIn(activity.metres, sport.distanceKind());
    // The note appears only for at least one metre, so a tiny measured distance is dropped without
    // a note.
    if (sport.distanceKind() == DistanceKind::None && activity.metres >= 1)
        w.note = droppedDistance(sport, activity.metres);
    setDuration(w, activity.seconds);
    if (activity.heartRate > 0)
        w.heartRate = activity.heartRate;
    // completeBaseName drops only the last suffix, so "morning.run.fit" gives "morning.run".
    w.route = activity.name.isEmpty() ? QFileInfo(fileName).completeBaseName() : activity.name;
    w.workout = activity.notes;
    // A single lap makes no splits.
    if (sport.splitType() == SplitKind::Splits && activity.laps.size() >= 2) {
        for (qsizetype i = 0; i < activity.laps.size(); ++i)
            w.splits.append(split(activity.laps.at(i), int(i + 1), sport));
    }
    if (sport.splitType() == SplitKind::Sets)
        w.sets = sets(activity.sets);
    complete(w, sport);
    return w;
}

QString ActivityConverter::droppedDistance(const Sport &sport, double metres) const
{
    const double amount = metres / (m_metric ? 1000 : MetresPerMile);
    QString number = QString::number(amount, 'f', 2);
    number.replace(u'.', m_decimalSeparator);
    const QString unit = Strings::text(m_metric ? TextId::UnitKilometers : TextId::UnitMiles);
    return ImportText(TextId::ImportDistanceNotKept, {sport.sportName(), number + u' ' + unit});
}

ImportedSplit ActivityConverter::split(const ActivityLap &lap, int number, const Sport &sport) const
{
    ImportedSplit s;
    s.name = ImportText(TextId::ImportLapName, {QString::number(number)});
    s.distance = distanceIn(lap.metres, sport.distanceKind());
    const Duration d = durationOf(lap.seconds);
    s.hours = d.hours;
    s.minutes = d.minutes;
    s.seconds = d.seconds;
    s.totalTime = totalSeconds(d.hours, d.minutes, d.seconds);
    s.heartRate = detailHeartRate(lap.heartRate);
    return s;
}

QList<ImportedSet> ActivityConverter::sets(const QList<StrengthSet> &sets) const
{
    QList<ImportedSet> rows;
    for (const StrengthSet &set : sets) {
        ImportedSet row;
        row.exercise = set.exercise.left(DetailNameLength);
        // Repetitions above 255 are capped at 255.
        row.repetitions = std::min(set.repetitions, LargestByte);
        const double weight = m_metric ? set.kilograms : set.kilograms * PoundsPerKilogram;
        // The weight is rounded to tenths after conversion. Example: 20 kg gives 44.09 lb, then
        // 44.1.
        row.weight = float(std::round(weight * 10) / 10);
        if (!rows.isEmpty()) {
            ImportedSet &last = rows.last();
            // Only consecutive equal rows merge. Once a row reaches 255 sets, the next equal set
            // starts a new row.
            if (last.exercise == row.exercise && last.repetitions == row.repetitions
                && last.weight == row.weight && last.sets < LargestByte) {
                ++last.sets;
                continue;
            }
        }
        rows.append(row);
    }
    return rows;
}

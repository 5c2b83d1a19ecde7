/*
 * Keeps the best efforts of each sport that has a distance, in an all-time list and in a list for
 * one year. The constructor builds an empty record list for each such sport and maps every sport
 * position to it through m_units. addAll feeds every whole workout and then every split through
 * addEffort, which converts the distance to metres and offers the effort to both lists. Distance
 * records take splits and whole workouts; the other kinds take whole workouts only.
 */
#include "insight/core/PersonalRecords.h"

#include "app/core/Strings.h"
#include "db/core/DateSerial.h"
#include "insight/core/VisibleWorkouts.h"
#include "sports/core/SportList.h"

#include <cmath>

namespace {

bool usable(double distance, double seconds)
{
    return distance > 0 && seconds > 0;
}

void take(PersonalRecord &record, const InsightWorkout &workout, double distance, double seconds,
    bool split)
{
    record.set = true;
    record.seconds = seconds;
    record.distance = distance;
    record.date = workout.date;
    record.workout = workout.number;
    record.fromSplit = split;
}

} // namespace

bool PersonalRecord::beatenBy(double candidateSeconds, double candidateDistance) const
{
    // An empty record is beaten by any effort that reaches it.
    if (!set)
        return true;
    switch (kind) {
    case RecordKind::Distance:
        return candidateSeconds < seconds;
    case RecordKind::LongestDistance:
        return candidateDistance > distance;
    case RecordKind::LongestTime:
        return candidateSeconds > seconds;
    case RecordKind::FastestPace:
        // Compares seconds per unit by cross-multiplying, which holds because both distances are
        // positive: 1500 s over 5 against a record of 2400 s over 10 gives 15000 against 12000, so
        // the faster record of 240 s per unit stands.
        return candidateSeconds * distance < seconds * candidateDistance;
    }
    return false;
}

PersonalRecords::PersonalRecords(const SportList &sports, bool metric, int year)
    : m_year(year)
{
    // Every position gets a slot with index -1 by default, so sports without a distance stay
    // unmapped and sport() returns null for them.
    m_units.resize(size_t(sports.count()));
    for (int position = 1; position <= sports.count(); ++position) {
        const Sport &sport = sports.item(position);
        const double perUnit = StandardDistances::metresPerUnit(sport.distanceKind(), metric);
        if (perUnit == 0)
            continue;
        SportRecords records;
        records.sport = position;
        records.allTime = emptyRecords(StandardDistances::forSport(position, sport, metric),
            Strings::text(TextId::InsightLongestDistance));
        // The year list starts as a copy of the empty all-time list.
        records.year = records.allTime;
        m_units[size_t(position - 1)] = {perUnit, int(m_records.size())};
        m_records.append(records);
    }
}

QList<PersonalRecord> PersonalRecords::emptyRecords(
    const QList<StandardDistance> &standards, const QString &longest)
{
    QList<PersonalRecord> records;
    for (const StandardDistance &standard : standards) {
        PersonalRecord record;
        record.label = standard.label;
        record.standardMetres = standard.metres;
        records.append(record);
    }
    PersonalRecord record;
    record.kind = RecordKind::LongestDistance;
    record.label = longest;
    records.append(record);
    record.kind = RecordKind::LongestTime;
    record.label = Strings::text(TextId::InsightLongestTime);
    records.append(record);
    record.kind = RecordKind::FastestPace;
    record.label = Strings::text(TextId::InsightFastestPace);
    records.append(record);
    return records;
}

const SportRecords *PersonalRecords::sport(int position) const
{
    if (position < 1 || position > int(m_units.size()))
        return nullptr;
    const int index = m_units[size_t(position - 1)].index;
    return index < 0 ? nullptr : &m_records[index];
}

void PersonalRecords::addWorkout(const InsightWorkout &workout)
{
    addEffort(workout, workout.distance, workout.seconds, false);
}

void PersonalRecords::addSplit(const InsightWorkout &owner, double distance, double seconds)
{
    addEffort(owner, distance, seconds, true);
}

void PersonalRecords::addEffort(
    const InsightWorkout &owner, double distance, double seconds, bool split)
{
    // Sport 0, positions past the list, and efforts without a positive distance and time are
    // dropped.
    if (owner.sport < 1 || owner.sport > int(m_units.size()) || !usable(distance, seconds))
        return;
    const Unit &unit = m_units[size_t(owner.sport - 1)];
    if (unit.index < 0)
        return;
    SportRecords &records = m_records[unit.index];
    const double metres = distance * unit.metresPerUnit;
    offer(records.allTime, owner, metres, seconds, split);
    // Only efforts whose date falls in m_year also count for the year list.
    if (DateSerial::toDate(owner.date).year() == m_year)
        offer(records.year, owner, metres, seconds, split);
}

void PersonalRecords::offer(QList<PersonalRecord> &records, const InsightWorkout &workout,
    double metres, double seconds, bool split) const
{
    // A split's distance is not stored, and only distance records look at splits.
    const double distance = split ? InsightWorkout::Missing : workout.distance;
    for (PersonalRecord &record : records) {
        if (record.kind == RecordKind::Distance)
            offerDistance(record, workout, metres, seconds, split);
        else if (!split && record.beatenBy(seconds, distance))
            take(record, workout, distance, seconds, false);
    }
}

void PersonalRecords::offerDistance(PersonalRecord &record, const InsightWorkout &workout,
    double metres, double seconds, bool split) const
{
    // The distance kind compares time alone, so 0 fills the unused distance argument; the stored
    // distance stays missing because the standard already names it.
    if (StandardDistances::matches(metres, record.standardMetres) && record.beatenBy(seconds, 0))
        take(record, workout, InsightWorkout::Missing, seconds, split);
}

void PersonalRecords::addAll(VisibleWorkouts &workouts)
{
    const std::vector<InsightWorkout> &list = workouts.workouts();
    for (const InsightWorkout &workout : list)
        addWorkout(workout);
    // Splits come after all workouts, so a split that only equals a whole workout's time leaves
    // that workout holding the record; split.workout indexes the workout list.
    for (const InsightSplit &split : workouts.readSplits())
        addSplit(list[size_t(split.workout)], split.distance, split.seconds);
}

QList<SportRecords> PersonalRecords::compute(
    VisibleWorkouts &workouts, const SportList &sports, bool metric, int year)
{
    PersonalRecords records(sports, metric, year);
    records.addAll(workouts);
    return records.sports();
}

#pragma once

#include "insight/core/InsightWorkout.h"
#include "insight/core/StandardDistances.h"

#include <QList>
#include <vector>

class SportList;
class VisibleWorkouts;

// What a personal record is of.
enum class RecordKind { Distance, LongestDistance, LongestTime, FastestPace };

// One personal record: the best time at a standard distance, the longest
// distance or time, or the fastest pace, with the workout that set it.
struct PersonalRecord
{
    RecordKind kind = RecordKind::Distance;
    QString label;
    double standardMetres = 0; // a distance record's standard distance
    bool set = false; // false while no workout qualifies
    double seconds = InsightWorkout::Missing;
    double distance = InsightWorkout::Missing; // in the sport's own unit
    double date = 0;
    qint64 workout = 0;
    bool fromSplit = false;

    // Whether a time of `seconds` over `distance` beats this record.
    bool beatenBy(double candidateSeconds, double candidateDistance) const;
};

// The records of one sport with a distance, all time and in one year.
struct SportRecords
{
    int sport = 0; // 1-based position in the sport list
    QList<PersonalRecord> allTime;
    QList<PersonalRecord> year;
};

// Best times at each sport's standard distances (from whole workouts and
// from splits that match a standard within the tolerance), and the longest
// distance, longest time and fastest pace of whole workouts, for every sport
// that has a distance. A record is held by the first workout to reach it: a
// later equal time does not take it over. Workouts without a time, or
// without a positive distance, count for nothing.
class PersonalRecords
{
public:
    PersonalRecords(const SportList &sports, bool metric, int year);

    void addWorkout(const InsightWorkout &workout);
    void addSplit(const InsightWorkout &owner, double distance, double seconds);
    // Every workout and split read.
    void addAll(VisibleWorkouts &workouts);

    // One entry for every sport with a distance, in list order.
    const QList<SportRecords> &sports() const { return m_records; }
    const SportRecords *sport(int position) const;

    static QList<SportRecords> compute(
        VisibleWorkouts &workouts, const SportList &sports, bool metric, int year);

private:
    struct Unit
    {
        double metresPerUnit = 0;
        int index = -1; // into m_records
    };

    void addEffort(const InsightWorkout &owner, double distance, double seconds, bool split);
    static QList<PersonalRecord> emptyRecords(
        const QList<StandardDistance> &standards, const QString &longest);
    void offer(QList<PersonalRecord> &records, const InsightWorkout &workout, double distance,
        double seconds, bool split) const;
    void offerDistance(PersonalRecord &record, const InsightWorkout &workout, double distance,
        double seconds, bool split) const;

    int m_year;
    std::vector<Unit> m_units; // by sport position - 1
    QList<SportRecords> m_records;
};

#pragma once

#include "import/core/Activity.h"
#include "import/core/ImportedWorkout.h"
#include "import/core/SportMapping.h"

#include <QTimeZone>

class Sport;
class SportList;

// Turns what a file tells into workouts of the user's log: the sport through
// the sport mapping, the date as the local date of the start, the distance in
// the sport's unit, the time as hours, minutes and seconds (to the
// hundredth), and the total time and pace as the record editing computes
// them. Laps become splits ("Lap 1" …) for sports kept with splits, when
// there are two or more; strength sets become weight sets for sports kept
// with sets, consecutive equal sets counted as one row. A measured distance
// that the sport keeps none of is named in the workout's note.
class ActivityConverter
{
public:
    ActivityConverter(const SportList &sports, SportMapping mapping, bool metric,
        QChar decimalSeparator, QTimeZone timeZone);

    // fileName gives the location when the file names no track. Throws
    // ImportError when the activity has no start time.
    ImportedWorkout convert(const Activity &activity, const QString &fileName) const;

    // Puts the duration into hours, minutes and seconds.
    static void setDuration(ImportedWorkout &workout, double seconds);
    // Fills in the total time and the pace from the distance and duration,
    // and cuts the texts to what their fields hold.
    void complete(ImportedWorkout &workout, const Sport &sport) const;

    const SportList &sports() const { return m_sports; }
    const SportMapping &mapping() const { return m_mapping; }
    bool metric() const { return m_metric; }
    QChar decimalSeparator() const { return m_decimalSeparator; }

    static constexpr int TextLength = 255; // Route and Workout
    static constexpr int DetailNameLength = 30; // Split and Exercise

private:
    QDate localDate(const Activity &activity) const;
    Currency distanceIn(double metres, int distanceKind) const;
    // The note for a distance the sport keeps none of.
    QString droppedDistance(const Sport &sport, double metres) const;
    ImportedSplit split(const ActivityLap &lap, int number, const Sport &sport) const;
    QList<ImportedSet> sets(const QList<StrengthSet> &sets) const;

    const SportList &m_sports;
    SportMapping m_mapping;
    bool m_metric;
    QChar m_decimalSeparator;
    QTimeZone m_timeZone;
};

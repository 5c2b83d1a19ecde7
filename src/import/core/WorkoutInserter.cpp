/*
 * Writes one imported workout as a row of the Athlete table, then its splits and weight sets as
 * rows keyed by the number that the row insert returned. Each table has its own TableWriter with a
 * fixed column list, and the setValue calls must follow that list's order because f counts through
 * it. The Splits and SplitsW writers are created when first needed and reused for later workouts.
 */
#include "import/core/WorkoutInserter.h"

#include "db/core/Database.h"
#include "db/core/TableWriter.h"

namespace {

// An empty optional becomes a null QVariant instead of a zero value.
template <typename T> QVariant optional(const std::optional<T> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

WorkoutInserter::WorkoutInserter(Database &db)
    : m_db(db)
    , m_workouts(std::make_unique<TableWriter>(db, QStringLiteral("Athlete"),
          QStringList {QStringLiteral("Date"), QStringLiteral("Sport"), QStringLiteral("Training"),
              QStringLiteral("Racing"), QStringLiteral("Distance"), QStringLiteral("Timehour"),
              QStringLiteral("Timeminute"), QStringLiteral("Timesec"), QStringLiteral("Totaltime"),
              QStringLiteral("Pace"), QStringLiteral("Route"), QStringLiteral("Workout"),
              QStringLiteral("Comments"), QStringLiteral("Weight"), QStringLiteral("Heart Rate")}))
{
}

WorkoutInserter::~WorkoutInserter() = default;

int WorkoutInserter::insert(const ImportedWorkout &w)
{
    TableWriter &t = *m_workouts;
    int f = 0;
    t.setValue(f++, w.date);
    t.setValue(f++, w.sport);
    // Training and Racing are two columns that are always set to opposite values.
    t.setValue(f++, !w.racing);
    t.setValue(f++, w.racing);
    t.setValue(f++, w.distance.toDouble());
    t.setValue(f++, w.hours);
    t.setValue(f++, w.minutes);
    t.setValue(f++, w.seconds.toDouble());
    t.setValue(f++, w.totalTime);
    t.setValue(f++, w.pace);
    t.setValue(f++, w.route);
    t.setValue(f++, w.workout);
    t.setValue(f++, w.comments);
    t.setValue(f++, optional(w.weight));
    t.setValue(f++, optional(w.heartRate));
    // The new row's number comes from the insert's result and links the split and set rows written
    // below.
    const int number = t.insert().toInt();
    insertSplits(number, w.splits);
    insertSets(number, w.sets);
    return number;
}

void WorkoutInserter::insertSplits(int number, const QList<ImportedSplit> &splits)
{
    if (splits.isEmpty())
        return;
    // Created on first use, so a run without splits never prepares a writer for this table.
    if (!m_splits)
        m_splits = std::make_unique<TableWriter>(m_db, QStringLiteral("Splits"),
            QStringList {QStringLiteral("Workout No"), QStringLiteral("Split"),
                QStringLiteral("Distance"), QStringLiteral("Timehour"),
                QStringLiteral("Timeminute"), QStringLiteral("Timesec"),
                QStringLiteral("Totaltime"), QStringLiteral("Heart Rate")});
    for (const ImportedSplit &s : splits) {
        int f = 0;
        m_splits->setValue(f++, number);
        m_splits->setValue(f++, s.name);
        m_splits->setValue(f++, s.distance.toDouble());
        m_splits->setValue(f++, s.hours);
        m_splits->setValue(f++, s.minutes);
        m_splits->setValue(f++, s.seconds.toDouble());
        m_splits->setValue(f++, s.totalTime);
        m_splits->setValue(f++, optional(s.heartRate));
        m_splits->insert();
    }
}

void WorkoutInserter::insertSets(int number, const QList<ImportedSet> &sets)
{
    if (sets.isEmpty())
        return;
    // Same lazy creation as for splits; only workouts that carry weight sets create this writer.
    if (!m_sets)
        m_sets = std::make_unique<TableWriter>(m_db, QStringLiteral("SplitsW"),
            QStringList {QStringLiteral("Workout No"), QStringLiteral("Exercise"),
                QStringLiteral("Sets"), QStringLiteral("Reps"), QStringLiteral("Weight")});
    for (const ImportedSet &s : sets) {
        int f = 0;
        m_sets->setValue(f++, number);
        m_sets->setValue(f++, s.exercise);
        m_sets->setValue(f++, s.sets);
        m_sets->setValue(f++, s.repetitions);
        m_sets->setValue(f++, s.weight);
        m_sets->insert();
    }
}

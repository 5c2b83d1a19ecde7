/*
 * Loads the workouts the main window shows into InsightWorkout values, then indexes them by
 * workout number so that detail rows can be matched to them. The whole Athlete table is read with
 * one SQL query, and any other record set is walked row by row through a clone. Each public
 * constructor and single() reads first and calls indexNumbers() after, because indexOf() needs
 * that index. readSplits() and readSets() then read the Splits and SplitsW tables and keep only
 * the rows of workouts that were read, each tagged with its index in workouts(). When exactly one
 * workout was read, those queries filter on its number; otherwise they read the whole table.
 */
#include "insight/core/VisibleWorkouts.h"

#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/SqlStatement.h"
#include "sports/core/SportList.h"

#include <QHash>
#include <cstring>
#include <sqlite3.h>

namespace {

// readTable() reads these columns by position, 0 to 5, so their order here must match the column
// numbers used there.
const char WorkoutColumns[] = "\"Workout No\", \"Date\", \"Sport\", \"Distance\", \"Totaltime\", "
                              "\"Heart Rate\"";

// An SQL NULL becomes InsightWorkout::Missing, so an empty distance or time stays apart from a
// stored zero.
double realAt(sqlite3_stmt *s, int column)
{
    return sqlite3_column_type(s, column) == SQLITE_NULL ? InsightWorkout::Missing
                                                         : sqlite3_column_double(s, column);
}

double realOf(const QVariant &value)
{
    return value.isValid() ? value.toDouble() : InsightWorkout::Missing;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes of a text without the blanks around it.
void trim(const char *&bytes, int &length)
{
    // Both the pointer and the length are changed in the caller. For example, " Run\n" with length
    // 5 becomes "Run" with length 3.
    while (length > 0 && isBlank(bytes[0])) {
        ++bytes;
        --length;
    }
    while (length > 0 && isBlank(bytes[length - 1]))
        --length;
}

} // namespace

// Reads nothing. It only keeps the sport names as UTF-8 bytes, so that sportPosition() can compare
// raw column bytes without converting each row.
VisibleWorkouts::VisibleWorkouts(Database &database, const SportList &sports, Empty)
    : m_database(database)
{
    for (const Sport &sport : sports)
        m_sportNames.push_back(sport.sportName().toUtf8());
}

VisibleWorkouts::VisibleWorkouts(
    Database &database, const Recordset &workouts, const SportList &sports)
    : VisibleWorkouts(database, sports, Empty {})
{
    // With an empty condition, readTable() binds no parameter and reads every row of the table.
    if (readsTableDirectly(workouts))
        readTable(QString(), 0);
    else
        readRecordset(workouts);
    // This must follow the read, since readSplits() and readSets() find workouts through
    // indexOf().
    indexNumbers();
}

VisibleWorkouts::VisibleWorkouts(
    Database &database, const SportList &sports, qint64 except, const QString &sportName)
    : VisibleWorkouts(database, sports, Empty {})
{
    // ?1 is bound to `except`, and ?2 only when a sport name is given. The stored sport is trimmed
    // in SQL, so padded names still match.
    QString condition = QStringLiteral(" WHERE \"Workout No\" <> ?1");
    if (!sportName.isEmpty())
        condition += QStringLiteral(" AND trim(\"Sport\") = ?2");
    readTable(condition, except, sportName);
    indexNumbers();
}

VisibleWorkouts VisibleWorkouts::single(Database &database, const SportList &sports, qint64 number)
{
    VisibleWorkouts one(database, sports, Empty {});
    // When no row has that number, the result is empty, and readSplits() and readSets() then
    // return at once without a query.
    one.readTable(QStringLiteral(" WHERE \"Workout No\" = ?1"), number);
    one.indexNumbers();
    return one;
}

bool VisibleWorkouts::readsTableDirectly(const Recordset &workouts)
{
    // Only a table-type record set on Athlete (the name compared without case) qualifies. Any
    // other table or query goes through readRecordset().
    return workouts.type() == RecordsetType::Table
        && workouts.tableName().compare(QLatin1String("Athlete"), Qt::CaseInsensitive) == 0;
}

void VisibleWorkouts::readTable(const QString &condition, qint64 number, const QString &sportName)
{
    SqlStatement statement(m_database.handle(),
        QStringLiteral("SELECT %1 FROM \"Athlete\"").arg(QLatin1String(WorkoutColumns))
            + condition);
    // Binding follows the condition: ?1 only when there is one, and ?2 only with a sport name.
    if (!condition.isEmpty())
        statement.bindInt64(1, number);
    if (!sportName.isEmpty())
        statement.bindText(2, sportName);
    sqlite3_stmt *s = statement.handle();
    while (statement.step()) {
        InsightWorkout workout;
        // sqlite3_column_double and sqlite3_column_int give 0 for NULL, so a missing date or heart
        // rate reads as 0.
        workout.number = sqlite3_column_int64(s, 0);
        workout.date = sqlite3_column_double(s, 1);
        // sqlite3_column_text gives a null pointer for a NULL sport, and sportPosition() maps that
        // to 0.
        workout.sport = sportPosition(
            reinterpret_cast<const char *>(sqlite3_column_text(s, 2)), sqlite3_column_bytes(s, 2));
        workout.distance = realAt(s, 3);
        workout.seconds = realAt(s, 4);
        workout.heartRate = sqlite3_column_int(s, 5);
        m_workouts.push_back(workout);
    }
}

void VisibleWorkouts::readRecordset(const Recordset &workouts)
{
    // The walk moves a clone rather than the given record set, which stays untouched here. Rows
    // for which hasCurrent() is false are skipped.
    std::unique_ptr<Recordset> walk = workouts.clone();
    m_workouts.reserve(size_t(walk->recordCount()));
    for (walk->moveFirst(); !walk->eof(); walk->moveNext()) {
        if (!walk->hasCurrent())
            continue;
        InsightWorkout workout;
        // Invalid values convert to 0 here, unlike distance and time, which keep Missing through
        // realOf().
        workout.number = walk->value(QStringLiteral("Workout No")).toLongLong();
        workout.date = walk->value(QStringLiteral("Date")).toDouble();
        const QByteArray sport = walk->value(QStringLiteral("Sport")).toString().toUtf8();
        workout.sport = sportPosition(sport.constData(), int(sport.size()));
        workout.distance = realOf(walk->value(QStringLiteral("Distance")));
        workout.seconds = realOf(walk->value(QStringLiteral("Totaltime")));
        workout.heartRate = walk->value(QStringLiteral("Heart Rate")).toInt();
        m_workouts.push_back(workout);
    }
}

// Names compare as the totals compare them: blanks around the stored name
// do not count, case does.
int VisibleWorkouts::sportPosition(const char *bytes, int length) const
{
    // The result is the 1-based position in the sport list, with 0 for a null or unknown name. For
    // example, with names {"Run", "Bike"}, a stored " Bike " trims to "Bike" and gives 2. The
    // comparison uses memcmp, so case counts.
    if (!bytes)
        return 0;
    trim(bytes, length);
    for (size_t i = 0; i < m_sportNames.size(); ++i) {
        const QByteArray &name = m_sportNames[i];
        if (name.size() == length && std::memcmp(name.constData(), bytes, size_t(length)) == 0)
            return int(i + 1);
    }
    return 0;
}

void VisibleWorkouts::indexNumbers()
{
    // The index is positional while the highest number is at most 4 × count + 4096. For example,
    // 100 workouts numbered up to 500 give a vector of 501 entries, while numbers up to a million
    // go to the hash. Negative numbers always go to the hash. A duplicate number ends up pointing
    // to the last workout read with it.
    qint64 highest = 0;
    for (const InsightWorkout &workout : m_workouts)
        highest = std::max(highest, workout.number);
    const bool dense = highest >= 0 && highest <= qint64(m_workouts.size()) * 4 + 4096;
    if (dense)
        m_indexByNumber.assign(size_t(highest + 1), 0);
    for (size_t i = 0; i < m_workouts.size(); ++i) {
        const qint64 number = m_workouts[i].number;
        if (dense && number >= 0)
            m_indexByNumber[size_t(number)] = int(i + 1);
        else
            m_sparseIndex[number] = int(i + 1);
    }
}

int VisibleWorkouts::indexOf(qint64 number) const
{
    // In dense mode every non-negative number read lies inside the vector, so an entry of 0 here
    // gives -1 without a hash lookup. Otherwise the vector is empty and every number goes to the
    // hash.
    if (number >= 0 && number < qint64(m_indexByNumber.size()))
        return m_indexByNumber[size_t(number)] - 1;
    const auto found = m_sparseIndex.find(number);
    return found == m_sparseIndex.end() ? -1 : found->second - 1;
}

// The details of one workout are found through their index; those of many
// in one pass over the table.
QString VisibleWorkouts::oneWorkoutCondition() const
{
    // Zero workouts never reach a query, because both readers return first. Two or more are found
    // by scanning the whole table and filtering through indexOf().
    return m_workouts.size() == 1 ? QStringLiteral(" WHERE \"Workout No\" = ?1") : QString();
}

void VisibleWorkouts::bindOneWorkout(SqlStatement &statement) const
{
    // This must stay in step with oneWorkoutCondition(): ?1 is bound only when that condition was
    // added.
    if (m_workouts.size() == 1)
        statement.bindInt64(1, m_workouts.front().number);
}

std::vector<InsightSplit> VisibleWorkouts::readSplits() const
{
    std::vector<InsightSplit> splits;
    if (m_workouts.empty())
        return splits;
    SqlStatement statement(m_database.handle(),
        QStringLiteral("SELECT \"Workout No\", \"Distance\", \"Totaltime\" FROM \"Splits\"")
            + oneWorkoutCondition());
    bindOneWorkout(statement);
    sqlite3_stmt *s = statement.handle();
    while (statement.step()) {
        // Rows of workouts not read give -1 and are dropped. The index stored is the position in
        // workouts().
        const int workout = indexOf(sqlite3_column_int64(s, 0));
        if (workout >= 0)
            splits.push_back({workout, realAt(s, 1), realAt(s, 2)});
    }
    return splits;
}

std::vector<InsightSet> VisibleWorkouts::readSets()
{
    std::vector<InsightSet> sets;
    // Names are cleared on each call, so exercise numbers restart at 0 and always index this
    // call's names.
    m_exerciseNames.clear();
    if (m_workouts.empty())
        return sets;
    SqlStatement statement(m_database.handle(),
        QStringLiteral("SELECT \"Workout No\", \"Exercise\", \"Sets\", \"Reps\", \"Weight\" FROM "
                       "\"SplitsW\"")
            + oneWorkoutCondition());
    bindOneWorkout(statement);
    sqlite3_stmt *s = statement.handle();
    // Each stored spelling is folded once; most rows repeat one already seen.
    QHash<QByteArray, int> bySpelling;
    QHash<QString, int> byName;
    while (statement.step()) {
        const int workout = indexOf(sqlite3_column_int64(s, 0));
        if (workout < 0)
            continue;
        // A NULL exercise gives an empty spelling, and so an exercise with an empty name.
        const QByteArray spelling(
            reinterpret_cast<const char *>(sqlite3_column_text(s, 1)), sqlite3_column_bytes(s, 1));
        auto known = bySpelling.constFind(spelling);
        if (known == bySpelling.constEnd()) {
            // Spellings that differ only in blanks or case share one number. For example, "Squat"
            // and " squat " both fold to the key "squat", and the name kept is the first one seen,
            // trimmed: "Squat".
            const QString name = QString::fromUtf8(spelling).trimmed();
            const QString key = name.toCaseFolded();
            auto named = byName.constFind(key);
            if (named == byName.constEnd()) {
                named = byName.insert(key, int(m_exerciseNames.size()));
                m_exerciseNames.append(name);
            }
            known = bySpelling.insert(spelling, named.value());
        }
        InsightSet row;
        row.workout = workout;
        row.exercise = known.value();
        row.sets = sqlite3_column_int(s, 2);
        row.reps = sqlite3_column_int(s, 3);
        // A NULL weight becomes Missing, while NULL sets or reps read as 0.
        row.weight = realAt(s, 4);
        sets.push_back(row);
    }
    return sets;
}

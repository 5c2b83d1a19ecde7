/*
 * Hands out the workouts of a report one at a time in report order, and their splits or exercise
 * sets on request. When the record set is the Athlete table in its Date index, the constructor
 * counts the table and prepares one query that sorts by sport (when grouping by sport) and date,
 * and next() steps that query. Any other record set is copied into memory as WorkoutRows, sorted
 * when the order calls for it, and next() hands them out by position. details() prepares one
 * statement per kind on first use and reruns it for each workout. The reader keeps a reference to
 * the database, which must outlive it.
 */
#include "reports/core/WorkoutReader.h"

#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "reports/core/ReportPeriod.h"

#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

namespace {

// rowFromStatement reads these by position, so this order must match the Column enum.
const char WorkoutColumns[] = "\"Workout No\", \"Date\", \"Sport\", \"Racing\", \"Distance\", "
                              "\"Timehour\", \"Timeminute\", \"Timesec\", \"Totaltime\", \"Pace\", "
                              "\"Route\", \"Workout\", \"Comments\", \"Weight\", \"Heart Rate\"";

enum Column {
    Number,
    Date,
    Sport,
    Racing,
    Distance,
    Hours,
    Minutes,
    Seconds,
    TotalTime,
    Pace,
    Route,
    Workout,
    Comments,
    Weight,
    HeartRate
};

// A NULL column becomes nullopt rather than 0, so an empty distance or heart rate stays
// distinguishable from a zero one.
std::optional<double> realAt(sqlite3_stmt *s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(s, column);
}

std::optional<int> intAt(sqlite3_stmt *s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int(s, column);
}

QString textAt(sqlite3_stmt *s, int column)
{
    // The text is fetched before its byte count, the order SQLite needs; a NULL column gives a
    // null QString.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(s, column)) : QString();
}

// Values of a record set's field; a field the set does not have reads as null.
QVariant fieldValue(const Recordset &set, const char *name)
{
    const QString field = QLatin1String(name);
    return set.hasField(field) ? set.value(field) : QVariant();
}

// A field the record set lacks gives an invalid QVariant and so nullopt.
std::optional<double> realOf(const QVariant &value)
{
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

std::optional<int> intOf(const QVariant &value)
{
    return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
}

WorkoutRow rowFromRecordset(const Recordset &set)
{
    WorkoutRow row;
    // Missing fields read as 0, false or empty text here.
    row.number = fieldValue(set, "Workout No").toLongLong();
    row.date = fieldValue(set, "Date").toDouble();
    row.sport = fieldValue(set, "Sport").toString();
    row.racing = fieldValue(set, "Racing").toBool();
    row.distance = realOf(fieldValue(set, "Distance"));
    row.hours = intOf(fieldValue(set, "Timehour"));
    row.minutes = intOf(fieldValue(set, "Timeminute"));
    row.seconds = realOf(fieldValue(set, "Timesec"));
    row.totalSeconds = realOf(fieldValue(set, "Totaltime"));
    row.pace = fieldValue(set, "Pace").toString();
    row.location = fieldValue(set, "Route").toString();
    row.workout = fieldValue(set, "Workout").toString();
    row.comments = fieldValue(set, "Comments").toString();
    row.weight = realOf(fieldValue(set, "Weight"));
    row.heartRate = intOf(fieldValue(set, "Heart Rate"));
    return row;
}

// What decides a workout's place: its group, then its date.
struct SortKey
{
    // Julian day of the start of the workout's week, month or year; 0 for every row when not
    // grouping by period, so it never decides the order then.
    qint64 period = 0;
    QString sport;
    double date = 0;
    // Position in the unsorted rows, used to move each row into its sorted place.
    size_t index = 0;
};

} // namespace

WorkoutReader::WorkoutReader(
    Database &database, const Recordset &workouts, const ReportOrder &order)
    : m_database(database)
{
    if (readsTableDirectly(workouts))
        openTable(order);
    else
        loadRecordset(workouts, order);
}

WorkoutReader::~WorkoutReader() = default;

bool WorkoutReader::readsTableDirectly(const Recordset &workouts)
{
    // Names and index are compared without case, so "athlete" and "DATE" also take the direct
    // path.
    return workouts.type() == RecordsetType::Table
        && workouts.tableName().compare(QLatin1String("Athlete"), Qt::CaseInsensitive) == 0
        && workouts.index().compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0;
}

void WorkoutReader::openTable(const ReportOrder &order)
{
    SqlStatement counter(m_database.handle(), QStringLiteral("SELECT count(*) FROM \"Athlete\""));
    // The count is read before the main query is prepared; a count query that yields no row leaves
    // 0.
    m_count = counter.step() ? int(counter.int64(0)) : 0;
    // Dates in order keep every period together; only sports need sorting first.
    QString orderBy;
    // coalesce puts workouts with no sport with the blank ones, first in the ascending order, and
    // trim groups " Run" with "Run" as sortRows does.
    if (order.grouping == ReportTemplate::Grouping::Sport)
        orderBy = QStringLiteral("coalesce(trim(\"Sport\"), '') ASC, ");
    // Any sort other than date ascending reads newest first on this path; rowid keeps workouts of
    // the same date in table order.
    orderBy += order.sort == ReportTemplate::Sort::DateAscending
        ? QStringLiteral("\"Date\" ASC, rowid")
        : QStringLiteral("\"Date\" DESC, rowid");
    m_table = SqlStatement(m_database.handle(),
        QStringLiteral("SELECT %1 FROM \"Athlete\" ORDER BY %2")
            .arg(QLatin1String(WorkoutColumns), orderBy));
    m_direct = true;
}

void WorkoutReader::loadRecordset(const Recordset &workouts, const ReportOrder &order)
{
    // The walk runs on a clone, leaving the caller's record set where it was; records without a
    // current row are skipped.
    std::unique_ptr<Recordset> walk = workouts.clone();
    m_rows.reserve(size_t(walk->recordCount()));
    for (walk->moveFirst(); !walk->eof(); walk->moveNext()) {
        if (walk->hasCurrent())
            m_rows.push_back(rowFromRecordset(*walk));
    }
    if (order.reorders())
        sortRows(m_rows, order);
    m_count = int(m_rows.size());
}

void WorkoutReader::sortRows(std::vector<WorkoutRow> &rows, const ReportOrder &order)
{
    using G = ReportTemplate::Grouping;
    // Week, month and year grouping sort by period start; sport grouping by trimmed sport; other
    // groupings leave only the date.
    const bool periods
        = order.grouping == G::Week || order.grouping == G::Month || order.grouping == G::Year;
    std::vector<SortKey> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SortKey &key = keys[i];
        key.index = i;
        key.date = rows[i].date;
        if (periods)
            key.period = ReportPeriod::start(
                DateSerial::toDate(rows[i].date), order.grouping, order.weekStartsMonday)
                             .toJulianDay();
        else if (order.grouping == G::Sport)
            key.sport = rows[i].sport.trimmed();
    }
    const bool ascending = order.periodsAscending();
    // Period first, in the direction periodsAscending() gives, then sport by plain string order
    // (case-sensitive), then date. For the records sort, rows that tie return false, and
    // stable_sort keeps them in record-set order.
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
        if (a.period != b.period)
            return ascending ? a.period < b.period : a.period > b.period;
        if (a.sport != b.sport)
            return a.sport < b.sport;
        switch (order.sort) {
        case ReportTemplate::Sort::DateAscending:
            return a.date < b.date;
        case ReportTemplate::Sort::DateDescending:
            return a.date > b.date;
        case ReportTemplate::Sort::Records:
            break;
        }
        return false;
    });
    std::vector<WorkoutRow> sorted;
    sorted.reserve(rows.size());
    // Each row is moved once from its old position to its sorted one.
    for (const SortKey &key : keys)
        sorted.push_back(std::move(rows[key.index]));
    rows = std::move(sorted);
}

bool WorkoutReader::next(WorkoutRow &row)
{
    // In-memory rows are copied out by position; the direct path returns false once the query runs
    // out or was never prepared.
    if (!m_direct) {
        if (m_nextRow >= m_rows.size())
            return false;
        row = m_rows[m_nextRow++];
        return true;
    }
    if (!m_table.isValid() || !m_table.step())
        return false;
    row = rowFromStatement(m_table);
    return true;
}

WorkoutRow WorkoutReader::rowFromStatement(const SqlStatement &statement)
{
    sqlite3_stmt *s = statement.handle();
    WorkoutRow row;
    row.number = sqlite3_column_int64(s, Number);
    row.date = sqlite3_column_double(s, Date);
    row.sport = textAt(s, Sport);
    row.racing = sqlite3_column_int(s, Racing) != 0;
    row.distance = realAt(s, Distance);
    row.hours = intAt(s, Hours);
    row.minutes = intAt(s, Minutes);
    row.seconds = realAt(s, Seconds);
    row.totalSeconds = realAt(s, TotalTime);
    row.pace = textAt(s, Pace);
    row.location = textAt(s, Route);
    row.workout = textAt(s, Workout);
    row.comments = textAt(s, Comments);
    row.weight = realAt(s, Weight);
    row.heartRate = intAt(s, HeartRate);
    return row;
}

QList<DetailRow> WorkoutReader::details(qint64 workoutNumber, DetailRow::Kind kind)
{
    const bool splits = kind == DetailRow::Kind::Split;
    SqlStatement &statement = splits ? m_splits : m_sets;
    // Each kind's statement is prepared only the first time it is needed and kept for every later
    // workout.
    if (!statement.isValid()) {
        statement = SqlStatement(m_database.handle(),
            splits ? QStringLiteral("SELECT \"Split\", \"Distance\", \"Timehour\", \"Timeminute\", "
                                    "\"Timesec\", \"Totaltime\", \"Heart Rate\" FROM \"Splits\" "
                                    "WHERE \"Workout No\" = ?1 ORDER BY rowid")
                   : QStringLiteral("SELECT \"Exercise\", \"Sets\", \"Reps\", \"Weight\", \"Size\" "
                                    "FROM \"SplitsW\" WHERE \"Workout No\" = ?1 ORDER BY rowid"));
    }
    // Resetting before binding lets the kept statement run again from its first row for the new
    // workout number.
    statement.reset();
    statement.bindInt64(1, workoutNumber);
    QList<DetailRow> rows;
    sqlite3_stmt *s = statement.handle();
    while (statement.step()) {
        DetailRow row;
        row.kind = kind;
        row.name = textAt(s, 0);
        if (splits) {
            row.distance = realAt(s, 1);
            // Splits take column 5 (Totaltime) when it is not NULL, a 0 included.
            row.totalSeconds = realAt(s, 5);
            // Otherwise, if any of hours, minutes or seconds is given, the time is built from them
            // with NULL parts as 0: 1, 5 and 30 give 3600 + 300 + 30 = 3930 seconds. With all
            // three NULL the time stays nullopt.
            if (!row.totalSeconds && (intAt(s, 2) || intAt(s, 3) || realAt(s, 4)))
                row.totalSeconds = sqlite3_column_int(s, 2) * 3600.0
                    + sqlite3_column_int(s, 3) * 60.0 + sqlite3_column_double(s, 4);
            row.heartRate = intAt(s, 6);
        } else {
            // Set columns by position: 1 sets, 2 reps, 3 weight, 4 size, each nullopt when NULL.
            row.sets = intAt(s, 1);
            row.reps = intAt(s, 2);
            row.weight = realAt(s, 3);
            row.size = realAt(s, 4);
        }
        rows.append(row);
    }
    return rows;
}

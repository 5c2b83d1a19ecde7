/*
 * Keeps the Imported table in step with stored workouts and answers duplicate questions with three
 * prepared statements: by file hash, by start and metres, and by date, sport, distance and total
 * time against Athlete. contains() tries the start match and falls back to the day match. add()
 * writes through a TableWriter created on first use. Each lookup binds, steps once and resets, so
 * the same statements serve every file.
 */
#include "import/core/ImportHistory.h"

#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/DbTypes.h"
#include "db/core/TableWriter.h"

#include <QCryptographicHash>

const char *const ImportHistory::Table = "Imported";

namespace {

const QString WorkoutNo = QStringLiteral("Workout No");
const QString Start = QStringLiteral("Start");
const QString Metres = QStringLiteral("Metres");
const QString FileHash = QStringLiteral("File Hash");

// Starts are stored as day serials, so one minute is 60/86400 of a day, about 0.000694.
constexpr double MinuteInDays = 60.0 / 86400.0;
// Relative tolerance of 1%. For example, 10,000 m and 9,950 m match because 50 ≤ 0.01 × 10,000.
constexpr double Tolerance = 0.01;

IndexDef index(const QString &name, const QString &fieldName)
{
    IndexDef ix;
    ix.name = name;
    ix.fields = {IndexField {fieldName, false}};
    return ix;
}

// UTC as a day count, like the dates of the workout table.
double utcSerial(const QDateTime &utc)
{
    const QDateTime t = utc.toUTC();
    // Rebuilds the moment from its UTC date and clock, so 08:30 at +02:00 is serialised as 06:30.
    return DateSerial::fromDateTime(QDateTime(t.date(), t.time()));
}

} // namespace

ImportHistory::ImportHistory(Database &db)
    : m_db(db)
{
    // The table must exist before the statements below are prepared, because SQLite refuses to
    // prepare a query on a missing table.
    if (!db.hasTable(QLatin1String(Table)))
        createTable(db);
    sqlite3 *h = db.handle();
    m_file = SqlStatement(
        h, QStringLiteral(R"(SELECT 1 FROM "Imported" WHERE "File Hash" = ?1 LIMIT 1)"));
    // Missing metres count as 0, so two workouts without distances match on the start alone: 0 ≤
    // 0.01 × 0.
    m_start
        = SqlStatement(h, QStringLiteral(R"(SELECT 1 FROM "Imported" WHERE "Start" BETWEEN ?1 AND ?2
        AND abs(coalesce("Metres", 0) - ?3) <= ?4 * max(coalesce("Metres", 0), ?3) LIMIT 1)"));
    // ?6 is 1 when the new workout has a start. Athlete rows already recorded with a start are
    // then left out, since sameStart has judged those. Without a start, every same-day workout of
    // the sport is a candidate, hand-typed ones included. The sport is compared ignoring
    // surrounding spaces and case.
    m_day = SqlStatement(h, QStringLiteral(R"(SELECT 1 FROM "Athlete" a WHERE a."Date" = ?1
        AND trim(a."Sport") = ?2 COLLATE NOCASE
        AND abs(coalesce(a."Distance", 0) - ?3) <= ?5 * max(abs(coalesce(a."Distance", 0)), ?3)
        AND abs(coalesce(a."Totaltime", 0) - ?4) <= ?5 * max(abs(coalesce(a."Totaltime", 0)), ?4)
        AND NOT (?6 AND EXISTS (SELECT 1 FROM "Imported" i
            WHERE i."Workout No" = a."Workout No" AND i."Start" IS NOT NULL)) LIMIT 1)"));
}

ImportHistory::~ImportHistory() = default;

void ImportHistory::createTable(Database &db)
{
    TableDef t;
    t.name = QLatin1String(Table);
    // Sixty-four characters hold the hex form of a SHA-256 digest.
    t.fields = {FieldDef::of(WorkoutNo, DataType::Long), FieldDef::of(Start, DataType::Date),
        FieldDef::of(Metres, DataType::Double), FieldDef::of(FileHash, DataType::Text, 64)};
    t.indexes = {index(QStringLiteral("Workout_No"), WorkoutNo), index(Start, Start),
        index(QStringLiteral("File_Hash"), FileHash)};
    db.createTable(t);
    RelationDef r;
    r.name = QStringLiteral("Athlete_Imported");
    r.table = QStringLiteral("Athlete");
    r.field = WorkoutNo;
    r.foreignTable = t.name;
    r.foreignField = WorkoutNo;
    r.cascadeDelete = true;
    db.createRelation(r);
}

QByteArray ImportHistory::fileHash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool ImportHistory::containsFile(const QByteArray &hash)
{
    m_file.bindText(1, QString::fromLatin1(hash));
    const bool found = m_file.step();
    m_file.reset();
    return found;
}

bool ImportHistory::contains(const ImportedWorkout &workout)
{
    // Without a valid start the start query is never run. A start match returns at once, without
    // looking at Athlete.
    if (workout.start.isValid() && sameStart(workout))
        return true;
    return sameDay(workout);
}

bool ImportHistory::sameStart(const ImportedWorkout &workout)
{
    const double start = utcSerial(workout.start);
    m_start.bindDouble(1, start - MinuteInDays);
    m_start.bindDouble(2, start + MinuteInDays);
    // A missing distance is bound as 0 to match the coalesce in the query.
    m_start.bindDouble(3, workout.metres.value_or(0));
    m_start.bindDouble(4, Tolerance);
    const bool found = m_start.step();
    m_start.reset();
    return found;
}

bool ImportHistory::sameDay(const ImportedWorkout &workout)
{
    m_day.bindDouble(1, DateSerial::fromDate(workout.date));
    m_day.bindText(2, workout.sport.trimmed());
    // This compares the workout's distance in the user's units with Athlete's Distance column, not
    // metres.
    m_day.bindDouble(3, workout.distance.toDouble());
    m_day.bindDouble(4, workout.totalTime);
    m_day.bindDouble(5, Tolerance);
    m_day.bindInt64(6, workout.start.isValid() ? 1 : 0);
    const bool found = m_day.step();
    m_day.reset();
    return found;
}

void ImportHistory::add(int workoutNumber, const ImportedWorkout &workout, const QByteArray &hash)
{
    // The writer is created on the first add and reused for every later row. A run that stores
    // nothing never opens one.
    if (!m_writer)
        m_writer = std::make_unique<TableWriter>(
            m_db, QLatin1String(Table), QStringList {WorkoutNo, Start, Metres, FileHash});
    m_writer->setValue(0, workoutNumber);
    m_writer->setValue(
        1, workout.start.isValid() ? QVariant(utcSerial(workout.start)) : QVariant());
    m_writer->setValue(2, workout.metres ? QVariant(*workout.metres) : QVariant());
    m_writer->setValue(3, QString::fromLatin1(hash));
    m_writer->insert();
}

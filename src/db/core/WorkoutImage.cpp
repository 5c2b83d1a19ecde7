/*
 * Captures one workout's rows from Athlete, Splits and SplitsW with each column's storage class
 * and raw bytes, then writes them back through statements built from the captured column names.
 * read() fills the image through readRows; writeWorkout() updates the workout row by rowid and
 * falls back to insertRow when no row changed, while insertWhole() inserts the workout row and
 * then every detail row. Both writers call noteChange on the database afterwards. bindValue binds
 * each value by its recorded type, so an integer stays an integer and text stays text.
 */
#include "db/core/WorkoutImage.h"

#include "db/core/Database.h"
#include "db/core/DeclaredType.h"
#include "db/core/SqlStatement.h"

#include <cstring>
#include <sqlite3.h>

namespace {

const QString WorkoutTable = QStringLiteral("Athlete");
const QString SplitTable = QStringLiteral("Splits");
const QString SetTable = QStringLiteral("SplitsW");
const QString NumberColumn = QStringLiteral("Workout No");

} // namespace

bool WorkoutImage::Value::operator==(const Value &other) const
{
    // Reals are compared by their bytes, so two NaNs with the same bits are equal and 0.0 differs
    // from -0.0, which keeps equality byte for byte.
    return type == other.type && integer == other.integer
        && std::memcmp(&real, &other.real, sizeof real) == 0 && bytes == other.bytes;
}

WorkoutImage WorkoutImage::read(Database &db, qint64 number)
{
    WorkoutImage image;
    image.m_number = number;
    // Only the first matching workout row is kept; with none, m_workout stays empty and
    // hasWorkout() is false.
    const QList<Row> workouts = readRows(db, WorkoutTable, number);
    if (!workouts.isEmpty())
        image.m_workout = workouts.first();
    // A file without a detail table leaves that list empty instead of failing on the missing
    // table.
    if (db.hasTable(SplitTable))
        image.m_splits = readRows(db, SplitTable, number);
    if (db.hasTable(SetTable))
        image.m_sets = readRows(db, SetTable, number);
    return image;
}

// Detail rows come in the order they were written.
QList<WorkoutImage::Row> WorkoutImage::readRows(Database &db, const QString &table, qint64 number)
{
    // SELECT * takes whatever columns the file has, so the image carries exactly those names, in
    // the file's column order.
    SqlStatement select(db.handle(),
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1 ORDER BY rowid")
            .arg(DeclaredType::quoteName(table), DeclaredType::quoteName(NumberColumn)));
    select.bindInt64(1, number);
    QList<Row> rows;
    while (select.step()) {
        Row row;
        sqlite3_stmt *stmt = select.handle();
        for (int c = 0; c < select.columnCount(); ++c) {
            row.columns << select.columnName(c);
            Value value;
            // Only the member for the column's storage class is filled; a NULL keeps the other
            // members at their defaults, so two NULLs compare equal.
            value.type = sqlite3_column_type(stmt, c);
            if (value.type == SQLITE_INTEGER)
                value.integer = sqlite3_column_int64(stmt, c);
            else if (value.type == SQLITE_FLOAT)
                value.real = sqlite3_column_double(stmt, c);
            else if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB)
                value.bytes
                    = QByteArray(static_cast<const char *>(value.type == SQLITE_TEXT
                                         ? static_cast<const void *>(sqlite3_column_text(stmt, c))
                                         : sqlite3_column_blob(stmt, c)),
                        sqlite3_column_bytes(stmt, c));
            row.values << value;
        }
        rows << row;
    }
    return rows;
}

double WorkoutImage::date() const
{
    const qsizetype column = m_workout.columns.indexOf(QStringLiteral("Date"));
    // An image without a workout row has no Date column, so this gives 0.
    if (column < 0)
        return 0;
    const Value &value = m_workout.values.at(column);
    // A date stored as the integer 45000 becomes 45000.0; any class other than integer reads the
    // real member, which is 0 for text or null.
    return value.type == SQLITE_INTEGER ? double(value.integer) : value.real;
}

bool WorkoutImage::sameWorkout(const WorkoutImage &other) const
{
    // Column names and values must match in the same order; splits and sets are not compared.
    return m_workout.columns == other.m_workout.columns
        && m_workout.values == other.m_workout.values;
}

namespace {

void bindValue(SqlStatement &statement, int index, int type, qint64 integer, double real,
    const QByteArray &bytes)
{
    sqlite3_stmt *stmt = statement.handle();
    sqlite3 *db = sqlite3_db_handle(stmt);
    // Any type but the four handled here, such as SQLITE_NULL, binds a null.
    switch (type) {
    case SQLITE_INTEGER:
        SqlStatement::check(db, sqlite3_bind_int64(stmt, index, integer));
        break;
    case SQLITE_FLOAT:
        SqlStatement::check(db, sqlite3_bind_double(stmt, index, real));
        break;
    case SQLITE_TEXT:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the QByteArray need not outlive the
        // statement.
        SqlStatement::check(db,
            sqlite3_bind_text(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
        break;
    case SQLITE_BLOB:
        SqlStatement::check(db,
            sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
        break;
    default:
        SqlStatement::check(db, sqlite3_bind_null(stmt, index));
    }
}

} // namespace

void WorkoutImage::writeWorkout(Database &db) const
{
    if (!hasWorkout())
        return;
    QStringList sets;
    for (const QString &column : m_workout.columns)
        sets << DeclaredType::quoteName(column) + QStringLiteral(" = ?")
                + QString::number(sets.size() + 1);
    // With columns A and B the text is UPDATE "Athlete" SET "A" = ?1, "B" = ?2 WHERE rowid = ?3,
    // and the last parameter takes the workout number.
    SqlStatement update(db.handle(),
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
            .arg(DeclaredType::quoteName(WorkoutTable), sets.join(QStringLiteral(", ")))
            .arg(m_workout.columns.size() + 1));
    for (int i = 0; i < m_workout.values.size(); ++i) {
        const Value &v = m_workout.values.at(i);
        bindValue(update, i + 1, v.type, v.integer, v.real, v.bytes);
    }
    update.bindInt64(int(m_workout.columns.size()) + 1, m_number);
    update.exec();
    // No changed row means the workout row is gone, so it is inserted again with all its captured
    // columns, its number among them.
    if (sqlite3_changes(db.handle()) == 0)
        insertRow(db, WorkoutTable, m_workout);
    db.noteChange();
}

void WorkoutImage::insertWhole(Database &db) const
{
    if (!hasWorkout())
        return;
    insertRow(db, WorkoutTable, m_workout);
    // Detail rows follow the workout row, in the order they were read.
    for (const Row &row : m_splits)
        insertRow(db, SplitTable, row);
    for (const Row &row : m_sets)
        insertRow(db, SetTable, row);
    db.noteChange();
}

void WorkoutImage::insertRow(Database &db, const QString &table, const Row &row)
{
    QStringList names;
    QStringList places;
    for (const QString &column : row.columns) {
        names << DeclaredType::quoteName(column);
        places << QStringLiteral("?") + QString::number(places.size() + 1);
    }
    SqlStatement insert(db.handle(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(DeclaredType::quoteName(table), names.join(QStringLiteral(", ")),
                places.join(QStringLiteral(", "))));
    for (int i = 0; i < row.values.size(); ++i) {
        const Value &v = row.values.at(i);
        bindValue(insert, i + 1, v.type, v.integer, v.real, v.bytes);
    }
    insert.exec();
}

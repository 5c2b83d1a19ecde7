#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class Database;

// A workout as the file holds it: its row of the workout table and the rows
// of its splits and sets, every column with SQLite's storage class and exact
// bytes, so that writing the image back gives the same rows byte for byte.
class WorkoutImage
{
public:
    // The rows of workout `number` now; an image without a workout row when
    // there is none.
    static WorkoutImage read(Database &db, qint64 number);

    qint64 number() const { return m_number; }
    bool hasWorkout() const { return !m_workout.values.isEmpty(); }
    // The workout's date as a day number, 0 when there is no workout row.
    double date() const;
    // The workout rows compare equal column by column, details aside.
    bool sameWorkout(const WorkoutImage &other) const;

    // Puts the workout row back: over the stored one, or as a new row with
    // the same number when it is gone.
    void writeWorkout(Database &db) const;
    // Adds the workout row and its detail rows to a file that no longer
    // holds the workout.
    void insertWhole(Database &db) const;

private:
    struct Value
    {
        int type = 0; // SQLite's storage class
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes; // text as UTF-8, or a blob
        bool operator==(const Value &other) const;
    };
    struct Row
    {
        QStringList columns;
        QList<Value> values;
    };

    static QList<Row> readRows(Database &db, const QString &table, qint64 number);
    static void insertRow(Database &db, const QString &table, const Row &row);

    qint64 m_number = 0;
    Row m_workout;
    QList<Row> m_splits;
    QList<Row> m_sets;
};

#pragma once

#include "db/core/TableReader.h"

#include <memory>
#include <optional>

class Database;

// The rows of one detail table (Splits or SplitsW), workout by workout, in
// the order a query for one workout's rows returns them (its rows by stored
// order). While workouts are asked for in rising number order, as an append
// walks them, a single pass over the table in number order serves them all;
// a number asked for out of order is answered by a query for that workout.
class DetailSource
{
public:
    // fields: the fields to read besides "Workout No".
    DetailSource(Database &db, const QString &table, const QStringList &fields);

    // Goes to the rows of the workout with this number.
    void seek(qint64 workoutNo);
    // Moves to its next row; false when it has no more.
    bool next();
    // A field of the current row, by its position in the fields given.
    QVariant value(int field) const;
    // The current row; field i of the fields given is its field i + 1.
    const TableReader &row() const;

private:
    void advance();

    Database &m_db;
    QString m_table;
    QStringList m_fields; // "Workout No" first
    std::unique_ptr<TableReader> m_pass; // the whole table in number order
    std::unique_ptr<TableReader> m_lookup; // one workout's rows
    bool m_hasRow = false; // m_pass stands on a row
    bool m_consumed = false; // that row was handed out already
    std::optional<qint64> m_sought;
    bool m_inOrder = true;
};

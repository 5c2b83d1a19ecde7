#pragma once

#include "db/core/DbTypes.h"
#include "db/core/SqlStatement.h"

#include <QStringList>
#include <vector>

class Database;
struct sqlite3_value;

// Reads chosen fields of a table's rows, one row at a time, converting stored
// values as record sets do. The tail orders or filters the rows ("ORDER BY
// rowid", "WHERE \"Workout No\" = ?1 ORDER BY rowid").
//
// A field the table lacks is not refused when the reader is made: reading it
// raises ItemNotFound, so a file of an older layout fails only where it really
// lacks something, as a record set's field lookup would.
class TableReader
{
public:
    TableReader(Database &db, const QString &table, const QStringList &fields, const QString &tail);

    bool next();
    // Starts over with ?1 bound to key.
    void restart(qint64 key);

    QVariant value(int field) const;
    // The value as stored, valid until the reader moves; and the field's type.
    sqlite3_value *storedValue(int field) const;
    DataType type(int field) const { return m_types[size_t(field)]; }
    bool isNull(int field) const;
    qint64 integer(int field) const;

private:
    int column(int field) const; // throws ItemNotFound

    SqlStatement m_statement;
    std::vector<DataType> m_types;
    std::vector<int> m_columns; // result column per field, -1 when the table lacks it
};

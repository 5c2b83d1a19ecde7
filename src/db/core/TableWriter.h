#pragma once

#include "db/core/DbTypes.h"
#include "db/core/SqlStatement.h"

#include <QStringList>
#include <vector>

class Database;
class TableReader;
struct sqlite3;

// Adds rows to one table with a prepared statement, writing each value as a
// record set's AddNew / Update would: every value checked and converted for
// its field, required fields refused when empty, the table's counter giving
// the new row its number, and the fields not written taking their defaults.
class TableWriter
{
public:
    // Throws ItemNotFound when the table lacks one of the fields.
    TableWriter(Database &db, const QString &table, const QStringList &fields);

    void setValue(int field, const QVariant &value);
    // The same as setValue(field, reader.value(readerField)), without the
    // detour through a QVariant when the value is already in the form this
    // field stores.
    void copyValue(int field, const TableReader &reader, int readerField);
    // Stores the row and starts a blank one. Returns the counter value the row
    // got, or null when the table has no counter.
    QVariant insert();

private:
    sqlite3 *m_db;
    SqlStatement m_statement;
    QList<FieldDef> m_fields;
    std::vector<bool> m_null; // per field: nothing or null was written
    QString m_requiredWithoutValue; // a field not written that may not be null
    bool m_hasCounter = false;
};

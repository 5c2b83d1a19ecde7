/*
 * Builds one INSERT statement over the chosen fields and reuses it for every row: setValue and
 * copyValue bind a field's value at parameter field + 1, and insert() checks the required fields,
 * runs the statement and resets it for the next row. A null flag per field records what was bound
 * since the last insert, so a required field left unset or set to null is refused before anything
 * runs. The constructor also keeps the first required field outside the list that has neither a
 * default nor a counter; while it is set, every insert raises RequiredNull.
 */
#include "db/core/TableWriter.h"

#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/FieldValue.h"
#include "db/core/TableReader.h"

#include <sqlite3.h>

TableWriter::TableWriter(Database &db, const QString &table, const QStringList &fields)
    : m_db(db.handle())
{
    const TableDef def = db.tableDef(table);
    QStringList names, marks;
    for (const QString &name : fields) {
        const FieldDef *f = def.field(name);
        // An autoincrement field is refused with 3164 and an unknown name with ItemNotFound;
        // either throws before any statement is prepared.
        if (!f || f->autoIncrement)
            DbError::raise(f ? 3164 /* field cannot be updated */ : int(DbError::ItemNotFound));
        m_fields << *f;
        names << DeclaredType::quoteName(f->name);
        // Parameters are numbered from 1 in list order: for fields {"Date", "Sport"} the marks are
        // ?1, ?2, so field index i binds at i + 1.
        marks << QLatin1Char('?') + QString::number(names.size());
    }
    // Only the first field that lacks a value is kept, and the match against the written list
    // ignores letter case.
    for (const FieldDef &f : def.fields) {
        m_hasCounter = m_hasCounter || f.autoIncrement;
        const bool written = fields.contains(f.name, Qt::CaseInsensitive);
        if (!written && f.required && !f.autoIncrement && !f.defaultValue.isValid()
            && m_requiredWithoutValue.isEmpty())
            m_requiredWithoutValue = f.name;
    }
    // Every field starts out unset, which insert() treats as null.
    m_null.assign(size_t(m_fields.size()), true);
    m_statement = SqlStatement(db.handle(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(DeclaredType::quoteName(def.name), names.join(QLatin1String(", ")),
                marks.join(QLatin1String(", "))));
}

// Values are bound as they are set; insert() clears them for the next row.
void TableWriter::setValue(int field, const QVariant &value)
{
    const QVariant v = FieldValue::checked(m_fields.at(field), value);
    m_statement.bind(field + 1, v);
    m_null[size_t(field)] = v.isNull();
}

void TableWriter::copyValue(int field, const TableReader &reader, int readerField)
{
    const FieldDef &f = m_fields.at(field);
    sqlite3_value *stored = reader.storedValue(readerField);
    // The stored value is bound as it is only when the reader's type equals this field's type and
    // FieldValue accepts its form; anything else takes the checking setValue path.
    if (reader.type(readerField) != f.type || !FieldValue::isStoredForm(f, stored)) {
        setValue(field, reader.value(readerField));
        return;
    }
    SqlStatement::check(m_db, sqlite3_bind_value(m_statement.handle(), field + 1, stored));
    m_null[size_t(field)] = sqlite3_value_type(stored) == SQLITE_NULL;
}

QVariant TableWriter::insert()
{
    for (size_t i = 0; i < m_null.size(); ++i) {
        if (m_null[i] && m_fields.at(int(i)).required)
            DbError::raise(DbError::RequiredNull, {m_fields.at(int(i)).name});
    }
    if (!m_requiredWithoutValue.isEmpty())
        DbError::raise(DbError::RequiredNull, {m_requiredWithoutValue});
    m_statement.exec();
    m_statement.reset(); // and unbinds every value
    m_null.assign(m_null.size(), true);
    // sqlite3_last_insert_rowid gives the rowid of the latest insert on this connection, and it is
    // narrowed to int here.
    return m_hasCounter ? QVariant(int(sqlite3_last_insert_rowid(m_db))) : QVariant();
}

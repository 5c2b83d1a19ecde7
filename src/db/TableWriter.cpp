/*
 * Prepares one numbered-placeholder INSERT for a chosen set of a table's fields and reuses it for
 * row after row. The constructor checks each name against the table definition. It also notes
 * whether the table has a counter field, and the first required field that is left unwritten and
 * has no default. setValue checks and stores a value by its position in the field list; insert
 * checks the required values, binds them, clears them and runs the statement.
 */
#include "db/TableWriter.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/DeclaredType.h"
#include "db/FieldValue.h"

#include <sqlite3.h>

TableWriter::TableWriter(Database &db, const QString &table, const QStringList &fields)
    : m_db(db.handle())
{
    const TableDef def = db.tableDef(table);
    QStringList names, marks;
    for (const QString &name : fields) {
        const FieldDef *f = def.field(name);
        // Unknown names and auto-increment fields are refused before any statement is prepared,
        // each with its own error number.
        if (!f || f->autoIncrement)
            DbError::raise(f ? 3164 /* field cannot be updated */ : int(DbError::ItemNotFound));
        m_fields << *f;
        names << DeclaredType::quoteName(f->name);
        // Placeholders are numbered from one in field order, so the third field gets "?3" and
        // binds at index 3 in insert.
        marks << QLatin1Char('?') + QString::number(names.size());
    }
    for (const FieldDef &f : def.fields) {
        m_hasCounter = m_hasCounter || f.autoIncrement;
        // Matched without regard to case, so "weight" among the written fields covers a field
        // stored as "Weight".
        const bool written = fields.contains(f.name, Qt::CaseInsensitive);
        // Only the first such field in table order is kept; while it is set, every insert fails,
        // since no value can ever be given for it.
        if (!written && f.required && !f.autoIncrement && !f.defaultValue.isValid()
            && m_requiredWithoutValue.isEmpty())
            m_requiredWithoutValue = f.name;
    }
    // One slot per written field; setValue's index is a position in the constructor's fields list,
    // not in the table.
    m_values.resize(size_t(m_fields.size()));
    m_statement = SqlStatement(db.handle(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(DeclaredType::quoteName(def.name), names.join(QLatin1String(", ")),
                marks.join(QLatin1String(", "))));
}

void TableWriter::setValue(int field, const QVariant &value)
{
    m_values[size_t(field)] = FieldValue::checked(m_fields.at(field), value);
}

QVariant TableWriter::insert()
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        // A required written field not set since the last insert fails here, before the statement
        // is touched.
        if (m_fields.at(int(i)).required && m_values[i].isNull())
            DbError::raise(DbError::RequiredNull, {m_fields.at(int(i)).name});
    }
    if (!m_requiredWithoutValue.isEmpty())
        DbError::raise(DbError::RequiredNull, {m_requiredWithoutValue});
    m_statement.reset();
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_statement.bind(int(i) + 1, m_values[i]);
        // Each value is cleared once bound, so a field not set again for the next row is null
        // there instead of repeating the last row.
        m_values[i] = QVariant();
    }
    m_statement.exec();
    // The new rowid comes back only for a table with a counter field, as an int; otherwise the
    // result is a null QVariant.
    return m_hasCounter ? QVariant(int(sqlite3_last_insert_rowid(m_db))) : QVariant();
}

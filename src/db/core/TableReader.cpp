/*
 * Selects the fields a caller names from one table, with the caller's tail appended to the SQL.
 * Each requested field keeps its position: m_columns maps it to a selected column, or -1 for a
 * name the table lacks, which raises ItemNotFound only when read. restart binds a key to parameter
 * 1, so a tail used with it must hold that parameter.
 */
#include "db/core/TableReader.h"

#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/RowCache.h"

#include <sqlite3.h>

TableReader::TableReader(
    Database &db, const QString &table, const QStringList &fields, const QString &tail)
{
    const TableDef def = db.tableDef(table);
    QStringList selected;
    for (const QString &name : fields) {
        const FieldDef *f = def.field(name);
        m_types.push_back(f ? f->type : DataType::Text);
        // E.g. fields [Date, Nope, Time] give columns [0, -1, 1]; the unknown field also takes
        // Text as its type.
        m_columns.push_back(f ? int(selected.size()) : -1);
        if (f)
            selected << DeclaredType::quoteName(f->name);
    }
    if (selected.isEmpty())
        selected << QStringLiteral("NULL");
    m_statement = SqlStatement(db.handle(),
        QStringLiteral("SELECT %1 FROM %2 %3")
            .arg(selected.join(QLatin1String(", ")), DeclaredType::quoteName(def.name), tail));
}

bool TableReader::next()
{
    return m_statement.step();
}

void TableReader::restart(qint64 key)
{
    // reset() also clears bindings before the key is bound again.
    m_statement.reset();
    m_statement.bindInt64(1, key);
}

int TableReader::column(int field) const
{
    const int c = m_columns[size_t(field)];
    if (c < 0)
        DbError::raise(DbError::ItemNotFound);
    return c;
}

QVariant TableReader::value(int field) const
{
    const int c = column(field);
    sqlite3_stmt *s = m_statement.handle();
    const int storage = sqlite3_column_type(s, c);
    if (storage == SQLITE_NULL)
        return QVariant();
    // The declared field type and the storage class decide the conversion; text is fetched only
    // for text or BLOB storage.
    return RowCache::convert(m_types[size_t(field)], storage, sqlite3_column_int64(s, c),
        sqlite3_column_double(s, c),
        storage == SQLITE_TEXT || storage == SQLITE_BLOB ? m_statement.text(c) : QString());
}

sqlite3_value *TableReader::storedValue(int field) const
{
    // SQLite's value stays valid only until the statement is stepped, reset or finalised.
    return sqlite3_column_value(m_statement.handle(), column(field));
}

bool TableReader::isNull(int field) const
{
    return sqlite3_column_type(m_statement.handle(), column(field)) == SQLITE_NULL;
}

qint64 TableReader::integer(int field) const
{
    return sqlite3_column_int64(m_statement.handle(), column(field));
}

#include "db/core/RowCache.h"

#include "db/core/Connection.h"
#include "db/core/DeclaredType.h"

#include <cmath>
#include <sqlite3.h>

RowCache::RowCache(Connection *connection, QString table, QList<FieldDef> fields)
    : m_connection(connection), m_table(std::move(table)), m_fields(std::move(fields))
{
    QStringList columns{QStringLiteral("rowid")};
    for (const FieldDef &f : m_fields)
        columns << DeclaredType::quoteName(f.name);
    QStringList marks;
    for (int i = 1; i <= BlockSize; ++i)
        marks << QLatin1Char('?') + QString::number(i);
    m_selectSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                      .arg(columns.join(QLatin1String(", ")), DeclaredType::quoteName(m_table),
                           marks.join(QLatin1String(", ")));
    m_selectOneSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                         .arg(columns.join(QLatin1String(", ")), DeclaredType::quoteName(m_table));
}

bool RowCache::exists(const std::vector<qint64> &keys, int position)
{
    return block(keys, position).present[position % BlockSize];
}

QVariant RowCache::value(const std::vector<qint64> &keys, int position, int column)
{
    const Block &b = block(keys, position);
    const Cell &c = b.cells[size_t(position % BlockSize) * m_fields.size() + column];
    QString text;
    if (c.storage == SQLITE_TEXT)
        text = QString::fromUtf8(b.arena.constData() + c.offset, c.length);
    return convert(m_fields.at(column).type, c.storage, c.i, c.d, text);
}

const RowCache::Block &RowCache::block(const std::vector<qint64> &keys, int position)
{
    const int number = position / BlockSize;
    const int slot = position % BlockSize;
    auto it = m_blocks.find(number);
    if (it == m_blocks.end()) {
        if (m_blocks.size() >= MaxBlocks)
            m_blocks.clear();
        it = m_blocks.insert(number, Block());
    }
    if (it->stamp != m_connection->allChanges() || it->cells.empty()) {
        it->stamp = m_connection->allChanges();
        it->cells.assign(size_t(BlockSize) * m_fields.size(), Cell());
        it->present.assign(BlockSize, false);
        it->loaded.assign(BlockSize, false);
        it->arena.clear();
    }
    if (!it->loaded[slot]) {
        // Walking through the set reads whole blocks; a jump reads one row.
        const bool walking = std::abs(position - m_lastPosition) == 1;
        if (walking)
            fetch(*it, keys, number * BlockSize, int(std::min<size_t>(BlockSize, keys.size() - size_t(number) * BlockSize)));
        else
            fetch(*it, keys, position, 1);
    }
    m_lastPosition = position;
    return *it;
}

void RowCache::fetch(Block &b, const std::vector<qint64> &keys, int first, int count)
{
    const int columns = int(m_fields.size());
    const int base = (first / BlockSize) * BlockSize;
    QHash<qint64, int> slotOf;
    slotOf.reserve(count);
    SqlStatement &s = m_connection->cached(count == 1 ? m_selectOneSql : m_selectSql);
    for (int i = 0; i < count; ++i) {
        slotOf.insert(keys[size_t(first + i)], first + i - base);
        b.loaded[size_t(first + i - base)] = true;
        s.bindInt64(i + 1, keys[size_t(first + i)]);
    }
    sqlite3_stmt *stmt = s.handle();
    while (s.step()) {
        const int slot = slotOf.value(sqlite3_column_int64(stmt, 0), -1);
        if (slot < 0)
            continue;
        b.present[size_t(slot)] = true;
        Cell *row = &b.cells[size_t(slot) * columns];
        for (int c = 0; c < columns; ++c) {
            Cell &cell = row[c];
            cell.storage = sqlite3_column_type(stmt, c + 1);
            if (cell.storage == SQLITE_INTEGER) {
                cell.i = sqlite3_column_int64(stmt, c + 1);
            } else if (cell.storage == SQLITE_FLOAT) {
                cell.d = sqlite3_column_double(stmt, c + 1);
            } else if (cell.storage == SQLITE_TEXT || cell.storage == SQLITE_BLOB) {
                const char *data = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c + 1));
                cell.storage = SQLITE_TEXT;
                cell.offset = int(b.arena.size());
                cell.length = sqlite3_column_bytes(stmt, c + 1);
                b.arena.append(data, cell.length);
            }
        }
    }
    s.reset();
}

QVariant RowCache::convert(DataType type, int storage, qint64 i, double d, const QString &text)
{
    if (storage == SQLITE_NULL || storage == 0)
        return QVariant();
    if (storage == SQLITE_TEXT) {
        if (type == DataType::Text || type == DataType::Memo)
            return text;
        bool ok = false;
        d = text.toDouble(&ok);
        if (!ok)
            return text;
        storage = SQLITE_FLOAT;
    }
    const bool isInt = storage == SQLITE_INTEGER;
    const double real = isInt ? double(i) : d;
    switch (type) {
    case DataType::Boolean:
        return QVariant(real != 0);
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        return QVariant(int(isInt ? i : qint64(std::llround(d))));
    case DataType::Currency:
        return QVariant(std::round(real * 10000.0) / 10000.0);
    case DataType::Single:
        return QVariant(float(real));
    case DataType::Double:
    case DataType::Date:
        return QVariant(real);
    case DataType::Text:
    case DataType::Memo:
        return isInt ? QString::number(i) : QString::number(d, 'g', 15);
    }
    return QVariant();
}

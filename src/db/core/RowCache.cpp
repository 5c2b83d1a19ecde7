#include "db/core/RowCache.h"

#include "db/core/Connection.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/IndexValues.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

RowCache::RowCache(Connection *connection, QString table, QList<FieldDef> fields)
    : m_connection(connection)
    , m_table(std::move(table))
    , m_fields(std::move(fields))
    , m_wanted(size_t(m_fields.size()), 0)
    , m_fetchedAt(size_t(m_fields.size()), -1)
{
    QStringList columns {QStringLiteral("rowid")};
    for (const FieldDef &f : m_fields)
        columns << DeclaredType::quoteName(f.name);
    m_selectOneSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                         .arg(columns.join(QLatin1String(", ")), DeclaredType::quoteName(m_table));
    buildStatements();
}

void RowCache::buildStatements()
{
    QStringList columns {QStringLiteral("rowid")};
    for (int c : m_fetched)
        columns << DeclaredType::quoteName(m_fields.at(c).name);
    QStringList marks;
    for (int i = 1; i <= BlockSize; ++i)
        marks << QLatin1Char('?') + QString::number(i);
    m_selectSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                      .arg(columns.join(QLatin1String(", ")), DeclaredType::quoteName(m_table),
                          marks.join(QLatin1String(", ")));
    m_builtVersion = m_columnsVersion;
    if (m_orderColumn < 0)
        return;
    // From (?1, ?2) on in (value, rowid) order, the value running the
    // index's way and the rowid upwards, at most ?3 rows.
    const QString c = DeclaredType::quoteName(m_fields.at(m_orderColumn).name);
    const bool down = m_orderDescending;
    m_rangeSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 %4 ?1 AND (%3 %5 ?1 OR rowid >= ?2) "
                                "ORDER BY %3 %6, rowid LIMIT ?3")
                     .arg(columns.join(QLatin1String(", ")), DeclaredType::quoteName(m_table), c,
                         down ? QStringLiteral("<=") : QStringLiteral(">="),
                         down ? QStringLiteral("<") : QStringLiteral(">"),
                         down ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

void RowCache::addWanted(int column)
{
    m_wanted[size_t(column)] = 1;
    m_fetched.clear();
    m_fetchedAt.assign(m_wanted.size(), -1);
    for (int c = 0; c < int(m_wanted.size()); ++c) {
        if (m_wanted[size_t(c)]) {
            m_fetchedAt[size_t(c)] = int(m_fetched.size());
            m_fetched.push_back(c);
        }
    }
    ++m_columnsVersion;
}

bool RowCache::exists(const std::vector<qint64> &keys, int position)
{
    return block(keys, position).present & bit(position % BlockSize);
}

QVariant RowCache::value(const std::vector<qint64> &keys, int position, int column)
{
    want(column);
    const Block &b = block(keys, position);
    const int slot = position % BlockSize;
    if (!(b.present & bit(slot)))
        DbError::raise(DbError::RecordDeleted);
    const Cell &c = cell(b, slot, column);
    const DataType type = m_fields.at(column).type;
    if (c.storage == SQLITE_TEXT)
        return convert(type, c.storage, 0, 0,
            QString::fromUtf8(b.arena.data() + c.offset, qsizetype(c.length)));
    return convert(type, c.storage, c.storage == SQLITE_INTEGER ? c.i : 0,
        c.storage == SQLITE_FLOAT ? c.d : 0, QString());
}

const RowCache::Cell &RowCache::cell(const Block &b, int slot, int column) const
{
    if (b.whole & bit(slot))
        return b.wholeCells[size_t(b.wholeRow[size_t(slot)]) * m_fields.size() + column];
    return b.cells[size_t(slot) * m_fetched.size() + m_fetchedAt[size_t(column)]];
}

RowCache::Block &RowCache::slotFor(int number)
{
    if (m_lastBlock && m_lastNumber == number)
        return *m_lastBlock;
    auto it = m_blocks.find(number);
    if (it == m_blocks.end()) {
        if (int(m_blocks.size()) >= MaxBlocks)
            m_blocks.clear();
        it = m_blocks.try_emplace(number).first;
    }
    m_lastBlock = &it->second;
    m_lastNumber = number;
    return it->second;
}

// Empties a block for the fields now wanted.
void RowCache::renew(Block &b) const
{
    b.columnsVersion = m_columnsVersion;
    b.present = b.loaded = b.whole = 0;
    b.cells.assign(size_t(BlockSize) * m_fetched.size(), Cell {});
    b.wholeCells.clear();
    b.arena.clear();
}

const RowCache::Block &RowCache::block(const std::vector<qint64> &keys, int position)
{
    const int number = position / BlockSize;
    const int slot = position % BlockSize;
    Block &b = slotFor(number);
    const quint64 stamp = m_connection->allChanges();
    if (b.stamp == stamp && b.columnsVersion == m_columnsVersion && (b.loaded & bit(slot))) {
        m_lastPosition = position;
        return b;
    }
    if (b.stamp != stamp || b.columnsVersion == 0) {
        b.stamp = stamp;
        renew(b);
    } else if (b.columnsVersion != m_columnsVersion) {
        // A field asked for the first time: the rows read without it are read
        // again; the rows read whole keep what they hold.
        b.columnsVersion = m_columnsVersion;
        b.loaded &= b.whole;
        b.present &= b.whole;
        b.cells.assign(size_t(BlockSize) * m_fetched.size(), Cell {});
    }
    if (!(b.loaded & bit(slot))) {
        // Walking through the set reads whole blocks; a jump reads one row.
        const bool walking = std::abs(position - m_lastPosition) == 1;
        if (walking)
            fetch(b, keys, number * BlockSize,
                int(std::min<size_t>(BlockSize, keys.size() - size_t(number) * BlockSize)));
        else
            fetch(b, keys, position, 1);
    }
    m_lastPosition = position;
    return b;
}

void RowCache::fetch(Block &b, const std::vector<qint64> &keys, int first, int count)
{
    const int base = (first / BlockSize) * BlockSize;
    for (int i = 0; i < count; ++i)
        b.loaded |= bit(first + i - base);
    if (count > 1 && m_builtVersion != m_columnsVersion)
        buildStatements();
    if (count > 1 && fetchRange(b, keys, first, count)) {
        // Rows whose index value changed behind this set's back are not in
        // their range: they are read by key.
        m_slotByKey.clear();
        for (int i = 0; i < count; ++i) {
            if (!(b.present & bit(first + i - base)))
                m_slotByKey.emplace_back(keys[size_t(first + i)], first + i - base);
        }
        for (size_t from = 0; from < m_slotByKey.size(); ++from)
            fetchOne(b, m_slotByKey[from].first, m_slotByKey[from].second);
        return;
    }
    if (count == 1) {
        fetchOne(b, keys[size_t(first)], first - base);
        return;
    }
    // The engine returns the rows of a list of keys in key order, so each
    // row's slot is looked up from the last one on.
    m_slotByKey.clear();
    SqlStatement &s = m_connection->cached(m_selectSql);
    for (int i = 0; i < count; ++i) {
        const qint64 key = keys[size_t(first + i)];
        m_slotByKey.emplace_back(key, first + i - base);
        s.bindInt64(i + 1, key);
    }
    std::sort(m_slotByKey.begin(), m_slotByKey.end());
    auto next = m_slotByKey.begin();
    sqlite3_stmt *stmt = s.handle();
    while (s.step()) {
        const qint64 key = sqlite3_column_int64(stmt, 0);
        const std::pair<qint64, int> wanted(key, -1);
        next = std::lower_bound(next, m_slotByKey.end(), wanted);
        if (next == m_slotByKey.end() || next->first != key)
            next = std::lower_bound(m_slotByKey.begin(), m_slotByKey.end(), wanted);
        if (next != m_slotByKey.end() && next->first == key)
            store(b, next->second, stmt);
    }
    s.reset();
}

void RowCache::fetchOne(Block &b, qint64 key, int slot)
{
    SqlStatement &s = m_connection->cached(m_selectOneSql);
    s.bindInt64(1, key);
    if (s.step())
        storeWhole(b, slot, s.handle());
    s.reset();
}

// A run of neighbouring positions of a set in the order of a numeric index
// is one stretch of that index: read it as the index runs, from the first
// position's (value, key) on, as a plain walk over the index would, rather
// than looking each key up apart.
bool RowCache::fetchRange(Block &b, const std::vector<qint64> &keys, int first, int count)
{
    if (!m_order || m_order->size() != keys.size())
        return false;
    const QVariant from = m_order->at(size_t(first));
    if (from.isNull() || from.typeId() == QMetaType::QString)
        return false;
    // A few rows more than the run, for rows that joined it behind this set's back.
    constexpr int Spare = 16;
    const int base = (first / BlockSize) * BlockSize;
    SqlStatement &s = m_connection->cached(m_rangeSql);
    s.bindDouble(1, from.toDouble());
    s.bindInt64(2, keys[size_t(first)]);
    s.bindInt64(3, count + Spare);
    sqlite3_stmt *stmt = s.handle();
    int i = 0;
    while (i < count && s.step()) {
        const qint64 key = sqlite3_column_int64(stmt, 0);
        // The rows come in the set's order unless rows changed behind its back.
        if (keys[size_t(first + i)] != key) {
            const auto at = std::find(keys.begin() + first, keys.begin() + first + count, key);
            if (at == keys.begin() + first + count)
                continue;
            i = int(at - keys.begin()) - first;
        }
        store(b, first + i - base, stmt);
        ++i;
    }
    s.reset();
    return true;
}

// Reads the wanted fields of the row the statement stands on (its columns
// after the rowid) into a slot.
void RowCache::store(Block &b, int slot, sqlite3_stmt *stmt)
{
    b.present |= bit(slot);
    Cell *row = b.cells.data() + size_t(slot) * m_fetched.size();
    for (size_t j = 0; j < m_fetched.size(); ++j)
        storeCell(b, row[j], stmt, int(j) + 1);
}

void RowCache::storeWhole(Block &b, int slot, sqlite3_stmt *stmt)
{
    if (!(b.whole & bit(slot))) {
        b.wholeRow[size_t(slot)] = qint8(b.wholeCells.size() / size_t(m_fields.size()));
        b.wholeCells.resize(b.wholeCells.size() + size_t(m_fields.size()));
    }
    b.present |= bit(slot);
    b.whole |= bit(slot);
    Cell *row = &b.wholeCells[size_t(b.wholeRow[size_t(slot)]) * m_fields.size()];
    for (int c = 0; c < m_fields.size(); ++c)
        storeCell(b, row[c], stmt, c + 1);
}

// The statement belongs to this thread alone, so its column values are read
// through sqlite3_column_value once each.
void RowCache::storeCell(Block &b, Cell &cell, sqlite3_stmt *stmt, int at)
{
    sqlite3_value *value = sqlite3_column_value(stmt, at);
    cell.storage = sqlite3_value_type(value);
    cell.length = 0;
    cell.i = 0;
    if (cell.storage == SQLITE_INTEGER) {
        cell.i = sqlite3_value_int64(value);
    } else if (cell.storage == SQLITE_FLOAT) {
        cell.d = sqlite3_value_double(value);
    } else if (cell.storage == SQLITE_TEXT || cell.storage == SQLITE_BLOB) {
        const char *data = reinterpret_cast<const char *>(sqlite3_value_text(value));
        cell.storage = SQLITE_TEXT;
        cell.offset = qint64(b.arena.size());
        cell.length = sqlite3_value_bytes(value);
        b.arena.append(data, size_t(cell.length));
    }
}

void RowCache::setOrder(int column, bool descending, const IndexValues *values)
{
    m_orderColumn = column;
    m_orderDescending = descending;
    m_order = column >= 0 ? values : nullptr;
    buildStatements();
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

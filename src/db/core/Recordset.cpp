/*
 * Provides a record cursor over a SQLite connection in three forms: a whole table, an updatable
 * single-table query (Dynaset), or a read-only Snapshot copied into memory. Each form holds an
 * ordered vector of keys and a position in it. The keys are rowids, except in a Snapshot, where
 * they are row numbers. Values come from a RowCache by position, or from the copied snapshot rows.
 * A table ordered by an index keeps that column's values beside the keys, so seek and insert
 * positions are found by binary search. A Dynaset may hold only its first key until completeKeys
 * reads the rest. Edits collect in a buffer between addNew or edit and update, and update writes
 * the SQL and then patches the keys, index values and position in place.
 */
#include "db/core/Recordset.h"

#include "db/core/Connection.h"
#include "db/core/DateSerial.h"
#include "db/core/DbError.h"
#include "db/core/DeclaredType.h"
#include "db/core/FieldValue.h"
#include "db/core/JetSql.h"
#include "db/core/RowCache.h"
#include "db/core/SqlFunctions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <unordered_set>

namespace {

// The query with the inside of every text literal blanked, so that words a
// literal holds are never read as the query's own. Names in brackets or
// double quotes are kept as they are.
QString withoutLiteralText(const QString &sql)
{
    // Only characters inside literals are changed and the length stays the same, so an offset
    // found in the masked text holds in the original query.
    QString masked = sql;
    const qsizetype n = masked.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = masked.at(i);
        // An opening bracket or double quote skips to its closing mark; if there is none, the scan
        // ends.
        if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            const qsizetype close
                = masked.indexOf(c == QLatin1Char('[') ? QLatin1Char(']') : c, i + 1);
            i = close < 0 ? n : close;
        } else if (c == QLatin1Char('\'')) {
            // Blank to the closing quote; a doubled quote is part of the text.
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (masked.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && masked.at(j + 1) == QLatin1Char('\'')) {
                        // For example, 'it''s' becomes a quote, five spaces and a quote: the
                        // doubled quote is blanked as text.
                        masked[j] = masked[j + 1] = QLatin1Char(' ');
                        ++j;
                        continue;
                    }
                    break;
                }
                masked[j] = QLatin1Char(' ');
            }
            // A literal that is never closed is blanked to the end of the query.
            i = j;
        }
    }
    return masked;
}

// "SELECT <list> FROM <one table> [WHERE ...] [ORDER BY ...]" without joins,
// grouping or DISTINCT: the rows of such a query can be written back.
QString updatableBaseTable(const QString &query, int *selectEnd)
{
    // The patterns run on the masked text, so a WHERE or JOIN inside a literal cannot match.
    const QString sql = withoutLiteralText(query);
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*SELECT\s+(?!DISTINCT\b)(?:.*?)\s+FROM\s+(\[[^\]]+\]|"[^"]+"|\w+)\s*(?:$|WHERE\b|ORDER\b))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Rejects JOIN, GROUP BY, UNION and DISTINCT anywhere, and also a comma followed by a name
    // just before WHERE, ORDER or the end, as in FROM a, b.
    static const QRegularExpression blocked(
        QStringLiteral(R"(\b(JOIN|GROUP\s+BY|UNION|DISTINCT)\b|,\s*\w+\s*(WHERE|ORDER|$))"),
        QRegularExpression::CaseInsensitiveOption);
    // The commas of a sort order list columns, never tables.
    static const QRegularExpression orderBy(
        QStringLiteral(R"(\bORDER\s+BY\b)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    // The last ORDER BY cuts the text that blocked sees: for "SELECT * FROM t ORDER BY x, y" only
    // "SELECT * FROM t " is tested, and it passes.
    const qsizetype order = sql.lastIndexOf(orderBy);
    if (!m.hasMatch() || blocked.match(order >= 0 ? sql.left(order) : sql).hasMatch())
        return QString();
    static const QRegularExpression select(
        QStringLiteral(R"(^\s*SELECT\s+)"), QRegularExpression::CaseInsensitiveOption);
    *selectEnd = int(select.match(sql).capturedEnd());
    QString table = m.captured(1);
    // A bracketed or quoted name loses its first and last characters.
    if (table.startsWith(QLatin1Char('[')) || table.startsWith(QLatin1Char('"')))
        table = table.mid(1, table.size() - 2);
    return table;
}

} // namespace

Recordset::Recordset(std::shared_ptr<Connection> connection, RecordsetType type)
    : m_connection(std::move(connection))
    , m_type(type)
{
}

Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Recordset::open(std::shared_ptr<Connection> connection,
    const QString &source, RecordsetType type, const QString &index)
{
    // The constructor is private to the class, so a plain new is used rather than make_unique.
    std::unique_ptr<Recordset> rs(new Recordset(std::move(connection), type));
    if (type == RecordsetType::Table)
        rs->openTable(source, index);
    else
        rs->openQuery(source);
    // The position starts on the first key, or at -1 (before the start) when there are no keys.
    if (!rs->m_keys.empty())
        rs->m_position = 0;
    return rs;
}

void Recordset::setColumns(const QList<FieldDef> &fields)
{
    m_fields = fields;
    m_columnByName.clear();
    // The number of slots is a power of two of at least 2n+1, starting from 16, so a mask can
    // replace a modulo and the table is always less than half full. For example, 10 fields need 21
    // slots, which rounds up to 32.
    size_t slots = 16;
    while (slots < 2 * size_t(m_fields.size()) + 1)
        slots *= 2;
    m_columnBySpelling.assign(slots, -1);
    for (int i = 0; i < m_fields.size(); ++i) {
        m_columnByName.insert(m_fields.at(i).name.toLower(), i);
        // Of two fields spelt alike, the later one answers.
        const size_t mask = slots - 1;
        size_t at = spellingSlot(m_fields.at(i).name) & mask;
        // Linear probing moves on until it reaches an empty slot or one that already holds this
        // exact spelling, which is then reused.
        while (m_columnBySpelling[at] >= 0
            && m_fields.at(m_columnBySpelling[at]).name != m_fields.at(i).name)
            at = (at + 1) & mask;
        m_columnBySpelling[at] = i;
    }
}

// A slot from the length and three letters of a name, which tell the fields
// of a table apart nearly always; names that share a slot take the next free one.
size_t Recordset::spellingSlot(QStringView name)
{
    // An empty name always takes slot 0 before probing.
    const size_t n = size_t(name.size());
    if (n == 0)
        return 0;
    // For example, "Date" gives 4*31 + 68*7 + 116*3 + 101 = 1049, which lands in slot 25 of 32.
    return n * 31 + name.front().unicode() * 7u + name[qsizetype(n / 2)].unicode() * 3u
        + name.back().unicode();
}

void Recordset::openTable(const QString &table, const QString &index)
{
    const TableDef &def = m_connection->table(table);
    m_table = def.name;
    setColumns(def.fields);
    if (!index.isEmpty()) {
        const IndexDef *ix = def.index(index);
        // An index with no fields is reported as not found, the same as a missing one.
        if (!ix || ix->fields.isEmpty())
            DbError::raise(DbError::ItemNotFound);
        m_indexName = ix->name;
        // Only the index's first field orders the set; ties are broken by rowid.
        m_indexColumn = column(ix->fields.first().name);
        m_indexDescending = ix->fields.first().descending;
    }
    m_cache = std::make_unique<RowCache>(m_connection.get(), m_table, m_fields);
    // The cache receives a pointer to this object's index values, so it sees every change loadKeys
    // and the edits make to them.
    m_cache->setOrder(m_indexColumn, m_indexDescending, &m_indexValues);
    loadKeys();
}

void Recordset::loadKeys()
{
    m_keys.clear();
    m_positionByKey.clear();
    const bool indexed = m_indexColumn >= 0;
    const DataType indexType = indexed ? m_fields.at(m_indexColumn).type : DataType::Long;
    const bool textIndex = indexType == DataType::Text || indexType == DataType::Memo;
    // The text flag decides whether the index values are kept as strings or as numbers.
    m_indexValues.reset(textIndex);
    QString sql;
    if (indexed) {
        const QString col = DeclaredType::quoteName(m_fields.at(m_indexColumn).name);
        // Equal index values are ordered by ascending rowid, which is the same tie rule
        // orderedInsertPosition and searchPosition use.
        sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %1 %3, rowid")
                  .arg(col, DeclaredType::quoteName(m_table),
                      m_indexDescending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    } else if (!m_querySql.isEmpty()) {
        // A Dynaset reads its keys through its own query and may stop after the first row.
        readQueryKeys(true);
        return;
    } else {
        sql = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid")
                  .arg(DeclaredType::quoteName(m_table));
    }
    SqlStatement s(m_connection->db(), sql);
    sqlite3_stmt *stmt = s.handle();
    while (s.step()) {
        m_keys.push_back(sqlite3_column_int64(stmt, 0));
        if (!indexed)
            continue;
        const int storage = sqlite3_column_type(stmt, 1);
        // Nulls stay null, text indexes store strings, and any other storage is kept as a double.
        if (storage == SQLITE_NULL)
            m_indexValues.appendNull();
        else if (textIndex)
            m_indexValues.appendText(s.text(1));
        else
            m_indexValues.appendNumber(sqlite3_column_double(stmt, 1));
    }
    // The positions may have changed, so any cached rows are dropped.
    if (m_cache)
        m_cache->clear();
}

void Recordset::readQueryKeys(bool firstOnly)
{
    m_keys.clear();
    m_positionByKey.clear();
    // Stays false if the loop returns early, which tells completeKeys there is more to read.
    m_keysComplete = false;
    if (m_cache)
        m_cache->clear();
    SqlStatement s(m_connection->db(), m_querySql);
    sqlite3_stmt *stmt = s.handle();
    // Once the engine has sorted the result, the rest of it costs little.
    while (s.step()) {
        // Column 0 is the rowid that openQuery placed at the front of the select list.
        m_keys.push_back(sqlite3_column_int64(stmt, 0));
        // With firstOnly, reading stops after one row unless SQLite has already sorted the result,
        // in which case everything is read.
        if (firstOnly && !sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_SORT, 0))
            return;
    }
    m_keysComplete = true;
}

void Recordset::completeKeys() const
{
    // On a closed connection the partial key list is left as it is.
    if (m_keysComplete || !m_connection->isOpen())
        return;
    // The records read so far keep their positions; the rest follow in the
    // query's order.
    const std::vector<qint64> first = m_keys;
    // The method is const so that const readers such as eof and recordCount can call it.
    auto *self = const_cast<Recordset *>(this);
    self->readQueryKeys(false);
    std::vector<qint64> rest;
    rest.reserve(m_keys.size());
    // For example, if the first read gave [7] and the full query gives [3, 7, 9], the keys become
    // [7, 3, 9].
    for (qint64 key : m_keys) {
        if (std::find(first.begin(), first.end(), key) == first.end())
            rest.push_back(key);
    }
    m_keys = first;
    m_keys.insert(m_keys.end(), rest.begin(), rest.end());
    // Positions have moved, so the key-to-position table is rebuilt when it is next needed.
    m_positionByKey.clear();
}

void Recordset::openQuery(const QString &sql)
{
    const QString translated = JetSql::translate(sql);
    int selectEnd = 0;
    // Only a Dynaset request tries to become updatable; a snapshot request, or a query the pattern
    // rejects, is loaded as a snapshot.
    const QString base
        = m_type == RecordsetType::Dynaset ? updatableBaseTable(translated, &selectEnd) : QString();
    if (base.isEmpty()) {
        // The type is reported as Snapshot from now on, so updatable writes are refused.
        m_type = RecordsetType::Snapshot;
        loadSnapshot(translated);
        return;
    }
    const TableDef &def = m_connection->table(base);
    m_table = def.name;
    setColumns(def.fields);
    m_cache = std::make_unique<RowCache>(m_connection.get(), m_table, m_fields);
    // For example, "SELECT a FROM t WHERE x" becomes "SELECT <quoted t>.rowid, a FROM t WHERE x",
    // which puts the key in column 0.
    m_querySql = translated.left(selectEnd) + DeclaredType::quoteName(m_table)
        + QStringLiteral(".rowid, ") + translated.mid(selectEnd);
    loadKeys();
}

void Recordset::loadSnapshot(const QString &sql)
{
    m_querySql = sql;
    m_snapshotRows.clear();
    m_keys.clear();
    SqlStatement s(m_connection->db(), sql);
    sqlite3_stmt *stmt = s.handle();
    const int columns = s.columnCount();
    QList<FieldDef> fields;
    for (int c = 0; c < columns; ++c) {
        // A column with no declared type (an expression) is typed Double.
        const char *decl = sqlite3_column_decltype(stmt, c);
        FieldDef f = DeclaredType::fieldFromColumn(s.columnName(c),
            decl ? QString::fromUtf8(decl) : QStringLiteral("DOUBLE"), false, QString(), false,
            false);
        if (!decl)
            f.type = DataType::Double; // computed column: keep what SQLite gives
        fields << f;
    }
    setColumns(fields);
    while (s.step()) {
        std::vector<QVariant> row;
        row.resize(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            const int storage = sqlite3_column_type(stmt, c);
            // Computed columns keep text and integers as SQLite returns them; everything else goes
            // through the field type's conversion.
            if (!sqlite3_column_decltype(stmt, c) && storage == SQLITE_TEXT)
                row[size_t(c)] = s.text(c);
            else if (!sqlite3_column_decltype(stmt, c) && storage == SQLITE_INTEGER)
                row[size_t(c)] = QVariant(qint64(sqlite3_column_int64(stmt, c)));
            else
                row[size_t(c)] = RowCache::convert(fields.at(c).type, storage,
                    sqlite3_column_int64(stmt, c), sqlite3_column_double(stmt, c),
                    storage == SQLITE_TEXT ? s.text(c) : QString());
        }
        // A snapshot key is its row number, 0 to n-1, so a bookmark is just the row index.
        m_keys.push_back(qint64(m_snapshotRows.size()));
        m_snapshotRows.push_back(std::move(row));
    }
}

void Recordset::close()
{
    m_keys.clear();
    m_positionByKey.clear();
    // Marked complete so that completeKeys does nothing on a closed set.
    m_keysComplete = true;
    m_indexValues.clear();
    m_snapshotRows.clear();
    m_cache.reset();
    m_position = -1;
    m_editMode = EditMode::None;
}

// ---- Position -------------------------------------------------------------

// A deleted record stays current until the next move: neither end is reached.
bool Recordset::bof() const
{
    // An empty set is at both BOF and EOF.
    return !m_onDeleted && (m_keys.empty() || m_position < 0);
}

bool Recordset::eof() const
{
    // Reaching the end of a partly read query first reads the rest, so eof is true only at the
    // real end.
    if (m_position >= int(m_keys.size()))
        completeKeys();
    return !m_onDeleted && (m_keys.empty() || m_position >= int(m_keys.size()));
}

bool Recordset::hasCurrent() const
{
    return !m_onDeleted && !bof() && !eof();
}

int Recordset::recordCount() const
{
    completeKeys();
    return int(m_keys.size());
}

bool Recordset::isEmpty() const
{
    // Does not complete the keys, because one key is enough to show the set is not empty.
    return m_keys.empty(); // a query result that has a first key is not empty
}

void Recordset::leaveEdit()
{
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_changed.clear();
}

void Recordset::goTo(int position)
{
    // Every move ends any pending addNew or edit and discards its buffer.
    m_connection->ensureOpen();
    leaveEdit();
    m_onDeleted = false;
    if (position >= int(m_keys.size()))
        completeKeys();
    // Position -1 means BOF and position size means EOF; anything beyond these is clamped to them.
    m_position = std::clamp(position, -1, int(m_keys.size()));
}

void Recordset::moveFirst()
{
    goTo(m_keys.empty() ? -1 : 0);
}

void Recordset::moveLast()
{
    completeKeys();
    goTo(m_keys.empty() ? -1 : int(m_keys.size()) - 1);
}

void Recordset::moveNext()
{
    if (eof())
        DbError::raise(DbError::NoCurrentRecord);
    // After a delete, the following record has already moved into m_position, so moveNext stays on
    // that index.
    goTo(m_onDeleted ? m_position : m_position + 1);
}

void Recordset::movePrevious()
{
    if (bof())
        DbError::raise(DbError::NoCurrentRecord);
    goTo(m_position - 1);
}

void Recordset::move(int rows)
{
    // move(0) on a deleted record still goes to the record that now holds its place.
    if (rows == 0 && !m_onDeleted)
        return;
    if ((bof() || eof()) && rows != 0)
        DbError::raise(DbError::NoCurrentRecord);
    // For example, after deleting position 5, the old position 6 sits at 5; move(2) counts from 4
    // and lands on 6, two records past the deleted one.
    const int from = m_onDeleted && rows > 0 ? m_position - 1 : m_position;
    if (qint64(from) + rows >= qint64(m_keys.size()))
        completeKeys();
    // Overshooting lands at BOF or EOF rather than raising an error.
    goTo(int(std::clamp<qint64>(qint64(from) + rows, -1, qint64(m_keys.size()))));
}

int Recordset::absolutePosition() const
{
    return hasCurrent() ? m_position : -1;
}

void Recordset::setAbsolutePosition(int position)
{
    if (position >= int(m_keys.size()))
        completeKeys();
    if (position < 0 || position >= int(m_keys.size()))
        DbError::raise(DbError::InvalidArgument);
    goTo(position);
}

double Recordset::percentPosition() const
{
    completeKeys();
    if (m_keys.empty() || !hasCurrent())
        return 0;
    // For example, position 50 of 200 keys gives 25.
    return 100.0 * m_position / double(m_keys.size());
}

void Recordset::setPercentPosition(double percent)
{
    if (percent < 0 || percent > 100)
        DbError::raise(DbError::InvalidArgument);
    completeKeys();
    if (m_keys.empty())
        return;
    // For example, 50% of 7 keys gives int(3.5) = 3, and 100% gives 7, which is clamped to 6.
    goTo(std::min(int(percent * double(m_keys.size()) / 100.0), int(m_keys.size()) - 1));
}

// ---- Bookmarks and clones ---------------------------------------------------

QByteArray Recordset::bookmark() const
{
    requireCurrent();
    const qint64 key = m_keys[size_t(m_position)];
    // The bookmark is the key's raw 8 bytes in host byte order; for a snapshot it is the row
    // number.
    return QByteArray(reinterpret_cast<const char *>(&key), sizeof key);
}

void Recordset::setBookmark(const QByteArray &bookmark)
{
    if (bookmark.size() != sizeof(qint64))
        DbError::raise(DbError::InvalidBookmark);
    const int position = positionOf(bookmark);
    if (position < 0)
        DbError::raise(DbError::InvalidBookmark);
    goTo(position);
}

int Recordset::positionOf(const QByteArray &bookmark) const
{
    if (bookmark.size() != sizeof(qint64))
        return -1;
    qint64 key;
    memcpy(&key, bookmark.constData(), sizeof key);
    completeKeys();
    // A binary search is tried first; a query in its own order falls through to the table below.
    const int found = searchPosition(key);
    if (found >= 0 || m_type == RecordsetType::Snapshot || m_querySql.isEmpty()
        || m_indexColumn >= 0)
        return found;
    // A query result in its own order: a table of positions, made once.
    if (m_positionByKey.empty()) {
        // The table is built once and cleared whenever the positions change, so it is rebuilt on
        // the next lookup.
        m_positionByKey.reserve(m_keys.size());
        for (size_t i = 0; i < m_keys.size(); ++i)
            m_positionByKey.emplace(m_keys[i], int(i));
    }
    const auto it = m_positionByKey.find(key);
    return it == m_positionByKey.end() ? -1 : it->second;
}

// Sets in rowid order, and sets in index order whose row still holds the
// value it was placed by, are searched in halves. Otherwise -1, and a query
// result looks the key up in its table of positions.
int Recordset::searchPosition(qint64 key) const
{
    if (m_type == RecordsetType::Snapshot) {
        // A snapshot key is its position, so only a range check is needed.
        return key >= 0 && key < qint64(m_keys.size()) ? int(key) : -1;
    }
    int at = -1;
    if (m_indexColumn >= 0) {
        bool found = false;
        // The row's current index value is read, and the row is then searched for by (value,
        // rowid).
        const QVariant value = storedIndexValue(key, &found);
        if (!found)
            return -1;
        at = orderedInsertPosition(value, key);
    } else if (m_querySql.isEmpty()) {
        // Without an index or a query, the keys are in rowid order, so a lower bound is enough.
        at = int(std::lower_bound(m_keys.begin(), m_keys.end(), key) - m_keys.begin());
    }
    // The candidate counts only if the key there is actually this one.
    if (at >= 0 && at < int(m_keys.size()) && m_keys[size_t(at)] == key)
        return at;
    if (m_indexColumn >= 0 || m_querySql.isEmpty()) {
        // A row changed behind this set's back keeps its old place here.
        const auto it = std::find(m_keys.begin(), m_keys.end(), key);
        return it == m_keys.end() ? -1 : int(it - m_keys.begin());
    }
    return -1;
}

QVariant Recordset::storedIndexValue(qint64 key, bool *found) const
{
    // The cached statement is shared, so it is reset after use to let the next caller bind it
    // again.
    SqlStatement &s
        = m_connection->cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                   .arg(DeclaredType::quoteName(m_fields.at(m_indexColumn).name),
                                       DeclaredType::quoteName(m_table)));
    s.bindInt64(1, key);
    *found = s.step();
    QVariant value;
    if (*found) {
        sqlite3_stmt *stmt = s.handle();
        const int storage = sqlite3_column_type(stmt, 0);
        const DataType type = m_fields.at(m_indexColumn).type;
        value = RowCache::convert(type, storage, sqlite3_column_int64(stmt, 0),
            sqlite3_column_double(stmt, 0), storage == SQLITE_TEXT ? s.text(0) : QString());
    }
    s.reset();
    return value;
}

QByteArray Recordset::lastModified() const
{
    // Raises an error until an insert or update has set a key.
    if (!m_hasLastModified)
        DbError::raise(DbError::InvalidBookmark);
    return QByteArray(reinterpret_cast<const char *>(&m_lastModified), sizeof m_lastModified);
}

std::unique_ptr<Recordset> Recordset::clone() const
{
    m_connection->ensureOpen();
    // The clone copies every key, not only those read so far.
    completeKeys();
    std::unique_ptr<Recordset> c(new Recordset(m_connection, m_type));
    c->m_table = m_table;
    c->m_querySql = m_querySql;
    c->setColumns(m_fields);
    c->m_keys = m_keys;
    c->m_indexValues = m_indexValues;
    c->m_indexName = m_indexName;
    c->m_indexColumn = m_indexColumn;
    c->m_indexDescending = m_indexDescending;
    c->m_snapshotRows = m_snapshotRows;
    if (m_cache) {
        // The clone gets its own cache, tied to its own copy of the index values.
        c->m_cache = std::make_unique<RowCache>(m_connection.get(), m_table, m_fields);
        c->m_cache->setOrder(c->m_indexColumn, c->m_indexDescending, &c->m_indexValues);
    }
    c->m_position = -1; // a clone has no current record until it is moved
    return c;
}

void Recordset::requery()
{
    m_connection->ensureOpen();
    leaveEdit();
    // A snapshot re-runs its stored SQL; other sets reload their keys. The set then starts on its
    // first record.
    if (m_type == RecordsetType::Snapshot)
        loadSnapshot(m_querySql);
    else
        loadKeys();
    m_onDeleted = false;
    m_position = m_keys.empty() ? -1 : 0;
}

// ---- Finds and seeks ----------------------------------------------------------

std::vector<bool> Recordset::matchingPositions(const QString &criteria) const
{
    const QString condition = JetSql::translate(criteria);
    std::vector<bool> match(m_keys.size(), false);
    if (m_type == RecordsetType::Snapshot) {
        // Number the result rows in their order and filter them by the condition.
        SqlStatement s(m_connection->db(),
            QStringLiteral("SELECT __n FROM (SELECT row_number() OVER () - 1 AS __n, * "
                           "FROM (%1)) WHERE %2")
                .arg(m_querySql, condition));
        while (s.step()) {
            const qint64 n = s.int64(0);
            if (n >= 0 && n < qint64(match.size()))
                match[size_t(n)] = true;
        }
        return match;
    }
    // Filters the base table; a row that matches but is not in this set has no position and is
    // ignored.
    SqlStatement s(m_connection->db(),
        QStringLiteral("SELECT rowid FROM %1 WHERE %2")
            .arg(DeclaredType::quoteName(m_table), condition));
    std::unordered_set<qint64> rows;
    while (s.step())
        rows.insert(s.int64(0));
    for (size_t i = 0; i < m_keys.size(); ++i)
        match[i] = rows.count(m_keys[i]) != 0;
    return match;
}

void Recordset::findFrom(const QString &criteria, int start, int step)
{
    m_connection->ensureOpen();
    const std::vector<bool> match = matchingPositions(criteria);
    // Walks from start in steps of step until it leaves the range.
    for (int i = start; i >= 0 && i < int(match.size()); i += step) {
        if (match[size_t(i)]) {
            m_noMatch = false;
            goTo(i);
            return;
        }
    }
    // When nothing matches, NoMatch is set and the position is left unchanged.
    m_noMatch = true;
}

void Recordset::findFirst(const QString &criteria)
{
    completeKeys();
    findFrom(criteria, 0, 1);
}

void Recordset::findLast(const QString &criteria)
{
    completeKeys();
    findFrom(criteria, int(m_keys.size()) - 1, -1);
}

void Recordset::findNext(const QString &criteria)
{
    completeKeys();
    // From BOF the search starts at 0; on a deleted record it starts at m_position, where the next
    // record already sits.
    findFrom(criteria, bof() ? 0 : (m_onDeleted ? m_position : m_position + 1), 1);
}

void Recordset::findPrevious(const QString &criteria)
{
    completeKeys();
    // From EOF the search starts at the last key.
    findFrom(criteria, eof() ? int(m_keys.size()) - 1 : m_position - 1, -1);
}

void Recordset::setIndex(const QString &indexName)
{
    m_connection->ensureOpen();
    if (m_type != RecordsetType::Table)
        DbError::raise(DbError::OperationNotSupported);
    const IndexDef *ix = m_connection->table(m_table).index(indexName);
    if (!ix || ix->fields.isEmpty())
        DbError::raise(DbError::ItemNotFound);
    m_indexName = ix->name;
    m_indexColumn = column(ix->fields.first().name);
    m_indexDescending = ix->fields.first().descending;
    // The cache must learn the new order before loadKeys fills the index values.
    m_cache->setOrder(m_indexColumn, m_indexDescending, &m_indexValues);
    leaveEdit();
    loadKeys();
    m_onDeleted = false;
    m_position = m_keys.empty() ? -1 : 0;
}

int Recordset::boundary(const QVariant &key, bool after) const
{
    // First position whose value is not before the key in index order
    // (after = false), or is after it (after = true).
    int lo = 0, hi = int(m_keys.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        int c = m_indexValues.compare(size_t(mid), key);
        if (m_indexDescending)
            c = -c;
        // For example, with values [1, 2, 2, 3] and key 2, the lower boundary is 1 and the upper
        // boundary is 3.
        if (c < 0 || (after && c == 0))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void Recordset::seek(const QString &comparison, const QVariant &rawKey)
{
    m_connection->ensureOpen();
    if (m_type != RecordsetType::Table)
        DbError::raise(DbError::OperationNotSupported);
    if (m_indexColumn < 0)
        DbError::raise(DbError::NoCurrentIndex);
    QVariant key = rawKey;
    // Dates are turned into date serial numbers to match the stored index values.
    if (key.typeId() == QMetaType::QDate)
        key = DateSerial::fromDate(key.toDate());
    else if (key.typeId() == QMetaType::QDateTime)
        key = DateSerial::fromDateTime(key.toDateTime());

    // m_indexValues run in index order; a binary search finds the run of keys
    // equal to the target, and the comparisons are answered in key terms
    // whatever the index direction: ">=" lands on the smallest key at or above
    // the target, on the first record of its run.
    const int n = int(m_keys.size());
    const int lower = boundary(key, false);
    const int upper = boundary(key, true);
    auto runStart = [&](int pos) {
        // The first position of the run that holds the same value as pos.
        return pos < 0 || pos >= n ? -1 : boundary(m_indexValues.at(size_t(pos)), false);
    };
    const QString op = comparison.trimmed();
    const bool desc = m_indexDescending;
    int found = -1;
    // For example, with ascending values [1, 2, 2, 3] and key 2: "=" and ">=" give 1, ">" gives 3,
    // "<=" gives 1 and "<" gives 0. With descending values [3, 2, 2, 1], lower is 1 and upper is
    // 3: ">=" gives 1, ">" gives 0, "<=" gives 1 and "<" gives 3.
    if (op == QLatin1String("="))
        found = lower < upper ? lower : -1;
    else if (op == QLatin1String(">="))
        found = desc ? runStart(upper - 1) : (lower < n ? lower : -1);
    else if (op == QLatin1String(">"))
        found = desc ? runStart(lower - 1) : (upper < n ? upper : -1);
    else if (op == QLatin1String("<="))
        found = desc ? (lower < n ? lower : -1) : runStart(upper - 1);
    else if (op == QLatin1String("<"))
        found = desc ? (upper < n ? upper : -1) : runStart(lower - 1);
    else
        DbError::raise(DbError::InvalidArgument);
    // When nothing is found, the position is left unchanged.
    m_noMatch = found < 0;
    if (found >= 0)
        goTo(found);
}

// ---- Fields -----------------------------------------------------------------------

int Recordset::column(const QString &field) const
{
    // Names as the table spells them are the common case and need no folding.
    const size_t mask = m_columnBySpelling.size() - 1;
    // The probe stops at an empty slot, and setColumns keeps the table less than half full, so an
    // empty slot is always reached.
    for (size_t at = spellingSlot(field) & mask; m_columnBySpelling[at] >= 0;
         at = (at + 1) & mask) {
        const QString &name = m_fields.at(m_columnBySpelling[at]).name;
        // An exact comparison of the characters, without folding case.
        if (name.size() == field.size()
            && std::memcmp(name.constData(), field.constData(), size_t(name.size()) * sizeof(QChar))
                == 0)
            return m_columnBySpelling[at];
    }
    // Falls back to a case-folded lookup, then to the last dotted part with any brackets removed.
    auto it = m_columnByName.constFind(field.toLower());
    if (it == m_columnByName.constEnd()) {
        // "Athlete.Date" and "[Date]" name the same field.
        QString bare = field.section(QLatin1Char('.'), -1);
        if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
            bare = bare.mid(1, bare.size() - 2);
        it = m_columnByName.constFind(bare.toLower());
        if (it == m_columnByName.constEnd())
            DbError::raise(DbError::ItemNotFound);
    }
    return *it;
}

bool Recordset::hasField(const QString &field) const
{
    // Folds case only; unlike column, it does not accept a qualified or bracketed name.
    return m_columnByName.contains(field.toLower());
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const FieldDef &f : m_fields)
        names << f.name;
    return names;
}

FieldDef Recordset::field(const QString &name) const
{
    return m_fields.at(column(name));
}

int Recordset::fieldSize(const QString &name) const
{
    return field(name).declaredSize();
}

void Recordset::requireCurrent() const
{
    // The checks run in order: the connection must be open, then the record must not be deleted,
    // then the position must be on a record.
    m_connection->ensureOpen();
    if (m_onDeleted)
        DbError::raise(DbError::RecordDeleted);
    if (bof() || eof())
        DbError::raise(DbError::NoCurrentRecord);
}

QVariant Recordset::storedValue(int position, int col) const
{
    if (m_type == RecordsetType::Snapshot)
        return m_snapshotRows[size_t(m_keys[size_t(position)])][size_t(col)];
    // The cache fetches by position from the shared key vector.
    return m_cache->value(m_keys, position, col);
}

QVariant Recordset::valueAt(int position, const QString &field) const
{
    // The field is looked up first, so an unknown name raises ItemNotFound before the open check
    // runs.
    const int col = column(field);
    m_connection->ensureOpen();
    if (position < 0 || position >= int(m_keys.size()))
        DbError::raise(DbError::NoCurrentRecord);
    return storedValue(position, col);
}

QVariant Recordset::value(const QString &field) const
{
    const int col = column(field);
    // While editing, only changed fields come from the buffer.
    if (m_editMode != EditMode::None && m_changed[size_t(col)])
        return m_buffer[size_t(col)];
    // While adding, every field comes from the buffer, holding its default, a counter or null.
    if (m_editMode == EditMode::Adding)
        return m_buffer[size_t(col)];
    requireCurrent();
    return storedValue(m_position, col);
}

void Recordset::setValue(const QString &field, const QVariant &value)
{
    const int col = column(field);
    if (m_editMode == EditMode::None)
        DbError::raise(DbError::UpdateWithoutEdit);
    const FieldDef &f = m_fields.at(col);
    // An auto-increment field refuses every assignment, with error 3164.
    if (f.autoIncrement)
        DbError::raise(3164 /* field cannot be updated */);
    // The value is checked against the field before it is buffered.
    m_buffer[size_t(col)] = FieldValue::checked(f, value);
    m_changed[size_t(col)] = true;
}

// ---- Editing ------------------------------------------------------------------------

void Recordset::requireUpdatable() const
{
    // The connection must be open first.
    m_connection->ensureOpen();
    // Writes change what the query would read; its keys are read first.
    completeKeys();
    if (!updatable())
        DbError::raise(DbError::ReadOnly);
}

qint64 Recordset::nextCounter() const
{
    // The counter never hands out a number twice, even after deletes.
    SqlStatement &s = m_connection->cached(
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                       "coalesce((SELECT max(rowid) FROM %1), 0)) + 1")
            .arg(DeclaredType::quoteName(m_table)));
    // For example, seq 10 and a highest rowid of 7 give 11; with no sqlite_sequence row, seq
    // counts as 0.
    s.bindText(1, m_table);
    s.step();
    const qint64 next = s.int64(0);
    s.reset();
    return next;
}

void Recordset::addNew()
{
    requireUpdatable();
    m_buffer.assign(size_t(m_fields.size()), QVariant());
    m_changed.assign(size_t(m_fields.size()), false);
    // Stays 0 when the table has no auto-increment field; insertRow then leaves that column out.
    m_newKey = 0;
    for (int c = 0; c < m_fields.size(); ++c) {
        const FieldDef &f = m_fields.at(c);
        if (f.autoIncrement) {
            m_newKey = nextCounter();
            // The counter is buffered as an int.
            m_buffer[size_t(c)] = int(m_newKey);
        } else if (f.defaultValue.isValid()) {
            m_buffer[size_t(c)] = FieldValue::checked(f, f.defaultValue);
        }
    }
    m_editMode = EditMode::Adding;
}

void Recordset::edit()
{
    requireUpdatable();
    requireCurrent();
    // A row deleted from the table since the keys were read cannot be edited.
    if (!m_cache->exists(m_keys, m_position))
        DbError::raise(DbError::RecordDeleted);
    // The buffer starts empty; unchanged fields still read their stored values through value().
    m_buffer.assign(size_t(m_fields.size()), QVariant());
    m_changed.assign(size_t(m_fields.size()), false);
    m_editMode = EditMode::Editing;
}

void Recordset::cancelUpdate()
{
    if (m_editMode == EditMode::None)
        DbError::raise(DbError::UpdateWithoutEdit);
    leaveEdit();
}

void Recordset::update()
{
    m_connection->ensureOpen();
    if (m_editMode == EditMode::None)
        DbError::raise(DbError::UpdateWithoutEdit);
    for (int c = 0; c < m_fields.size(); ++c) {
        const FieldDef &f = m_fields.at(c);
        // An edit checks only the fields it changed; an add checks every field. Auto-increment
        // fields are exempt.
        const bool written = m_editMode == EditMode::Adding || m_changed[size_t(c)];
        if (written && f.required && !f.autoIncrement && m_buffer[size_t(c)].isNull())
            DbError::raise(DbError::RequiredNull, {f.name});
    }
    if (m_editMode == EditMode::Adding)
        insertRow();
    else
        updateRow();
    leaveEdit();
}

int Recordset::orderedInsertPosition(const QVariant &indexValue, qint64 key) const
{
    // After every key that sorts before it in the index: (value in index
    // direction, then rowid ascending).
    int lo = 0, hi = int(m_keys.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        int c = m_indexValues.compare(size_t(mid), indexValue);
        if (m_indexDescending)
            c = -c;
        // For example, with values [1, 2, 2, 3] and keys [4, 2, 9, 5], value 2 with key 6 goes
        // after key 2 and before key 9, at position 2.
        const bool before = c < 0 || (c == 0 && m_keys[size_t(mid)] < key);
        if (before)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void Recordset::insertRow()
{
    QStringList names, marks;
    std::vector<int> cols;
    for (int c = 0; c < m_fields.size(); ++c) {
        // The auto-increment column is left out only when no counter number was given.
        if (m_fields.at(c).autoIncrement && m_newKey == 0)
            continue;
        names << DeclaredType::quoteName(m_fields.at(c).name);
        // Placeholders are numbered ?1, ?2 and so on, in the order of cols.
        marks << QLatin1Char('?') + QString::number(cols.size() + 1);
        cols.push_back(c);
    }
    // The statement is cached by its text, so adds that write the same columns reuse it.
    SqlStatement &s = m_connection->cached(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(DeclaredType::quoteName(m_table), names.join(QLatin1String(", ")),
                marks.join(QLatin1String(", "))));
    for (size_t i = 0; i < cols.size(); ++i)
        s.bind(int(i) + 1, m_buffer[size_t(cols[i])]);
    s.exec();
    // The key comes from SQLite's last inserted rowid on this connection.
    const qint64 key = sqlite3_last_insert_rowid(m_connection->db());
    m_connection->noteChange();

    // The new row joins the set at its place in the index (or at the end); the
    // current record stays the one that was current before.
    const int oldSize = int(m_keys.size());
    int at = oldSize;
    if (m_indexColumn >= 0)
        at = orderedInsertPosition(m_buffer[size_t(m_indexColumn)], key);
    m_keys.insert(m_keys.begin() + at, key);
    if (m_indexColumn >= 0)
        m_indexValues.insert(size_t(at), m_buffer[size_t(m_indexColumn)]);
    // An append at the end moves no position, so the table can simply gain one entry; any other
    // insert clears it.
    if (at == oldSize && !m_positionByKey.empty())
        m_positionByKey.emplace(key, at);
    else
        m_positionByKey.clear();
    // For example, at EOF with 5 keys the position becomes 6, which is still EOF; an insert at or
    // before the current record shifts it down by one.
    if (m_position >= oldSize)
        m_position = oldSize + 1; // stays past the end
    else if (m_position >= 0 && at <= m_position)
        ++m_position;
    m_lastModified = key;
    m_hasLastModified = true;
    m_cache->clear();
}

void Recordset::updateRow()
{
    QStringList sets;
    std::vector<int> cols;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (!m_changed[size_t(c)])
            continue;
        sets << DeclaredType::quoteName(m_fields.at(c).name) + QStringLiteral(" = ?")
                + QString::number(cols.size() + 1);
        cols.push_back(c);
    }
    const qint64 key = m_keys[size_t(m_position)];
    // Set even when nothing changed and no SQL runs.
    m_lastModified = key;
    m_hasLastModified = true;
    if (cols.empty())
        return;
    SqlStatement &s = m_connection->cached(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
            .arg(DeclaredType::quoteName(m_table), sets.join(QLatin1String(", ")))
            .arg(cols.size() + 1));
    for (size_t i = 0; i < cols.size(); ++i)
        s.bind(int(i) + 1, m_buffer[size_t(cols[i])]);
    // The rowid is bound last, after the changed values.
    s.bindInt64(int(cols.size()) + 1, key);
    s.exec();
    m_connection->noteChange();
    // A changed index value moves the row to its new place; the current record follows it.
    if (m_indexColumn >= 0 && m_changed[size_t(m_indexColumn)]) {
        const QVariant v = m_buffer[size_t(m_indexColumn)];
        // The row is removed from its old place and inserted at its new one, keeping the keys and
        // index values aligned.
        m_keys.erase(m_keys.begin() + m_position);
        m_indexValues.erase(size_t(m_position));
        m_positionByKey.clear();
        const int at = orderedInsertPosition(v, key);
        m_keys.insert(m_keys.begin() + at, key);
        m_indexValues.insert(size_t(at), v);
        m_position = at;
    }
    m_cache->clear();
}

void Recordset::deleteRecord()
{
    requireUpdatable();
    requireCurrent();
    leaveEdit();
    const qint64 key = m_keys[size_t(m_position)];
    SqlStatement &s = m_connection->cached(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(DeclaredType::quoteName(m_table)));
    s.bindInt64(1, key);
    s.exec();
    m_connection->noteChange();
    // The next record slides into m_position, or the position equals the size if the last record
    // was deleted.
    m_keys.erase(m_keys.begin() + m_position);
    m_positionByKey.clear();
    if (m_indexColumn >= 0)
        m_indexValues.erase(size_t(m_position));
    m_onDeleted = true; // stays on the deleted record until the next move
    m_cache->clear();
}

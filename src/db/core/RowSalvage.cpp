#include "db/core/RowSalvage.h"

#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/DeclaredType.h"
#include "db/core/FittedValue.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <optional>
#include <sqlite3.h>

namespace {

constexpr qint64 LowestKey = std::numeric_limits<qint64>::min();
constexpr qint64 HighestKey = std::numeric_limits<qint64>::max();

// A row whose unique name clashes tries this many numbered names.
constexpr int UniqueAttempts = 100;

QString quote(const QString &name)
{
    return DeclaredType::quoteName(name);
}

QVariant valueOf(sqlite3_stmt *stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    }
}

// Steps a statement to its end, keeping the keys of its first column; stops
// quietly at the first read that fails.
void collectKeys(sqlite3 *db, const QString &sql, std::vector<qint64> &keys)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER)
                keys.push_back(sqlite3_column_int64(stmt, 0));
        }
    }
    sqlite3_finalize(stmt);
}

// The source's columns that hold the target's fields: by name where the
// source has every one of them, else by position (a damaged definition
// whose names no longer match still stores its values in the same order).
// Fields the source lacks read as empty.
QStringList sourceColumns(sqlite3 *source, const TableDef &table)
{
    QStringList names;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(source, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr)
        == SQLITE_OK) {
        const QByteArray utf8 = table.name.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    bool byName = true;
    for (const FieldDef &f : table.fields)
        byName = byName && names.contains(f.name, Qt::CaseInsensitive);
    QStringList columns;
    for (int i = 0; i < table.fields.size(); ++i) {
        if (byName)
            columns << quote(table.fields.at(i).name);
        else
            columns << (i < names.size() ? quote(names.at(i)) : QStringLiteral("NULL"));
    }
    return columns;
}

} // namespace

RowSalvage::RowSalvage(sqlite3 *source, Database &target, const QString &table, qint64 budget)
    : m_source(source)
    , m_target(target.handle())
    , m_table(target.tableDef(table))
    , m_budget(budget)
{
    QStringList columns, marks {QStringLiteral("?1")};
    for (const FieldDef &f : m_table.fields) {
        columns << quote(f.name);
        marks << QLatin1Char('?') + QString::number(marks.size() + 1);
    }
    const QString name = quote(m_table.name);
    const QString list = columns.join(QLatin1String(", "));
    // Without a source the rows come only through offer().
    if (m_source) {
        const QStringList read = sourceColumns(source, m_table);
        const QString readList = read.join(QLatin1String(", "));
        m_scan = SqlStatement(m_source,
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")
                .arg(readList, name));
        m_sweepUp = SqlStatement(m_source,
            QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED ORDER BY rowid")
                .arg(readList, name));
        m_sweepDown = SqlStatement(m_source,
            QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED ORDER BY rowid DESC")
                .arg(readList, name));
        m_keysUp = SqlStatement(
            m_source, QStringLiteral("SELECT rowid FROM %1 NOT INDEXED ORDER BY rowid").arg(name));
        m_keysDown = SqlStatement(m_source,
            QStringLiteral("SELECT rowid FROM %1 NOT INDEXED ORDER BY rowid DESC").arg(name));
        for (const QString &column : read)
            m_valueSweeps.emplace_back(
                m_source, QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED").arg(column, name));
        m_keyProbe = SqlStatement(
            m_source, QStringLiteral("SELECT rowid FROM %1 WHERE rowid = ?1").arg(name));
        for (const QString &column : read)
            m_valueProbes.emplace_back(
                m_source, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(column, name));
    }
    m_insert = SqlStatement(m_target,
        QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (%3)")
            .arg(name, list, marks.join(QLatin1String(", "))));
    for (int i = 0; i < m_table.fields.size(); ++i)
        m_previousRequired << QVariant();
    for (const IndexDef &index : m_table.indexes) {
        if (!index.unique && !index.primary)
            continue;
        for (const IndexField &f : index.fields) {
            const int at = m_table.fieldIndex(f.name);
            const DataType type = at < 0 ? DataType::Long : m_table.fields.at(at).type;
            if ((type == DataType::Text || type == DataType::Memo) && !m_uniqueTexts.contains(at))
                m_uniqueTexts << at;
        }
    }
}

RowSalvage::~RowSalvage() = default;

std::vector<qint64> RowSalvage::knownKeys(sqlite3 *source, const QString &table)
{
    std::vector<qint64> keys;
    if (!source)
        return keys;
    const QString name = quote(table);
    // From the end of the table: what lies beyond a damaged stretch.
    collectKeys(source,
        QStringLiteral("SELECT rowid FROM %1 NOT INDEXED ORDER BY rowid DESC").arg(name), keys);
    std::vector<qint64> counter;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(source, "SELECT seq FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE",
            -1, &stmt, nullptr)
        == SQLITE_OK) {
        const QByteArray utf8 = table.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) > 0)
            keys.push_back(sqlite3_column_int64(stmt, 0));
    }
    sqlite3_finalize(stmt);
    // Every index lists the keys of the rows it holds, and lives on pages of its own.
    QStringList indexes;
    if (sqlite3_prepare_v2(source, "SELECT name FROM pragma_index_list(?1)", -1, &stmt, nullptr)
        == SQLITE_OK) {
        const QByteArray utf8 = table.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            indexes << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    for (const QString &index : indexes) {
        if (index.startsWith(QLatin1String("sqlite_autoindex_")))
            continue; // cannot be named in INDEXED BY
        collectKeys(source,
            QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2").arg(name, quote(index)), keys);
    }
    return keys;
}

void RowSalvage::addKnownKeys(const std::vector<qint64> &keys)
{
    m_known.insert(m_known.end(), keys.begin(), keys.end());
    std::sort(m_known.begin(), m_known.end());
    m_known.erase(std::unique(m_known.begin(), m_known.end()), m_known.end());
}

void RowSalvage::run()
{
    if (!m_source)
        return;
    // A plain read of the whole table from either end takes every row up to
    // the first damaged page, also those whose keys were damaged out of order.
    sweep(m_sweepUp, m_keysUp);
    sweep(m_sweepDown, m_keysDown);
    const qint64 low = m_known.empty() ? 1 : std::min<qint64>(1, m_known.front());
    const qint64 high = m_known.empty() ? 1 : std::max<qint64>(1, m_known.back());
    search(low, high);
    // Beyond the known keys the table ends, or its damage does, with rows
    // beyond it: those ranges are searched in the same way.
    if (low > LowestKey)
        search(LowestKey, low - 1);
    if (high < HighestKey)
        search(high + 1, HighestKey);
    for (qint64 key : m_known) {
        if (!m_written.count(key))
            salvageKey(key);
    }
}

// The range [from, to] (both included) is read in key order; where a read
// fails at once, the range is split and both halves are searched, down to
// single keys, which are looked up on their own.
void RowSalvage::search(qint64 from, qint64 to)
{
    std::vector<std::pair<qint64, qint64>> pending {{from, to}};
    while (!pending.empty()) {
        auto [a, b] = pending.back();
        pending.pop_back();
        while (a <= b) {
            qint64 last = a;
            const ScanEnd end = scan(a, b, &last);
            if (end == ScanEnd::Done)
                break;
            if (end == ScanEnd::FailedAfter) {
                if (last >= b)
                    break;
                a = last + 1;
                continue;
            }
            if (a == b) {
                salvageKey(a);
                break;
            }
            if (m_budget <= 0) {
                m_outcome.searchCut = true;
                break;
            }
            --m_budget;
            // From a known key the read goes on at once; the stretch before it
            // waits, so that a wide damaged stretch does not spend the budget
            // before the rows that are known to be there are read.
            const qint64 at = splitPoint(a, b);
            if (std::binary_search(m_known.begin(), m_known.end(), at)) {
                pending.emplace_back(a, at - 1);
                a = at;
            } else {
                pending.emplace_back(at, b);
                b = at - 1;
            }
        }
    }
}

// Where a failing range [from, to] is split: at the first known key after
// its start that is not written yet, else in its middle.
qint64 RowSalvage::splitPoint(qint64 from, qint64 to) const
{
    auto it = std::upper_bound(m_known.begin(), m_known.end(), from);
    for (; it != m_known.end() && *it <= to; ++it) {
        if (!m_written.count(*it))
            return *it;
    }
    return from + qint64((quint64(to) - quint64(from)) / 2 + 1);
}

void RowSalvage::sweep(SqlStatement &rows, SqlStatement &keys)
{
    sqlite3_stmt *stmt = rows.handle();
    sqlite3_reset(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const qint64 key = sqlite3_column_int64(stmt, 0);
        if (!m_written.count(key))
            writeScanned(stmt, key);
    }
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE)
        return;
    // A row whose values cannot be read ends that read; a read of the keys
    // alone goes on past it.
    stmt = keys.handle();
    sqlite3_reset(stmt);
    std::vector<qint64> met;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        met.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    for (qint64 key : met) {
        if (!m_written.count(key))
            salvageKey(key, Lookup::Met);
    }
}

RowSalvage::ScanEnd RowSalvage::scan(qint64 from, qint64 to, qint64 *last)
{
    sqlite3_stmt *stmt = m_scan.handle();
    sqlite3_reset(stmt);
    sqlite3_bind_int64(stmt, 1, from);
    sqlite3_bind_int64(stmt, 2, to);
    bool progressed = false;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            return ScanEnd::Done;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(stmt);
            return progressed ? ScanEnd::FailedAfter : ScanEnd::FailedAtOnce;
        }
        const qint64 key = sqlite3_column_int64(stmt, 0);
        if (!m_written.count(key))
            writeScanned(stmt, key);
        // A damaged page may hand out keys out of order; only a key beyond
        // the start counts as progress.
        if (key >= from && (!progressed || key > *last)) {
            *last = key;
            progressed = true;
        }
    }
}

void RowSalvage::writeScanned(sqlite3_stmt *row, qint64 key)
{
    sqlite3_stmt *insert = m_insert.handle();
    sqlite3_reset(insert);
    sqlite3_bind_int64(insert, 1, key);
    for (int i = 0; i < m_table.fields.size(); ++i)
        sqlite3_bind_value(insert, i + 2, sqlite3_column_value(row, i + 1));
    const int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    QList<QVariant> values;
    for (int i = 0; i < m_table.fields.size(); ++i)
        values << valueOf(row, i + 1);
    if (rc == SQLITE_DONE) {
        m_written.insert(key);
        ++m_outcome.rows;
        rememberRequired(values);
        return;
    }
    if ((rc & 0xff) != SQLITE_CONSTRAINT)
        SqlStatement::check(m_target, rc);
    writeValues(key, values, false);
}

void RowSalvage::salvageKey(qint64 key, Lookup lookup)
{
    sqlite3_stmt *probe = m_keyProbe.handle();
    sqlite3_reset(probe);
    sqlite3_bind_int64(probe, 1, key);
    const int rc = sqlite3_step(probe);
    sqlite3_reset(probe);
    if (rc == SQLITE_DONE && lookup == Lookup::ByKey)
        return; // no row under this key
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        ++m_outcome.unreadableKeys;
        return;
    }
    // The row is there; take each value that can still be read. A row a
    // plain read met that the key does not find has a key out of order:
    // its values are found by reading in the same way.
    QList<QVariant> values;
    bool partial = false;
    std::vector<SqlStatement> &reads = rc == SQLITE_ROW ? m_valueProbes : m_valueSweeps;
    for (SqlStatement &read : reads) {
        std::optional<QVariant> value
            = rc == SQLITE_ROW ? probedValue(read, key) : sweptValue(read, key);
        partial = partial || !value;
        values << value.value_or(QVariant());
    }
    writeValues(key, values, partial);
}

std::optional<QVariant> RowSalvage::probedValue(SqlStatement &read, qint64 key)
{
    sqlite3_stmt *stmt = read.handle();
    sqlite3_reset(stmt);
    sqlite3_bind_int64(stmt, 1, key);
    std::optional<QVariant> value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = valueOf(stmt, 0);
    sqlite3_reset(stmt);
    return value;
}

std::optional<QVariant> RowSalvage::sweptValue(SqlStatement &read, qint64 key)
{
    sqlite3_stmt *stmt = read.handle();
    sqlite3_reset(stmt);
    std::optional<QVariant> value;
    while (!value && sqlite3_step(stmt) == SQLITE_ROW) {
        if (sqlite3_column_int64(stmt, 0) == key)
            value = valueOf(stmt, 1);
    }
    sqlite3_reset(stmt);
    return value;
}

bool RowSalvage::insert(qint64 key, const QList<QVariant> &values, int *rc)
{
    m_insert.reset();
    m_insert.bindInt64(1, key);
    for (int i = 0; i < values.size(); ++i)
        m_insert.bind(i + 2, values.at(i));
    *rc = sqlite3_step(m_insert.handle());
    sqlite3_reset(m_insert.handle());
    if (*rc == SQLITE_DONE)
        return true;
    if ((*rc & 0xff) != SQLITE_CONSTRAINT)
        SqlStatement::check(m_target, *rc);
    return false;
}

void RowSalvage::writeValues(qint64 key, QList<QVariant> values, bool partial)
{
    int rc = 0;
    bool stored = insert(key, values, &rc);
    bool fitted = false;
    if (!stored) {
        for (int i = 0; i < values.size(); ++i) {
            const FieldDef &f = m_table.fields.at(i);
            QVariant v = FittedValue::fit(f, values.at(i));
            if (v.isNull() && f.required)
                v = fillRequired(i, key);
            fitted = fitted || v != values.at(i);
            values[i] = v;
        }
        stored = insert(key, values, &rc);
        for (int attempt = 2; !stored && rc == SQLITE_CONSTRAINT_UNIQUE && !m_uniqueTexts.isEmpty()
             && attempt < UniqueAttempts;
             ++attempt) {
            makeUnique(values, attempt);
            fitted = true;
            stored = insert(key, values, &rc);
        }
    }
    if (!stored) {
        ++m_outcome.dropped;
        return;
    }
    m_written.insert(key);
    ++m_outcome.rows;
    m_outcome.partial += partial ? 1 : 0;
    if (partial)
        m_partialKeys.insert(key);
    m_outcome.fitted += fitted ? 1 : 0;
    rememberRequired(values);
}

// A row read only in part gives way to one whose values are all there.
bool RowSalvage::takes(qint64 key, bool partial) const
{
    return !m_written.count(key) || (!partial && m_partialKeys.count(key));
}

bool RowSalvage::offer(qint64 key, const QList<QVariant> &values, bool partial)
{
    if (!takes(key, partial))
        return false;
    if (m_written.count(key)) {
        SqlStatement remove(
            m_target, QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quote(m_table.name)));
        remove.bindInt64(1, key);
        remove.exec();
        m_written.erase(key);
        m_partialKeys.erase(key);
        --m_outcome.rows;
        --m_outcome.partial;
    }
    QList<QVariant> fitted = values.mid(0, m_table.fields.size());
    while (fitted.size() < m_table.fields.size())
        fitted << QVariant();
    writeValues(key, fitted, partial);
    return m_written.count(key) > 0;
}

void RowSalvage::rememberRequired(const QList<QVariant> &values)
{
    for (int i = 0; i < values.size(); ++i) {
        if (m_table.fields.at(i).required && !values.at(i).isNull())
            m_previousRequired[i] = values.at(i);
    }
}

// A required field without a value takes the one of the row written before
// (a lost date becomes its neighbour's), or else a plain one of its type.
QVariant RowSalvage::fillRequired(int field, qint64 key) const
{
    if (m_previousRequired.at(field).isValid())
        return m_previousRequired.at(field);
    const FieldDef &f = m_table.fields.at(field);
    switch (f.type) {
    case DataType::Text:
    case DataType::Memo:
        return FittedValue::fit(
            f, Strings::text(TextId::RepairRecoveredName) + QString::number(key));
    case DataType::Date:
        return DateSerial::fromDate(QDate::currentDate());
    case DataType::Boolean:
        return false;
    default:
        return 0;
    }
}

// "Tempo" that another row holds becomes "Tempo 2", then "Tempo 3", each
// cut to fit its field.
void RowSalvage::makeUnique(QList<QVariant> &values, int attempt) const
{
    for (int i : m_uniqueTexts) {
        const FieldDef &f = m_table.fields.at(i);
        const QString suffix = QLatin1Char(' ') + QString::number(attempt);
        QString base = values.at(i).toString();
        if (attempt > 2)
            base = base.section(QLatin1Char(' '), 0, -2);
        const int room
            = f.type == DataType::Text ? f.declaredSize() - int(suffix.size()) : int(base.size());
        values[i] = base.left(std::max(0, room)) + suffix;
    }
}

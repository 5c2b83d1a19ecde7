#pragma once

#include "db/core/DbTypes.h"
#include "db/core/SqlStatement.h"

#include <QVariant>
#include <optional>
#include <unordered_set>
#include <vector>

class Database;
struct sqlite3;
struct sqlite3_stmt;

// Copies the rows of one table from a damaged file into a new one: every row
// the damaged file can still give by its key (its rowid), under the same key.
//
// A plain read of the whole table from either end comes first: it takes
// every row before the first damaged page, even one whose key the damage
// put out of order. Then rows are read in key order. Where a read fails, the damaged stretch is
// searched by halving the key range around it, so a readable row is never
// stepped over; keys known from elsewhere (the table's indexes, its counter,
// the details that name a workout) are where the search starts again first,
// and each is also looked up on its own. Every failed read costs one unit of
// a budget set by the caller; when it runs out, the stretches not yet
// searched are given up, so a large file with a wide damaged stretch is
// still done in bounded time. Key arithmetic stays within 64 bits.
//
// A row whose values cannot all be read is kept with those it has. A row
// whose values break the table's rules is kept with them made to fit (see
// FittedValue): a required field without a value takes the value of the row
// written before it, a name that another row already has takes a number.
class RowSalvage
{
public:
    struct Outcome
    {
        int rows = 0; // rows written
        int partial = 0; // rows of which some values could not be read
        int fitted = 0; // rows whose values were changed to fit
        int dropped = 0; // rows read that no value change could store
        qint64 unreadableKeys = 0; // keys whose row could not be read at all
        bool searchCut = false; // the budget ran out before the search ended
    };

    // The target must have the table with the same fields, and an open
    // transaction. Without a source (a file SQLite cannot read) only the rows
    // offered are written.
    RowSalvage(sqlite3 *source, Database &target, const QString &table, qint64 budget);
    ~RowSalvage();

    // Keys the search must reach: it covers the range they span and looks
    // each up on its own.
    void addKnownKeys(const std::vector<qint64> &keys);

    void run();

    // A row found elsewhere (on the file's pages) under a key not written
    // yet, or written without some of its values while this one has them
    // all: kept as a read row would be. Returns whether it was written.
    bool offer(qint64 key, const QList<QVariant> &values, bool partial);
    // Whether offer() would write a row under that key.
    bool takes(qint64 key, bool partial) const;

    const Outcome &outcome() const { return m_outcome; }
    const std::unordered_set<qint64> &keysWritten() const { return m_written; }

    // The keys a table's rows are listed under in its indexes, in its counter
    // and at its end, as far as the damaged file can give them.
    static std::vector<qint64> knownKeys(sqlite3 *source, const QString &table);

private:
    enum class ScanEnd { Done, FailedAtOnce, FailedAfter };

    // How a key came to be looked up: from a search of the key range, or met
    // by a plain read (its row exists, even where the key does not find it).
    enum class Lookup { ByKey, Met };

    void sweep(SqlStatement &rows, SqlStatement &keys);
    void search(qint64 from, qint64 to);
    ScanEnd scan(qint64 from, qint64 to, qint64 *last);
    qint64 splitPoint(qint64 from, qint64 to) const;
    void salvageKey(qint64 key, Lookup lookup = Lookup::ByKey);
    static std::optional<QVariant> probedValue(SqlStatement &read, qint64 key);
    static std::optional<QVariant> sweptValue(SqlStatement &read, qint64 key);
    void writeScanned(sqlite3_stmt *row, qint64 key);
    void writeValues(qint64 key, QList<QVariant> values, bool partial);
    bool insert(qint64 key, const QList<QVariant> &values, int *rc);
    QVariant fillRequired(int field, qint64 key) const;
    void rememberRequired(const QList<QVariant> &values);
    void makeUnique(QList<QVariant> &values, int attempt) const;

    sqlite3 *m_source;
    sqlite3 *m_target;
    TableDef m_table;
    qint64 m_budget;
    SqlStatement m_scan;
    SqlStatement m_sweepUp;
    SqlStatement m_sweepDown;
    SqlStatement m_keysUp;
    SqlStatement m_keysDown;
    std::vector<SqlStatement> m_valueSweeps;
    SqlStatement m_keyProbe;
    std::vector<SqlStatement> m_valueProbes;
    SqlStatement m_insert;
    std::vector<qint64> m_known; // sorted
    std::unordered_set<qint64> m_written;
    std::unordered_set<qint64> m_partialKeys; // written without some of their values
    QList<QVariant> m_previousRequired; // per field: the last value written where it is required
    QList<int> m_uniqueTexts; // text fields of unique indexes
    Outcome m_outcome;
};

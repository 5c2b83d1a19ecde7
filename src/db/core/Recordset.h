#pragma once

#include "db/core/DbTypes.h"
#include "db/core/IndexValues.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

class Connection;
class RowCache;

// A record set: a current record, begin- and end-of-file, bookmarks, finds,
// seeks on a table's index, and AddNew / Edit / Update / CancelUpdate /
// Delete.
//
// Table and updatable query results keep only the row keys in order in memory
// and fetch field values in small blocks on demand, so a set of a hundred
// thousand workouts opens quickly and every move costs the same. An updatable
// query result reads only its first key when it opens, unless the engine had
// to sort the whole result anyway, and the rest the first time anything
// needs them (its count, a move past that record, a find, an edit). Read-only
// query results are read whole.
//
// Values come back as: Boolean bool; Byte, Integer, Long int; Currency double
// (four decimals); Single float; Double and Date double (serial day number);
// Text and Memo QString; null as an invalid QVariant.
class Recordset
{
public:
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // A table set may name its index at once, which saves reading the keys twice.
    static std::unique_ptr<Recordset> open(std::shared_ptr<Connection> connection,
        const QString &source, RecordsetType type, const QString &index = QString());

    RecordsetType type() const { return m_type; }
    bool updatable() const { return !m_table.isEmpty() && m_type != RecordsetType::Snapshot; }
    QString tableName() const { return m_table; }

    // Moves. Moving off a record discards a pending AddNew or Edit.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows); // from the current record
    bool bof() const;
    bool eof() const;
    bool hasCurrent() const;

    int recordCount() const;
    bool isEmpty() const; // without reading the rest of a query result
    int absolutePosition() const; // -1 when there is no current record
    void setAbsolutePosition(int position);
    double percentPosition() const;
    void setPercentPosition(double percent);

    QByteArray bookmark() const;
    void setBookmark(const QByteArray &bookmark);
    // The position of the bookmarked record in the set's order; -1 when it is
    // not in the set. A binary search wherever the order allows one.
    int positionOf(const QByteArray &bookmark) const;
    QByteArray lastModified() const;

    std::unique_ptr<Recordset> clone() const;
    void requery();

    // Finds: criteria is a condition in the engine's dialect, e.g. "[Date] = 37257".
    // noMatch() tells the outcome; on no match the position stays where it was.
    void findFirst(const QString &criteria);
    void findLast(const QString &criteria);
    void findNext(const QString &criteria);
    void findPrevious(const QString &criteria);
    bool noMatch() const { return m_noMatch; }

    // Table record sets only.
    void setIndex(const QString &indexName);
    QString index() const { return m_indexName; }
    void seek(const QString &comparison, const QVariant &key); // "=", ">=", ">", "<=", "<"

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const { return m_editMode; }

    QVariant value(const QString &field) const;
    // The stored value of a record at a position of the set, read without
    // moving the current record (and without what an edit holds).
    QVariant valueAt(int position, const QString &field) const;
    void setValue(const QString &field, const QVariant &value);
    QStringList fieldNames() const;
    bool hasField(const QString &field) const;
    FieldDef field(const QString &field) const;
    int fieldSize(const QString &field) const;

    void close();

private:
    Recordset(std::shared_ptr<Connection> connection, RecordsetType type);

    void openTable(const QString &table, const QString &index);
    void openQuery(const QString &sql);
    void loadKeys();
    void completeKeys() const;
    void readQueryKeys(bool firstOnly);
    void loadSnapshot(const QString &sql);
    void setColumns(const QList<FieldDef> &fields);
    int column(const QString &field) const; // throws ItemNotFound
    static size_t spellingSlot(QStringView name);
    QVariant storedValue(int position, int column) const;
    void requireCurrent() const;
    void requireUpdatable() const;
    void leaveEdit();
    void goTo(int position);
    void findFrom(const QString &criteria, int start, int step);
    std::vector<bool> matchingPositions(const QString &criteria) const;
    int orderedInsertPosition(const QVariant &indexValue, qint64 key) const;
    int boundary(const QVariant &key, bool after) const;
    int searchPosition(qint64 key) const;
    QVariant storedIndexValue(qint64 key, bool *found) const;
    qint64 nextCounter() const;
    void insertRow();
    void updateRow();

    std::shared_ptr<Connection> m_connection;
    RecordsetType m_type;
    QString m_table; // base table; empty for a read-only result not tied to one table
    QString m_querySql; // for requery of query results
    QList<FieldDef> m_fields;
    QHash<QString, int> m_columnByName; // lower-case name -> column
    // Columns by the name as the table spells it, in the slot spellingSlot()
    // gives (or a later one); -1 marks a free slot, and one is always free.
    std::vector<int> m_columnBySpelling = std::vector<int>(16, -1);

    // Order: row keys (rowids) for table and updatable sets; row numbers for snapshots.
    // Filled lazily by an updatable query result, hence mutable.
    mutable std::vector<qint64> m_keys;
    mutable bool m_keysComplete = true;
    // Positions of the keys of a set in no searchable order (a query result),
    // built when a bookmark is first looked up; dropped when positions shift.
    mutable std::unordered_map<qint64, int> m_positionByKey;
    IndexValues m_indexValues; // parallel to m_keys while an index is set
    QString m_indexName;
    int m_indexColumn = -1;
    bool m_indexDescending = false;

    std::vector<std::vector<QVariant>> m_snapshotRows;
    std::unique_ptr<RowCache> m_cache;

    int m_position = -1; // -1 before the first; m_keys.size() after the last
    bool m_onDeleted = false;
    bool m_noMatch = false;
    EditMode m_editMode = EditMode::None;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_changed;
    qint64 m_newKey = 0;
    qint64 m_lastModified = 0;
    bool m_hasLastModified = false;
};

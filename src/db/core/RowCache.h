#pragma once

#include "db/core/DbTypes.h"

#include <QVariant>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class Connection;
class IndexValues;
struct sqlite3_stmt;

// Field values of a table's rows, fetched a block of neighbouring positions at
// a time and converted only when read. A block holds only the fields that
// have been asked for: a walk that reads four fields reads four columns, a
// record view that shows them all reads them all; a field asked for the
// first time makes the blocks fetch again with it. A row read alone (a jump
// to it) is read whole. Blocks are dropped when
// any write on the connection makes them stale, or when too many are held.
class RowCache
{
public:
    RowCache(Connection *connection, QString table, QList<FieldDef> fields);

    // False when the row at this position no longer exists in the table.
    bool exists(const std::vector<qint64> &keys, int position);
    // The value of a field of the row at a position; throws RecordDeleted,
    // and reads nothing, when the row no longer exists.
    QVariant value(const std::vector<qint64> &keys, int position, int column);
    // The set's rows run in the order of this column's index (a column of
    // -1: in no index order); values holds the index value of every position.
    void setOrder(int column, bool descending, const IndexValues *values);
    void clear()
    {
        m_blocks.clear();
        m_lastBlock = nullptr;
    }

    static QVariant convert(DataType type, int storage, qint64 i, double d, const QString &text);

private:
    static constexpr int BlockSize = 64;
    static constexpr int MaxBlocks = 256;

    // One field of one row as SQLite stored it; a text is a stretch of the
    // block's arena.
    struct Cell
    {
        int storage; // SQLite's fundamental type
        int length; // bytes of a text
        union {
            qint64 i;
            double d;
            qint64 offset; // of a text in the arena
        };
    };
    // A bit per slot of a block.
    using SlotBits = quint64;
    static_assert(BlockSize <= 64);
    static SlotBits bit(int slot) { return SlotBits(1) << slot; }

    struct Block
    {
        quint64 stamp = 0;
        quint64 columnsVersion = 0; // the fields fetched: m_columnsVersion at the time
        SlotBits present = 0; // the row exists
        SlotBits loaded = 0; // the slot was fetched
        SlotBits whole = 0; // with every field
        // Rows read with the wanted fields: BlockSize rows of the fields of
        // m_fetched, in its order.
        std::vector<Cell> cells;
        // Rows read with every field, m_fields.size() cells each; wholeRow
        // gives the row of a slot.
        std::vector<Cell> wholeCells;
        std::array<qint8, BlockSize> wholeRow {};
        std::string arena; // the UTF-8 bytes of every text in the block
    };

    const Block &block(const std::vector<qint64> &keys, int position);
    Block &slotFor(int number);
    void renew(Block &block) const;
    void want(int column)
    {
        if (!m_wanted[size_t(column)])
            addWanted(column);
    }
    void addWanted(int column);
    void buildStatements();
    void fetch(Block &block, const std::vector<qint64> &keys, int first, int count);
    void fetchOne(Block &block, qint64 key, int slot);
    bool fetchRange(Block &block, const std::vector<qint64> &keys, int first, int count);
    void store(Block &block, int slot, sqlite3_stmt *statement);
    void storeWhole(Block &block, int slot, sqlite3_stmt *statement);
    static void storeCell(Block &block, Cell &cell, sqlite3_stmt *statement, int at);
    const Cell &cell(const Block &block, int slot, int column) const;

    Connection *m_connection;
    QString m_table;
    QList<FieldDef> m_fields;
    QString m_selectSql;
    QString m_selectOneSql;
    QString m_rangeSql;
    int m_orderColumn = -1;
    bool m_orderDescending = false;
    const IndexValues *m_order = nullptr;
    std::vector<char> m_wanted; // by column: asked for, so fetched
    std::vector<int> m_fetched; // the wanted columns, in order
    std::vector<int> m_fetchedAt; // by column: its place in m_fetched, or -1
    quint64 m_builtVersion = 0; // m_columnsVersion of the block statements
    quint64 m_columnsVersion = 1; // grows with every field added to m_wanted
    int m_lastPosition = -2;
    std::unordered_map<int, Block> m_blocks;
    // The block read last, which a walk and the fields of one record ask for
    // again and again; null after the blocks changed.
    Block *m_lastBlock = nullptr;
    int m_lastNumber = -1;
    std::vector<std::pair<qint64, int>> m_slotByKey; // of the fetch under way, by key
};

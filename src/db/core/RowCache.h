#pragma once

#include "db/core/DbTypes.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <vector>

class Connection;

// Field values of a table's rows, fetched a block of neighbouring positions at
// a time and converted only when read. Blocks are dropped when any write on
// the connection makes them stale, or when too many are held.
class RowCache
{
public:
    RowCache(Connection *connection, QString table, QList<FieldDef> fields);

    // False when the row at this position no longer exists in the table.
    bool exists(const std::vector<qint64> &keys, int position);
    QVariant value(const std::vector<qint64> &keys, int position, int column);
    void clear() { m_blocks.clear(); }

    static QVariant convert(DataType type, int storage, qint64 i, double d, const QString &text);

private:
    static constexpr int BlockSize = 64;
    static constexpr int MaxBlocks = 256;

    struct Cell
    {
        int storage = 0; // SQLite's fundamental type; 0 for a missing row
        qint64 i = 0;
        double d = 0;
        int offset = 0;
        int length = 0;
    };
    struct Block
    {
        quint64 stamp = 0;
        std::vector<Cell> cells; // BlockSize rows of m_fields.size() cells
        std::vector<bool> present; // the row exists
        std::vector<bool> loaded;  // the slot was fetched
        QByteArray arena; // the UTF-8 bytes of every text in the block
    };

    const Block &block(const std::vector<qint64> &keys, int position);
    void fetch(Block &block, const std::vector<qint64> &keys, int first, int count);

    Connection *m_connection;
    QString m_table;
    QList<FieldDef> m_fields;
    QString m_selectSql;
    QString m_selectOneSql;
    int m_lastPosition = -2;
    QHash<int, Block> m_blocks;
};

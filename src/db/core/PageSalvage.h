#pragma once

#include "db/core/BtreeReader.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <map>
#include <memory>

class PageImage;

// Finds every row a damaged file still holds by reading its pages, without
// SQLite: the schema from the b-tree of page 1, the pages of each table's
// b-tree from its root down (its live pages), and every other table leaf
// page of the file that is not on the freelist (pages whose parent was lost).
//
// A live row stays in its table, unless its shape is that of another table
// of the workout layout and not its own (a page reached through a damaged
// pointer). A row of a page no table reaches goes to the layout table its
// shape fits: the number of its values and the kind of each. Where the same
// rowid of a table turns up more than once, the live copy wins, then the
// one whose values are all there. Rows of freelist pages were deleted and
// stay so.
class PageSalvage
{
public:
    // Where a row lies; its values are read again when they are asked for,
    // so that the rows of a large file are not all held at once.
    struct Row
    {
        quint32 page = 0;
        quint16 at = 0;
        bool complete = true;
        bool live = false;
    };

    struct SchemaEntry
    {
        QString type;
        QString name;
        QString table;
        QString sql;
    };

    // Throws FileNotFound when the file cannot be read.
    explicit PageSalvage(const QString &path);
    ~PageSalvage();

    // Whether any page reads as a b-tree page: without one the file is no database.
    bool foundPages() const { return m_btreePages > 0; }
    const QList<SchemaEntry> &schema() const { return m_schema; }
    // The rows found for a table (letter case aside), by rowid.
    const std::map<qint64, Row> &rows(const QString &table) const;
    // A row's values, in the order of its table's fields.
    QList<QVariant> values(const Row &row) const;
    QStringList tablesWithRows() const;
    // The counters of sqlite_sequence, by table name.
    const QHash<QString, qint64> &counters() const { return m_counters; }

    int unreadableCells() const { return m_unreadableCells; }
    // Rows of pages no table reaches whose shape fits no table of the layout.
    int unplacedRows() const { return m_unplacedRows; }

private:
    void keep(const QString &table, quint32 page, const BtreeReader::Cell &cell, bool live);
    void keepOrphan(quint32 page, const BtreeReader::Cell &cell);

    std::unique_ptr<PageImage> m_image;
    std::unique_ptr<BtreeReader> m_reader;
    QList<SchemaEntry> m_schema;
    QHash<QString, std::map<qint64, Row>> m_rows; // by lower-case table name
    QHash<QString, QString> m_tableNames; // lower-case -> as found
    QHash<QString, qint64> m_counters;
    int m_btreePages = 0;
    int m_unreadableCells = 0;
    int m_unplacedRows = 0;
};

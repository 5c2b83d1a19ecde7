#pragma once

#include "db/core/Database.h"
#include "db/core/SqlStatement.h"

#include <QList>
#include <QString>

// Where a table's rows lie in a database file, for tests that damage pages:
// the numbers of the table's leaf pages, in file order.
inline QList<qint64> leafPages(const QString &path, const QString &table)
{
    auto db = Database::open(path);
    SqlStatement pages(db->handle(),
        QStringLiteral("SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' "
                       "ORDER BY pageno"));
    pages.bindText(1, table);
    QList<qint64> leaves;
    while (pages.step())
        leaves << pages.int64(0);
    return leaves;
}

// The page number of a leaf page in the middle of a table; -1 when it has none.
inline qint64 middleLeafPage(const QString &path, const QString &table)
{
    const QList<qint64> leaves = leafPages(path, table);
    return leaves.value(leaves.size() / 2, -1);
}

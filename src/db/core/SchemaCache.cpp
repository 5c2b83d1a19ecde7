/*
 * Keeps table definitions for the whole run in one function-local list, newest last, found by path
 * and then checked against the stamp. keep replaces any entry for the path and drops the oldest
 * past MaxFiles; forget removes it.
 */
#include "db/core/SchemaCache.h"

#include <QList>

namespace {

struct Entry
{
    QString path;
    QString stamp;
    SchemaCache::Tables tables;
};

QList<Entry> &entries()
{
    static QList<Entry> kept; // newest last
    return kept;
}

int indexOf(const QString &path)
{
    const QList<Entry> &kept = entries();
    for (int i = 0; i < kept.size(); ++i) {
        if (kept.at(i).path == path)
            return i;
    }
    return -1;
}

} // namespace

const SchemaCache::Tables *SchemaCache::find(const QString &path, const QString &stamp)
{
    const int at = indexOf(path);
    // A stale stamp gives null but the entry stays until keep replaces it or forget removes it.
    if (at < 0 || entries().at(at).stamp != stamp)
        return nullptr;
    return &entries().at(at).tables;
}

void SchemaCache::keep(const QString &path, const QString &stamp, const Tables &tables)
{
    QList<Entry> &kept = entries();
    const int at = indexOf(path);
    // Removing before appending moves a refreshed file to the newest end, so the trimming below
    // drops the file kept longest ago.
    if (at >= 0)
        kept.removeAt(at);
    kept.append({path, stamp, tables});
    while (kept.size() > MaxFiles)
        kept.removeFirst();
}

void SchemaCache::forget(const QString &path)
{
    const int at = indexOf(path);
    if (at >= 0)
        entries().removeAt(at);
}

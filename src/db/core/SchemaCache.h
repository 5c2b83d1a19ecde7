#pragma once

#include "db/core/DbTypes.h"

#include <QHash>
#include <QString>

// The table definitions read from a file, kept for the run under its path
// and a stamp of the file as it was (SQLite's schema version, its inode,
// size and modification time), so that reopening an unchanged file (a query
// by example reopens it twice) does not read them again. A change of the
// schema changes the version; another file put in its place, or any write,
// changes the rest.
class SchemaCache
{
public:
    using Tables = QHash<QString, TableDef>; // by lower-case name

    // The definitions kept for the file with that stamp; null for none.
    static const Tables *find(const QString &path, const QString &stamp);
    static void keep(const QString &path, const QString &stamp, const Tables &tables);
    static void forget(const QString &path);

    // Files whose definitions are kept, the oldest dropped first.
    static constexpr int MaxFiles = 8;
};

#pragma once

#include "db/core/CheckedFiles.h"

#include <QString>

struct sqlite3;

// Finds damage in a database file when it is opened.
//
// The header is read first, before SQLite is given the file: an empty file
// or one that does not start as an SQLite database is no database at all
// (and is left as it is), and a header whose fields contradict each other or
// the file's size marks a damaged one. Then the contents: SQLite's full
// integrity check, which also finds an index that lacks rows or points at
// rows that are not there. It reads the whole file, so it runs once per
// change of the file (see CheckedFiles); a file it passed opens with the
// header check alone until it changes. Damage that arises later is met by
// the reads: every read of a damaged page raises DatabaseDamaged and stops
// writes.
class DamageCheck
{
public:
    // Throws UnrecognizedFormat or DatabaseDamaged.
    static void requireDatabaseHeader(const QString &path);
    // Throws DatabaseDamaged; db is open on path, before is how the file
    // looked before it was opened.
    static void requireSoundContents(
        sqlite3 *db, const QString &path, const std::optional<CheckedFiles::Look> &before);
};

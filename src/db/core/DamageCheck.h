#pragma once

#include <QString>

struct sqlite3;

// Finds damage in a database file when it is opened, cheaply enough that
// opening stays quick on large files.
//
// The header is read first, before SQLite is given the file: an empty file
// or one that does not start as an SQLite database is no database at all
// (and is left as it is), and a header whose fields contradict each other or
// the file's size marks a damaged one. Then the contents: files of up to
// FullCheckPages pages get SQLite's quick check whole. On larger ones that
// check would cost several times the open itself, so only the tables that are
// small in any workout database are checked whole (the schema, templates
// and counters) while the large ones are left to the reads that follow:
// every read of a damaged page raises DatabaseDamaged and stops writes.
class DamageCheck
{
public:
    static constexpr int FullCheckPages = 2048;

    // Throws UnrecognizedFormat or DatabaseDamaged.
    static void requireDatabaseHeader(const QString &path);
    // Throws DatabaseDamaged; db is open on path.
    static void requireSoundContents(sqlite3 *db, const QString &path);
};

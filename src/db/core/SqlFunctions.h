#pragma once

struct sqlite3;

// Installs on a connection what the engine's dialect needs from SQLite:
// - the collation NOCASE replaced by one that ignores letter case across
//   Unicode, so text equality and unique indexes treat "Run" and "RUN" alike
//   (the file keeps the built-in name, so other tools still open it);
// - like(pattern, text[, escape]) with the engine's patterns (see LikePattern).
namespace SqlFunctions {

void install(sqlite3 *db);

// Case-insensitive comparison of UTF-8 texts, as the collation does it.
int compareNoCase(const char *a, int aLength, const char *b, int bLength);

} // namespace SqlFunctions

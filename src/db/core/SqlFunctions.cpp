/*
 * Registers on one connection a NOCASE collation and the two- and three-argument like(), both
 * called by SQLite during queries. The collation passes its byte ranges to compareNoCase, which
 * compares plain ASCII itself and hands the rest to QString. like() compiles its pattern once into
 * a LikePattern kept as SQLite auxdata on argument 0, which SQLite frees with the lambda's
 * deleter.
 */
#include "db/core/SqlFunctions.h"

#include "db/core/LikePattern.h"
#include "db/core/SqlStatement.h"

#include <QCache>
#include <QString>
#include <sqlite3.h>

namespace SqlFunctions {

namespace {

int collateNoCase(void *, int aLength, const void *a, int bLength, const void *b)
{
    return compareNoCase(
        static_cast<const char *>(a), aLength, static_cast<const char *>(b), bLength);
}

QString argText(sqlite3_value *value)
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(data, sqlite3_value_bytes(value));
}

void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        // Any NULL argument, pattern, text or escape, makes the result NULL.
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    // The pattern is the same for every row of a query: keep it compiled.
    auto *cache = static_cast<LikePattern *>(sqlite3_get_auxdata(context, 0));
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        // The escape is checked on every call, before the cache is used, so a bad escape is
        // reported even once a pattern is compiled.
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    if (!cache) {
        cache = new LikePattern(argText(argv[0]), escape);
        sqlite3_set_auxdata(
            context, 0, cache, [](void *p) { delete static_cast<LikePattern *>(p); });
        // Read back because SQLite may destroy the auxdata at once instead of keeping it, which
        // would leave the pointer dangling.
        cache = static_cast<LikePattern *>(sqlite3_get_auxdata(context, 0));
        if (!cache) { // SQLite may drop auxdata at once; then match without caching
            sqlite3_result_int(
                context, LikePattern(argText(argv[0]), escape).matches(argText(argv[1])));
            return;
        }
    }
    sqlite3_result_int(context, cache->matches(argText(argv[1])) ? 1 : 0);
}

} // namespace

int compareNoCase(const char *a, int aLength, const char *b, int bLength)
{
    // Fast path: plain ASCII compares byte by byte with letters folded.
    const int n = std::min(aLength, bLength);
    int i = 0;
    for (; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        // A byte with the high bit set is part of a multi-byte UTF-8 character, so folding stops
        // there.
        if ((ca | cb) & 0x80)
            break;
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Equal through the shorter length: the shorter text sorts first, e.g. "run" against "RUNS"
    // gives -1.
    if (i == n)
        return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
    // The bytes before i are equal whole ASCII characters, so only the rest needs the
    // Unicode-aware comparison.
    const QString sa = QString::fromUtf8(a + i, aLength - i);
    const QString sb = QString::fromUtf8(b + i, bLength - i);
    return sa.compare(sb, Qt::CaseInsensitive);
}

void install(sqlite3 *db)
{
    SqlStatement::check(db,
        sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr));
    // SQLITE_DETERMINISTIC tells SQLite the result depends only on the arguments.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    SqlStatement::check(db,
        sqlite3_create_function_v2(
            db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr));
    SqlStatement::check(db,
        sqlite3_create_function_v2(
            db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr, nullptr));
}

} // namespace SqlFunctions

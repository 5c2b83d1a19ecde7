/*
 * Checks a database file in two stages. requireDatabaseHeader reads the first 100 bytes with Qt
 * file I/O and tests them against each other and the file's size, before SQLite is given the file.
 * requireSoundContents runs SQLite's integrity check on an open handle, skips it for a file
 * CheckedFiles already records as checked, and records a file that passes.
 */
#include "db/core/DamageCheck.h"

#include "app/core/FileName.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"

#include <QFile>
#include <QtEndian>
#include <sqlite3.h>

namespace {

// Fields of the 100-byte header of an SQLite database file.
constexpr int HeaderSize = 100;
constexpr char Magic[] = "SQLite format 3";
constexpr int PageSizeAt = 16;
constexpr int WriteVersionAt = 18;
constexpr int ReadVersionAt = 19;
constexpr int PayloadFractionsAt = 21;
constexpr int ChangeCounterAt = 24;
constexpr int PageCountAt = 28;
constexpr int FreelistTrunkAt = 32;
constexpr int FreelistCountAt = 36;
constexpr int SchemaFormatAt = 44;
constexpr int TextEncodingAt = 56;
constexpr int VersionValidForAt = 92;

quint32 word(const QByteArray &header, int at)
{
    return qFromBigEndian<quint32>(header.constData() + at);
}

int byte(const QByteArray &header, int at)
{
    return static_cast<unsigned char>(header.at(at));
}

// 0 when the field holds no valid page size.
qint64 pageSize(const QByteArray &header)
{
    const int raw = qFromBigEndian<quint16>(header.constData() + PageSizeAt);
    // A stored 1 is read as 65536. For example, 4096 passes; 1000 fails because 1000 & 999 is
    // nonzero; 256 fails the minimum of 512.
    const qint64 size = raw == 1 ? 65536 : raw;
    return size >= 512 && (size & (size - 1)) == 0 ? size : 0;
}

bool headerConsistent(const QByteArray &header, qint64 fileSize)
{
    const qint64 page = pageSize(header);
    // A file that is not a whole number of pages is damaged, for example 10000 bytes with
    // 4096-byte pages.
    if (page == 0 || fileSize % page != 0)
        return false;
    const auto versionKnown = [](int v) { return v == 1 || v == 2; };
    if (!versionKnown(byte(header, WriteVersionAt)) || !versionKnown(byte(header, ReadVersionAt)))
        return false;
    if (byte(header, PayloadFractionsAt) != 64 || byte(header, PayloadFractionsAt + 1) != 32
        || byte(header, PayloadFractionsAt + 2) != 32)
        return false;
    const qint64 pages = fileSize / page;
    // The page count in the header counts only while the file was last written
    // by a version that keeps it up to date.
    const quint32 counted = word(header, PageCountAt);
    // A zero count is ignored. For example, 8192 bytes at 4096 per page give 2 pages, so a counted
    // 3 fails only when both change counters hold the same value.
    if (counted != 0 && word(header, ChangeCounterAt) == word(header, VersionValidForAt)
        && counted != pages)
        return false;
    if (word(header, FreelistTrunkAt) > pages || word(header, FreelistCountAt) > pages)
        return false;
    const int schemaFormat = byte(header, SchemaFormatAt);
    const int encoding = byte(header, TextEncodingAt);
    return schemaFormat >= 0 && schemaFormat <= 4 && encoding >= 0 && encoding <= 3;
}

// "ok" when a check found nothing; any failure to run it is damage too.
bool checkPasses(sqlite3 *db, const QString &sql)
{
    try {
        SqlStatement check(db, sql);
        // Passes only on exactly one row whose text is "ok". No row, any other text or a second
        // row all count as damage.
        return check.step() && check.text(0) == QLatin1String("ok") && !check.step();
    } catch (const AppError &) {
        return false;
    }
}

} // namespace

void DamageCheck::requireDatabaseHeader(const QString &path)
{
    QFile file;
    if (!FileName::openForReading(file, path))
        DbError::raise(DbError::FileNotFound, {path});
    const QByteArray header = file.read(HeaderSize);
    // sizeof Magic counts the terminating zero byte, so the header must hold that byte after the
    // text. A file shorter than 100 bytes, an empty one included, fails here.
    if (header.size() < HeaderSize || !header.startsWith(QByteArray(Magic, sizeof Magic)))
        DbError::raise(DbError::UnrecognizedFormat, {path});
    if (!headerConsistent(header, file.size()))
        DbError::raise(DbError::DatabaseDamaged, {path});
}

void DamageCheck::requireSoundContents(
    sqlite3 *db, const QString &path, const std::optional<CheckedFiles::Look> &before)
{
    // Without a look at the file, the check always runs and nothing is recorded.
    if (before && CheckedFiles::isChecked(*before))
        return;
    if (!checkPasses(db, QStringLiteral("PRAGMA integrity_check(1)")))
        DbError::raise(DbError::DatabaseDamaged, {path});
    if (before)
        CheckedFiles::mark(*before);
}

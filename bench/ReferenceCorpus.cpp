/*
 * Damages copies of sound workout files in fourteen ways and compares what the Repair code keeps
 * with what SQLite's .recover gets back. readOriginal loads each file's bytes, page size, table
 * roots, b-tree pages and row signatures once. damage makes a corrupted copy from the shared
 * random generator. measure checks whether the copy opens without complaint, repairs it in place,
 * and counts intact original rows that .recover recovers but the repair does not. run totals the
 * results by kind and by group; runOne measures a single copy.
 */
#include "ReferenceCorpus.h"

#include "RecoverReference.h"
#include "app/core/AppError.h"
#include "db/core/Database.h"
#include "db/core/RepairReport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QtEndian>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The order matters: groupOf splits the kinds by comparing against the last member of each group,
// and KindNames is indexed by these values.
enum class Kind {
    CutAtPage,
    CutInPage,
    Magic,
    PageSize0,
    PageSize1000,
    PageSize65536,
    PageCount1,
    SchemaFormat9,
    PayloadFractions,
    ZeroedPages,
    ZeroedRoot,
    BtreeHeader,
    GarbagePage,
    BitFlips,
    Count
};

const char *const KindNames[] = {"cut at page", "cut in page", "magic text", "page size 0",
    "page size 1000", "page size 65536", "page count 1", "schema format 9", "payload fractions",
    "zeroed 1-3 pages", "zeroed root", "b-tree header", "garbage page", "bit flips"};

// Kinds are grouped by position, e.g. PageCount1 comes after CutInPage and before
// PayloadFractions, so it falls in "header fields".
const char *groupOf(Kind k)
{
    if (k <= Kind::CutInPage)
        return "truncated";
    if (k <= Kind::PayloadFractions)
        return "header fields";
    if (k <= Kind::ZeroedRoot)
        return "zeroed pages";
    return "page damage";
}

struct Original
{
    QByteArray bytes;
    int pageSize = 4096;
    // Filled with the root page numbers of tables above page 1; btreePages lists every page from 2
    // on whose first byte is a b-tree page type.
    QList<int> roots; // root pages of the tables
    QList<int> btreePages;
    RowSignatures rows;
};

Original readOriginal(const QString &path)
{
    Original o;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    o.bytes = file.readAll();
    // The page size is the big-endian 16-bit value at offset 16 of the SQLite header, where 1
    // stands for 65536.
    o.pageSize = qFromBigEndian<quint16>(o.bytes.constData() + 16);
    if (o.pageSize == 1)
        o.pageSize = 65536;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    // rootpage > 1 leaves out the schema table's own page and entries with no b-tree.
    sqlite3_prepare_v2(db,
        "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND rootpage > 1", -1, &s,
        nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        o.roots << sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    const int pages = int(o.bytes.size() / o.pageSize);
    for (int p = 2; p <= pages; ++p) {
        // The byte at a page's start is its type flag, so the loop starts at page 2: page 1 begins
        // with the 100-byte file header. 0x02 and 0x0a are interior and leaf index pages; 0x05 and
        // 0x0d are interior and leaf table pages.
        const char kind = o.bytes.at((p - 1) * o.pageSize);
        if (kind == 0x02 || kind == 0x05 || kind == 0x0a || kind == 0x0d)
            o.btreePages << p;
    }
    o.rows = RecoverReference::rowsOf(path);
    return o;
}

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    QByteArray bytes(n, '\0');
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

void put16(QByteArray &b, int at, quint16 v)
{
    qToBigEndian(v, b.data() + at);
}

void put32(QByteArray &b, int at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
}

QByteArray damage(const Original &o, Kind kind, QRandomGenerator &rng)
{
    QByteArray f = o.bytes;
    const int page = o.pageSize;
    const int pages = int(f.size() / page);
    const auto pageAt = [&](int p) { return qint64(p - 1) * page; };
    switch (kind) {
    case Kind::CutAtPage:
        // With 10 pages, bounded(9) gives 0 to 8, so 1 to 9 whole pages remain. The file is never
        // emptied and never left whole.
        f.truncate(page * (1 + rng.bounded(pages - 1)));
        break;
    case Kind::CutInPage:
        // Cuts 1 to page−1 bytes into a page after at least one whole page, so the cut is never on
        // a page boundary.
        f.truncate(page * (1 + rng.bounded(pages - 1)) + 1 + rng.bounded(page - 1));
        break;
    case Kind::Magic:
        // The first 16 bytes of the header hold the format string.
        f.replace(0, 16, randomBytes(rng, 16));
        break;
    case Kind::PageSize0:
        put16(f, 16, 0);
        break;
    case Kind::PageSize1000:
        put16(f, 16, 1000);
        break;
    case Kind::PageSize65536:
        // Writing 1 means 65536 in this field, so the header claims a page size the file was not
        // written with.
        put16(f, 16, 1);
        break;
    case Kind::PageCount1:
        // Offset 28 holds the in-header database size in pages; offset 44 below holds the schema
        // format number.
        put32(f, 28, 1);
        break;
    case Kind::SchemaFormat9:
        put32(f, 44, 9);
        break;
    case Kind::PayloadFractions:
        // Bytes 21 to 23 are the three payload fraction fields of the header.
        f.replace(21, 3, randomBytes(rng, 3));
        break;
    case Kind::ZeroedPages:
        for (int i = 0, n = 1 + rng.bounded(3); i < n; ++i)
            f.replace(pageAt(2 + rng.bounded(pages - 1)), page, QByteArray(page, '\0'));
        break;
    case Kind::ZeroedRoot:
        f.replace(
            pageAt(o.roots.at(rng.bounded(int(o.roots.size())))), page, QByteArray(page, '\0'));
        break;
    case Kind::BtreeHeader: {
        const int p = o.btreePages.at(rng.bounded(int(o.btreePages.size())));
        const int n = 1 + rng.bounded(4);
        for (int i = 0; i < n; ++i)
            f[pageAt(p) + rng.bounded(12)] = char(rng.bounded(256));
        break;
    }
    case Kind::GarbagePage:
        f.replace(pageAt(2 + rng.bounded(pages - 1)), page, randomBytes(rng, page));
        break;
    case Kind::BitFlips:
        for (int i = 0, n = 1 + rng.bounded(16); i < n; ++i) {
            // Positions start at 100, so bit flips never touch the file header, and each flip
            // changes one bit of one byte.
            const int at = 100 + rng.bounded(int(f.size()) - 100);
            f[at] = char(f[at] ^ (1 << rng.bounded(8)));
        }
        break;
    default:
        break;
    }
    return f;
}

struct Tally
{
    int files = 0;
    // losing is 0 or 1 per file, while lost counts rows.
    int losing = 0; // files of which rows were lost against the reference
    qint64 lost = 0;
    qint64 referenceRows = 0; // intact original rows the reference got back
    qint64 repairedRows = 0; // intact original rows the repaired file holds
    int openedSilently = 0;
    int refused = 0; // repairs that failed
    int referenceFailed = 0;

    void add(const Tally &t)
    {
        files += t.files;
        losing += t.losing;
        lost += t.lost;
        referenceRows += t.referenceRows;
        repairedRows += t.repairedRows;
        openedSilently += t.openedSilently;
        refused += t.refused;
        referenceFailed += t.referenceFailed;
    }
};

// Whether the program opens the damaged file without a word.
bool opensSilently(const QString &path)
{
    try {
        Database::open(path)->close();
        return !RecoverReference::passesIntegrityCheck(path);
    } catch (const AppError &) {
        return false;
    }
}

Tally measure(
    const ReferenceCorpus &c, const Original &o, const QString &path, const QString &label)
{
    Tally t;
    t.files = 1;
    RowSignatures reference;
    // When .recover fails, no repair is attempted and only files and referenceFailed are counted.
    if (!RecoverReference::recoveredRows(c.shell, path, &reference)) {
        ++t.referenceFailed;
        return t;
    }
    // Only rows identical to an original row count, so rows the reference changed or invented are
    // ignored.
    reference.intersect(o.rows);
    t.referenceRows = reference.size();
    if (opensSilently(path)) {
        ++t.openedSilently;
        std::printf("%s: opened without a word\n", qPrintable(label));
    }
    // The damaged copy stays beside the results when rows are lost, to look at.
    const QString kept = path + QLatin1String(".lost");
    QFile::remove(kept);
    QFile::copy(path, kept);
    RowSignatures repaired;
    try {
        const RepairReport report = Database::repair(path);
        repaired = RecoverReference::rowsOf(path);
        if (c.verbose)
            std::printf("%s: %s\n", qPrintable(label),
                qPrintable(report.describe().join(QLatin1String(" | "))));
    } catch (const AppError &e) {
        ++t.refused;
        std::printf("%s: repair refused: %s\n", qPrintable(label), e.what());
    }
    // After a refused repair, repaired is empty, so every reference row counts as lost.
    repaired.intersect(o.rows);
    t.repairedRows = repaired.size();
    // Only rows .recover got back but the repair did not count as lost; rows kept only by the
    // repair count toward repairedRows.
    const RowSignatures missing = reference - repaired;
    t.lost = missing.size();
    t.losing = missing.isEmpty() ? 0 : 1;
    if (missing.isEmpty())
        QFile::remove(kept);
    if (!missing.isEmpty()) {
        std::printf("%s: %lld rows .recover gets back are missing\n", qPrintable(label),
            qint64(missing.size()));
        if (c.verbose) {
            int shown = 0;
            for (const QString &row : missing) {
                // At most three missing rows are printed, with the separator shown as '|'.
                if (shown++ < 3)
                    std::printf("    %s\n", qPrintable(QString(row).replace(QChar(0x1f), u'|')));
            }
        }
    }
    return t;
}

void print(const char *name, const Tally &t)
{
    std::printf("%-18s files %4d losing %3d lost %7lld reference %8lld repaired %8lld "
                "opened silently %d repair refused %d reference failed %d\n",
        name, t.files, t.losing, t.lost, t.referenceRows, t.repairedRows, t.openedSilently,
        t.refused, t.referenceFailed);
    // Flushed so that progress lines appear as each result is printed, even when stdout is piped.
    std::fflush(stdout);
}

} // namespace

int ReferenceCorpus::runOne(const QString &damaged, const QString &original) const
{
    const Tally t = measure(*this, readOriginal(original), damaged, damaged);
    print("one", t);
    // The return value is rows lost plus one if the file opened silently, so 0 means no loss and
    // no silent open.
    return int(t.lost + t.openedSilently);
}

int ReferenceCorpus::run() const
{
    // All damage comes from one generator seeded with seed, and calls to it happen in file, round
    // and kind order. The same seed and inputs therefore reproduce the same copies, while changing
    // files or rounds changes every later draw.
    QRandomGenerator rng(seed);
    QMap<QString, Tally> groups;
    QMap<int, Tally> kinds;
    QDir().mkpath(folder);
    int copy = 0;
    for (const QString &file : files) {
        const Original original = readOriginal(file);
        std::printf("%s: %lld rows, %d pages\n", qPrintable(file), qint64(original.rows.size()),
            int(original.bytes.size() / original.pageSize));
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < int(Kind::Count); ++k) {
                // One running counter names every copy, e.g. Damaged0013.mdb, across all files and
                // rounds.
                const QString path = QDir(folder).filePath(
                    QStringLiteral("Damaged%1.mdb").arg(copy++, 4, 10, QLatin1Char('0')));
                // Leftovers from a previous run are removed first, including the side files named
                // with ".damaged" and "-journal".
                for (const char *suffix : {"", ".damaged", "-journal"})
                    QFile::remove(path + QLatin1String(suffix));
                QFile out(path);
                // Returns 1 if a copy cannot be written, skipping the summary lines.
                if (!out.open(QIODevice::WriteOnly))
                    return 1;
                out.write(damage(original, Kind(k), rng));
                out.close();
                const QString label
                    = QStringLiteral("%1 (%2)").arg(path, QLatin1String(KindNames[k]));
                const Tally t = measure(*this, original, path, label);
                kinds[k].add(t);
                groups[QLatin1String(groupOf(Kind(k)))].add(t);
                // Only the copy and its ".damaged" file are removed; a ".lost" copy kept by
                // measure remains.
                for (const char *suffix : {"", ".damaged"})
                    QFile::remove(path + QLatin1String(suffix));
            }
        }
    }
    Tally total;
    // The kind lines print in enum order, since the map is keyed by int. The group lines print in
    // alphabetical order of group name.
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it)
        print(KindNames[it.key()], it.value());
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        print(qPrintable(it.key()), it.value());
        // Every file adds its tally to exactly one group, so summing the groups gives the total
        // over all kinds.
        total.add(it.value());
    }
    print("all", total);
    return int(total.lost + total.openedSilently);
}

// veltro-repair-corpus: makes several hundred damaged copies of the sample
// database with a fixed-seed generator (bit flips, bursts of garbage bytes,
// truncations, zeroed and garbage pages, changed header fields), then opens,
// walks and repairs each one.
//
//   veltro-repair-corpus [--sample PATH] [--copies N] [--seed S] [--keep DIR] [--verbose]
//   veltro-repair-corpus --check DAMAGED [--sample PATH]   (one file, repaired in place)
//   veltro-repair-corpus --reference SHELL [--sample PATH] [--workouts N] [--rounds R]
//                        [--seed S] [--keep DIR] [--verbose]
//   veltro-repair-corpus --reference SHELL --check DAMAGED --sample ORIGINAL
//
// With --reference, the sample and a file of N workouts with splits and sets
// (5,000 unless given; 0 for none) are damaged in each way of a fixed list
// and compared with what SHELL's .recover gets back (see ReferenceCorpus);
// the program exits with the number of rows lost plus files opened silently.
//
// For every copy it counts the rows the damaged file still gives (each key
// of each table probed on its own over the sample's key range, and every row
// a plain read in key order from either end reaches) and the rows the repaired file
// holds under those keys, leaving out the workouts Repair made to hold lost
// ones' details. A row of the damaged file that is missing from the repaired
// one, or a repaired row the damaged file did not give, is printed. The last
// line is "readable <rows> recovered <rows>"; the two are equal when Repair
// loses nothing.

#include "ReferenceCorpus.h"
#include "WorkoutGenerator.h"
#include "app/core/AppError.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/PageSalvage.h"
#include "db/core/Recordset.h"
#include "db/core/RepairReport.h"
#include "db/core/WorkoutFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int PageSize = 4096;
constexpr int KeyMargin = 64; // keys probed beyond the sample's highest

const QStringList Tables {QStringLiteral("Athlete"), QStringLiteral("Frequent"),
    QStringLiteral("Splits"), QStringLiteral("SplitsW")};

enum class Damage { BitFlips, Burst, Truncation, ZeroedPages, GarbagePages, HeaderField, Count };

const char *damageName(Damage d)
{
    switch (d) {
    case Damage::BitFlips:
        return "bit flips";
    case Damage::Burst:
        return "garbage bytes";
    case Damage::Truncation:
        return "truncation";
    case Damage::ZeroedPages:
        return "zeroed pages";
    case Damage::GarbagePages:
        return "garbage pages";
    case Damage::HeaderField:
        return "header field";
    default:
        return "?";
    }
}

// Header fields worth changing: offset and width in bytes.
const QList<QPair<int, int>> HeaderFields {{16, 2}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {24, 4},
    {28, 4}, {32, 4}, {36, 4}, {40, 4}, {44, 4}, {48, 4}, {56, 4}, {92, 4}};

QByteArray damaged(QByteArray file, Damage kind, QRandomGenerator &rng)
{
    const int pages = int(file.size() / PageSize);
    auto randomBytes = [&](int n) {
        QByteArray bytes(n, '\0');
        for (char &c : bytes)
            c = char(rng.bounded(256));
        return bytes;
    };
    switch (kind) {
    case Damage::BitFlips:
        for (int i = 0, n = 1 + rng.bounded(16); i < n; ++i) {
            const int at = 100 + rng.bounded(int(file.size()) - 100);
            file[at] = char(file[at] ^ (1 << rng.bounded(8)));
        }
        break;
    case Damage::Burst: {
        const int n = 16 + rng.bounded(240);
        file.replace(100 + rng.bounded(int(file.size()) - 100 - n), n, randomBytes(n));
        break;
    }
    case Damage::Truncation:
        file.truncate(rng.bounded(2) ? PageSize * (1 + rng.bounded(pages - 1))
                                     : 100 + rng.bounded(int(file.size()) - 100));
        break;
    case Damage::ZeroedPages:
    case Damage::GarbagePages:
        for (int i = 0, n = 1 + rng.bounded(3); i < n; ++i) {
            const int page
                = 1 + rng.bounded(pages - 1); // the first page holds the schema and header
            file.replace(page * PageSize, PageSize,
                kind == Damage::ZeroedPages ? QByteArray(PageSize, '\0') : randomBytes(PageSize));
        }
        break;
    case Damage::HeaderField: {
        const auto [at, width] = HeaderFields.at(rng.bounded(int(HeaderFields.size())));
        file.replace(at, width, randomBytes(width));
        break;
    }
    default:
        break;
    }
    return file;
}

struct Raw
{
    sqlite3 *db = nullptr;
    explicit Raw(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        // As far as the file goes, whatever its header says, and past schema
        // entries that cannot be read.
        sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    }
    ~Raw() { sqlite3_close(db); }
};

void scanKeys(sqlite3 *db, const QString &sql, QSet<qint64> &keys)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            keys.insert(sqlite3_column_int64(s, 0));
    }
    sqlite3_finalize(s);
}

// The keys under which the file gives a row of the table: every key of the
// range probed on its own, and every key a plain read reaches.
QSet<qint64> readableKeys(const QString &path, const QString &table, qint64 highest)
{
    QSet<qint64> keys;
    Raw raw(path);
    if (!raw.db)
        return keys;
    // A plain read in key order, from either end, gives every row up to the
    // first read that fails.
    scanKeys(raw.db,
        QStringLiteral("SELECT rowid FROM \"%1\" NOT INDEXED ORDER BY rowid").arg(table), keys);
    scanKeys(raw.db,
        QStringLiteral("SELECT rowid FROM \"%1\" NOT INDEXED ORDER BY rowid DESC").arg(table),
        keys);
    QSet<qint64> candidates;
    for (qint64 key = 1; key <= highest + KeyMargin; ++key)
        candidates.insert(key);
    sqlite3_stmt *probe = nullptr;
    if (sqlite3_prepare_v2(raw.db,
            QStringLiteral("SELECT rowid FROM \"%1\" WHERE rowid = ?1")
                .arg(table)
                .toUtf8()
                .constData(),
            -1, &probe, nullptr)
        == SQLITE_OK) {
        for (qint64 key : candidates) {
            sqlite3_reset(probe);
            sqlite3_bind_int64(probe, 1, key);
            if (sqlite3_step(probe) == SQLITE_ROW)
                keys.insert(key);
        }
    }
    sqlite3_finalize(probe);
    return keys;
}

// The keys of a repaired table, without the workouts made to hold details.
QSet<qint64> repairedKeys(const QString &path, const QString &table)
{
    QSet<qint64> keys;
    Raw raw(path);
    if (!raw.db)
        return keys;
    QString sql = QStringLiteral("SELECT rowid FROM \"%1\"").arg(table);
    if (table == QLatin1String("Athlete"))
        sql += QStringLiteral(" WHERE Workout IS NOT ?1");
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(raw.db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
        const QByteArray made = Strings::text(TextId::RepairMadeWorkoutText).toUtf8();
        sqlite3_bind_text(s, 1, made.constData(), int(made.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW)
            keys.insert(sqlite3_column_int64(s, 0));
    }
    sqlite3_finalize(s);
    return keys;
}

QMap<QString, qint64> highestKeys(const QString &path)
{
    QMap<QString, qint64> highest;
    Raw raw(path);
    for (const QString &table : Tables) {
        QSet<qint64> keys;
        scanKeys(raw.db, QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(table), keys);
        highest.insert(table, keys.isEmpty() ? 0 : *keys.begin());
    }
    return highest;
}

struct Tally
{
    int copies = 0;
    int opened = 0;
    QMap<int, int> refused; // error number -> copies
    int walkErrors = 0; // records of opened copies that could not be read
    int repaired = 0;
    QMap<int, int> repairFailed;
    int stillRefused = 0; // repaired files that do not open
    int workoutsMade = 0;
    int fittedRows = 0;
    int partialRows = 0;
    int searchCut = 0;
    int dropped = 0;
    qint64 readable = 0;
    qint64 recovered = 0;
    qint64 missing = 0;
    qint64 extra = 0;
};

// Opens the copy as the main window does and reads every field of every workout.
void openAndWalk(const QString &path, Tally &tally)
{
    try {
        auto db = Database::open(path);
        ++tally.opened;
        auto rs = WorkoutFile::openWorkouts(*db);
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            try {
                for (const QString &f : rs->fieldNames())
                    rs->value(f);
            } catch (const AppError &) {
                ++tally.walkErrors;
            }
        }
    } catch (const AppError &e) {
        ++tally.refused[e.number()];
    }
}

void checkCopy(const QString &path, const QMap<QString, qint64> &highest, Tally &tally,
    bool verbose, const QString &label)
{
    QMap<QString, QSet<qint64>> readable;
    for (const QString &table : Tables)
        readable.insert(table, readableKeys(path, table, highest.value(table)));
    openAndWalk(path, tally);
    bool repaired = false;
    try {
        const RepairReport report = Database::repair(path);
        repaired = true;
        ++tally.repaired;
        tally.workoutsMade += report.workoutsMade;
        tally.fittedRows += report.fittedRows;
        tally.partialRows += report.partialRows;
        tally.searchCut += report.searchCut ? 1 : 0;
        tally.dropped += report.droppedRows;
        if (verbose && (report.droppedRows > 0 || report.searchCut))
            std::printf("%s: %d rows dropped, %lld keys unreadable%s\n", qPrintable(label),
                report.droppedRows, report.unreadableKeys, report.searchCut ? ", search cut" : "");
        Database::open(path);
    } catch (const AppError &e) {
        if (repaired)
            ++tally.stillRefused;
        else
            ++tally.repairFailed[e.number()];
        if (verbose)
            std::printf("%s: %s\n", qPrintable(label), e.what());
    }
    for (const QString &table : Tables) {
        const QSet<qint64> given = readable.value(table);
        const QSet<qint64> kept = repaired ? repairedKeys(path, table) : QSet<qint64>();
        tally.readable += given.size();
        tally.recovered += kept.size();
        const QSet<qint64> missing = given - kept;
        const QSet<qint64> extra = kept - given;
        tally.missing += missing.size();
        tally.extra += extra.size();
        if (!missing.isEmpty() || !extra.isEmpty())
            std::printf("%s %s: %lld readable rows missing, %lld rows not readable before\n",
                qPrintable(label), qPrintable(table), qint64(missing.size()), qint64(extra.size()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString sample = QStringLiteral(VELTRO_SAMPLE);
    int copies = 480;
    quint32 seed = 16;
    QString keep;
    QString check;
    QString reference;
    int workouts = 5000;
    int rounds = 4;
    bool verbose = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QLatin1String("--sample") && hasValue)
            sample = args[++i];
        else if (args[i] == QLatin1String("--copies") && hasValue)
            copies = args[++i].toInt();
        else if (args[i] == QLatin1String("--seed") && hasValue)
            seed = args[++i].toUInt();
        else if (args[i] == QLatin1String("--keep") && hasValue)
            keep = args[++i];
        else if (args[i] == QLatin1String("--check") && hasValue)
            check = args[++i];
        else if (args[i] == QLatin1String("--reference") && hasValue)
            reference = args[++i];
        else if (args[i] == QLatin1String("--workouts") && hasValue)
            workouts = args[++i].toInt();
        else if (args[i] == QLatin1String("--rounds") && hasValue)
            rounds = args[++i].toInt();
        else if (args[i] == QLatin1String("--verbose"))
            verbose = true;
    }
    QFile sampleFile(sample);
    if (!sampleFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the sample %s\n", qPrintable(sample));
        return 1;
    }
    const QByteArray original = sampleFile.readAll();
    const QMap<QString, qint64> highest = highestKeys(sample);
    if (!check.isEmpty() && reference.isEmpty()) {
        Tally tally;
        checkCopy(check, highest, tally, true, check);
        std::printf("readable %lld recovered %lld\n", tally.readable, tally.recovered);
        return 0;
    }

    QTemporaryDir temporary;
    const QString folder = keep.isEmpty() ? temporary.path() : keep;
    QDir().mkpath(folder);
    if (!reference.isEmpty()) {
        ReferenceCorpus corpus;
        if (!check.isEmpty()) {
            corpus.shell = reference;
            corpus.verbose = true;
            return std::min(corpus.runOne(check, sample), 255);
        }
        corpus.shell = reference;
        corpus.files << sample;
        if (workouts > 0) {
            const QString made
                = QDir(folder).filePath(QStringLiteral("Workouts%1.mdb").arg(workouts));
            QFile::remove(made);
            WorkoutGenerator::Options options;
            options.workouts = workouts;
            options.seed = seed;
            WorkoutGenerator(options).createFile(made);
            corpus.files << made;
        }
        corpus.seed = seed;
        corpus.rounds = rounds;
        corpus.folder = QDir(folder).filePath(QStringLiteral("copies"));
        corpus.verbose = verbose;
        return std::min(corpus.run(), 255);
    }
    QRandomGenerator rng(seed);
    QMap<Damage, Tally> tallies;
    for (int i = 0; i < copies; ++i) {
        const auto kind = Damage(i % int(Damage::Count));
        const QString label
            = QStringLiteral("copy %1 (%2)").arg(i).arg(QLatin1String(damageName(kind)));
        const QString path = QDir(folder).filePath(
            QStringLiteral("Damaged%1.mdb").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        file.write(damaged(original, kind, rng));
        file.close();
        Tally &tally = tallies[kind];
        ++tally.copies;
        checkCopy(path, highest, tally, verbose, label);
    }

    Tally total;
    for (auto it = tallies.begin(); it != tallies.end(); ++it) {
        const Tally &t = it.value();
        QStringList refused, failed;
        for (auto r = t.refused.begin(); r != t.refused.end(); ++r)
            refused << QStringLiteral("%1x%2").arg(r.value()).arg(r.key());
        for (auto r = t.repairFailed.begin(); r != t.repairFailed.end(); ++r)
            failed << QStringLiteral("%1x%2").arg(r.value()).arg(r.key());
        std::printf(
            "%-14s copies %3d opened %3d refused [%s] walk errors %d repaired %3d failed [%s] "
            "refused after repair %d made %d fitted %d partial %d dropped %d cut %d readable %lld "
            "recovered %lld missing %lld extra %lld\n",
            damageName(it.key()), t.copies, t.opened, qPrintable(refused.join(QLatin1Char(' '))),
            t.walkErrors, t.repaired, qPrintable(failed.join(QLatin1Char(' '))), t.stillRefused,
            t.workoutsMade, t.fittedRows, t.partialRows, t.dropped, t.searchCut, t.readable,
            t.recovered, t.missing, t.extra);
        total.readable += t.readable;
        total.recovered += t.recovered;
    }
    std::printf("readable %lld recovered %lld\n", total.readable, total.recovered);
    return 0;
}

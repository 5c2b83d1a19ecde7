#include "LeafPages.h"
#include "WorkoutFixture.h"
#include "app/core/AppError.h"
#include "db/core/CheckedFiles.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkoutLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

// Repair from the file's pages, and the damage check of opening.
class TestPageSalvage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void repairReadsWhatSqliteCannot_data();
    void repairReadsWhatSqliteCannot();
    void repairKeepsRowsBeforeCut_data();
    void repairKeepsRowsBeforeCut();
    void repairPrefersLiveRows();
    void repairLeavesDeletedRowsDeleted();
    void repairCountsRowsThatFitNoTable();
    void openRefusesIndexMissingRows();
    void unchangedFileIsNotCheckedAgain();
};

namespace {

constexpr int PageSize = 4096;

void rawExecute(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}

// Every row of the four tables, with its rowid and each field's quoted
// value: equal lists mean every row came back whole.
QStringList rowsOf(const QString &path, const QString &where = QString())
{
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char *table : {"Athlete", "Frequent", "Splits", "SplitsW"}) {
        QStringList columns;
        sqlite3_stmt *info = nullptr;
        sqlite3_prepare_v2(db, QByteArray("SELECT name FROM pragma_table_info('") + table + "')",
            -1, &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW)
            columns << QStringLiteral("quote(\"%1\")")
                           .arg(QString::fromUtf8(
                               reinterpret_cast<const char *>(sqlite3_column_text(info, 0))));
        sqlite3_finalize(info);
        sqlite3_stmt *s = nullptr;
        const QString sql
            = QStringLiteral("SELECT '%1 ' || rowid || ' ' || %2 FROM \"%1\" %3 ORDER BY rowid")
                  .arg(QLatin1String(table), columns.join(QLatin1String(" || ' ' || ")),
                      QLatin1String(table) == QLatin1String("Athlete") ? where : QString());
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

qint64 rootPage(const QString &path, const QString &name)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(s, 1, utf8.constData(), -1, SQLITE_TRANSIENT);
    const qint64 page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return page;
}

// 300 workouts, each with a text of its own in its comments (every
// twentieth one long enough to go on overflow pages), three splits each,
// sets for every tenth, and two templates: enough for each table to have
// more than one page, so that its root is an interior page.
void fill(const QString &path)
{
    rawExecute(path,
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO Athlete (Date, Sport, Distance, Timeminute, Timesec, Totaltime, Pace, "
            "Route, Workout, Comments) SELECT 36000 + i, 'Running', 10 + i / 8.0, i % 60, 12.5, "
            "i * 60.5, '4:30 MPK', 'Route ' || i, 'Workout ' || i, printf('note %04d ', i) || "
            "substr(replace(hex(zeroblob(CASE WHEN i % 20 = 0 THEN 3000 ELSE 120 END)), '00', "
            "'ab'), 1, CASE WHEN i % 20 = 0 THEN 6000 ELSE 240 END) FROM n; "
            "INSERT INTO Splits ([Workout No], Split, Distance, Timeminute, Totaltime, [Heart "
            "Rate]) "
            "SELECT [Workout No], 'Lap ' || k, 1.5, k, k * 60, 140 + k FROM Athlete, "
            "(SELECT 1 AS k UNION SELECT 2 UNION SELECT 3); "
            "INSERT INTO SplitsW ([Workout No], Exercise, Sets, Reps, Weight, Size) "
            "SELECT [Workout No], 'Press', 3, 10, 40.5, 1 FROM Athlete WHERE [Workout No] % 10 = "
            "0; "
            "INSERT INTO Frequent (Frequentrecord, Sport, Timeminute, Workout) VALUES "
            "('Tempo', 'Running', 40, 'Tempo run'), ('Hills', 'Running', 55, 'Hill repeats')"));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void put(QByteArray &bytes, qint64 at, const QByteArray &value)
{
    bytes.replace(at, value.size(), value);
}

QByteArray big16(quint16 v)
{
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray big32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

} // namespace

void TestPageSalvage::repairReadsWhatSqliteCannot_data()
{
    QTest::addColumn<QString>("damage");
    for (const char *damage : {"magic text", "page size 0", "page size 1000", "page size 65536",
             "page count 1", "schema format 9", "payload fractions", "workouts' root zeroed",
             "splits' root garbage", "cell count of a workout page"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

// Damage that leaves every row on its page: the header SQLite reads first,
// a table's root page, a page header. Every row of every table comes back
// whole, in its own table, under its own rowid.
void TestPageSalvage::repairReadsWhatSqliteCannot()
{
    QFETCH(QString, damage);
    WorkoutFixture f;
    fill(f.path());
    const QStringList original = rowsOf(f.path());
    QByteArray bytes = contents(f.path());
    const auto pageAt = [](qint64 page) { return (page - 1) * PageSize; };
    if (damage == QLatin1String("magic text"))
        put(bytes, 0, QByteArray("Not a database!!"));
    else if (damage == QLatin1String("page size 0"))
        put(bytes, 16, big16(0));
    else if (damage == QLatin1String("page size 1000"))
        put(bytes, 16, big16(1000));
    else if (damage == QLatin1String("page size 65536"))
        put(bytes, 16, big16(1));
    else if (damage == QLatin1String("page count 1"))
        put(bytes, 28, big32(1));
    else if (damage == QLatin1String("schema format 9"))
        put(bytes, 44, big32(9));
    else if (damage == QLatin1String("payload fractions"))
        put(bytes, 21, QByteArray("\x10\x20\x30", 3));
    else if (damage == QLatin1String("workouts' root zeroed"))
        put(bytes, pageAt(rootPage(f.path(), QStringLiteral("Athlete"))),
            QByteArray(PageSize, '\0'));
    else if (damage == QLatin1String("splits' root garbage"))
        put(bytes, pageAt(rootPage(f.path(), QStringLiteral("Splits"))),
            QByteArray(PageSize, '\xa5'));
    else
        put(bytes, pageAt(middleLeafPage(f.path(), QStringLiteral("Athlete"))) + 3,
            QByteArray("\x15", 1));
    write(f.path(), bytes);

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    QCOMPARE(rowsOf(f.path()), original);
    QCOMPARE(report.workouts, 300);
    QCOMPARE(report.splits, 900);
    QCOMPARE(report.sets, 30);
    QCOMPARE(report.templates, 2);
    QVERIFY2(report.describe().first().startsWith(
                 QStringLiteral("Recovered: 300 workouts, 900 splits, 30 sets, 2 templates.")),
        qPrintable(report.describe().first()));
    QVERIFY(WorkoutLayout::isIntact(*Database::open(f.path())));
}

void TestPageSalvage::repairKeepsRowsBeforeCut_data()
{
    QTest::addColumn<int>("inPage");
    QTest::newRow("cut at a page boundary") << 0;
    QTest::newRow("cut inside a page") << 1234;
}

// A file cut short: every workout whose row lies whole before the cut comes
// back as it was (its comments, the last field it stores, are there).
void TestPageSalvage::repairKeepsRowsBeforeCut()
{
    QFETCH(int, inPage);
    WorkoutFixture f;
    fill(f.path());
    const QStringList original = rowsOf(f.path(), QStringLiteral("WHERE [Workout No] % 20 <> 0"));
    QByteArray bytes = contents(f.path());
    bytes.truncate(bytes.size() / PageSize * 6 / 10 * PageSize + inPage);
    write(f.path(), bytes);
    QStringList expected;
    for (int i = 1; i <= 300; ++i) {
        const QByteArray note
            = QStringLiteral("note %1 ").arg(i, 4, 10, QLatin1Char('0')).toLatin1()
            + QByteArray(240, 'a').replace("aa", "ab");
        if (i % 20 != 0 && bytes.contains(note.left(250)))
            expected << original.filter(QRegularExpression(QStringLiteral("^Athlete %1 ").arg(i)));
    }
    QVERIFY(expected.size() > 20);

    Database::repair(f.path());

    const QStringList repaired = rowsOf(f.path());
    for (const QString &row : expected)
        QVERIFY2(repaired.contains(row), qPrintable(row));
}

// A page that holds old copies of rows, reached by no table, in a file
// SQLite cannot read: the rows of the live table win, and none comes twice.
void TestPageSalvage::repairPrefersLiveRows()
{
    WorkoutFixture f;
    fill(f.path());
    const qint64 leaf = leafPages(f.path(), QStringLiteral("Athlete")).first();
    const QByteArray old = contents(f.path()).mid((leaf - 1) * PageSize, PageSize);
    rawExecute(f.path(), QStringLiteral("UPDATE Athlete SET Route = 'Path ' || [Workout No]"));
    const QStringList current = rowsOf(f.path());
    QByteArray bytes = contents(f.path());
    put(bytes, 0, QByteArray("Not a database!!")); // so that only the pages are read
    write(f.path(), bytes + old);

    const RepairReport report = Database::repair(f.path());

    QVERIFY(report.rebuilt);
    QCOMPARE(rowsOf(f.path()), current);
}

// Workouts deleted before the damage stay deleted, although their pages,
// now on the freelist, still hold them.
void TestPageSalvage::repairLeavesDeletedRowsDeleted()
{
    WorkoutFixture f;
    fill(f.path());
    rawExecute(
        f.path(), QStringLiteral("DELETE FROM Athlete WHERE [Workout No] BETWEEN 60 AND 240"));
    const QStringList remaining = rowsOf(f.path());
    QByteArray bytes = contents(f.path());
    QVERIFY(qFromBigEndian<quint32>(bytes.constData() + 36) > 0); // pages were freed
    put(bytes, (rootPage(f.path(), QStringLiteral("Athlete")) - 1) * PageSize,
        QByteArray(PageSize, '\0'));
    write(f.path(), bytes);

    Database::repair(f.path());

    QCOMPARE(rowsOf(f.path()), remaining);
}

// Rows of a table outside the layout whose root is lost fit no table: the
// message counts them, and the damaged copy keeps them.
void TestPageSalvage::repairCountsRowsThatFitNoTable()
{
    WorkoutFixture f;
    rawExecute(f.path(),
        QStringLiteral("CREATE TABLE Notes (Note TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                       "ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Notes (Note) SELECT "
                       "printf('%.300c', 'n') FROM n"));
    QByteArray bytes = contents(f.path());
    put(bytes, (rootPage(f.path(), QStringLiteral("Notes")) - 1) * PageSize,
        QByteArray(PageSize, '\0'));
    write(f.path(), bytes);

    const RepairReport report = Database::repair(f.path());

    QCOMPARE(report.unplacedRows, 300);
    QVERIFY(report.describe().contains(QStringLiteral(
        "300 rows were found that fit none of the workout tables; they are kept only "
        "in the damaged copy.")));
    QCOMPARE(contents(report.keptAs), bytes);
}

// An index that lacks a row is damage the quick check does not see: the file
// is refused as damaged, and Repair gives the index its row back.
void TestPageSalvage::openRefusesIndexMissingRows()
{
    WorkoutFixture f;
    {
        auto db = f.open();
        for (int i = 0; i < 5; ++i)
            WorkoutFixture::addWorkout(*db, QDate(2001, 1, 1).addDays(i));
    }
    const qint64 index = rootPage(f.path(), QStringLiteral("Athlete.Date"));
    const QByteArray before = contents(f.path()).mid((index - 1) * PageSize, PageSize);
    WorkoutFixture::addWorkout(*f.open(), QDate(2001, 2, 1));
    QByteArray bytes = contents(f.path());
    put(bytes, (index - 1) * PageSize, before);
    write(f.path(), bytes);
    try {
        f.open();
        QFAIL("a file whose index lacks a row was opened");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::DatabaseDamaged));
    }

    Database::repair(f.path());

    auto db = f.open();
    QCOMPARE(
        db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"))
            ->recordCount(),
        6);
}

// Once a file passed the full check, or was closed cleanly, opening it again
// reads its header alone while it stays as it was; any change of it (here
// only its modification time) brings the full check back. The marks are
// kept in the store file for the next run.
void TestPageSalvage::unchangedFileIsNotCheckedAgain()
{
    WorkoutFixture f;
    CheckedFiles::setStoreFile(f.filePath(QStringLiteral("Veltro.checked")));
    {
        auto db = f.open();
        for (int i = 0; i < 5; ++i)
            WorkoutFixture::addWorkout(*db, QDate(2001, 1, 1).addDays(i));
    }
    QThread::msleep(50); // past the clock's resolution, so that the mark holds
    f.open()->close();
    QVERIFY(contents(f.filePath(QStringLiteral("Veltro.checked"))).contains(f.path().toUtf8()));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(f.path()).constData(), &st), 0);
    const qint64 index = rootPage(f.path(), QStringLiteral("Athlete.Date"));
    {
        // The index's first cell pointer, with the file's size and times kept.
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek((index - 1) * PageSize + 8);
        file.write(QByteArray(2, '\0'));
    }
    const timespec unchanged[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(f.path()).constData(), unchanged, 0), 0);

    f.open()->close();

    const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(f.path()).constData(), now, 0), 0);
    try {
        f.open();
        QFAIL("a changed file was opened without the full check");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::DatabaseDamaged));
    }
    CheckedFiles::setStoreFile(QString());
}

QTEST_GUILESS_MAIN(TestPageSalvage)
#include "tst_pagesalvage.moc"

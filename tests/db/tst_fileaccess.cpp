/*
 * Exercises opening, repairing, compacting and appending database files that are missing, not
 * databases, cut short, zeroed, locked down or buried under very long paths. Each test slot gets a
 * fresh WorkoutFixture from init, and cleanup destroys it. refusedFiles is driven by rows:
 * makeFile turns each row's kind into a file on disk, then the test checks the error number, that
 * the message holds the path, and that the bytes are unchanged. Damage is made by cutting bytes
 * off the end or by zeroing a leaf page of the Athlete table found with middleLeafPage.
 */
#include "ErrorNumber.h"
#include "LeafPages.h"
#include "UnprivilegedUser.h"
#include "WorkoutFixture.h"
#include "db/core/AppendProgress.h"
#include "db/core/DatabaseAppender.h"
#include "db/core/DbError.h"
#include "db/core/SqlStatement.h"
#include "db/core/WorkoutFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>
#include <sqlite3.h>

// Opening a database file: each refusal says what happened, damage is
// noticed when the file is opened and when it is met later, and paths of
// any length the system allows work throughout.
class TestFileAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void refusedFiles_data();
    void refusedFiles();
    void layoutIndexes_data();
    void layoutIndexes();
    void damageMetLaterStopsWrites();
    void readOnlyFileIsReadableForCompact();
    void longPathWorksThroughout();

private:
    QString makeFile(const QString &kind);
    static void zeroPageOf(const QString &path, const QString &table);

    // Replaced by init before every test function and reset by cleanup after it, so no test sees
    // files left by another.
    std::unique_ptr<WorkoutFixture> m_fixture;
};

namespace {

// Adds count workouts on successive days from 2000-01-01 in one transaction, each with a
// 300-character comment. 100 of them hold 30000 characters of comments, more than seven 4096-byte
// pages, so the Athlete table has a middle leaf page to damage and a three-page cut reaches rows.
void addCommentedWorkouts(Database &db, int count)
{
    db.beginTransaction();
    for (int i = 0; i < count; ++i) {
        // addWorkout returns the new workout's number, which the UPDATE uses to find its row.
        const int no = WorkoutFixture::addWorkout(db, QDate(2000, 1, 1).addDays(i));
        db.execute(QStringLiteral("UPDATE Athlete SET Comments = '%1' WHERE [Workout No] = %2")
                       .arg(QString(300, 'c'))
                       .arg(no));
    }
    db.commitTransaction();
}

// Appends 120-character components until the UTF-8 path reaches minimumLength bytes, then creates
// the whole chain, so each name stays short while the total grows. From a 60-byte base, five
// components reach 665 bytes and a sixth reaches 786, past 700.
QString nestedFolder(const QString &base, int minimumLength)
{
    QString folder = base;
    while (folder.toUtf8().size() < minimumLength)
        folder += QLatin1Char('/') + QString(120, QLatin1Char('d'));
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void TestFileAccess::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    UnprivilegedUser::openFolder(m_fixture->filePath(QString()));
}

void TestFileAccess::cleanup()
{
    m_fixture.reset();
}

// Pages count from 1, so page 5 starts at byte (5 - 1) * 4096 = 16384.
void TestFileAccess::zeroPageOf(const QString &path, const QString &table)
{
    const qint64 page = middleLeafPage(path, table);
    // A page above 1 keeps the file header on page 1 untouched, so the damage is found inside the
    // table rather than at the format check.
    QVERIFY(page > 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((page - 1) * 4096));
    file.write(QByteArray(4096, '\0'));
}

// The file each row of refusedFiles opens, made as its kind says.
QString TestFileAccess::makeFile(const QString &kind)
{
    // Kinds that need no database of their own return another name in the fixture folder; the rest
    // change the fixture's own file and return its path.
    const QString path = m_fixture->path();
    QFile file(path);
    if (kind == QLatin1String("missing"))
        return m_fixture->filePath(QStringLiteral("Missing.mdb"));
    if (kind == QLatin1String("in missing folder"))
        return m_fixture->filePath(QStringLiteral("nowhere/Missing.mdb"));
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(m_fixture->filePath(QStringLiteral("Folder.mdb")));
        return m_fixture->filePath(QStringLiteral("Folder.mdb"));
    }
    if (kind == QLatin1String("empty")) {
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    } else if (kind == QLatin1String("text")) {
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("Date,Sport\n2001-05-01,Running\n");
    } else if (kind == QLatin1String("truncated")) {
        // The database returned by open lives only until the end of this statement, so its rows
        // are in the file before it is cut.
        addCommentedWorkouts(*Database::open(path), 100);
        // Cuts three whole pages off the end; the next kind cuts 2048 bytes, leaving the size off
        // a page boundary.
        file.resize(file.size() - 3 * 4096);
    } else if (kind == QLatin1String("half a page cut")) {
        addCommentedWorkouts(*Database::open(path), 100);
        file.resize(file.size() - 2048);
    } else if (kind == QLatin1String("zeroed page")) {
        addCommentedWorkouts(*Database::open(path), 100);
        zeroPageOf(path, QStringLiteral("Athlete"));
    } else if (kind == QLatin1String("read-only")) {
        // refusedFiles opens this kind and the next under an UnprivilegedUser.
        file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else if (kind == QLatin1String("no permission")) {
        file.setPermissions(QFileDevice::Permissions());
    }
    return path;
}

// Each row pairs a kind with the DbError number expected. A missing file gives FileNotFound but a
// file in a missing folder gives InvalidPath; a folder, an empty file and a text file all give
// UnrecognizedFormat.
void TestFileAccess::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << "missing" << int(DbError::FileNotFound);
    QTest::newRow("in a missing folder") << "in missing folder" << int(DbError::InvalidPath);
    QTest::newRow("a folder") << "folder" << int(DbError::UnrecognizedFormat);
    QTest::newRow("empty") << "empty" << int(DbError::UnrecognizedFormat);
    QTest::newRow("text") << "text" << int(DbError::UnrecognizedFormat);
    QTest::newRow("truncated") << "truncated" << int(DbError::DatabaseDamaged);
    QTest::newRow("half a page cut") << "half a page cut" << int(DbError::DatabaseDamaged);
    QTest::newRow("zeroed page") << "zeroed page" << int(DbError::DatabaseDamaged);
    QTest::newRow("read-only") << "read-only" << int(DbError::FileReadOnly);
    QTest::newRow("no permission") << "no permission" << int(DbError::NoPermission);
}

// Each refusal names the file, and leaves it as it was.
void TestFileAccess::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    const QString path = makeFile(kind);
    const QFileInfo before(path);
    // Only a readable regular file can be read beforehand. For a folder, a missing file or one
    // with no permission, content stays empty and the comparison below is skipped.
    const QByteArray content = before.isFile() && before.isReadable() ? [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();

    {
        // Only the two permission rows run as the unprivileged user. Its scope ends before the
        // bytes are read back, so that reading runs as the test's own user.
        std::optional<UnprivilegedUser> user;
        if (error == DbError::FileReadOnly || error == DbError::NoPermission)
            user.emplace();
        try {
            Database::open(path);
            QFAIL("the file was opened");
        } catch (const AppError &e) {
            QCOMPARE(e.number(), error);
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
        }
    }
    QFile after(path);
    // An empty file is still compared, since its expected content is itself empty.
    if (!content.isEmpty() || kind == QLatin1String("empty")) {
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
    }
}

// Each row changes one index of Athlete. Dropping the Date index, recreating it ascending on Date,
// or pointing it at Sport DESC are all refused in the same way, as is dropping the number index.
void TestFileAccess::layoutIndexes_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("Date index missing") << R"(DROP INDEX "Athlete.Date")";
    QTest::newRow("Date index ascending")
        << R"(DROP INDEX "Athlete.Date"; CREATE INDEX "Athlete.Date" ON Athlete (Date))";
    QTest::newRow("Date index on another field")
        << R"(DROP INDEX "Athlete.Date"; CREATE INDEX "Athlete.Date" ON Athlete (Sport DESC))";
    QTest::newRow("number index missing") << R"(DROP INDEX "Athlete.Workout_No")";
}

// A missing or changed index of the workout table is named at open, with
// Repair as the way out, and Repair puts it right.
void TestFileAccess::layoutIndexes()
{
    QFETCH(QString, change);
    {
        // The scope closes this connection before the file is opened again.
        auto db = m_fixture->open();
        WorkoutFixture::addWorkout(*db, QDate(2001, 5, 1));
        WorkoutFixture::addWorkout(*db, QDate(2001, 5, 3));
        // The change runs straight on the SQLite handle, so nothing in Database checks the layout
        // while it is made.
        SqlStatement::execute(db->handle(), change);
    }
    try {
        // The file itself still opens; the refusal comes from openWorkouts.
        WorkoutFile::openWorkouts(*m_fixture->open());
        QFAIL("the workouts were opened");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::IndexNotFound));
        QVERIFY(e.description().contains(QLatin1String("Repair")));
    }

    const RepairReport report = Database::repair(m_fixture->path());
    QVERIFY(report.rebuilt);
    QCOMPARE(report.workouts, 2);
    auto workouts = WorkoutFile::openWorkouts(*m_fixture->open());
    QCOMPARE(workouts->recordCount(), 2);
    // The current record after opening is the later of the two workouts, so the ordering by date
    // is back after the repair.
    QCOMPARE(workouts->value(QStringLiteral("Date")).toDouble(),
        DateSerial::fromDate(QDate(2001, 5, 3)));
}

// Damage found after the file was opened stops every later write to it, and
// each refusal says to use Repair.
void TestFileAccess::damageMetLaterStopsWrites()
{
    addCommentedWorkouts(*m_fixture->open(), 100);
    // The leaf page is found while the file is still whole, before the damage.
    const qint64 page = middleLeafPage(m_fixture->path(), QStringLiteral("Athlete"));
    // Opened before the damage, so the checks made at open pass and the damage is met only by
    // later reads.
    auto db = m_fixture->open();
    {
        QFile file(m_fixture->path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek((page - 1) * 4096));
        file.write(QByteArray(4096, '\0'));
    }
    // Frees the connection's cached pages; without it, reads could be served from memory and never
    // meet the zeroed page.
    sqlite3_db_release_memory(db->handle()); // read the pages again from the file

    auto workouts = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    int damagedReads = 0;
    // Each Comments read is tried on its own, and a read that fails with DatabaseDamaged is
    // counted; reads from undamaged pages go on working.
    for (workouts->moveFirst(); !workouts->eof(); workouts->moveNext())
        damagedReads += errorNumberOf([&] { workouts->value(QStringLiteral("Comments")); })
            == DbError::DatabaseDamaged;
    QVERIFY(damagedReads > 0);

    // Editing the first record, which need not lie on the zeroed page, shows that the refusal
    // holds for the whole file once damage has been met.
    workouts->moveFirst();
    workouts->edit();
    workouts->setValue(QStringLiteral("Sport"), QStringLiteral("Cycling"));
    try {
        workouts->update();
        QFAIL("a change was stored in a damaged file");
    } catch (const AppError &e) {
        QCOMPARE(e.number(), int(DbError::DatabaseDamaged));
        QVERIFY(e.description().contains(m_fixture->path()));
        QVERIFY(e.description().contains(QLatin1String("Repair")));
    }
    // A write to another table, Splits, through plain SQL is refused as well.
    QCOMPARE(errorNumberOf([&] { db->execute(QStringLiteral("DELETE FROM Splits")); }),
        int(DbError::DatabaseDamaged));
}

// A read-only file is refused for changes, but can still be read: compact
// makes a copy that can be changed.
void TestFileAccess::readOnlyFileIsReadableForCompact()
{
    WorkoutFixture::addWorkout(*m_fixture->open(), QDate(2001, 5, 1));
    // Read permission alone for owner, group and others.
    QFile(m_fixture->path()).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString copy = m_fixture->filePath(QStringLiteral("Copy.mdb"));
    {
        UnprivilegedUser user;
        QCOMPARE(
            errorNumberOf([&] { Database::open(m_fixture->path()); }), int(DbError::FileReadOnly));
        // Compact only reads the source, so it runs under the same user that could not open it for
        // changes.
        Database::compact(m_fixture->path(), copy);
        auto db = Database::open(copy);
        WorkoutFixture::addWorkout(*db, QDate(2001, 5, 2));
        QCOMPARE(
            db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table)->recordCount(), 2);
    }
    // Removed after the user's scope ends.
    QFile::remove(copy);
}

// Paths longer than SQLite's own limit of 512 bytes: create, open, change,
// compact, append and repair.
void TestFileAccess::longPathWorksThroughout()
{
    const QString folder = nestedFolder(m_fixture->filePath(QStringLiteral("long")), 700);
    const QString path = folder + QStringLiteral("/Workouts.mdb");
    QVERIFY(path.toUtf8().size() > 700);
    // Creates the file at the long path directly, not through the fixture.
    WorkoutSchema::createDatabaseFile(path);
    {
        auto db = Database::open(path);
        QCOMPARE(db->path(), path);
        addCommentedWorkouts(*db, 30);
    }
    const QString copy = folder + QStringLiteral("/Copy.mdb");
    Database::compact(path, copy);
    AppendProgress quiet;
    // Copy already holds the 30 workouts compacted from path; appending path's 30 again gives the
    // 60 checked below.
    DatabaseAppender::append(copy, path, quiet);
    QCOMPARE(Database::open(copy)
                 ->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table)
                 ->recordCount(),
        60);

    // Dropping the Date index gives repair something to rebuild.
    SqlStatement::execute(
        Database::open(path)->handle(), QStringLiteral("DROP INDEX \"Athlete.Date\""));
    const RepairReport report = Database::repair(path);
    QVERIFY(report.rebuilt);
    QCOMPARE(report.workouts, 30);
    QVERIFY(QFileInfo::exists(report.keptAs));
    const QStringList left = QDir(folder).entryList(QDir::Files);
    // entryList sorts by name by default. The folder keeps only the two databases and the damaged
    // copy repair left beside the rebuilt file.
    QCOMPARE(
        left.join(QLatin1Char(' ')), QStringLiteral("Copy.mdb Workouts.mdb Workouts.mdb.damaged"));
}

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"

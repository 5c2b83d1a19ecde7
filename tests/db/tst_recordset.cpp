/*
 * Qt Test cases that drive Recordset over a fresh workout file from WorkoutFixture, built again
 * for each test. init stores five Athlete rows and opens a Table set on the Date index; cleanup
 * then releases the set, the database and the fixture. Most tests move, seek, find, bookmark, edit
 * or clone through that set, or open Dynaset and Snapshot queries beside it. Each check of a
 * failure runs the call in a lambda under errorNumberOf and compares the result with a DbError
 * number.
 */
#include "ErrorNumber.h"
#include "WorkoutFixture.h"
#include "db/core/DbError.h"

#include <QTest>
#include <functional>

// Five workouts, one per date below, opened in the order of the Date index.
class TestRecordset : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newestFirst();
    void movesAndEnds();
    void emptySet();
    void seek_data();
    void seek();
    void bookmarksAcrossMoves();
    void bookmarksAfterWrites_data();
    void bookmarksAfterWrites();
    void percentPosition();
    void findFirstAndLast();
    void addUpdateCancel();
    void editMovesRowInIndexOrder();
    void deleteStaysUntilMove();
    void cloneIsIndependent();
    void dynasetWritesThrough();
    void whichQueriesCanWrite_data();
    void whichQueriesCanWrite();
    void queryResultReadsTheRestWhenNeeded();
    void snapshotIsReadOnly();
    void valuesTyped();
    void closedDatabase();
    void walkReadsRowsChangedBehindItsBack();
    void readsMixingJumpsWalksAndNewFields();
    void fieldNamesInAnySpelling_data();
    void fieldNamesInAnySpelling();

private:
    // Serial date number for day d of January 2002, used both in setValue and inside the text of
    // filters and queries.
    static double day(int d) { return DateSerial::fromDate(QDate(2002, 1, d)); }
    // Reads the Date field of the current row, so it fails the same way value() does when there is
    // no current row.
    QDate dateAt() const
    {
        return DateSerial::toDate(m_rs->value(QStringLiteral("Date")).toDouble());
    }

    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Recordset> m_rs;
    QList<int> m_numbers; // Workout No of the days 3, 10, 1, 20, 10 (in that insertion order)
};

// Qt Test calls init before every test function, so each test starts from a new file holding
// exactly these five rows.
void TestRecordset::init()
{
    m_fixture = std::make_unique<WorkoutFixture>();
    m_db = m_fixture->open();
    m_numbers.clear();
    // The stored order 3, 10, 1, 20, 10 differs from the Date index order. The two rows for the
    // 10th let the tests check how equal keys are ordered.
    for (int d : {3, 10, 1, 20, 10})
        m_numbers << WorkoutFixture::addWorkout(*m_db, QDate(2002, 1, d));
    // The first field of the Date index is descending (checked in tst_schema), so this set runs
    // newest first: 20, 10, 10, 3, 1.
    m_rs = m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
}

// Releases objects in the reverse order of creation: the set, then the database it came from, then
// the fixture that owns the file.
void TestRecordset::cleanup()
{
    m_rs.reset();
    m_db.reset();
    m_fixture.reset();
}

void TestRecordset::newestFirst()
{
    QList<int> days, numbers;
    for (m_rs->moveFirst(); !m_rs->eof(); m_rs->moveNext()) {
        days << dateAt().day();
        numbers << m_rs->value(QStringLiteral("Workout No")).toInt();
    }
    QCOMPARE(days, (QList<int> {20, 10, 10, 3, 1}));
    // Equal dates keep the order they were stored in.
    QCOMPARE(numbers.mid(1, 2), (QList<int> {m_numbers[1], m_numbers[4]}));
    QCOMPARE(m_rs->recordCount(), 5);
}

void TestRecordset::movesAndEnds()
{
    m_rs->moveFirst();
    // Stepping back from the first row lands on BOF without an error. The error comes only on
    // reading a field or stepping back again while at BOF.
    m_rs->movePrevious();
    QVERIFY(m_rs->bof());
    QVERIFY(!m_rs->eof());
    QCOMPARE(
        errorNumberOf([&] { m_rs->value(QStringLiteral("Date")); }), int(DbError::NoCurrentRecord));
    QCOMPARE(errorNumberOf([&] { m_rs->movePrevious(); }), int(DbError::NoCurrentRecord));
    // From BOF, moveNext lands on position 0, the 20th.
    m_rs->moveNext();
    QCOMPARE(dateAt().day(), 20);
    // From position 0, move(3) reaches position 3 in the order 20, 10, 10, 3, 1, which is the 3rd.
    m_rs->move(3);
    QCOMPARE(dateAt().day(), 3);
    // From position 3, a move of 7 overshoots, which sets EOF rather than raising an error. Only
    // the following moveNext fails.
    m_rs->move(7); // past the end
    QVERIFY(m_rs->eof());
    QCOMPARE(errorNumberOf([&] { m_rs->moveNext(); }), int(DbError::NoCurrentRecord));
    m_rs->moveLast();
    // moveLast gives position 4, and moving back two gives position 2, the second row for the
    // 10th.
    m_rs->move(-2);
    QCOMPARE(dateAt().day(), 10);
    m_rs->move(-7);
    QVERIFY(m_rs->bof());
    // Absolute positions count from zero, so position 3 is the fourth row, the 3rd.
    m_rs->setAbsolutePosition(3);
    QCOMPARE(dateAt().day(), 3);
    QCOMPARE(m_rs->absolutePosition(), 3);
}

void TestRecordset::emptySet()
{
    // None of the fixture rows matches this filter, so the set opens empty.
    auto rs = m_db->openRecordset(
        QStringLiteral("SELECT * FROM Athlete WHERE Sport = 'Rowing'"), RecordsetType::Dynaset);
    QVERIFY(rs->bof());
    QVERIFY(rs->eof());
    QCOMPARE(rs->recordCount(), 0);
    QCOMPARE(rs->percentPosition(), 0.0);
    rs->moveFirst(); // allowed, stays at both ends
    QVERIFY(rs->bof() && rs->eof());
    // An empty set has no current row, so even asking for a bookmark fails.
    QCOMPARE(errorNumberOf([&] { rs->bookmark(); }), int(DbError::NoCurrentRecord));
}

void TestRecordset::seek_data()
{
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("found"); // day of the record landed on; 0: no match
    QTest::newRow("= present") << "=" << 10 << 10;
    QTest::newRow("= absent") << "=" << 11 << 0;
    QTest::newRow(">= present") << ">=" << 3 << 3;
    QTest::newRow(">= between dates") << ">=" << 5 << 10;
    // The target is turned into addDays(target - 1) from January 1, so -5 gives 26 December 2001.
    // That is older than every row, so >= lands on the oldest, the 1st.
    QTest::newRow(">= before oldest") << ">=" << -5 << 1;
    QTest::newRow(">= after newest") << ">=" << 25 << 0;
    QTest::newRow("> present") << ">" << 10 << 20;
    // In the newest-first index, <= 15 lands on the first row dated on or before the 15th, which
    // is a row for the 10th.
    QTest::newRow("<= between dates") << "<=" << 15 << 10;
    QTest::newRow("< present") << "<" << 3 << 1;
}

void TestRecordset::seek()
{
    QFETCH(QString, comparison);
    QFETCH(int, target);
    QFETCH(int, found);
    // The search starts from the last row (the 1st), so a failed seek can be seen to leave the
    // position there.
    m_rs->moveLast();
    // addDays(target - 1) from January 1 gives day target of January 2002.
    m_rs->seek(comparison, QDate(2002, 1, 1).addDays(target - 1));
    QCOMPARE(m_rs->noMatch(), found == 0);
    if (found) {
        QCOMPARE(dateAt().day(), found);
        if (found == 10) // the first of two equal dates in index order
            QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[1]);
    } else {
        QCOMPARE(dateAt().day(), 1); // position unchanged
    }
}

void TestRecordset::bookmarksAcrossMoves()
{
    // Two steps from the first row give position 2, the second row for the 10th.
    m_rs->moveFirst();
    m_rs->moveNext();
    m_rs->moveNext();
    const QByteArray mark = m_rs->bookmark();
    const int number = m_rs->value(QStringLiteral("Workout No")).toInt();
    m_rs->moveLast();
    // The bookmark brings back the same row at the same position after the set has moved away to
    // its end.
    m_rs->setBookmark(mark);
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), number);
    QCOMPARE(m_rs->absolutePosition(), 2);
    // The same bookmark is good on a clone, and a deleted record's bookmark is not.
    auto clone = m_rs->clone();
    // A clone takes bookmarks made by the set it was cloned from.
    clone->setBookmark(mark);
    QCOMPARE(clone->value(QStringLiteral("Workout No")).toInt(), number);
    // Deleting the bookmarked row makes its bookmark invalid. A byte string that was never a
    // bookmark is refused with the same error number.
    m_rs->deleteRecord();
    m_rs->moveFirst();
    QCOMPARE(errorNumberOf([&] { m_rs->setBookmark(mark); }), int(DbError::InvalidBookmark));
    QCOMPARE(
        errorNumberOf([&] { m_rs->setBookmark(QByteArray("x")); }), int(DbError::InvalidBookmark));
}

void TestRecordset::bookmarksAfterWrites_data()
{
    // Each row names a source, a recordset type stored as an int, and an index name.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("index");
    QTest::newRow("date index") << "Athlete" << int(RecordsetType::Table) << "Date";
    // An empty index name opens the table in stored order.
    QTest::newRow("stored order") << "Athlete" << int(RecordsetType::Table) << "";
    // A Dynaset over a query ordered by Distance, so many rows share a sort key.
    QTest::newRow("query order")
        << "SELECT * FROM Athlete WHERE Distance >= 0 ORDER BY Distance DESC"
        << int(RecordsetType::Dynaset) << "";
}

// Each record's bookmark brings back that record, wherever stores, deletes
// and changes made through another set have moved it.
void TestRecordset::bookmarksAfterWrites()
{
    QFETCH(QString, source);
    QFETCH(int, type);
    QFETCH(QString, index);
    // Adds 40 rows dated 1 to 7 February 2002, with distances 0 to 4 from d % 5, so dates and
    // distances repeat.
    for (int d = 1; d <= 40; ++d)
        WorkoutFixture::addWorkout(
            *m_db, QDate(2002, 2, 1 + d % 7), QStringLiteral("Running"), d % 5);
    auto rs = m_db->openRecordset(source, RecordsetType(type), index);
    // For every position p, the bookmark taken there must map back to p through positionOf. After
    // a trip to the first row, setBookmark must return the same workout number.
    const auto checkAll = [&rs](const char *when) {
        for (int p = 0; p < rs->recordCount(); ++p) {
            rs->setAbsolutePosition(p);
            const QByteArray mark = rs->bookmark();
            const int number = rs->value(QStringLiteral("Workout No")).toInt();
            QVERIFY2(rs->positionOf(mark) == p, when);
            rs->moveFirst();
            rs->setBookmark(mark);
            QCOMPARE(rs->value(QStringLiteral("Workout No")).toInt(), number);
        }
    };
    checkAll("opened");
    // Deletes the row at position 7, then stores a new row dated the 5th with distance 2.0 through
    // the same set.
    rs->setAbsolutePosition(7);
    rs->deleteRecord();
    rs->addNew();
    rs->setValue(QStringLiteral("Date"), day(5));
    rs->setValue(QStringLiteral("Distance"), 2.0);
    rs->update();
    // The row just stored is found in the set by its bookmark, whatever position it took.
    QCOMPARE(rs->positionOf(rs->lastModified()) >= 0, true);
    checkAll("after a delete and a store");
    // A date changed through another set leaves the record where this set had it.
    auto other = m_db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    other->moveLast();
    other->edit();
    other->setValue(QStringLiteral("Date"), day(28));
    other->update();
    checkAll("after a change elsewhere");
}

void TestRecordset::percentPosition()
{
    m_rs->moveFirst();
    QCOMPARE(m_rs->percentPosition(), 0.0);
    m_rs->moveLast();
    // Percent position is position / count × 100, so the last of five is 4 / 5 = 80.
    QCOMPARE(m_rs->percentPosition(), 80.0); // the last of five: not 100
    // 100 percent gives the last position, 4. 50 percent of five is 2.5, and that gives position
    // 2.
    m_rs->setPercentPosition(100);
    QCOMPARE(m_rs->absolutePosition(), 4);
    m_rs->setPercentPosition(50);
    QCOMPARE(m_rs->absolutePosition(), 2);
    m_rs->setPercentPosition(0);
    QCOMPARE(m_rs->absolutePosition(), 0);
}

void TestRecordset::findFirstAndLast()
{
    // The criterion compares Date with the serial number of the 10th, written into the text.
    const QString tenth = QStringLiteral("[Date] = %1").arg(day(10));
    // findFirst searches in index order from the start, so it reaches the first row for the 10th,
    // the second row stored.
    m_rs->findFirst(tenth);
    QVERIFY(!m_rs->noMatch());
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[1]);
    m_rs->findNext(tenth);
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[4]);
    // A third search finds no more matches. noMatch is set and the current row stays the last
    // match.
    m_rs->findNext(tenth);
    QVERIFY(m_rs->noMatch());
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[4]);
    // findLast looks for the last row in index order with a date on or after the 3rd, which is the
    // 3rd itself.
    m_rs->findLast(QStringLiteral("[Date] >= %1").arg(day(3)));
    QCOMPARE(dateAt().day(), 3);
    // findPrevious goes back from the 3rd and meets the later of the two rows for the 10th first.
    m_rs->findPrevious(tenth);
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[4]);
    // No fixture row matches the wildcard pattern cyc*.
    m_rs->findFirst(QStringLiteral("Sport like 'cyc*'"));
    QVERIFY(m_rs->noMatch());
}

void TestRecordset::addUpdateCancel()
{
    m_rs->moveFirst();
    // Position 1, a row for the 10th. It should still be the current row after the new row is
    // stored.
    m_rs->moveNext(); // on the first day-10 record
    const int current = m_rs->value(QStringLiteral("Workout No")).toInt();
    m_rs->addNew();
    QCOMPARE(m_rs->editMode(), EditMode::Adding);
    const int number = m_rs->value(QStringLiteral("Workout No")).toInt();
    // addNew hands out the counter value at once: one more than the last number given.
    QCOMPARE(number, m_numbers.last() + 1); // known before the row is stored
    m_rs->setValue(QStringLiteral("Date"), day(15));
    m_rs->setValue(QStringLiteral("Sport"), QStringLiteral("Cycling"));
    m_rs->update();
    QCOMPARE(m_rs->editMode(), EditMode::None);
    QCOMPARE(m_rs->recordCount(), 6);
    // After update the set stays on the row that was current before addNew. It does not move to
    // the new row.
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), current); // stays where it was
    m_rs->setBookmark(m_rs->lastModified());
    // The 15th sorts between the 20th and the 10th, so the new row takes position 1.
    QCOMPARE(m_rs->absolutePosition(), 1); // between the 20th and the 10th
    QCOMPARE(m_rs->value(QStringLiteral("Sport")).toString(), QStringLiteral("Cycling"));

    m_rs->addNew();
    m_rs->setValue(QStringLiteral("Date"), day(30));
    // Cancelling the add discards it, so the count stays at 6.
    m_rs->cancelUpdate();
    QCOMPARE(m_rs->recordCount(), 6);
    // Edits the current row, the Cycling row reached through lastModified.
    m_rs->edit();
    m_rs->setValue(QStringLiteral("Sport"), QStringLiteral("Swimming"));
    QCOMPARE(m_rs->value(QStringLiteral("Sport")).toString(), QStringLiteral("Swimming"));
    // Cancelling the edit brings back the stored value. With no edit or add pending, update and
    // setValue are refused.
    m_rs->cancelUpdate();
    QCOMPARE(m_rs->value(QStringLiteral("Sport")).toString(), QStringLiteral("Cycling"));
    QCOMPARE(errorNumberOf([&] { m_rs->update(); }), int(DbError::UpdateWithoutEdit));
    QCOMPARE(errorNumberOf([&] { m_rs->setValue(QStringLiteral("Sport"), QStringLiteral("x")); }),
        int(DbError::UpdateWithoutEdit));
    // A counter number is never handed out twice, even after a delete.
    m_rs->deleteRecord();
    m_rs->addNew();
    // The deleted row held the number that addNew had given out, and the next addNew still gets a
    // higher one.
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), number + 1);
    m_rs->cancelUpdate();
}

void TestRecordset::editMovesRowInIndexOrder()
{
    // Choosing the index later gives the same order as naming it at open.
    m_rs = m_db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    m_rs->moveLast();
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers.last());
    m_rs->setIndex(QStringLiteral("Date"));
    // With the Date index set, the last row is the 1st.
    m_rs->moveLast(); // the 1st
    m_rs->edit();
    // Moving the 1st to the 25th makes it the newest, so after update the current row is that same
    // row, now at position 0.
    m_rs->setValue(QStringLiteral("Date"), day(25));
    m_rs->update();
    QCOMPARE(m_rs->absolutePosition(), 0);
    QCOMPARE(dateAt().day(), 25);
    m_rs->moveLast();
    QCOMPARE(dateAt().day(), 3);
}

void TestRecordset::deleteStaysUntilMove()
{
    m_rs->moveFirst();
    m_rs->moveNext();
    // Deletes position 1, the first row for the 10th. The set stays on the deleted row, and
    // reading it raises RecordDeleted.
    m_rs->deleteRecord();
    QCOMPARE(
        errorNumberOf([&] { m_rs->value(QStringLiteral("Date")); }), int(DbError::RecordDeleted));
    // The next move goes to the row that followed the deleted one, the other row for the 10th.
    m_rs->moveNext();
    QCOMPARE(dateAt().day(), 10);
    QCOMPARE(m_rs->value(QStringLiteral("Workout No")).toInt(), m_numbers[4]);
    QCOMPARE(m_rs->recordCount(), 4);
    // Deleting the last record leaves the set past its end after the next move.
    m_rs->moveLast();
    m_rs->deleteRecord();
    m_rs->moveNext();
    QVERIFY(m_rs->eof());
}

void TestRecordset::cloneIsIndependent()
{
    m_rs->moveFirst();
    // The clone opens at BOF, whatever the position of the set it came from.
    auto clone = m_rs->clone();
    QVERIFY(clone->bof());
    // Moving the clone to the 1st leaves the original on the 20th.
    clone->moveLast();
    QCOMPARE(DateSerial::toDate(clone->value(QStringLiteral("Date")).toDouble()).day(), 1);
    QCOMPARE(dateAt().day(), 20);
    // A write through the clone is seen by the original's reads.
    clone->edit();
    clone->setValue(QStringLiteral("Sport"), QStringLiteral("Rowing"));
    clone->update();
    m_rs->moveLast();
    QCOMPARE(m_rs->value(QStringLiteral("Sport")).toString(), QStringLiteral("Rowing"));
}

void TestRecordset::dynasetWritesThrough()
{
    // Dates from the 2nd to the 12th match the 3rd and both rows for the 10th. The text has no
    // space before Order, and it must still parse.
    auto q = m_db->openRecordset(
        QStringLiteral("Select Athlete.* from Athlete Where (Athlete.Date Between %1 and %2)"
                       "Order by Athlete.Date Desc")
            .arg(day(2))
            .arg(day(12)),
        RecordsetType::Dynaset);
    QVERIFY(q->updatable());
    QCOMPARE(q->recordCount(), 3);
    q->moveLast();
    // A field can be named with its table prefix.
    QCOMPARE(DateSerial::toDate(q->value(QStringLiteral("Athlete.Date")).toDouble()).day(), 3);
    q->edit();
    q->setValue(QStringLiteral("Comments"), QStringLiteral("easy"));
    q->update();
    // The filter uses upper case but still finds the row stored as easy, so this comparison
    // ignores case.
    m_rs->findFirst(QStringLiteral("Comments = 'EASY'"));
    QVERIFY(!m_rs->noMatch());
    QCOMPARE(dateAt().day(), 3);
    // Rows added to a query result join its end.
    q->addNew();
    q->setValue(QStringLiteral("Date"), day(28));
    q->update();
    q->moveLast();
    QCOMPARE(DateSerial::toDate(q->value(QStringLiteral("Date")).toDouble()).day(), 28);
    // Seeking belongs to tables.
    QCOMPARE(errorNumberOf([&] { q->setIndex(QStringLiteral("Date")); }),
        int(DbError::OperationNotSupported));
}

void TestRecordset::whichQueriesCanWrite_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("updatable");
    // Queries over one table with no grouping or DISTINCT are updatable, whether or not they
    // filter or sort.
    QTest::newRow("one table") << "SELECT * FROM Athlete" << true;
    QTest::newRow("where and order")
        << "SELECT * FROM Athlete WHERE Sport = 'Running' ORDER BY Date DESC" << true;
    QTest::newRow("two sort columns") << "SELECT * FROM Athlete ORDER BY Date DESC, Sport" << true;
    QTest::newRow("where, two sort columns")
        << "SELECT * FROM Athlete WHERE Distance > 1 ORDER BY Sport, Date" << true;
    // The comma sits inside a quoted text, so it must not be read as a second table.
    QTest::newRow("comma in a text") << "SELECT * FROM Athlete WHERE Comments = 'a, b'" << true;
    // Two tables, GROUP BY and DISTINCT each make the result read-only.
    QTest::newRow("two tables") << "SELECT * FROM Athlete, Frequent" << false;
    QTest::newRow("two tables, where")
        << "SELECT * FROM Athlete, Frequent WHERE Athlete.Sport = 'x'" << false;
    QTest::newRow("two tables, order")
        << "SELECT * FROM Athlete, Frequent ORDER BY Athlete.Date, Frequent.Sport" << false;
    QTest::newRow("grouped") << "SELECT Sport FROM Athlete GROUP BY Sport" << false;
    QTest::newRow("distinct") << "SELECT DISTINCT Sport FROM Athlete" << false;
}

void TestRecordset::whichQueriesCanWrite()
{
    QFETCH(QString, sql);
    QFETCH(bool, updatable);
    auto q = m_db->openRecordset(sql, RecordsetType::Dynaset);
    QCOMPARE(q->updatable(), updatable);
}

// An updatable query result in date order reads its first key on opening and
// the rest when a move, a count, a find, a bookmark or a write needs them:
// every way there lands where a fully read result would.
void TestRecordset::queryResultReadsTheRestWhenNeeded()
{
    // %1 and %2 take serial dates and %3 the ORDER BY list. There is no space before Order,
    // matching the query in dynasetWritesThrough.
    const QString between = QStringLiteral(
        "Select Athlete.* from Athlete Where (Athlete.Date Between %1 and %2)Order by %3");
    const auto query = [&](int from, int to, const char *order = "Athlete.Date Desc") {
        return m_db->openRecordset(
            between.arg(day(from)).arg(day(to)).arg(QLatin1String(order)), RecordsetType::Dynaset);
    };
    const auto dayOf = [](Recordset &q) {
        return DateSerial::toDate(q.value(QStringLiteral("Date")).toDouble()).day();
    };
    // The bookmark comes from another set over the same query, closed at the end of the block. The
    // "bookmark" way checks that it still works in a new set.
    QByteArray third;
    {
        auto whole = query(2, 12);
        whole->setAbsolutePosition(2);
        third = whole->bookmark();
    }
    // In range, newest first: days 10, 10 and 3. Each way ends on day 3.
    using Way = std::pair<const char *, std::function<void(Recordset &)>>;
    const std::vector<Way> ways {
        {"move", [](Recordset &q) { q.move(2); }},
        {"moveNext",
            [](Recordset &q) {
                q.moveNext();
                q.moveNext();
            }},
        {"moveLast", [](Recordset &q) { q.moveLast(); }},
        {"absolute position", [](Recordset &q) { q.setAbsolutePosition(2); }},
        {"percent position", [](Recordset &q) { q.setPercentPosition(99); }},
        {"bookmark", [&](Recordset &q) { q.setBookmark(third); }},
        {"find", [](Recordset &q) { q.findLast(QStringLiteral("[Date] > 0")); }},
        {"clone",
            [](Recordset &q) {
                auto c = q.clone();
                c->moveLast();
                q.setBookmark(c->bookmark());
            }},
        {"edit",
            [](Recordset &q) {
                q.edit();
                q.setValue(QStringLiteral("Comments"), QStringLiteral("kept"));
                q.update();
                q.moveLast();
            }},
    };
    for (const auto &[name, way] : ways) {
        auto q = query(2, 12);
        // On opening, the set is already on its first row, the newer row for the 10th, with no
        // move made.
        QVERIFY2(!q->isEmpty() && q->hasCurrent() && dayOf(*q) == 10, name);
        way(*q);
        QVERIFY2(q->hasCurrent() && dayOf(*q) == 3, name);
        // Each way must leave a full count of 3 and a last row with nothing after it.
        QCOMPARE(q->recordCount(), 3);
        q->moveNext();
        QVERIFY2(q->eof(), name);
    }
    // A sort led by a field other than the date, where the 3rd must come first.
    auto sorted = query(2, 12, "Athlete.Totaltime Asc, Athlete.Date Asc");
    QCOMPARE(sorted->recordCount(), 3);
    QCOMPARE(dayOf(*sorted), 3);
    // No fixture row falls between the 21st and the 25th.
    auto none = query(21, 25);
    QVERIFY(none->isEmpty() && none->eof() && none->bof());
    QCOMPARE(none->recordCount(), 0);
}

void TestRecordset::snapshotIsReadOnly()
{
    // A Snapshot over a query: it can be read and searched but refuses edit and addNew.
    auto s = m_db->openRecordset(
        QStringLiteral("SELECT [Date], Distance FROM Athlete ORDER BY [Date]"),
        RecordsetType::Snapshot);
    QCOMPARE(s->recordCount(), 5);
    // On opening, the set is on its first row, and Distance reads back as the double 10.0.
    QCOMPARE(s->value(QStringLiteral("Distance")), QVariant(10.0));
    QCOMPARE(errorNumberOf([&] { s->edit(); }), int(DbError::ReadOnly));
    QCOMPARE(errorNumberOf([&] { s->addNew(); }), int(DbError::ReadOnly));
    // Oldest first: 1, 3, 10, 10, 20. The first row for the 10th is at position 2 and the last at
    // 3.
    s->findFirst(QStringLiteral("[Date] = %1").arg(day(10)));
    QCOMPARE(s->absolutePosition(), 2);
    s->findLast(QStringLiteral("[Date] = %1").arg(day(10)));
    QCOMPARE(s->absolutePosition(), 3);
    // A join can be read but not written.
    auto join = m_db->openRecordset(
        QStringLiteral("SELECT Athlete.Date, Splits.Split FROM Athlete INNER JOIN Splits "
                       "ON Athlete.[Workout No] = Splits.[Workout No]"),
        RecordsetType::Dynaset);
    QVERIFY(!join->updatable());
}

void TestRecordset::valuesTyped()
{
    m_rs->moveFirst();
    m_rs->edit();
    // Distance is a Currency field, so it keeps four decimals: 10.123456 reads back as 10.1235.
    m_rs->setValue(QStringLiteral("Distance"), 10.123456);
    m_rs->setValue(QStringLiteral("Racing"), true);
    // Weight reads back as a float, so the test compares with 70.3f.
    m_rs->setValue(QStringLiteral("Weight"), 70.3);
    // A numeric text is converted to the field's number type.
    m_rs->setValue(QStringLiteral("Timesec"), QStringLiteral("5.5"));
    // Both failed writes leave Timehour untouched, so it stays null after update.
    QCOMPARE(errorNumberOf([&] { m_rs->setValue(QStringLiteral("Timehour"), 40000); }),
        int(DbError::NumericOverflow));
    QCOMPARE(
        errorNumberOf([&] { m_rs->setValue(QStringLiteral("Timehour"), QStringLiteral("abc")); }),
        int(DbError::TypeMismatch));
    m_rs->update();
    // The values are read back after update, from the stored row.
    QCOMPARE(m_rs->value(QStringLiteral("Distance")), QVariant(10.1235));
    QCOMPARE(m_rs->value(QStringLiteral("Racing")), QVariant(true));
    QCOMPARE(m_rs->value(QStringLiteral("Weight")), QVariant(70.3f));
    QCOMPARE(m_rs->value(QStringLiteral("Timesec")), QVariant(5.5));
    QCOMPARE(m_rs->value(QStringLiteral("Timehour")), QVariant());
    QCOMPARE(
        errorNumberOf([&] { m_rs->value(QStringLiteral("Nope")); }), int(DbError::ItemNotFound));
    // Booleans are -1 and 0 in the file.
    auto raw
        = m_db->openRecordset(QStringLiteral("SELECT Racing + 0 AS r FROM Athlete WHERE Racing"),
            RecordsetType::Snapshot);
    // In SQL, Racing + 0 shows the stored number, -1 for true.
    QCOMPARE(raw->value(QStringLiteral("r")).toInt(), -1);
}

void TestRecordset::closedDatabase()
{
    m_db->close();
    // After close, both the set and the database refuse work with ObjectClosed.
    QCOMPARE(errorNumberOf([&] { m_rs->moveFirst(); }), int(DbError::ObjectClosed));
    QCOMPARE(errorNumberOf([&] { m_db->tableNames(); }), int(DbError::ObjectClosed));
    // Closing released the file.
    QVERIFY(m_fixture->open()->isOpen());
}

// A walk reads neighbouring rows a stretch of the index at a time and only
// the fields asked for; rows that changed under the set since it read its
// keys still show what the table holds, wherever they now sort.
void TestRecordset::walkReadsRowsChangedBehindItsBack()
{
    // 150 rows, three a day for fifty days from 1 January 2003. All are newer than the five
    // fixture rows.
    for (int i = 0; i < 150; ++i)
        WorkoutFixture::addWorkout(*m_db, QDate(2003, 1, 1).addDays(i / 3));
    // The set is opened again so that its keys include the new rows.
    m_rs = m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    // One entry per row: number, date and sport, or the error number if the row can't be read.
    const auto walk = [&] {
        QStringList seen;
        for (m_rs->moveFirst(); !m_rs->eof(); m_rs->moveNext()) {
            try {
                seen << QStringLiteral("%1 %2 %3")
                            .arg(m_rs->value(QStringLiteral("Workout No")).toInt())
                            .arg(dateAt().toString(Qt::ISODate),
                                m_rs->value(QStringLiteral("Sport")).toString());
            } catch (const AppError &e) {
                seen << QString::number(e.number());
            }
        }
        return seen;
    };
    const QStringList before = walk();
    QCOMPARE(before.size(), 155);
    // The newest of 2003 moves to the oldest date; one of its neighbours goes.
    const int moved = before.at(0).section(u' ', 0, 0).toInt();
    const int removed = before.at(70).section(u' ', 0, 0).toInt();
    // Changes the row with SQL, so this set is not told of it. Day(1) - 400 is 27 November 2000,
    // older than every row.
    m_db->execute(
        QStringLiteral("UPDATE Athlete SET Date = %1, Sport = 'Cycling' WHERE [Workout No] = %2")
            .arg(day(1) - 400)
            .arg(moved));
    m_db->execute(QStringLiteral("DELETE FROM Athlete WHERE [Workout No] = %1").arg(removed));
    const QStringList after = walk();
    QCOMPARE(after.size(), 155);
    // The moved row stays at position 0 in this set, but it shows its new date and sport.
    QCOMPARE(after.at(0), QStringLiteral("%1 2000-11-27 Cycling").arg(moved));
    // The row deleted under the set reports RecordDeleted at its old place.
    QCOMPARE(after.at(70), QString::number(DbError::RecordDeleted));
    // Rows next to the changed rows, and the last row, read as they did before.
    for (int i : {1, 69, 71, 154})
        QCOMPARE(after.at(i), before.at(i));
}

// Rows read alone (a jump), rows read a block at a time (a walk) and fields
// asked for the first time in the middle of either, against the same rows
// read in one query.
void TestRecordset::readsMixingJumpsWalksAndNewFields()
{
    const QStringList sports {
        QStringLiteral("Cycling"), QStringLiteral("Swimming"), QStringLiteral("Rowing")};
    // 200 rows, two a day from 1 January 2004. The sport cycles through the three names and the
    // distance is 5 + i.
    for (int i = 0; i < 200; ++i)
        WorkoutFixture::addWorkout(
            *m_db, QDate(2004, 1, 1).addDays(i / 2), sports.at(i % 3), 5 + i, i % 60);
    m_rs = m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    // The Snapshot is the reference. It sorts newest first and breaks ties by Workout No, the same
    // order as the Date index.
    auto oracle = m_db->openRecordset(
        QStringLiteral("SELECT * FROM Athlete ORDER BY Date DESC, [Workout No]"),
        RecordsetType::Snapshot);
    // Compares the named fields of the set with the reference row at the same absolute position.
    const auto check = [&](const QStringList &fields) {
        const int at = m_rs->absolutePosition();
        oracle->setAbsolutePosition(at);
        for (const QString &f : fields)
            QVERIFY2(m_rs->value(f) == oracle->value(f),
                qPrintable(QStringLiteral("%1 at %2").arg(f).arg(at)));
    };
    const QStringList all {QStringLiteral("Workout No"), QStringLiteral("Date"),
        QStringLiteral("Sport"), QStringLiteral("Distance"), QStringLiteral("Timeminute"),
        QStringLiteral("Route")};
    // Jumps to position 70, then steps forward asking for one new field at each row.
    m_rs->setAbsolutePosition(70);
    check({QStringLiteral("Sport")});
    m_rs->moveNext();
    check({QStringLiteral("Distance")});
    m_rs->moveNext();
    check({QStringLiteral("Timeminute"), QStringLiteral("Sport")});
    // Goes back over rows already read, this time asking for every field.
    m_rs->move(-2);
    check(all);
    m_rs->moveNext();
    check(all);
    // Jumps far apart and back again.
    for (int at : {130, 150, 130}) {
        m_rs->setAbsolutePosition(at);
        check(all);
    }
    m_rs->setAbsolutePosition(131);
    // Totaltime is asked for the first time only here, both next to an earlier jump and at one.
    check(all + QStringList {QStringLiteral("Totaltime")});
    m_rs->setAbsolutePosition(150);
    check(all + QStringList {QStringLiteral("Totaltime")});
    // Full walks forward and backward must agree with the reference at every row.
    for (m_rs->moveFirst(); !m_rs->eof(); m_rs->moveNext())
        check(all);
    for (m_rs->moveLast(); !m_rs->bof(); m_rs->movePrevious())
        check(all);
}

void TestRecordset::fieldNamesInAnySpelling_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("as spelt") << QStringLiteral("Timeminute") << QStringLiteral("Timeminute");
    QTest::newRow("built at run time")
        << QStringLiteral("Time") + QStringLiteral("minute") << QStringLiteral("Timeminute");
    QTest::newRow("lower case") << QStringLiteral("timeminute") << QStringLiteral("Timeminute");
    QTest::newRow("brackets") << QStringLiteral("[Timeminute]") << QStringLiteral("Timeminute");
    QTest::newRow("table name") << QStringLiteral("Athlete.Timeminute")
                                << QStringLiteral("Timeminute");
    QTest::newRow("with a space") << QStringLiteral("heart rate") << QStringLiteral("Heart Rate");
    // Near misses and an empty name fail with ItemNotFound.
    QTest::newRow("one letter short") << QStringLiteral("Timeminut") << QString();
    QTest::newRow("one letter more") << QStringLiteral("Timeminutes") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestRecordset::fieldNamesInAnySpelling()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    m_rs->moveFirst();
    m_rs->edit();
    // Gives Heart Rate a value on the first row, so the "with a space" case compares real data
    // rather than two nulls.
    m_rs->setValue(QStringLiteral("Heart Rate"), 150);
    m_rs->update();
    if (field.isEmpty()) {
        QCOMPARE(errorNumberOf([&] { m_rs->value(name); }), int(DbError::ItemNotFound));
        return;
    }
    QCOMPARE(m_rs->value(name), m_rs->value(field));
    // field() reports the name as stored, not as the caller spelled it.
    QCOMPARE(m_rs->field(name).name, field);
}

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"

/*
 * Checks the sample database built for the program: its file name, a chosen workout with its
 * splits, the range and variety of its data, and that its detail and template tables are not
 * empty. initTestCase opens the file once for all the tests. The count helper runs a Snapshot
 * query and reads the first column of its first row.
 */
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"

#include <QFileInfo>
#include <QTest>

// The sample database made at build time, as the tips describe it.
class TestSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showcaseWorkoutHasSplits();
    void variedTrainingAroundThatDay();

private:
    int count(const QString &sql) const;
    std::unique_ptr<Database> m_db;
};

void TestSample::initTestCase()
{
    // VELTRO_SAMPLE is a path defined at build time.
    const QString path = QStringLiteral(VELTRO_SAMPLE);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Sample32.mdb"));
    m_db = Database::open(path);
}

int TestSample::count(const QString &sql) const
{
    auto rs = m_db->openRecordset(sql, RecordsetType::Snapshot);
    // Relies on a newly opened set being on its first row. A count query has exactly one row.
    return rs->value(rs->fieldNames().first()).toInt();
}

void TestSample::showcaseWorkoutHasSplits()
{
    // The date is written into the SQL as text from its serial number.
    const QString day = DateSerial::toSqlText(DateSerial::fromDate(QDate(1988, 6, 10)));
    auto rs
        = m_db->openRecordset(QStringLiteral("SELECT * FROM Athlete WHERE [Date] = %1").arg(day),
            RecordsetType::Snapshot);
    // Exactly one workout falls on that day, and it must have at least five split rows.
    QCOMPARE(rs->recordCount(), 1);
    const int number = rs->value(QStringLiteral("Workout No")).toInt();
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM Splits WHERE [Workout No] = %1").arg(number))
        >= 5);
}

void TestSample::variedTrainingAroundThatDay()
{
    // Seven distinct sports in the whole table.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT Sport FROM Athlete)")), 7);
    const double from = DateSerial::fromDate(QDate(1987, 1, 1)),
                 to = DateSerial::fromDate(QDate(1990, 1, 1));
    // No workout dated before 1987 or from 1990 on.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Athlete WHERE [Date] < %1 OR [Date] >= %2")
                       .arg(DateSerial::toSqlText(from), DateSerial::toSqlText(to))),
        0);
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM Athlete")) > 300);
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM SplitsW")) > 0);
    QVERIFY(count(QStringLiteral("SELECT count(*) FROM Frequent")) > 0);
}

QTEST_GUILESS_MAIN(TestSample)
#include "tst_sample.moc"

/*
 * Checks JetSql::translate and DateSerial. translate turns Access-style SQL into what SQLite
 * accepts and leaves quoted text and bracketed names alone. DateSerial counts days from
 * 1899-12-30, with the fraction of a day as the time.
 */
#include "db/core/DateSerial.h"
#include "db/core/JetSql.h"

#include <QTest>

class TestJetSql : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translate_data();
    void translate();
    void serials();
};

// True and False become -1 and 0 only outside literals and brackets. A NUL inside a literal is
// split out as a char(0) concatenation. Double-quoted text becomes single-quoted. A #m/d/yyyy#
// literal becomes its serial, with 6:00 PM adding 0.75 of a day. A # inside quotes stays.
void TestJetSql::translate_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unchanged") << "SELECT * From Splits Where [Workout No] = 5"
                               << "SELECT * From Splits Where [Workout No] = 5";
    QTest::newRow("booleans") << "WHERE [Training] = True AND Racing = false"
                              << "WHERE [Training] = -1 AND Racing = 0";
    QTest::newRow("boolean words in literals stay") << "WHERE Route = 'True'"
                                                    << "WHERE Route = 'True'";
    QTest::newRow("boolean words in names stay") << "SELECT [True] FROM t"
                                                 << "SELECT [True] FROM t";
    QTest::newRow("doubled quotes kept") << "WHERE Route = 'O''Brien''s'"
                                         << "WHERE Route = 'O''Brien''s'";
    QTest::newRow("NUL in a literal") << QString("WHERE Route = 'a'' b" + QString(QChar(0)) + "c'")
                                      << "WHERE Route = ('a'' b' || char(0) || 'c')";
    QTest::newRow("NUL in a double-quoted literal")
        << QString("WHERE Route = \"x" + QString(QChar(0)) + "\"")
        << "WHERE Route = ('x' || char(0) || '')";
    QTest::newRow("double-quoted text") << "WHERE Sport = \"Run\"\"s\""
                                        << "WHERE Sport = 'Run\"s'";
    QTest::newRow("date literal") << "WHERE Date = #1/1/2002#"
                                  << "WHERE Date = 37257";
    QTest::newRow("date and time literal") << "WHERE Date >= #1/1/2002 6:00 PM#"
                                           << "WHERE Date >= 37257.75";
    QTest::newRow("digit pattern untouched") << "WHERE Split like 'Lap #'"
                                             << "WHERE Split like 'Lap #'";
}

void TestJetSql::translate()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(JetSql::translate(sql), expected);
}

void TestJetSql::serials()
{
    QCOMPARE(DateSerial::fromDate(QDate(2002, 1, 1)), 37257.0);
    QCOMPARE(DateSerial::fromDate(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(DateSerial::toDate(37287.5), QDate(2002, 1, 31));
    // For a negative serial the whole part counts back days but the fraction still adds time:
    // -1.25 is 1899-12-29 at 06:00, not 18:00.
    QCOMPARE(DateSerial::toDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    QCOMPARE(DateSerial::fromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // A whole serial is written without a decimal point.
    QCOMPARE(DateSerial::toSqlText(37257.0), QStringLiteral("37257"));
    QCOMPARE(DateSerial::toSqlText(37257.25), QStringLiteral("37257.25"));
    QCOMPARE(JetSql::quoted(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

QTEST_GUILESS_MAIN(TestJetSql)
#include "tst_jetsql.moc"

/*
 * Checks CSV import at two levels: the parser's splitting of text into rows of fields and its
 * choice of separator, and the workout reader that maps header columns onto ImportedWorkout values
 * through the fixture's converter. The data-driven slots pair each input with its expected rows,
 * or with the ImportError reason and a fragment of its description. The plain slots trace whole
 * logs, including time parts that carry over and paces worked out again from distance and time.
 */
#include "SportsFixture.h"
#include "import/core/CsvParser.h"
#include "import/core/CsvWorkoutReader.h"
#include "import/core/ImportError.h"

#include <QTest>

namespace {

using Rows = QList<QStringList>;

// Keeps only the fields of each parsed row, so QTEST can compare them with plain string lists.
Rows fieldsOf(const QString &text)
{
    Rows rows;
    CsvParser parser(text);
    for (const CsvParser::Row &row : parser.rows())
        rows << row.fields;
    return rows;
}

} // namespace

class TestCsvWorkouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsFields_data();
    void splitsFields();
    void readsOurReportColumns();
    void readsStoredFieldNames();
    void refusesBadInput_data();
    void refusesBadInput();

private:
    SportsFixture m_fixture;
};

void TestCsvWorkouts::splitsFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("separator");

    QTest::newRow("comma") << "a,b\n1,2\n" << Rows {{"a", "b"}, {"1", "2"}} << ",";
    // The separator comes out as ';' even though a comma appears too, "1,5" stays one field, and
    // CRLF endings leave no '\r' behind.
    QTest::newRow("semicolon, decimal commas") << "a;b\r\n1,5;2\r\n"
                                               << Rows {{"a", "b"}, {"1,5", "2"}} << ";";
    // A space does not split fields, and a last row without a line end is still read.
    QTest::newRow("tab") << "a\tb c\n1\t2" << Rows {{"a", "b c"}, {"1", "2"}} << "\t";
    // Doubled quotes inside a quoted field become one quote, and the comma and semicolon inside it
    // stay text.
    QTest::newRow("separators and quotes in quotes")
        << "a,b\n\"x, \"\"y\"\"; z\",2\n"
        << Rows {{"a", "b"}, {"x, \"y\"; z", "2"}} << ",";
    // Line breaks inside quotes, CRLF included, stay in the field unchanged, so this one record
    // covers three text lines.
    QTest::newRow("line breaks in quotes")
        << "a,b\n\"one\ntwo\r\nthree\",2\n3,4"
        << Rows {{"a", "b"}, {"one\ntwo\r\nthree", "2"}, {"3", "4"}} << ",";
    // The byte-order mark is dropped, blank lines give no row, and ";" gives one row of two empty
    // fields.
    QTest::newRow("byte-order mark, empty rows, empty fields") << QString(QChar(0xFEFF))
            + "a;b\n\n;\n\n" << Rows {{"a", "b"}, {"", ""}} << ";";
    QTest::newRow("quoted header with commas decides nothing")
        << "\"a,b,c\";d\n1;2" << Rows {{"a,b,c", "d"}, {"1", "2"}} << ";";
}

void TestCsvWorkouts::splitsFields()
{
    QFETCH(QString, text);
    QTEST(fieldsOf(text), "rows");
    // A second parser is built on the same text only to get its separator; wrapping it in QString
    // makes the character comparable with the QString column.
    QTEST(QString(CsvParser(text).separator()), "separator");
}

// A log as our CSV report writes it: captions, a time, the workout type.
void TestCsvWorkouts::readsOurReportColumns()
{
    // Workout Type sets racing (Competition true, Training false), "0:45:30" is split into hours,
    // minutes and seconds, and the second row's 5/2/2024 is read month first, giving 2 May.
    const QByteArray csv
        = "Date,Sport,Workout Type,Distance,Time,Pace,Location,Workout,Comments,"
          "Weight,Heart Rate,Colour\r\n"
          "2024-05-01,Running,Training,10,0:45:30,9:99 MPK,Park,\"Intervals, 5 × 1 km\","
          "\"Felt \"\"strong\"\"\r\nWindy\",71.5,152,red\r\n"
          "5/2/2024,rowing,Competition,8.25,1:02:03.5,,\"Lake\",,,,,\r\n"
          "2024-05-03,Tennis,,,1:00:00,,,,,,,\r\n";
    const QList<ImportedWorkout> rows = CsvWorkoutReader::read(csv, m_fixture.converter());
    QCOMPARE(rows.size(), 3);
    const ImportedWorkout &run = rows.at(0);
    QCOMPARE(run.date, QDate(2024, 5, 1));
    QCOMPARE(run.sport, QStringLiteral("Running"));
    QVERIFY(!run.racing);
    QCOMPARE(run.distance.toText(), QStringLiteral("10"));
    QCOMPARE(run.minutes, 45);
    QCOMPARE(run.seconds.toText(), QStringLiteral("30"));
    // 2730 = 45 min × 60 + 30 s.
    QCOMPARE(run.totalTime, 2730.0f);
    // 2730 s over 10 km is 273 s per km, which is 4:33; the file's "9:99 MPK" plays no part.
    QCOMPARE(run.pace, QStringLiteral("4:33 MPK")); // computed again, not read
    QCOMPARE(run.route, QStringLiteral("Park"));
    QCOMPARE(run.workout, QStringLiteral("Intervals, 5 × 1 km"));
    QCOMPARE(run.comments, QStringLiteral("Felt \"strong\"\r\nWindy"));
    QCOMPARE(run.weight.value_or(0), 71.5f);
    QCOMPARE(run.heartRate.value_or(0), 152);
    // A CSV row gives only a date, so no start time is set.
    QVERIFY(!run.start.isValid());

    const ImportedWorkout &row = rows.at(1);
    QCOMPARE(row.date, QDate(2024, 5, 2));
    QCOMPARE(row.sport, QStringLiteral("Rowing")); // the user's own sport
    QVERIFY(row.racing);
    QCOMPARE(row.hours, 1);
    QCOMPARE(row.seconds.toText(), QStringLiteral("3.5"));
    // 8.25 km in 1:02:03.5 (3723.5 s) gives 8.25 / 3723.5 × 3600 ≈ 7.98 km per hour.
    QCOMPARE(row.pace, QStringLiteral("7.98 KPH"));
    // Empty Weight and Heart Rate cells leave the optionals unset rather than zero.
    QVERIFY(!row.weight);
    QVERIFY(!row.heartRate);
    QCOMPARE(rows.at(2).sport, QStringLiteral("Running")); // a sport we do not know
}

// Header names match in any case (DATE, sport), and separate Training and Racing columns hold
// True/False text.
void TestCsvWorkouts::readsStoredFieldNames()
{
    // Semicolons, decimal commas and parts beyond their range.
    const QByteArray csv = "DATE;sport;Training;Racing;Distance;Timehour;Timeminute;Timesec;Route\n"
                           "2024-06-01;Cycling;False;True;40,5;1;75;30,25;Hills\n"
                           "2024-06-02;Swimming;True;False;1500;0;25;0;Pool\n";
    // The u',' handed to the converter shows up as the decimal sign of the pace below.
    const QList<ImportedWorkout> rows
        = CsvWorkoutReader::read(csv, m_fixture.converter(true, QTimeZone::utc(), u','));
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(0).racing);
    QCOMPARE(rows.at(0).distance.toText(), QStringLiteral("40.5"));
    QCOMPARE(rows.at(0).hours, 2); // 1 h 75 min carried over
    QCOMPARE(rows.at(0).minutes, 15);
    QCOMPARE(rows.at(0).seconds.toText(), QStringLiteral("30.25"));
    // 2 h 15 min 30.25 s is 8130.25 s, and 40.5 / 8130.25 × 3600 ≈ 17.93, written with the
    // converter's comma.
    QCOMPARE(rows.at(0).pace, QStringLiteral("17,93 KPH"));
    QCOMPARE(rows.at(0).route, QStringLiteral("Hills"));
    QVERIFY(!rows.at(1).racing);
    // 1500 m in 25 min is 1500 s, which is 100 s per 100 m, shown as 1:40.
    QCOMPARE(rows.at(1).pace, QStringLiteral("1:40 MPHM"));
}

void TestCsvWorkouts::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<TextId>("reason");
    QTest::addColumn<QString>("message");

    QTest::newRow("unclosed quote")
        << QByteArray("Date,Workout\n2024-01-01,ok\n2024-01-02,\"open\n\n")
        << TextId::CsvUnclosedQuote << "begins on line 3";
    // An empty message matches any description, because every string contains the empty string.
    QTest::newRow("no date column")
        << QByteArray("Sport,Distance\nRunning,5\n") << TextId::CsvNoDateColumn << "";
    QTest::newRow("bad date") << QByteArray("Date\n2024-01-01\n\n2024-13-01\n")
                              << TextId::CsvBadDate << "Line 4: \"2024-13-01\"";
    QTest::newRow("bad distance") << QByteArray("Date,Distance\n2024-01-01,ten\n")
                                  << TextId::CsvBadNumber << "Line 2: the Distance \"ten\"";
    // A value that parses but falls outside its range, whether negative or too large for a heart
    // rate, gives CsvOutOfRange rather than CsvBadNumber.
    QTest::newRow("negative distance") << QByteArray("Date,Distance\n2024-01-01,-3\n")
                                       << TextId::CsvOutOfRange << "the Distance \"-3\"";
    QTest::newRow("huge heart rate")
        << QByteArray("Date,Heart Rate\n2024-01-01,99999999999999999\n") << TextId::CsvOutOfRange
        << "Heart Rate";
    // In h:m:s text a minute of 60 is refused, unlike the separate Timeminute column earlier,
    // where 75 carried into the hours.
    QTest::newRow("minutes of 60")
        << QByteArray("Date,Time\n2024-01-01,1:60:00\n") << TextId::CsvBadTime << "\"1:60:00\"";
    QTest::newRow("header only") << QByteArray("Date,Sport\n") << TextId::ImportNoActivity << "";
    QTest::newRow("empty") << QByteArray("\n\n") << TextId::ImportEmptyFile << "";
    // The header alone holds 301 fields: "Date" followed by 300 empty ones.
    QTest::newRow("too many fields")
        << QByteArray("Date") + QByteArray(300, ',') << TextId::CsvTooManyFields << "";
    // 200000 dated rows are refused as a whole, and the count appears in the message.
    QTest::newRow("too many rows")
        << QByteArray("Date\n") + QByteArray("2024-01-01\n").repeated(200000)
        << TextId::ImportTooManyRows << "200000";
    // A quote left open across 70000 characters is reported by field length, not as an unclosed
    // quote.
    QTest::newRow("endless field")
        << QByteArray("Date\n\"") + QByteArray(70000, 'x') << TextId::CsvFieldTooLong << "";
}

void TestCsvWorkouts::refusesBadInput()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    try {
        CsvWorkoutReader::read(csv, m_fixture.converter());
        // Reached only when read returns normally.
        QFAIL("read without complaint");
    } catch (const ImportError &e) {
        QTEST(e.reason(), "reason");
        // On a mismatch, QVERIFY2 prints the full description to show what was said instead.
        QVERIFY2(e.description().contains(message), qPrintable(e.description()));
    }
}

QTEST_GUILESS_MAIN(TestCsvWorkouts)
#include "tst_csvworkouts.moc"

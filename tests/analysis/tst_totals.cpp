/*
 * Checks the totals logic outside the dialog: the first and last day of a week, month or year
 * around a given day, the count, distance and time summed over a workout recordset for a period
 * and an optional sport, and the texts made from those sums. sums_data opens the shared database
 * and fills it before sums runs, so each sums row reads the same ten workouts through either a
 * table or a query. The text and heading tests build their totals by hand and need no database.
 */
#include "WorkoutFixture.h"
#include "WorkoutRows.h"
#include "analysis/core/PeriodBounds.h"
#include "analysis/core/TotalsCalculator.h"
#include "analysis/core/TotalsText.h"
#include "sports/core/Sport.h"

#include <QTest>

// Registering these types lets them serve as data-table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(TotalsPeriod)
Q_DECLARE_METATYPE(const Sport *)

namespace {

// Sports for the text tests: Swimming has short distances and pace per 100, Running long distances
// and pace per unit, Cycling long distances shown as speed, and Weights no distance.
const Sport Swimming(QStringLiteral("Swimming"), DistanceKind::Short, PaceKind::Per100, 0, {});
const Sport Running(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
const Sport Cycling(QStringLiteral("Cycling"), DistanceKind::Long, PaceKind::Speed, 0, {});
const Sport Weights(QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, 1, {});

// Sunday-started weeks around it run from 10 to 16 March, Monday-started ones from 11 to 17 March.
const QDate Current(2024, 3, 13); // a Wednesday

} // namespace

class TotalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void periodBounds_data();
    void periodBounds();
    void sums_data();
    void sums();
    void timeAddsUpWithoutLoss();
    void time_data();
    void time();
    void rowTexts_data();
    void rowTexts();
    void headings_data();
    void headings();

private:
    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
};

void TotalsTest::periodBounds_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("defaultWeek");
    QTest::addColumn<TotalsPeriod>("period");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // With Sunday weeks, 10 March starts its week; with Monday weeks the same day ends one, so the
    // bounds are 4 to 10 March.
    const QDate sunday(2024, 3, 10);
    QTest::newRow("Sunday record, Sunday weeks: it and the six days after")
        << sunday << "Sunday" << TotalsPeriod::Week << sunday << QDate(2024, 3, 16);
    QTest::newRow("Sunday record, Monday weeks: the six days before and it")
        << sunday << "Monday" << TotalsPeriod::Week << QDate(2024, 3, 4) << sunday;
    QTest::newRow("Wednesday, Monday weeks")
        << Current << "Monday" << TotalsPeriod::Week << QDate(2024, 3, 11) << QDate(2024, 3, 17);
    // Lowercase 'monday' is not the setting's text, so weeks start on Sunday and Wednesday 13
    // March gets 10 to 16 March.
    QTest::newRow("only the exact text Monday starts weeks on Monday")
        << Current << "monday" << TotalsPeriod::Week << sunday << QDate(2024, 3, 16);
    // Leap-year rows check that February ends on the 29th and the year still runs to 31 December.
    QTest::newRow("29 February: its month") << QDate(2024, 2, 29) << "Sunday" << TotalsPeriod::Month
                                            << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("29 February: its year to 31 December")
        << QDate(2024, 2, 29) << "Sunday" << TotalsPeriod::Year << QDate(2024, 1, 1)
        << QDate(2024, 12, 31);
    QTest::newRow("31 January: its month") << QDate(2023, 1, 31) << "Sunday" << TotalsPeriod::Month
                                           << QDate(2023, 1, 1) << QDate(2023, 1, 31);
}

void TotalsTest::periodBounds()
{
    QFETCH(QDate, day);
    QFETCH(QString, defaultWeek);
    QFETCH(TotalsPeriod, period);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    // fromSetting turns the stored option text into a start day; first and last are both
    // inclusive, so 10 to 16 March is seven days.
    const PeriodBounds bounds
        = PeriodBounds::around(period, day, WeekStarts::fromSetting(defaultWeek));
    QCOMPARE(bounds.first, first);
    QCOMPARE(bounds.last, last);
    // A dated period never reports itself as covering all records.
    QVERIFY(!bounds.allRecords);
}

void TotalsTest::sums_data()
{
    // The current record is the swim of Wednesday 13 March 2024.
    m_db = m_fixture.open();
    // The padded ' Swimming ' row joins the sport while 'swimming' does not; the row without
    // distance adds to count and time only.
    addWorkoutRows(*m_db,
        {
            {Current, "Swimming", 1500, 1800},
            {QDate(2024, 3, 11), " Swimming ", 2000, 2400}, // spaces around the name count
            {QDate(2024, 3, 12), "Swimming", {}, 600}, // no distance: number and time only
            {QDate(2024, 3, 14), "swimming", 1000, 1200}, // another sport: letter case counts
            {QDate(2024, 3, 10), "Running", 10, 3000},
            {QDate(2024, 3, 15), {}, {}, 100}, // no sport: all sports only
            {QDate(2024, 3, 2), "Swimming", 500, 700},
            {QDate(2024, 1, 5), "Swimming", 400, 500},
            {QDate(2023, 12, 31), "Swimming", 300, 400},
            {QDate(2024, 3, 13), "Tri'Club \"A\"", 5, 60},
        });

    // queryResult picks the recordset kind: a date-ordered query or the Athlete table on its Date
    // index.
    QTest::addColumn<bool>("queryResult");
    QTest::addColumn<TotalsPeriod>("period");
    QTest::addColumn<QString>("sport"); // empty: all sports
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("seconds");

    // Each expectation runs twice, once per recordset kind; the prefix keeps row names unique.
    for (bool query : {false, true}) {
        const QByteArray source = query ? "query result, " : "table, ";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((source + name).constData());
        };
        // Week 10 to 16 March holds the Swimming rows of 11, 12 and 13 March: 1500 + 2000 = 3500 m
        // and 1800 + 2400 + 600 = 4800 s. Each longer period adds the next older swim: 2 March, 5
        // January, then 31 December 2023.
        row("week") << query << TotalsPeriod::Week << "Swimming" << 3 << 3500.0 << 4800.0;
        row("month") << query << TotalsPeriod::Month << "Swimming" << 4 << 4000.0 << 5500.0;
        row("year") << query << TotalsPeriod::Year << "Swimming" << 5 << 4400.0 << 6000.0;
        row("all records") << query << TotalsPeriod::AllRecords << "Swimming" << 6 << 4700.0
                           << 6400.0;
        // Every row dated 10 to 16 March, whatever its sport or none: 1500 + 2000 + 1000 + 10 + 5
        // = 4515 and 1800 + 2400 + 600 + 1200 + 3000 + 100 + 60 = 9160 s.
        row("week, all sports") << query << TotalsPeriod::Week << "" << 7 << 4515.0 << 9160.0;
        row("all records, all sports")
            << query << TotalsPeriod::AllRecords << "" << 10 << 5715.0 << 10760.0;
        // The name carries a single and a double quote, so this row only matches if the filter
        // keeps both intact.
        row("sport with quotes") << query << TotalsPeriod::Week << "Tri'Club \"A\"" << 1 << 5.0
                                 << 60.0;
    }
}

void TotalsTest::sums()
{
    QFETCH(bool, queryResult);
    QFETCH(TotalsPeriod, period);
    QFETCH(QString, sport);
    QFETCH(int, count);
    QFETCH(double, distance);
    QFETCH(double, seconds);

    // The query path reads a Dynaset sorted newest first; the table path opens Athlete on its Date
    // index.
    std::unique_ptr<Recordset> records = queryResult
        ? m_db->openRecordset(
            QStringLiteral("SELECT * FROM Athlete ORDER BY Date DESC"), RecordsetType::Dynaset)
        : m_db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    // findFirst compares Date with the serial number of Current and picks the Swimming row among
    // the two dated that day.
    records->findFirst(
        QStringLiteral("[Date] = %1 AND Sport = 'Swimming'").arg(DateSerial::fromDate(Current)));
    // The bookmark taken here must match after summing: the calculator may move through the
    // recordset but has to leave it on the same record.
    const QByteArray current = records->bookmark();

    // Weeks start on Sunday here; an empty sport column becomes nullopt, which sums all sports.
    const PeriodTotals totals = TotalsCalculator(*m_db, *records)
                                    .sum(PeriodBounds::around(period, Current, WeekStart::Sunday),
                                        sport.isEmpty() ? std::nullopt : std::optional(sport));
    QCOMPARE(totals.count, count);
    // Distance is compared as Currency, the type the totals keep it in.
    QCOMPARE(totals.distance, Currency::fromDouble(distance));
    QCOMPARE(totals.seconds, seconds);
    QCOMPARE(records->bookmark(), current);
}

void TotalsTest::timeAddsUpWithoutLoss()
{
    // Single-precision sums drop whole seconds from totals of this size.
    WorkoutFixture fixture;
    auto db = fixture.open();
    // 16777216 is 2 to the 24th, past which a float steps by 2, so the added second shows whether
    // it survives.
    addWorkoutRows(*db, {{Current, "Running", 10, 16777216}, {Current, "Running", 10, 1}});
    auto records = tableOn(*db, Current);
    const PeriodTotals totals
        = TotalsCalculator(*db, *records).sum({{}, {}, true}, QStringLiteral("Running"));
    QCOMPARE(totals.seconds, 16777217.0);
    // Hours do not wrap at 24: 16777217 s is 4660 h (16776000 s) plus 1217 s, that is 20 min 17 s.
    QCOMPARE(TotalsText::time(totals.seconds), QStringLiteral("4660:20:17"));
}

void TotalsTest::time_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // 3725 s splits into 1 h, 2 min and 5 s, with minutes and seconds padded to two digits.
    QTest::newRow("3725 s") << 3725.0 << "1:02:05";
    QTest::newRow("59.6 s rounds up to a whole minute") << 59.6 << "0:01:00";
    // Rounding to whole seconds picks the even 3600 over 3599, so the text reads as a full hour.
    QTest::newRow("3599.5 s, ties to even") << 3599.5 << "1:00:00";
    QTest::newRow("nothing") << 0.0 << "0:00:00";
}

void TotalsTest::time()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(TotalsText::time(seconds), text);
}

void TotalsTest::rowTexts_data()
{
    QTest::addColumn<TotalsPeriod>("period");
    QTest::addColumn<const Sport *>("sport");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QVariant>("distanceText"); // invalid: the label keeps its text
    QTest::addColumn<QVariant>("paceText");

    // Short names keep the rows readable; keep is an invalid QVariant, which expected() turns into
    // nullopt.
    const auto W = TotalsPeriod::Week;
    const auto Y = TotalsPeriod::Year;
    const auto keep = QVariant();
    // Swim pace is per 100: 4800 s over 35 hundreds of metres is 137 s, shown 2:17; a week shows
    // metres as entered, a year rounds 3.5 km to 4.
    QTest::newRow("3500 m in a week, as entered")
        << W << &Swimming << true << 3500.0 << 4800.0 << QVariant("3500") << QVariant("2:17 MPHM");
    QTest::newRow("3500 m in a year, whole kilometres")
        << Y << &Swimming << true << 3500.0 << 4800.0 << QVariant("4") << QVariant("2:17 MPHM");
    // 3520 yards are exactly 2 miles; per 100 yards the pace is 4800 / 35.2 = 136 s, 2:16.
    QTest::newRow("yards in a year, whole miles")
        << Y << &Swimming << false << 3520.0 << 4800.0 << QVariant("2") << QVariant("2:16 MPHY");
    // 10800 s over 42.195 km is 255.95 s, shown 4:15, so the fraction of a second is dropped
    // rather than rounded.
    QTest::newRow("kilometres in all records, two decimals")
        << TotalsPeriod::AllRecords << &Running << true << 42.195 << 10800.0 << QVariant("42.20")
        << QVariant("4:15 MPK");
    QTest::newRow("kilometres in a month, as entered")
        << TotalsPeriod::Month << &Running << true << 12.5 << 3600.0 << QVariant("12.5")
        << QVariant("4:48 MPK");
    // Cycling shows speed: 40 km in 3600 s is 40.00 km per hour.
    QTest::newRow("speed") << W << &Cycling << true << 40.0 << 3600.0 << QVariant("40")
                           << QVariant("40.00 KPH");
    // With zero distance or zero time the pace is nullopt and the label keeps its text, while the
    // distance still prints.
    QTest::newRow("no distance keeps the pace")
        << W << &Running << true << 0.0 << 3600.0 << QVariant("0") << keep;
    QTest::newRow("no time keeps the pace")
        << W << &Running << true << 10.0 << 0.0 << QVariant("10") << keep;
    // A sport without distance, or no sport at all, leaves the distance label as it is but sets
    // the pace to an empty text.
    QTest::newRow("sport without distance")
        << W << &Weights << true << 5.0 << 100.0 << keep << QVariant("");
    QTest::newRow("all sports") << W << static_cast<const Sport *>(nullptr) << true << 5.0 << 100.0
                                << keep << QVariant("");
}

void TotalsTest::rowTexts()
{
    QFETCH(TotalsPeriod, period);
    QFETCH(const Sport *, sport);
    QFETCH(bool, metric);
    QFETCH(double, distance);
    QFETCH(double, seconds);
    QFETCH(QVariant, distanceText);
    QFETCH(QVariant, paceText);

    // Totals built by hand; the distance goes through Currency just as the calculator's sums do.
    const PeriodTotals totals {2, Currency::fromDouble(distance), seconds};
    // Maps the column's QVariant to the optional the text functions return.
    const auto expected = [](const QVariant &text) {
        return text.isValid() ? std::optional(text.toString()) : std::nullopt;
    };
    QCOMPARE(TotalsText::distance(period, totals, sport, metric), expected(distanceText));
    QCOMPARE(TotalsText::pace(totals, sport, metric), expected(paceText));
}

void TotalsTest::headings_data()
{
    QTest::addColumn<const Sport *>("sport");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("unit");
    // Swimming's short distance gets a two-unit heading, Running's long distance a single unit;
    // each ends in a space.
    QTest::newRow("metres") << &Swimming << true << "(Meters/Kilometers) ";
    QTest::newRow("yards") << &Swimming << false << "(Yards/Miles) ";
    QTest::newRow("kilometres") << &Running << true << "(Kilometers) ";
    QTest::newRow("miles") << &Running << false << "(Miles) ";
    QTest::newRow("no distance") << &Weights << true << "";
    QTest::newRow("all sports") << static_cast<const Sport *>(nullptr) << true << "";
}

void TotalsTest::headings()
{
    QFETCH(const Sport *, sport);
    QFETCH(bool, metric);
    QFETCH(QString, unit);
    const TotalsHeadings headings = TotalsText::headings(sport, metric);
    QCOMPARE(headings.unit, unit);
    // With no unit, the distance and pace headings are null strings too; otherwise they carry
    // fixed texts.
    QCOMPARE(headings.distance, unit.isEmpty() ? QString() : QStringLiteral("Distance "));
    QCOMPARE(headings.pace, unit.isEmpty() ? QString() : QStringLiteral("Average Pace "));
}

QTEST_GUILESS_MAIN(TotalsTest)
#include "tst_totals.moc"

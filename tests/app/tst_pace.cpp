/*
 * Each row gives ComputeRecordPace the four box texts together with the sport's distance kind,
 * pace kind, unit system and decimal separator. It then checks the pace text and the total
 * seconds. A pace that would not fit, or any failure on the way, gives an empty text, and no pace
 * is ever longer than PaceMaxLength. Totals are compared as float.
 */
#include "app/core/PaceFormat.h"

#include <QTest>

// Every case goes through the record view's computation, from the texts of
// the four boxes to the total seconds and the pace text, so that the choice of
// formatter, the unit conversion and the error handling are all covered.
class TestPace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordPace_data();
    void recordPace();
};

namespace {
// Plain ints are handed to the computation, so these values must match the numbers it expects for
// each kind.
enum Kind { NoDistance = 0, Short = 1, Long = 2 };
enum PaceKind { Speed = 0, PerUnit = 1, Per100 = 2 };
// A value no row's total can take, used to mean that there is no total at all.
constexpr double NoTotal = -1;
} // namespace

void TestPace::recordPace_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("distanceKind");
    QTest::addColumn<int>("paceKind");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("total"); // NoTotal: the boxes could not be added up
    QTest::addColumn<QString>("pace");

    const QChar dot('.');
    // Every row built here uses '.' as the separator; only the last row, added by hand, uses a
    // comma.
    auto row = [&](const char *name, const char *d, const char *h, const char *m, const char *s,
                   int kind, int pace, bool metric, double total, const char *expected) {
        QTest::newRow(name) << d << h << m << s << kind << pace << metric << dot << total
                            << QString::fromLatin1(expected);
    };

    // Worked examples.
    row("running 10 km in 45:30", "10", "0", "45", "30", Long, PerUnit, true, 2730, "4:33 MPK");
    // 4320 s for 40 km: 40 × 3600 / 4320 = 33.33 per hour.
    row("cycling 40 km in 1:12:00", "40", "1", "12", "0", Long, Speed, true, 4320, "33.33 KPH");
    // 25 minutes is 1500 s; per 100 m of 1500 m that is 100 s, or 1:40; per km of 1.5 km it is
    // 1000 s, or 16:40.
    row("swim 1500 m per 100 m", "1500", "0", "25", "0", Short, Per100, true, 1500, "1:40 MPHM");
    row("swim 1500 m per km", "1500", "0", "25", "0", Short, PerUnit, true, 1500, "16:40 MPK");
    // A pace under a minute is written with nothing before the colon.
    row("under a minute per km", "1", "0", "0", "45", Long, PerUnit, true, 45, ":45 MPK");

    // Speed.
    row("two decimals fit up to 99.99", "99.99", "1", "0", "0", Long, Speed, true, 3600,
        "99.99 KPH");
    // Above 99.99 the speed keeps one decimal so that it fits; 1500.0, and 999.96 rounded to
    // 1000.0, no longer fit and give nothing.
    row("125 km/h has one decimal", "125", "1", "0", "0", Long, Speed, true, 3600, "125.0 KPH");
    row("1,500 km/h does not fit", "1500", "1", "0", "0", Long, Speed, true, 3600, "");
    row("rounds to 1000.0, does not fit", "999.96", "1", "0", "0", Long, Speed, true, 3600, "");
    // A short-unit speed is not converted: metres per hour under the speed code.
    row("speed of a short unit", "500", "1", "0", "0", Short, Speed, true, 3600, "500.0 KPH");
    // 1000 metres per hour would be written 1000.0, which is too long.
    row("short-unit speed too long", "1000", "1", "0", "0", Short, Speed, true, 3600, "");

    // Time per kilometre or mile.
    row("100 minutes per km shows minutes only", "1", "1", "40", "0", Long, PerUnit, true, 6000,
        "100 MPK");
    row("1000 minutes per km", "1", "0", "1000", "0", Long, PerUnit, true, 60000, "1000 MPK");
    // 6000 s over 0.001 km is 6,000,000 s, or 100000 minutes per km, which is too long.
    row("100000 minutes per km does not fit", "0.001", "1", "40", "0", Long, PerUnit, true, 6000,
        "");
    // Seconds are cut, not rounded, so 59.9999 stays :59.
    row("59.9999 s is not rounded up", "1", "0", "0", "59.9999", Long, PerUnit, true, 59.9999f,
        ":59 MPK");
    // 2730.5 s over 10 km is 273.05 s, still 4:33.
    row("fractional seconds dropped", "10", "0", "45", "30.5", Long, PerUnit, true, 2730.5,
        "4:33 MPK");

    // Time per 100 metres or yards.
    row("9:59 per 100 m fits", "100", "0", "9", "59", Short, Per100, true, 599, "9:59 MPHM");
    row("10:00 per 100 m does not fit", "100", "0", "10", "0", Short, Per100, true, 600, "");

    // English units: codes and the yards-to-miles factor.
    row("miles per hour", "20", "1", "0", "0", Long, Speed, false, 3600, "20.00 MPH");
    row("minutes per mile", "10", "1", "20", "0", Long, PerUnit, false, 4800, "8:00 MPM");
    // 480 s over 1760 yards, one mile, gives 8:00; over 1760 metres, 1.76 km, it is 480 / 1.76 =
    // 272.7 s, cut to 4:32.
    row("1760 yards make a mile", "1760", "0", "8", "0", Short, PerUnit, false, 480, "8:00 MPM");
    row("1760 metres are 1.76 km", "1760", "0", "8", "0", Short, PerUnit, true, 480, "4:32 MPK");
    row("per 100 yards", "100", "0", "1", "30", Short, Per100, false, 90, "1:30 MPHY");

    // No pace.
    row("sport without distance", "10", "1", "0", "0", NoDistance, Speed, true, 3600, "");
    // 3 is none of the PaceKind values, so no pace is made.
    row("unknown pace kind", "10", "1", "0", "0", Long, 3, true, 3600, "");
    row("no distance typed", "", "1", "0", "0", Long, Speed, true, 3600, "");
    // A zero distance or a zero time gives no pace, though the total is still reported.
    row("zero distance", "0", "1", "0", "0", Long, Speed, true, 3600, "");
    row("no time", "10", "0", "0", "0", Long, Speed, true, 0, "");
    row("all boxes empty", "", "", "", "", Long, PerUnit, true, 0, "");

    // Boxes that are not numbers count as 0.
    row("hours not a number", "10", "abc", "45", "30", Long, PerUnit, true, 2730, "4:33 MPK");
    row("seconds not a number", "10", "0", "45", "x", Long, PerUnit, true, 2700, "4:30 MPK");
    // A distance that is not a number is 0 as well, so there is no pace.
    row("distance not a number", "ten", "0", "45", "30", Long, PerUnit, true, 2730, "");
    // 0.5 hours rounds to the even 0, so the total stays at 2730.
    row("hours rounded to even", "10", "0.5", "45", "30", Long, PerUnit, true, 2730, "4:33 MPK");

    // Errors leave the pace empty.
    row("distance rounds to nothing in km", "0.0001", "0", "1", "0", Short, PerUnit, true, 60, "");
    // 900000000000000 s over 0.0001 km is 9 × 10^18 s per km; the pace is empty but the total is
    // still given.
    row("pace beyond the fixed-point range", "0.0001", "0", "0", "900000000000000", Long, PerUnit,
        true, 900000000000000.0f, "");
    // 40000 hours fails before anything is added up, so there is neither a total nor a pace.
    row("hours beyond 16 bits", "10", "40000", "0", "0", Long, Speed, true, NoTotal, "");

    // With a comma separator, 40.5 km in 3600.5 s gives 40.5 × 3600 / 3600.5 = 40.494…, written
    // 40,49.
    QTest::newRow("locale decimal separator")
        << "40,5"
        << "1"
        << "0"
        << "0,5" << int(Long) << int(Speed) << true << QChar(',') << 3600.5 << "40,49 KPH";
}

void TestPace::recordPace()
{
    QFETCH(QString, distance);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(int, distanceKind);
    QFETCH(int, paceKind);
    QFETCH(bool, metric);
    QFETCH(QChar, separator);
    QFETCH(double, total);
    QFETCH(QString, pace);

    const RecordPace result = ComputeRecordPace(
        {distance, hours, minutes, seconds}, distanceKind, paceKind, metric, separator);
    QCOMPARE(result.pace, pace);
    // Checked on every row, empty results included.
    QVERIFY(result.pace.size() <= PaceMaxLength);
    if (total == NoTotal) {
        QVERIFY(!result.totalSeconds.has_value());
    } else {
        QVERIFY(result.totalSeconds.has_value());
        QCOMPARE(*result.totalSeconds, float(total));
    }
}

QTEST_GUILESS_MAIN(TestPace)
#include "tst_pace.moc"

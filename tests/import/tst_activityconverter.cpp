/*
 * Checks ActivityConverter, which turns a read Activity into an ImportedWorkout for the sports
 * list of SportsFixture: seven built-in sports plus Rowing. Most tests share m_fixture and build
 * their input with the activity() and lap() helpers, which set only sports, a fixed start, the
 * distance and the time. The cases cover the workout's local date, units, time parts and pace, the
 * choice of sport by name through SportMapping, and how that mapping is kept in the settings. They
 * also cover laps and strength sets, texts cut to their fields, refusal without a start, and the
 * sport the user chose for unknown names.
 */
#include "SportsFixture.h"
#include "import/core/ImportError.h"

#include <QTest>

namespace {

QDateTime utc(const char *iso)
{
    // toUTC makes every start compare as the same UTC instant, whatever offset the text carried.
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toUTC();
}

// The fixed start makes dates in the other tests predictable. Laps, sets, notes and names stay
// empty unless a test sets them.
Activity activity(const QStringList &sports, double metres, double seconds)
{
    Activity a;
    a.sports = sports;
    a.start = utc("2024-05-01T10:00:00Z");
    a.metres = metres;
    a.seconds = seconds;
    return a;
}

ActivityLap lap(double metres, double seconds, int heartRate)
{
    ActivityLap l;
    l.metres = metres;
    l.seconds = seconds;
    l.heartRate = heartRate;
    return l;
}

} // namespace

class TestActivityConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localDateOfTheStart_data();
    void localDateOfTheStart();
    void unitsTimeAndPace_data();
    void unitsTimeAndPace();
    void sportByMapping_data();
    void sportByMapping();
    void mappingKeptInTheSettings();
    void lapsBecomeSplits();
    void setsBecomeWeightSets();
    void textsFitTheirFields();
    void activityWithoutStartIsRefused();
    void unknownSportAsTheUserChose();

private:
    // Shared by the tests that do not change settings. Tests that write settings make their own
    // fixture.
    SportsFixture m_fixture;
};

void TestActivityConverter::localDateOfTheStart_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("offset"); // the device's, -1 for none
    QTest::addColumn<QByteArray>("zone"); // the importing computer's
    QTest::addColumn<QDate>("date");

    const QDateTime lateEvening = utc("2024-05-03T23:30:00Z");
    // 22:30 UTC plus the device's two hours is 00:30 on 2 May. The device offset wins over the
    // computer's zone, which would give 1 May.
    QTest::newRow("device ahead of UTC past midnight")
        << utc("2024-05-01T22:30:00Z") << 7200 << QByteArray("America/New_York")
        << QDate(2024, 5, 2);
    // 02:00 UTC less four hours is 22:00 on 7 May, where Berlin would give 8 May.
    QTest::newRow("device behind UTC before midnight")
        << utc("2024-05-08T02:00:00Z") << -14400 << QByteArray("Europe/Berlin")
        << QDate(2024, 5, 7);
    // Berlin in summer is two hours ahead of UTC, so 23:30 UTC becomes 01:30 on 4 May.
    QTest::newRow("no device zone, Berlin summer time")
        << lateEvening << -1 << QByteArray("Europe/Berlin") << QDate(2024, 5, 4);
    QTest::newRow("no device zone, UTC")
        << lateEvening << -1 << QByteArray("UTC") << QDate(2024, 5, 3);
    // New York in January is five hours behind, so 03:00 UTC becomes 22:00 on 9 January.
    QTest::newRow("no device zone, New York")
        << utc("2024-01-10T03:00:00Z") << -1 << QByteArray("America/New_York") << QDate(2024, 1, 9);
    // Berlin in January is one hour ahead, so 23:30 stays on 10 January.
    QTest::newRow("Berlin winter time, one hour only")
        << utc("2024-01-10T22:30:00Z") << -1 << QByteArray("Europe/Berlin") << QDate(2024, 1, 10);
}

void TestActivityConverter::localDateOfTheStart()
{
    QFETCH(QDateTime, start);
    QFETCH(int, offset);
    QFETCH(QByteArray, zone);
    const QTimeZone timeZone(zone);
    // Systems without time zone data make an invalid zone, and the row is skipped rather than
    // failed.
    if (!timeZone.isValid())
        QSKIP("time zone data missing");
    Activity a = activity({"running"}, 5000, 1500);
    a.start = start;
    if (offset != -1)
        a.utcOffsetSeconds = offset;
    const ImportedWorkout w
        = m_fixture.converter(true, timeZone).convert(a, QStringLiteral("x.fit"));
    QTEST(w.date, "date");
    // Only the date is local. The start stays the same UTC instant.
    QCOMPARE(w.start, start);
}

void TestActivityConverter::unitsTimeAndPace_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("secondsPart");
    QTest::addColumn<float>("total");
    QTest::addColumn<QString>("pace");

    // Pace per kilometre: 2730 s over 10 km is 273 s, which is 4:33. In miles, 10000 m is 6.2137
    // mi, and 2730 / 6.2137 is about 439 s, which is 7:19.
    QTest::newRow("run, kilometres") << "running" << true << 10000.0 << 2730.0 << "10" << 0 << 45
                                     << "30" << 2730.0f << "4:33 MPK";
    QTest::newRow("run, miles") << "running" << false << 10000.0 << 2730.0 << "6.2137" << 0 << 45
                                << "30" << 2730.0f << "7:19 MPM";
    // Rides show speed: 40 km in 1.2 h is 33.33 per hour.
    QTest::newRow("ride") << "cycling" << true << 40000.0 << 4320.0 << "40" << 1 << 12 << "0"
                          << 4320.0f << "33.33 KPH";
    // Swims give pace per hundred. 1500 s over 15 hundred metres is 1:40. 1500 m is 1640.42 yd,
    // and 1500 / 16.404 is about 91 s, which is 1:31.
    QTest::newRow("swim, metres") << "swimming" << true << 1500.0 << 1500.0 << "1500" << 0 << 25
                                  << "0" << 1500.0f << "1:40 MPHM";
    QTest::newRow("swim, yards") << "swimming" << false << 1500.0 << 1500.0 << "1640.4199" << 0
                                 << 25 << "0" << 1500.0f << "1:31 MPHY";
    QTest::newRow("no distance kept for aerobics")
        << "training" << true << 5000.0 << 1800.0 << "0" << 0 << 30 << "0" << 1800.0f << "";
    // 5025.678 s is 1 h 23 min 45.678 s, and the seconds part is rounded to hundredths. The pace
    // is 5025.678 / 21.0975, about 238 s, which is 3:58.
    QTest::newRow("hundredths of a second") << "running" << true << 21097.5 << 5025.678 << "21.0975"
                                            << 1 << 23 << "45.68" << 5025.68f << "3:58 MPK";
    // With no time, the pace is left empty rather than computed from zero.
    QTest::newRow("no time, no pace")
        << "running" << true << 3000.0 << 0.0 << "3" << 0 << 0 << "0" << 0.0f << "";
}

void TestActivityConverter::unitsTimeAndPace()
{
    QFETCH(QString, sport);
    QFETCH(bool, metric);
    QFETCH(double, metres);
    QFETCH(double, seconds);
    const ImportedWorkout w = m_fixture.converter(metric).convert(
        activity({sport}, metres, seconds), QStringLiteral("a.fit"));
    QTEST(w.distance.toText(), "distance");
    QTEST(w.hours, "hours");
    QTEST(w.minutes, "minutes");
    QTEST(w.seconds.toText(), "secondsPart");
    QTEST(w.totalTime, "total");
    QTEST(w.pace, "pace");
    // The measured metres are kept in every row, even where the shown distance is 0.
    QCOMPARE(w.metres.value_or(-1), metres);
}

void TestActivityConverter::sportByMapping_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sport");

    // Names are tried in order, so the sub-sport decides before the general sport.
    QTest::newRow("FIT sub-sport then sport")
        << QStringList {"running_trail", "running"} << "Running";
    QTest::newRow("strength sub-sport")
        << QStringList {"training_strength_training", "training"} << "Weights";
    QTest::newRow("cardio training")
        << QStringList {"training_cardio_training", "training"} << "Aerobics";
    QTest::newRow("TCX biking") << QStringList {"biking"} << "Cycling";
    QTest::newRow("GPX words") << QStringList {"Walk"} << "Walking";
    QTest::newRow("a user sport's own name") << QStringList {"rowing"} << "Rowing";
    // Names that tell no sport go where a measured distance is kept.
    QTest::newRow("unknown") << QStringList {"golf"} << "Running";
    QTest::newRow("none") << QStringList {} << "Running";
    QTest::newRow("FIT generic") << QStringList {"generic"} << "Running";
    QTest::newRow("FIT transition") << QStringList {"transition"} << "Running";
    QTest::newRow("TCX Other") << QStringList {"other"} << "Running";
}

void TestActivityConverter::sportByMapping()
{
    QFETCH(QStringList, names);
    QTEST(m_fixture.converter().convert(activity(names, 1000, 600), {}).sport, "sport");
}

void TestActivityConverter::mappingKeptInTheSettings()
{
    SportsFixture fixture;
    const SportList &sports = fixture.sports();
    // Until the user changes it, the default table applies.
    QCOMPARE(SportMapping::load(fixture.settings(), sports).target(QStringLiteral("Hiking")),
        QStringLiteral("Walking"));

    SportMapping mapping = SportMapping::defaults(sports);
    // Keys set here are matched later in other case: "Golf" is found as "golf" below.
    mapping.set(QStringLiteral("Golf"), QStringLiteral("Rowing"));
    // Separators and a percent sign in a key must survive saving and loading.
    mapping.set(QStringLiteral("a;b=c%"), QStringLiteral("Misc"));
    mapping.set(QStringLiteral("kayaking"), QStringLiteral("Canoeing")); // not a sport of the list
    // Removing a default entry makes that name unknown after loading, rather than falling back to
    // the default table.
    mapping.remove(QStringLiteral("hiking"));
    mapping.save(fixture.settings());

    const SportMapping loaded = SportMapping::load(fixture.settings(), sports);
    QCOMPARE(loaded.entries(), mapping.entries());
    QCOMPARE(loaded.target(QStringLiteral("a;b=c%")), QStringLiteral("Misc"));
    QCOMPARE(sports.item(loaded.position({QStringLiteral("golf")}, sports)).sportName(),
        QStringLiteral("Rowing"));
    QCOMPARE(
        loaded.position({QStringLiteral("hiking")}, sports), SportMapping::UnknownDefaultPosition);
    // An entry naming a sport that is gone passes on to the next name.
    QCOMPARE(
        sports
            .item(loaded.position({QStringLiteral("kayaking"), QStringLiteral("cycling")}, sports))
            .sportName(),
        QStringLiteral("Cycling"));
}

void TestActivityConverter::lapsBecomeSplits()
{
    Activity a = activity({"running"}, 3000, 900);
    // The second lap's 255 and the third lap's 0 both end up as no heart rate.
    a.laps = {lap(1000, 290.5, 150), lap(1000, 300, 255), lap(1000, 309.5, 0)};
    // Non-metric, so distances are miles: 1000 m is 0.6214 mi, and 290.5 s is 4 min 50.5 s.
    const ImportedWorkout w = m_fixture.converter(false).convert(a, {});
    QCOMPARE(w.splits.size(), 3);
    QCOMPARE(w.splits.at(0).name, QStringLiteral("Lap 1"));
    QCOMPARE(w.splits.at(0).distance.toText(), QStringLiteral("0.6214")); // miles
    QCOMPARE(w.splits.at(0).minutes, 4);
    QCOMPARE(w.splits.at(0).seconds.toText(), QStringLiteral("50.5"));
    QCOMPARE(w.splits.at(0).totalTime, 290.5f);
    QCOMPARE(w.splits.at(0).heartRate.value_or(0), 150);
    QVERIFY(!w.splits.at(1).heartRate); // a byte that the details refuse at 255
    QVERIFY(!w.splits.at(2).heartRate);
    QCOMPARE(w.splits.at(2).name, QStringLiteral("Lap 3"));

    // One lap is the workout itself; sports with sets take no laps.
    a.laps = {lap(3000, 900, 150)};
    QVERIFY(m_fixture.converter().convert(a, {}).splits.isEmpty());
    a.laps = {lap(1, 1, 1), lap(1, 1, 1)};
    a.sports = {"strength_training"};
    QVERIFY(m_fixture.converter().convert(a, {}).splits.isEmpty());
}

void TestActivityConverter::setsBecomeWeightSets()
{
    Activity a = activity({"training_strength_training"}, 0, 1800);
    const auto set = [](const char *exercise, int reps, double kg) {
        return StrengthSet {QLatin1String(exercise), reps, kg};
    };
    // Equal sets in a row merge, but equal sets that are not adjacent do not. This gives 2 × 10 @
    // 60, then 8 @ 60, Squat 8 @ 80, and Bench Press 8 @ 60 again.
    a.sets = {set("Bench Press", 10, 60), set("Bench Press", 10, 60), set("Bench Press", 8, 60),
        set("Squat", 8, 80), set("Bench Press", 8, 60)};
    const ImportedWorkout metric = m_fixture.converter().convert(a, {});
    QCOMPARE(metric.sport, QStringLiteral("Weights"));
    QCOMPARE(metric.sets.size(), 4); // equal sets in a row are one row
    QCOMPARE(metric.sets.at(0).sets, 2);
    QCOMPARE(metric.sets.at(0).repetitions, 10);
    QCOMPARE(metric.sets.at(0).weight, 60.0f);
    QCOMPARE(metric.sets.at(3).exercise, QStringLiteral("Bench Press"));
    const ImportedWorkout english = m_fixture.converter(false).convert(a, {});
    // The third row is the squat: 80 kg is 176.37 lb, which rounds to 176.4.
    QCOMPARE(english.sets.at(2).weight, 176.4f); // pounds, to a tenth
    // The same sets under a sport without sets are dropped.
    a.sports = {"running"};
    QVERIFY(m_fixture.converter().convert(a, {}).sets.isEmpty());
}

void TestActivityConverter::textsFitTheirFields()
{
    Activity a = activity({"running"}, 1000, 300);
    const QString notes = QString(300, u'n');
    a.notes = notes;
    // The route takes the file's base name, without folder or extension, when the activity has no
    // name.
    ImportedWorkout w = m_fixture.converter().convert(a, QStringLiteral("/data/Morning Run.fit"));
    QCOMPARE(w.route, QStringLiteral("Morning Run")); // the file's name for an unnamed track
    // The workout field takes the first 255 characters of the 300-character notes.
    QCOMPARE(w.workout.size(), 255);
    QCOMPARE(w.comments, notes); // nothing of the notes is lost
    // A 400-character name is cut to the route's 255.
    a.name = QString(400, u'r');
    w = m_fixture.converter().convert(a, {});
    QCOMPARE(w.route.size(), 255);
}

void TestActivityConverter::activityWithoutStartIsRefused()
{
    Activity a = activity({"running"}, 1000, 300);
    a.start = QDateTime();
    try {
        m_fixture.converter().convert(a, {});
        QFAIL("converted without a start");
    } catch (const ImportError &e) {
        QCOMPARE(e.reason(), TextId::ImportNoStartTime);
    }
}

void TestActivityConverter::unknownSportAsTheUserChose()
{
    SportsFixture fixture;
    const SportList &sports = fixture.sports();
    fixture.settings().setText(SettingsKey::ImportUnknownSport, QStringLiteral("Misc"));
    // The comma as decimal separator shows in the note's number: 40600 m is written 40,60.
    const ActivityConverter toMisc(
        sports, SportMapping::load(fixture.settings(), sports), true, u',', QTimeZone::utc());
    // A ride of unknown sport: Misc keeps no distance, and the note says what is lost.
    const ImportedWorkout ride = toMisc.convert(activity({}, 40600, 5400), {});
    QCOMPARE(ride.sport, QStringLiteral("Misc"));
    QCOMPARE(ride.distance.toDouble(), 0.0);
    QCOMPARE(ride.note, QStringLiteral("Misc keeps no distance: 40,60 Kilometers not stored."));
    // A known sport is not touched, and without a distance there is nothing to tell.
    QCOMPARE(
        toMisc.convert(activity({"biking"}, 40600, 5400), {}).sport, QStringLiteral("Cycling"));
    // A zero distance under an unknown sport leaves the note empty.
    QVERIFY(toMisc.convert(activity({"generic"}, 0, 600), {}).note.isEmpty());
    // A chosen sport that was removed from the list: Misc.
    fixture.settings().setText(SettingsKey::ImportUnknownSport, QStringLiteral("Kayak"));
    QCOMPARE(SportMapping::load(fixture.settings(), sports).position({}, sports),
        SportMapping::MiscPosition);
}

QTEST_GUILESS_MAIN(TestActivityConverter)
#include "tst_activityconverter.moc"

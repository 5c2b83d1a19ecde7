/*
 * Unit tests for the insight core: standard-distance matching, personal and new records,
 * one-rep-max estimates, strength progress per exercise, training load and its stored options.
 * Each test runs over a fresh fixture database that init opens and cleanup drops, with workouts
 * added through the row helpers. VisibleWorkouts reads those rows through an open recordset and
 * the sport list, and the calculators then take it or its workouts() vector. Some tests skip the
 * database and build InsightWorkout values directly with workout().
 */
#include "../analysis/WorkoutRows.h"
#include "TemporarySettings.h"
#include "WorkoutFixture.h"
#include "insight/core/InsightOptions.h"
#include "insight/core/InsightText.h"
#include "insight/core/NewRecords.h"
#include "insight/core/OneRepMax.h"
#include "insight/core/PersonalRecords.h"
#include "insight/core/StrengthProgress.h"
#include "insight/core/TrainingLoad.h"
#include "insight/core/VisibleWorkouts.h"
#include "sports/core/SportList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

// Registers the enum with Qt's metatype system so QTest can use it as a data column type in
// oneRepMax_data.
Q_DECLARE_METATYPE(OneRepMaxFormula)

namespace {

// The built-in sports, and a user sport measured in metres.
SportList sportList()
{
    // The order of the add calls sets the sport numbers used below, counting from 1: Cycling 1,
    // Running 2, Swimming 3, Weights 5, Track 8. The five sports whose DistanceKind is not None
    // are the ones that get records.
    SportList sports;
    sports.add(QStringLiteral("Cycling"), DistanceKind::Long, PaceKind::Speed, 0, {});
    sports.add(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    sports.add(QStringLiteral("Swimming"), DistanceKind::Short, PaceKind::Per100, 0, {});
    sports.add(QStringLiteral("Walking"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    sports.add(QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, 1, {});
    sports.add(QStringLiteral("Aerobics"), DistanceKind::None, PaceKind::Speed, 0, {});
    sports.add(QStringLiteral("Misc"), DistanceKind::None, PaceKind::PerUnit, 0, {});
    sports.add(QStringLiteral("Track"), DistanceKind::Short, PaceKind::PerUnit, 0, {});
    return sports;
}

// Must match Running's place in sportList().
constexpr int Running = 2;
// Must match Track's place in sportList(), a Short-distance sport counted in metres.
constexpr int Track = 8;

// Returns a pointer into the list, which stays valid only while that list lives, or nullptr when
// no record has the label.
const PersonalRecord *findRecord(const QList<PersonalRecord> &records, const QString &label)
{
    for (const PersonalRecord &record : records) {
        if (record.label == label)
            return &record;
    }
    return nullptr;
}

// Builds a workout from a date serial and minutes, stored as seconds (45 minutes gives 2700). A
// heartRate of 0 stands for none, as workoutLoad_data's last row shows.
InsightWorkout workout(double date, double minutes, int heartRate = 0, int sport = Running)
{
    InsightWorkout w;
    w.date = date;
    w.seconds = minutes * 60;
    w.heartRate = heartRate;
    w.sport = sport;
    return w;
}

// A number written in a help page element of that id.
double pageNumber(const QString &page, const QString &id)
{
    // Captures digits, dots, a hyphen or the Unicode minus sign that sit directly between the
    // closing '>' of the element with this id and the next '<'.
    const QRegularExpression pattern(QStringLiteral("id=\"%1\">([-−0-9.]+)<").arg(id));
    const QRegularExpressionMatch match = pattern.match(page);
    // NaN marks a missing element, so callers can test it with std::isnan.
    if (!match.hasMatch())
        return std::nan("");
    QString text = match.captured(1);
    return text.replace(QChar(0x2212), QLatin1Char('-')).toDouble();
}

} // namespace

// QTest runs each private slot as a test; a slot with a _data companion runs once per row that
// companion adds.
class InsightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void standardDistances_data();
    void standardDistances();
    void recordsFromWorkoutsAndSplits();
    void recordsFollowTheQueryInForce();
    void emptyDatabaseGivesEmptyRecords();
    void newRecordsAnnounceOnlyWhatIsBeaten();

    void oneRepMax_data();
    void oneRepMax();
    void exercisesAreOneWhateverTheirCaseAndBlanks();

    void workoutLoad_data();
    void workoutLoad();
    void constantLoadBuildsFitness();
    void loadWithoutHeartRatesUsesIntensity();
    void lastMonthsEndOnTheLastDay();
    void helpWorkedExampleHolds();

    void optionsRoundTripAndUnsoundValues();

private:
    // Remade for every test in init, so no test sees another's workouts.
    std::unique_ptr<WorkoutFixture> m_fixture;
    std::unique_ptr<Database> m_db;
    // Built once per test object and shared read-only by every test.
    SportList m_sports = sportList();
};

void InsightTest::init()
{
    // Opens a new database on a new fixture before each test.
    m_fixture = std::make_unique<WorkoutFixture>();
    m_db = m_fixture->open();
}

void InsightTest::cleanup()
{
    // The database goes first so it is released before the fixture it came from.
    m_db.reset();
    m_fixture.reset();
}

// Distances are in the sport's own unit: km or miles for Long sports, metres or yards for Short
// ones, as metric says.
void InsightTest::standardDistances_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("record"); // empty: no standard distance

    QTest::newRow("10 km run") << Running << true << 10.0 << "10 km";
    // Together with the next row this puts the match tolerance between 0.4 % and 0.6 % over the
    // standard.
    QTest::newRow("0.4 % long still counts") << Running << true << 10.04 << "10 km";
    QTest::newRow("0.6 % long does not") << Running << true << 10.06 << "";
    QTest::newRow("half marathon") << Running << true << 21.1 << "Half marathon";
    // 3.1069 × 1609.344 m is about 5000 m, well inside the tolerance.
    QTest::newRow("5 km run in miles") << Running << false << 3.1069 << "5 km";
    QTest::newRow("a mile") << Running << false << 1.0 << "1 mile";
    // Track is a Short sport, so 5000 here means 5000 m, not 5000 km.
    QTest::newRow("5,000 m in a sport of metres") << Track << true << 5000.0 << "5 km";
    // Sport 1 is Cycling; 160.9 km is about 0.02 % short of 100 miles.
    QTest::newRow("100 miles by bike") << 1 << true << 160.9 << "100 miles";
    QTest::newRow("1500 m swim") << 3 << true << 1500.0 << "1500 m";
    // Swimming in non-metric units is counted in yards, so 1650 matches the 1650 yd standard.
    QTest::newRow("1650 yd swim") << 3 << false << 1650.0 << "1650 yd";
    // Sport 5 is Weights, whose DistanceKind is None, so it has no standard distances at all.
    QTest::newRow("weights have none") << 5 << true << 10.0 << "";
}

void InsightTest::standardDistances()
{
    QFETCH(int, sport);
    QFETCH(bool, metric);
    QFETCH(double, distance);
    QFETCH(QString, record);

    const Sport &entry = m_sports.item(sport);
    // Turns the entered distance into metres with the factor for this sport's distance kind and
    // unit system, the same scale the standards use.
    const double metres = distance * StandardDistances::metresPerUnit(entry.distanceKind(), metric);
    QStringList matched;
    for (const StandardDistance &standard : StandardDistances::forSport(sport, entry, metric)) {
        if (StandardDistances::matches(metres, standard.metres))
            matched.append(standard.label);
    }
    // Expects at most one standard to match, so the standards of one sport must lie far enough
    // apart that no distance fits two.
    QCOMPARE(matched, record.isEmpty() ? QStringList() : QStringList {record});
}

// A 15 km run with a 10 km split in 41:32 holds the 10 km record against a
// whole 10 km run in 45:00; the year column keeps only that year's workouts.
void InsightTest::recordsFromWorkoutsAndSplits()
{
    // 15 km in 4200 s, that is 1:10:00; its 10 km split of 2492 s is faster than the later whole
    // 10 km of 2700 s.
    const int long15
        = addWorkoutRow(*m_db, {QDate(2024, 5, 1), QStringLiteral("Running"), 15.0, 4200.0});
    WorkoutFixture::addSplit(*m_db, long15, 10.0, 41 * 60 + 32);
    WorkoutFixture::addSplit(*m_db, long15, 5.0, 1408.0);
    const int tenK
        = addWorkoutRow(*m_db, {QDate(2025, 3, 2), QStringLiteral(" Running "), 10.0, 2700.0});
    addWorkoutRow(*m_db, {QDate(2025, 4, 2), QStringLiteral("Running"), 5.0, 1500.0});
    // Its 5 km in 1000 s would beat every other 5 km, so the all-time 5 km of 1408 s proves the
    // lowercase name is skipped.
    addWorkoutRow(
        *m_db, {QDate(2025, 4, 3), QStringLiteral("running"), 5.0, 1000.0}); // not a sport
    // A workout with no time can set no time or pace record.
    addWorkoutRow(*m_db, {QDate(2025, 4, 4), QStringLiteral("Running"), 5.0, {}}); // no time

    auto table = tableOn(*m_db, QDate(2025, 3, 2));
    VisibleWorkouts visible(*m_db, *table, m_sports);
    // Metric units, and 2025 chooses the year whose records fill the year column.
    PersonalRecords records(m_sports, true, 2025);
    records.addAll(visible);
    const SportRecords *running = records.sport(Running);
    QVERIFY(running);
    QVERIFY(!records.sport(5)); // no distance, no records

    const PersonalRecord *ten = findRecord(running->allTime, QStringLiteral("10 km"));
    QVERIFY(ten && ten->set);
    QCOMPARE(InsightText::duration(ten->seconds), QStringLiteral("41:32"));
    QCOMPARE(ten->workout, long15);
    QVERIFY(ten->fromSplit);
    const PersonalRecord *fifteen = findRecord(running->allTime, QStringLiteral("15 km"));
    QCOMPARE(InsightText::duration(fifteen->seconds), QStringLiteral("1:10:00"));
    QVERIFY(!fifteen->fromSplit);
    // The 5 km record is the 1408 s split of the 2024 run, since the 1000 s "running" row does not
    // count.
    QCOMPARE(findRecord(running->allTime, QStringLiteral("5 km"))->seconds, 1408.0);
    QCOMPARE(findRecord(running->allTime, QStringLiteral("Longest distance"))->distance, 15.0);
    QCOMPARE(findRecord(running->allTime, QStringLiteral("Longest time"))->seconds, 4200.0);
    // Splits do not make paces: 4:30 per km of the whole 10 km is the fastest.
    const PersonalRecord *pace = findRecord(running->allTime, QStringLiteral("Fastest pace"));
    QCOMPARE(pace->workout, tenK);
    QCOMPARE(
        InsightText::recordValue(*pace, m_sports.item(Running), true), QStringLiteral("4:30 MPK"));

    // Only 2025 workouts count here, so the 2024 split no longer holds the 10 km record.
    const PersonalRecord *tenThisYear = findRecord(running->year, QStringLiteral("10 km"));
    QCOMPARE(tenThisYear->workout, tenK);
    // The 2025 5 km record is the whole 5 km run of 1500 s, the 2024 split being out of the year.
    QCOMPARE(findRecord(running->year, QStringLiteral("5 km"))->seconds, 1500.0);
    // The only 15 km is from 2024, so the year's 15 km record stays unset.
    QVERIFY(!findRecord(running->year, QStringLiteral("15 km"))->set);
}

void InsightTest::recordsFollowTheQueryInForce()
{
    addWorkoutRow(*m_db, {QDate(2025, 1, 1), QStringLiteral("Running"), 10.0, 2400.0});
    const int slower
        = addWorkoutRow(*m_db, {QDate(2025, 2, 1), QStringLiteral("Running"), 10.0, 2700.0});
    // The query keeps only workouts over 2500 s, so the faster 2400 s run is left out and the
    // records must follow it.
    auto query = m_db->openRecordset(
        QStringLiteral("SELECT * FROM Athlete WHERE Totaltime > 2500 ORDER BY Date DESC"),
        RecordsetType::Dynaset);
    query->moveFirst();
    VisibleWorkouts visible(*m_db, *query, m_sports);
    QCOMPARE(int(visible.workouts().size()), 1);
    const auto records = PersonalRecords::compute(visible, m_sports, true, 2025);
    // at(1) is Running: the list holds only the sports with a distance, in sport order, so Cycling
    // comes first.
    const PersonalRecord *ten = findRecord(records.at(1).allTime, QStringLiteral("10 km"));
    QCOMPARE(ten->workout, slower);
}

void InsightTest::emptyDatabaseGivesEmptyRecords()
{
    auto table = m_db->openRecordset(
        QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    VisibleWorkouts visible(*m_db, *table, m_sports);
    QVERIFY(visible.isEmpty());
    const auto records = PersonalRecords::compute(visible, m_sports, true, 2025);
    // Sports with a distance still get their lists of records, each unset; Weights, Aerobics and
    // Misc have no distance and get none.
    QCOMPARE(records.size(), 5); // cycling, running, swimming, walking, track
    for (const SportRecords &sport : records) {
        QVERIFY(!sport.allTime.isEmpty());
        for (const PersonalRecord &record : sport.allTime)
            QVERIFY(!record.set);
    }
    QVERIFY(
        StrengthProgress::compute(visible, OneRepMaxFormula::Epley, WeekStart::Sunday).isEmpty());
    QVERIFY(TrainingLoad::days(visible.workouts(), InsightOptions()).isEmpty());
    // With no workouts in the database, asking about workout 1 gives no phrases.
    QVERIFY(NewRecords::of(*m_db, m_sports, true, OneRepMaxFormula::Epley, 1).isEmpty());
}

void InsightTest::newRecordsAnnounceOnlyWhatIsBeaten()
{
    const int first
        = addWorkoutRow(*m_db, {QDate(2025, 1, 1), QStringLiteral("Running"), 10.0, 2700.0});
    // The first 10 km is nobody's record to beat.
    QVERIFY(NewRecords::of(*m_db, m_sports, true, OneRepMaxFormula::Epley, first).isEmpty());

    // 8 km in 2800 s beats only the longest time (2800 s against 2700 s, shown as 46:40); its pace
    // of 350 s/km and its distance are both worse.
    const int slower
        = addWorkoutRow(*m_db, {QDate(2025, 1, 8), QStringLiteral("Running"), 8.0, 2800.0});
    QCOMPARE(NewRecords::of(*m_db, m_sports, true, OneRepMaxFormula::Epley, slower),
        QStringList {QStringLiteral("Longest time 46:40")});

    // 6 km in 1200 s is 200 s/km, the 3:20 fastest pace, and its 41:32 split beats the 45:00 10
    // km; no longest distance or time is beaten.
    const int faster
        = addWorkoutRow(*m_db, {QDate(2025, 2, 1), QStringLiteral("Running"), 6.0, 1200.0});
    WorkoutFixture::addSplit(
        *m_db, faster, 10.0, 41 * 60 + 32); // a split faster than any 10 km yet
    const QStringList phrases
        = NewRecords::of(*m_db, m_sports, true, OneRepMaxFormula::Epley, faster);
    QCOMPARE(phrases,
        QStringList({QStringLiteral("10 km in 41:32"), QStringLiteral("Fastest pace 3:20 MPK")}));
    // One phrase is announced after "New record: ", several after "New records: " joined by ", ".
    QCOMPARE(
        NewRecords::announcement(phrases.mid(0, 1)), QStringLiteral("New record: 10 km in 41:32"));
    QVERIFY(NewRecords::announcement(phrases).startsWith(
        QStringLiteral("New records: 10 km in 41:32, ")));

    // Epley gives 90 × (1 + 5/30) = 105 here, which the next session's 100 × 5 beats with 116.7.
    const int lift = addWorkoutRow(*m_db, {QDate(2025, 2, 2), QStringLiteral("Weights")});
    WorkoutFixture::addSet(*m_db, lift, QStringLiteral("Bench Press"), 3, 5, 90);
    const int heavier = addWorkoutRow(*m_db, {QDate(2025, 2, 9), QStringLiteral("Weights")});
    // The lowercase name with a leading blank is the same exercise, and the announcement keeps the
    // first spelling, "Bench Press".
    WorkoutFixture::addSet(*m_db, heavier, QStringLiteral(" bench press"), 3, 5, 100);
    QCOMPARE(NewRecords::of(*m_db, m_sports, true, OneRepMaxFormula::Epley, heavier),
        QStringList {QStringLiteral("Bench Press 1RM 116.7")});
}

void InsightTest::oneRepMax_data()
{
    QTest::addColumn<OneRepMaxFormula>("formula");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("reps");
    QTest::addColumn<double>("estimate"); // NaN: none

    const double none = std::nan("");
    // Epley: 100 × (1 + 5/30) = 116.667.
    QTest::newRow("Epley 100 kg × 5") << OneRepMaxFormula::Epley << 100.0 << 5 << 116.6667;
    // A single repetition gives the weight itself under both formulas, not Epley's 100 × (1 +
    // 1/30).
    QTest::newRow("Epley single") << OneRepMaxFormula::Epley << 100.0 << 1 << 100.0;
    // Brzycki: 100 × 36 / (37 − 5) = 112.5.
    QTest::newRow("Brzycki 100 kg × 5") << OneRepMaxFormula::Brzycki << 100.0 << 5 << 112.5;
    QTest::newRow("Brzycki single") << OneRepMaxFormula::Brzycki << 100.0 << 1 << 100.0;
    // At 37 repetitions Brzycki's denominator 37 − reps reaches zero, so no estimate is given.
    QTest::newRow("Brzycki past 36 reps") << OneRepMaxFormula::Brzycki << 20.0 << 37 << none;
    QTest::newRow("no reps") << OneRepMaxFormula::Epley << 100.0 << 0 << none;
    QTest::newRow("no weight") << OneRepMaxFormula::Epley << 0.0 << 5 << none;
}

void InsightTest::oneRepMax()
{
    QFETCH(OneRepMaxFormula, formula);
    QFETCH(double, weight);
    QFETCH(int, reps);
    QFETCH(double, estimate);
    const double got = OneRepMax::estimate(weight, reps, formula);
    // NaN never compares equal, even to itself, so a missing estimate is checked with isnan.
    if (std::isnan(estimate))
        QVERIFY(std::isnan(got));
    else
        QVERIFY2(std::abs(got - estimate) < 1e-4, qPrintable(QString::number(got)));
}

void InsightTest::exercisesAreOneWhateverTheirCaseAndBlanks()
{
    // Two Mondays apart: 2025-03-03 and 2025-03-10; weeks start on Monday.
    const int monday = addWorkoutRow(*m_db, {QDate(2025, 3, 3), QStringLiteral("Weights")});
    WorkoutFixture::addSet(*m_db, monday, QStringLiteral("Bench Press"), 3, 5, 100);
    WorkoutFixture::addSet(*m_db, monday, QStringLiteral("Squat"), 2, 3, 140);
    const int wednesday = addWorkoutRow(*m_db, {QDate(2025, 3, 5), QStringLiteral("Weights")});
    // Zero sets count as one set: this adds 110 to the week's volume and gives a single-repetition
    // estimate of 110.
    WorkoutFixture::addSet(
        *m_db, wednesday, QStringLiteral(" bench press"), 0, 1, 110); // no sets: one
    const int next = addWorkoutRow(*m_db, {QDate(2025, 3, 10), QStringLiteral("Weights")});
    WorkoutFixture::addSet(*m_db, next, QStringLiteral("BENCH PRESS "), 5, 5, 80);

    // Positioned on the newest of the three workouts.
    auto table = tableOn(*m_db, QDate(2025, 3, 10));
    VisibleWorkouts visible(*m_db, *table, m_sports);
    const QList<ExerciseProgress> exercises
        = StrengthProgress::compute(visible, OneRepMaxFormula::Epley, WeekStart::Monday);
    QCOMPARE(exercises.size(), 2);
    const ExerciseProgress &bench = exercises.at(0);
    QCOMPARE(bench.name, QStringLiteral("Bench Press"));
    // Epley's 100 × (1 + 5/30) = 116.67 from Monday is the best; Wednesday's 110 is heavier but
    // estimates lower.
    QCOMPARE(InsightText::weight(bench.bestEstimate), QStringLiteral("116.7"));
    QCOMPARE(bench.bestWorkout, monday);
    QCOMPARE(bench.heaviest, 110.0);
    QCOMPARE(bench.heaviestWorkout, wednesday);
    QStringList estimates;
    for (double estimate : bench.dayEstimates)
        estimates.append(InsightText::weight(estimate));
    // One estimate per day in date order: 116.7, 110, then 80 × (1 + 5/30) = 93.3.
    QCOMPARE(estimates, QStringList({"116.7", "110", "93.3"}));
    QCOMPARE(bench.weeks,
        QList<double>(
            {DateSerial::fromDate(QDate(2025, 3, 3)), DateSerial::fromDate(QDate(2025, 3, 10))}));
    // With Monday weeks, 3 March and 5 March fall in one week: 3 × 5 × 100 + 110 = 1610, then 5 ×
    // 5 × 80 = 2000 the next week.
    QCOMPARE(bench.weekVolumes, QList<double>({3 * 5 * 100 + 110, 5 * 5 * 80}));
    QCOMPARE(exercises.at(1).name, QStringLiteral("Squat"));
}

void InsightTest::workoutLoad_data()
{
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<bool>("female");
    QTest::addColumn<double>("load");

    // 45 minutes, resting 50 and maximum 190: HRr = 100 / 140.
    QTest::newRow("TRIMP") << 150 << false
                           << 45 * (100.0 / 140) * 0.64 * std::exp(1.92 * 100 / 140);
    // Only the constant changes for women, 1.67 in place of 1.92.
    QTest::newRow("female constant")
        << 150 << true << 45 * (100.0 / 140) * 0.64 * std::exp(1.67 * 100 / 140);
    // 200 is above the maximum of 190, so HRr is held at 1 and the load is 45 × 0.64 × e^1.92.
    QTest::newRow("above the maximum counts as it") << 200 << false << 45 * 0.64 * std::exp(1.92);
    // 40 is below the resting 50, so HRr is held at 0 and the load is zero.
    QTest::newRow("below rest counts nothing") << 40 << false << 0.0;
    // With no heart rate the load is minutes × the sport's factor: Running, sport 2, takes the
    // second entry 1.5, and 45 × 1.5 = 67.5.
    QTest::newRow("no heart rate: minutes × intensity 1.5") << 0 << false << 67.5;
}

void InsightTest::workoutLoad()
{
    QFETCH(int, heartRate);
    QFETCH(bool, female);
    QFETCH(double, load);
    InsightOptions options;
    options.restHeartRate = 50;
    options.maxHeartRate = 190;
    options.female = female;
    options.intensity = {1, 1.5};
    QCOMPARE(TrainingLoad::workoutLoad(workout(0, 45, heartRate), options), load);
}

void InsightTest::constantLoadBuildsFitness()
{
    std::vector<InsightWorkout> workouts;
    for (int day = 0; day < 42; ++day)
        workouts.push_back(workout(45000 + day, 50));
    const QList<LoadDay> days = TrainingLoad::days(workouts, InsightOptions());
    QCOMPARE(days.size(), 42);
    // Fitness uses 42 days and fatigue 7, so after 42 days they reach 50 × (1 − e^(−42/42)) =
    // 31.61 and 50 × (1 − e^(−42/7)).
    QCOMPARE(QString::number(days.last().fitness, 'f', 2), QStringLiteral("31.61"));
    QVERIFY(std::abs(days.last().fitness - 50 * (1 - std::exp(-1.0))) < 1e-9);
    QVERIFY(std::abs(days.last().fatigue - 50 * (1 - std::exp(-6.0))) < 1e-9);
    // A day's form is the previous day's fitness minus its fatigue, which is why the first day's
    // form is 0.
    QCOMPARE(days.last().form, days.at(40).fitness - days.at(40).fatigue);
    QCOMPARE(days.first().form, 0.0);
}

// Without heart rates (or without the heart rates of the options) a
// workout's load is its minutes by its sport's factor; days between
// workouts are there with no load.
void InsightTest::loadWithoutHeartRatesUsesIntensity()
{
    // This run has a heart rate of 160 but the options set no rest or maximum rate, so it is
    // counted by minutes: 60 minutes give 60.
    addWorkoutRow(*m_db, {QDate(2025, 1, 1), QStringLiteral("Running"), 10.0, 3600.0, {}, 160});
    addWorkoutRow(*m_db, {QDate(2025, 1, 3), QStringLiteral("Cycling"), 30.0, 1800.0});
    auto table = tableOn(*m_db, QDate(2025, 1, 3));
    VisibleWorkouts visible(*m_db, *table, m_sports);
    InsightOptions options;
    // Only Cycling, the first sport, gets a factor: 30 minutes × 2 = 60. Running has no entry, and
    // its 60 minutes give 60 as with a factor of 1.
    options.intensity = {2.0};
    const QList<LoadDay> days = TrainingLoad::days(visible.workouts(), options);
    QCOMPARE(days.size(), 3);
    QCOMPARE(days.at(0).load, 60.0);
    // 2 January has no workout but still has its day, with no load.
    QCOMPARE(days.at(1).load, 0.0);
    QCOMPARE(days.at(2).load, 60.0);
}

void InsightTest::lastMonthsEndOnTheLastDay()
{
    std::vector<InsightWorkout> workouts {workout(DateSerial::fromDate(QDate(2024, 1, 15)), 30),
        workout(DateSerial::fromDate(QDate(2024, 6, 30)), 30)};
    const QList<LoadDay> days = TrainingLoad::days(workouts, InsightOptions());
    // Counting back three months from the last day, 30 June, the first day kept is 31 March.
    const QList<LoadDay> three = TrainingLoad::lastMonths(days, 3);
    QCOMPARE(DateSerial::toDate(three.first().date), QDate(2024, 3, 31));
    QCOMPARE(DateSerial::toDate(three.last().date), QDate(2024, 6, 30));
    // A span longer than the data, or 0 months, keeps every day.
    QCOMPARE(TrainingLoad::lastMonths(days, 12).size(), days.size());
    QCOMPARE(TrainingLoad::lastMonths(days, 0).size(), days.size());
}

// The worked example of the help topic: its numbers are the program's.
void InsightTest::helpWorkedExampleHolds()
{
    // The help page is read from the folder the build names in this macro, so the test follows the
    // page the user reads.
    QFile file(QStringLiteral(VELTRO_HELP_PAGES "/insight.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());

    InsightOptions options;
    options.restHeartRate = int(pageNumber(page, QStringLiteral("example-rest")));
    options.maxHeartRate = int(pageNumber(page, QStringLiteral("example-max")));
    const InsightWorkout example = workout(0, pageNumber(page, QStringLiteral("example-minutes")),
        int(pageNumber(page, QStringLiteral("example-hr"))));
    // A known resting rate shows that the page's numbers were found and read.
    QCOMPARE(options.restHeartRate, 50);
    // Compared at one decimal, as the page writes the TRIMP values.
    QCOMPARE(QString::number(TrainingLoad::workoutLoad(example, options), 'f', 1),
        QString::number(pageNumber(page, QStringLiteral("example-trimp")), 'f', 1));
    options.female = true;
    QCOMPARE(QString::number(TrainingLoad::workoutLoad(example, options), 'f', 1),
        QString::number(pageNumber(page, QStringLiteral("example-trimp-female")), 'f', 1));

    std::vector<InsightWorkout> workouts;
    for (int day = 1; day <= 3; ++day) {
        // With default options a Running workout's load equals its minutes, as
        // constantLoadBuildsFitness shows, so minutes carry the page's daily load.
        const double load = pageNumber(page, QStringLiteral("load-%1").arg(day));
        QVERIFY(!std::isnan(load));
        // A day written with no load gets no workout.
        if (load > 0)
            workouts.push_back(workout(45000 + day, load));
    }
    const QList<LoadDay> days = TrainingLoad::days(workouts, InsightOptions());
    QCOMPARE(days.size(), 3);
    for (int day = 1; day <= 3; ++day) {
        const LoadDay &computed = days.at(day - 1);
        const auto written = [&](const char *what) {
            return QString::number(
                pageNumber(page, QStringLiteral("%1-%2").arg(QLatin1String(what)).arg(day)), 'f',
                2);
        };
        // The page writes fitness, fatigue and form to two decimals, so both sides are rounded
        // alike before comparing.
        QCOMPARE(QString::number(computed.fitness, 'f', 2), written("fitness"));
        QCOMPARE(QString::number(computed.fatigue, 'f', 2), written("fatigue"));
        QCOMPARE(QString::number(computed.form, 'f', 2), written("form"));
    }
}

void InsightTest::optionsRoundTripAndUnsoundValues()
{
    TemporarySettings settings;
    Settings &store = settings.store();
    // Loaded from an empty store for three sports: every setting takes its default, one factor of
    // 1 per sport.
    InsightOptions defaults = InsightOptions::load(store, 3);
    QCOMPARE(defaults.fitnessDays, 42);
    QCOMPARE(defaults.fatigueDays, 7);
    QCOMPARE(defaults.intensity, QList<double>({1, 1, 1}));
    // No rest or maximum heart rate is set by default, so loads are counted from minutes and
    // factors.
    QVERIFY(!defaults.usesHeartRate());

    InsightOptions changed = defaults;
    changed.restHeartRate = 48;
    changed.maxHeartRate = 185;
    changed.female = true;
    changed.fatigueDays = 10;
    changed.formula = OneRepMaxFormula::Brzycki;
    changed.intensity[1] = 1.25;
    // Stores only the values that differ from the defaults passed in.
    changed.store(store, defaults);
    QCOMPARE(InsightOptions::load(store, 3), changed);
    QVERIFY(!store.contains(SettingsKey::FitnessDays)); // unchanged values stay unstored
    // The key for the factor at index 1 is Intensity2, counted from 1.
    QCOMPARE(store.read(QStringLiteral("Insight"), QStringLiteral("Intensity2")),
        QStringLiteral("1.25"));

    // A zero day count and a negative factor are written straight into the store; loading turns
    // them back into the defaults 42 and 1.
    store.setInteger(SettingsKey::FitnessDays, 0);
    store.setText(SettingsKey::Intensity, 1, QStringLiteral("-3"));
    const InsightOptions unsound = InsightOptions::load(store, 3);
    QCOMPARE(unsound.fitnessDays, 42);
    QCOMPARE(unsound.intensity.at(0), 1.0);
}

// Runs the tests without a GUI application; these tests open no window.
QTEST_GUILESS_MAIN(InsightTest)
#include "tst_insight.moc"

/*
 * Checks DistanceConversion on a fixture database loaded with workouts, laps and templates
 * measured in miles and yards. init rebuilds the Athlete, Splits and Frequent rows before each
 * test, storing each pace as sportPace computes it for the sport, so conversions start from text
 * the app itself would write. The helpers read rows back in rowid order into Stored records,
 * letting tests compare each row before and after convert by position. The tests check the scaled
 * distances and restated paces, that a round trip returns the original distances, and that a
 * failure in one table undoes all of it.
 */
#include "WorkoutFixture.h"
#include "app/core/AppError.h"
#include "app/core/PaceFormat.h"
#include "db/core/DistanceConversion.h"
#include "db/core/SqlStatement.h"
#include "sports/core/Sport.h"
#include "sports/core/SportList.h"

#include <QTest>
#include <cmath>

namespace {

// The distance kind decides which factor a sport's rows get, and the pace kind how its pace text
// is written.
SportList builtInSports()
{
    using namespace DistanceKind;
    SportList sports;
    sports.add(QStringLiteral("Cycling"), Long, PaceKind::Speed, SplitKind::Splits, {});
    sports.add(QStringLiteral("Running"), Long, PaceKind::PerUnit, SplitKind::Splits, {});
    sports.add(QStringLiteral("Swimming"), Short, PaceKind::Per100, SplitKind::Splits, {});
    sports.add(QStringLiteral("Walking"), Long, PaceKind::PerUnit, SplitKind::Splits, {});
    sports.add(QStringLiteral("Weights"), None, PaceKind::Speed, SplitKind::Sets, {});
    sports.add(QStringLiteral("Aerobics"), None, PaceKind::Speed, SplitKind::Splits, {});
    sports.add(QStringLiteral("Misc"), None, PaceKind::PerUnit, SplitKind::Splits, {});
    return sports;
}

// One stored row; splits and templates have no pace, and templates no total, so their queries fill
// those columns with '' or 0.
struct Stored
{
    QString sport;
    double distance;
    int hours;
    int minutes;
    double seconds;
    double total;
    QString pace;
};

// Reads columns 0 to 6 by position, so every query must select them in the order of Stored's
// fields.
QList<Stored> column(Database &db, const QString &sql)
{
    SqlStatement select(db.handle(), sql);
    QList<Stored> rows;
    while (select.step())
        rows.append({select.text(0), select.real(1), int(select.int64(2)), int(select.int64(3)),
            select.real(4), select.real(5), select.text(6)});
    return rows;
}

QList<Stored> workouts(Database &db)
{
    return column(db,
        QStringLiteral("SELECT Sport, Distance, Timehour, Timeminute, Timesec, Totaltime, Pace "
                       "FROM Athlete ORDER BY rowid"));
}

QList<Stored> splits(Database &db)
{
    // Joins to Athlete only for the sport, which decides the factor for each lap's distance.
    return column(db,
        QStringLiteral("SELECT Athlete.Sport, Splits.Distance, Splits.Timehour, "
                       "Splits.Timeminute, Splits.Timesec, Splits.Totaltime, '' FROM Splits JOIN "
                       "Athlete ON Athlete.[Workout No] = Splits.[Workout No] ORDER BY "
                       "Splits.rowid"));
}

QList<Stored> templates(Database &db)
{
    return column(db,
        QStringLiteral("SELECT Sport, Distance, Timehour, Timeminute, Timesec, 0, '' FROM "
                       "Frequent ORDER BY rowid"));
}

double fourDecimals(double value)
{
    // Rounds to four places, since converted values are compared exactly: 10 miles times 1.609344
    // = 16.09344 gives 16.0934.
    return std::round(value * 10000) / 10000;
}

// Distance per hour that a stored pace text tells: a speed as it is, a time
// per unit (or per 100 units) turned into units per hour.
double speedOf(const QString &pace)
{
    // The number is the text before the first space, the unit the text after it.
    const QString number = pace.section(u' ', 0, 0);
    if (!number.contains(u':'))
        return number.toDouble();
    // m:ss turned into seconds: 4:33 gives 4 × 60 + 33 = 273.
    const double seconds
        = number.section(u':', 0, 0).toInt() * 60 + number.section(u':', 1).toInt();
    const double per
        = pace.endsWith(QLatin1String("HM")) || pace.endsWith(QLatin1String("HY")) ? 100 : 1;
    // Units per hour: 273 s per unit gives 3600 / 273 ≈ 13.19; a per-100 pace of 1:30 gives 100 ×
    // 3600 / 90 = 4000.
    return per * 3600 / seconds;
}

} // namespace

// Converting the stored distances of a file in miles and yards into
// kilometres and metres, and back.
class TestDistanceConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void milesBecomeKilometres();
    void backAndForthKeepsTheDistances();
    void failureLeavesEverythingAsItWas();

private:
    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
    SportList m_sports = builtInSports();
};

void TestDistanceConversion::init()
{
    m_db = m_fixture.open();
    // Clears the fixture's own rows so counts and rowid order depend only on what init inserts.
    m_db->execute(QStringLiteral("DELETE FROM Athlete"));
    m_db->execute(QStringLiteral("DELETE FROM Frequent"));
    struct Workout
    {
        const char *sport;
        double distance;
        int hours, minutes;
        double seconds;
    };
    // The last sport name has stray spaces and is stored as written; lookups trim it, but the lap
    // insert below matches names exactly, so that row gets no lap.
    const Workout rows[] = {{"Running", 6.2, 0, 45, 30}, {"Cycling", 25.3, 1, 12, 0},
        {"Swimming", 1650, 0, 27, 15.5}, {"Walking", 3.1071, 0, 58, 0}, {"Weights", 0, 1, 0, 0},
        {"  Running ", 13.1094, 1, 38, 7.25}};
    for (const Workout &w : rows) {
        const Sport &sport
            = m_sports.item(qMax(1, m_sports.positionOf(QString::fromLatin1(w.sport).trimmed())));
        // The total is kept as float so the stored total is the same value sportPace was given.
        const float total = float(w.hours * 3600 + w.minutes * 60 + w.seconds);
        const QString pace = sportPace(
            Currency::fromDouble(w.distance), total, sport.distanceKind(), sport.pace(), false);
        SqlStatement insert(m_db->handle(),
            QStringLiteral("INSERT INTO Athlete (Date, Sport, Distance, Timehour, Timeminute, "
                           "Timesec, Totaltime, Pace) VALUES (45000, ?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        insert.bindText(1, QString::fromLatin1(w.sport));
        insert.bindDouble(2, w.distance);
        insert.bindInt64(3, w.hours);
        insert.bindInt64(4, w.minutes);
        insert.bindDouble(5, w.seconds);
        insert.bindDouble(6, total);
        insert.bindText(7, pace);
        insert.exec();
    }
    // Only exact 'Running' and 'Swimming' rows get a half-distance lap, two in all.
    m_db->execute(QStringLiteral(
        "INSERT INTO Splits ([Workout No], Split, Distance, Timehour, Timeminute, Timesec, "
        "Totaltime) SELECT [Workout No], 'Lap', Distance / 2, 0, 20, 5.5, 1205.5 FROM Athlete "
        "WHERE Sport IN ('Running', 'Swimming')"));
    // One template per scaling case: miles, yards, and a Weights row that must stay 0.
    m_db->execute(QStringLiteral("INSERT INTO Frequent (Frequentrecord, Sport, Distance, "
                                 "Timehour, Timeminute, Timesec) VALUES ('Long run', "
                                 "'Running', 10, 1, 20, 0), ('Pool', 'Swimming', 2000, 0, 40, "
                                 "0), ('Gym', 'Weights', 0, 1, 0, 0)"));
}

void TestDistanceConversion::cleanup()
{
    m_db.reset();
}

void TestDistanceConversion::milesBecomeKilometres()
{
    const QList<Stored> before = workouts(*m_db);
    const QList<Stored> splitsBefore = splits(*m_db);
    const QList<Stored> templatesBefore = templates(*m_db);
    // Counts all six workouts, the Weights row and the padded name included.
    QCOMPARE(DistanceConversion::workoutCount(*m_db), 6);

    DistanceConversion::convert(*m_db, m_sports, true);

    const auto expected = [&](const Stored &row) {
        const int kind
            = m_sports.item(qMax(1, m_sports.positionOf(row.sport.trimmed()))).distanceKind();
        // Kind 2 scales by 1.609344, kind 1 by 0.9144, and any other kind keeps its distance.
        return fourDecimals(row.distance * (kind == 2 ? 1.609344 : kind == 1 ? 0.9144 : 1));
    };
    const QList<Stored> after = workouts(*m_db);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).distance, expected(before.at(i)));
        QCOMPARE(after.at(i).hours, before.at(i).hours);
        QCOMPARE(after.at(i).minutes, before.at(i).minutes);
        QCOMPARE(after.at(i).seconds, before.at(i).seconds);
        QCOMPARE(after.at(i).total, before.at(i).total);
        if (before.at(i).pace.isEmpty()) {
            QVERIFY(after.at(i).pace.isEmpty());
            continue;
        }
        // The same speed, told in the new unit (paces cut their seconds).
        const double factor
            = before.at(i).sport.contains(QLatin1String("Swim")) ? 0.9144 : 1.609344;
        const double speed = speedOf(after.at(i).pace);
        // 1.5 percent of the new speed absorbs the seconds the pace text drops.
        QVERIFY2(std::abs(speed - speedOf(before.at(i).pace) * factor) <= speed * 0.015,
            qPrintable(before.at(i).pace + QStringLiteral(" / ") + after.at(i).pace));
        const QString &pace = after.at(i).pace;
        QVERIFY2(pace.endsWith(QLatin1String(" KPH")) || pace.endsWith(QLatin1String(" MPK"))
                || pace.endsWith(QLatin1String(" MPHM")),
            qPrintable(pace));
    }
    // 6.2 miles is 9.9779 km, and 2730 s over that is about 273.6 s, cut to 4:33; 25.3 miles is
    // 40.7164 km, and over 1.2 h that is about 33.93.
    QCOMPARE(after.at(0).pace, QStringLiteral("4:33 MPK"));
    QCOMPARE(after.at(1).pace, QStringLiteral("33.93 KPH"));

    const QList<Stored> splitsAfter = splits(*m_db);
    QCOMPARE(splitsAfter.size(), 2);
    for (qsizetype i = 0; i < splitsAfter.size(); ++i) {
        QCOMPARE(splitsAfter.at(i).distance, expected(splitsBefore.at(i)));
        QCOMPARE(splitsAfter.at(i).total, splitsBefore.at(i).total);
    }
    const QList<Stored> templatesAfter = templates(*m_db);
    // 10 miles gives 16.0934 and 2000 yards 1828.8; Weights stays 0.
    QCOMPARE(templatesAfter.at(0).distance, 16.0934);
    QCOMPARE(templatesAfter.at(1).distance, 1828.8);
    QCOMPARE(templatesAfter.at(2).distance, 0.0);
    QCOMPARE(templatesAfter.at(0).minutes, templatesBefore.at(0).minutes);
}

void TestDistanceConversion::backAndForthKeepsTheDistances()
{
    const QList<Stored> before = workouts(*m_db);
    DistanceConversion::convert(*m_db, m_sports, true);
    DistanceConversion::convert(*m_db, m_sports, false);
    const QList<Stored> after = workouts(*m_db);
    for (qsizetype i = 0; i < after.size(); ++i) {
        // A round trip may drift by the rounding of each pass, so 0.0001 is allowed.
        QVERIFY(std::abs(after.at(i).distance - before.at(i).distance) <= 0.0001);
        // The unit suffix must come back to what it was.
        QCOMPARE(after.at(i).pace.right(3), before.at(i).pace.right(3));
    }
}

// A distance that cannot be stored stops the conversion; the file keeps
// every number it had.
void TestDistanceConversion::failureLeavesEverythingAsItWas()
{
    // The trigger refuses any change to template distances, so convert fails after it has started.
    m_db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Distance ON Frequent "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QList<Stored> before = workouts(*m_db);
    QVERIFY_THROWS_EXCEPTION(AppError, DistanceConversion::convert(*m_db, m_sports, true));
    const QList<Stored> after = workouts(*m_db);
    for (qsizetype i = 0; i < after.size(); ++i) {
        // Athlete rows keep their numbers even though the refusal came from Frequent, so the whole
        // conversion must be undone together.
        QCOMPARE(after.at(i).distance, before.at(i).distance);
        QCOMPARE(after.at(i).pace, before.at(i).pace);
    }
}

QTEST_GUILESS_MAIN(TestDistanceConversion)
#include "tst_distanceconversion.moc"

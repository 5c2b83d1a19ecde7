/*
 * Builds a workout database whose contents come entirely from one QRandomGenerator seeded from the
 * options. createFile makes the schema file, opens it, fills it and closes it. fill writes one
 * Athlete row per workout: a sport picked by weighted roll, a day in the period, and a distance
 * and time that fit the sport. Set sports also get SplitsW rows, and about a third of distance
 * workouts get Splits rows, each keyed by the Workout No read back from the new Athlete row.
 * Frequent template rows follow once the workouts are committed.
 */
#include "WorkoutGenerator.h"

#include "app/core/Currency.h"
#include "app/core/PaceFormat.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutSchema.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

// paceKind is passed unchanged to sportPace. For sports without distance, secondsPerUnit is the
// whole session length.
struct SportShape
{
    const char *name;
    int share; // per thousand workouts
    int distanceKind; // 0 none, 1 metres, 2 kilometres
    int paceKind;
    double minDistance, maxDistance;
    double secondsPerUnit; // typical pace in seconds per distance unit, or minutes of work
    bool sets;
};

// The shares add up to 1000, matching pickSport's roll of 0 to 999.
const SportShape Sports[] = {
    {"Cycling", 250, 2, 0, 15, 160, 130, false},
    {"Running", 350, 2, 1, 3, 42.195, 300, false},
    {"Swimming", 120, 1, 2, 400, 4000, 1.0, false},
    {"Walking", 80, 2, 1, 2, 20, 600, false},
    {"Weights", 100, 0, 0, 0, 0, 3600, true},
    {"Aerobics", 50, 0, 0, 0, 0, 2700, false},
    {"Misc", 50, 0, 1, 0, 0, 1800, false},
};

const char *const Places[] = {"River Path", "Hill Loop", "Track", "City Park", "Lake Road",
    "Club Pool", "Gym", "Forest Trail", "Coast Road", "Home"};
const char *const Sessions[] = {"Easy", "Long steady", "Intervals 6 x 800", "Tempo", "Recovery",
    "Hills", "Fartlek", "Race pace", "Technique", "Strength"};
const char *const Notes[] = {"", "", "Felt strong.", "Windy.", "Tired legs.", "Hot and humid.",
    "New shoes, no problems.", "Good company.", "Stiff at the start, better later."};
const char *const Exercises[] = {
    "Bench Press", "Squat", "Dead Lift", "Curl", "Lat Pull", "Leg Press", "Shoulder Press", "Row"};

// N is taken from the array type, so every entry is equally likely.
template <typename T, size_t N> const char *pick(QRandomGenerator &rng, const T (&list)[N])
{
    return list[rng.bounded(int(N))];
}

// Walks the shares as cumulative bands. For example, roll 400 minus Cycling's 250 leaves 150,
// which is below Running's 350, so Running is returned. Because the shares total 1000, the loop
// always returns before the fallback.
const SportShape &pickSport(QRandomGenerator &rng)
{
    int roll = rng.bounded(1000);
    for (const SportShape &s : Sports) {
        if (roll < s.share)
            return s;
        roll -= s.share;
    }
    return Sports[0];
}

double uniform(QRandomGenerator &rng, double low, double high)
{
    return low + (high - low) * rng.generateDouble();
}

struct Duration
{
    int hours, minutes;
    double seconds;
    float total;
};

// Splits whole hours and minutes off. Seconds keeps the seconds within the minute plus the
// fraction, rounded to hundredths. For example, 3725.456 gives 1 h, 2 min and 5.46 s, with total
// 3725.46.
Duration durationOf(double seconds)
{
    const int whole = int(seconds);
    Duration d {
        whole / 3600, (whole / 60) % 60, std::round((seconds - whole + whole % 60) * 100) / 100, 0};
    d.total = float(d.hours * 3600 + d.minutes * 60 + d.seconds);
    return d;
}

// Writes only the three time parts; callers that want Totaltime set it themselves.
void setDuration(Recordset &rs, const Duration &d)
{
    rs.setValue(QStringLiteral("Timehour"), d.hours);
    rs.setValue(QStringLiteral("Timeminute"), d.minutes);
    rs.setValue(QStringLiteral("Timesec"), d.seconds);
}

} // namespace

void WorkoutGenerator::createFile(const QString &path) const
{
    WorkoutSchema::createDatabaseFile(path);
    auto db = Database::open(path);
    fill(*db);
    db->close();
}

void WorkoutGenerator::fill(Database &db) const
{
    // The generator is created on each call, so every fill starts the same sequence.
    QRandomGenerator rng(m_options.seed);
    auto athlete = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    auto splits = db.openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
    auto sets = db.openRecordset(QStringLiteral("SplitsW"), RecordsetType::Table);
    const double firstDay = DateSerial::fromDate(m_options.first);
    // Counts both end days. rng.bounded below picks a whole-day offset from 0 to days - 1.
    const double days = DateSerial::fromDate(m_options.last) - firstDay + 1;
    const int batch = 5000;

    db.beginTransaction();
    for (int i = 0; i < m_options.workouts; ++i) {
        // A commit every 5000 workouts, at i = 5000, 10000 and so on; the last partial batch is
        // committed after the loop.
        if (i > 0 && i % batch == 0) {
            db.commitTransaction();
            db.beginTransaction();
        }
        const SportShape &sport = pickSport(rng);
        // Spread the workouts evenly over the period, in no particular order.
        const double day = firstDay + std::floor(double(rng.bounded(quint32(days))));
        // Metres round to the nearest 100 and kilometres to the nearest 0.1. For example, 1234 m
        // becomes 1200, and 7.46 km becomes 7.5.
        const double distance = sport.distanceKind == 0
            ? 0
            : std::round(uniform(rng, sport.minDistance, sport.maxDistance)
                  * (sport.distanceKind == 1 ? 0.01 : 10))
                / (sport.distanceKind == 1 ? 0.01 : 10);
        // Swimming's 1.0 s per metre makes a 2000 m swim last 1600 to 2600 s.
        const double seconds = sport.distanceKind == 0
            ? uniform(rng, 0.5, 1.5) * sport.secondsPerUnit
            : distance * sport.secondsPerUnit * uniform(rng, 0.8, 1.3);
        const Duration d = durationOf(seconds);

        athlete->addNew();
        // The key is read right after addNew and before update, and the child rows below use it as
        // their Workout No.
        const int number = athlete->value(QStringLiteral("Workout No")).toInt();
        athlete->setValue(QStringLiteral("Date"), day);
        athlete->setValue(QStringLiteral("Sport"), QString::fromLatin1(sport.name));
        // About one workout in twenty is a race; Training is always the opposite of Racing.
        const bool race = rng.bounded(20) == 0;
        athlete->setValue(QStringLiteral("Training"), !race);
        athlete->setValue(QStringLiteral("Racing"), race);
        athlete->setValue(QStringLiteral("Distance"), distance);
        setDuration(*athlete, d);
        athlete->setValue(QStringLiteral("Totaltime"), d.total);
        athlete->setValue(QStringLiteral("Pace"),
            sportPace(Currency::fromDouble(distance), d.total, sport.distanceKind, sport.paceKind,
                m_options.metric));
        athlete->setValue(QStringLiteral("Route"), QString::fromLatin1(pick(rng, Places)));
        athlete->setValue(QStringLiteral("Workout"), QString::fromLatin1(pick(rng, Sessions)));
        athlete->setValue(QStringLiteral("Comments"), QString::fromLatin1(pick(rng, Notes)));
        // Weight is set on about a quarter of workouts and heart rate on about a third; otherwise
        // the fields are left as addNew leaves them.
        if (rng.bounded(4) == 0)
            athlete->setValue(
                QStringLiteral("Weight"), float(std::round(uniform(rng, 60, 80) * 10) / 10));
        if (rng.bounded(3) == 0)
            athlete->setValue(QStringLiteral("Heart Rate"), 110 + rng.bounded(70));
        athlete->update();

        // Each set workout gets 3 to 8 exercise rows. Weights run from 20 to 165 in steps of 5.
        if (sport.sets) {
            const int count = 3 + rng.bounded(6);
            for (int e = 0; e < count; ++e) {
                sets->addNew();
                sets->setValue(QStringLiteral("Workout No"), number);
                sets->setValue(
                    QStringLiteral("Exercise"), QString::fromLatin1(pick(rng, Exercises)));
                sets->setValue(QStringLiteral("Sets"), 1 + rng.bounded(5));
                sets->setValue(QStringLiteral("Reps"), 5 + rng.bounded(11));
                sets->setValue(QStringLiteral("Weight"), float(5 * (4 + rng.bounded(30))));
                sets->setValue(QStringLiteral("Size"), 0.0f);
                sets->update();
            }
        } else if (sport.distanceKind != 0 && rng.bounded(3) == 0) {
            const int count = 2 + rng.bounded(8);
            for (int s = 0; s < count; ++s) {
                const Duration part = durationOf(seconds / count * uniform(rng, 0.95, 1.05));
                splits->addNew();
                splits->setValue(QStringLiteral("Workout No"), number);
                splits->setValue(QStringLiteral("Split"), QStringLiteral("Lap %1").arg(s + 1));
                splits->setValue(
                    QStringLiteral("Distance"), std::round(distance / count * 10000) / 10000);
                setDuration(*splits, part);
                splits->setValue(QStringLiteral("Totaltime"), part.total);
                splits->setValue(QStringLiteral("Heart Rate"), 120 + rng.bounded(60));
                splits->update();
            }
        }
    }
    db.commitTransaction();

    // The templates are written after the final commit, outside any transaction.
    auto frequent = db.openRecordset(QStringLiteral("Frequent"), RecordsetType::Table);
    for (int t = 0; t < m_options.templates; ++t) {
        // The names cycle through the seven sports. Template 8 becomes "Running 2" because 8 % 7 =
        // 1 and 8 / 7 + 1 = 2.
        const SportShape &sport = Sports[t % 7];
        frequent->addNew();
        frequent->setValue(QStringLiteral("Frequentrecord"),
            QStringLiteral("%1 %2").arg(QLatin1String(sport.name)).arg(t / 7 + 1));
        frequent->setValue(QStringLiteral("Sport"), QString::fromLatin1(sport.name));
        frequent->setValue(QStringLiteral("Training"), true);
        frequent->setValue(QStringLiteral("Racing"), false);
        // A template's distance is twice the sport's least distance, and its time comes from the
        // typical pace. Running gets 6 km, and 6 × 300 = 1800 s gives 0 h 30 min.
        frequent->setValue(
            QStringLiteral("Distance"), sport.distanceKind ? sport.minDistance * 2 : 0);
        setDuration(*frequent,
            durationOf(sport.distanceKind ? sport.minDistance * 2 * sport.secondsPerUnit
                                          : sport.secondsPerUnit));
        // Places and Sessions both hold ten entries, so t % 10 stays in range.
        frequent->setValue(QStringLiteral("Route"), QString::fromLatin1(Places[t % 10]));
        frequent->setValue(QStringLiteral("Workout"), QString::fromLatin1(Sessions[t % 10]));
        frequent->update();
    }
}

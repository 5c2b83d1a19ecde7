// veltro-make-sample PATH: writes the sample database the tips talk about:
// two seasons, July 1987 to June 1989, of one club runner's log (see
// SampleAthlete), a few templates, and the six-mile race of 10 June 1988
// whose mile splits the details tip uses to show a details graph.

#include "SampleAthlete.h"
#include "app/core/Currency.h"
#include "app/core/PaceFormat.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstdio>

namespace {

// Builds the sample database: it generates the athlete's log for two seasons with the showcase day
// left out, appends the hand-written showcase race, and writes every workout and then the
// templates inside one transaction. writeWorkout adds the Athlete row first and reads its Workout
// No, then stores each split in Splits and each weight set in SplitsW under that number. setTime
// spreads a seconds count over the hour, minute and second fields for workouts, splits and
// templates alike. ShowcaseDay is both the day passed to log() to skip and the date of
// showcaseRace.
const QDate ShowcaseDay(1988, 6, 10);

struct SportUnits
{
    const char *name;
    // Zero means the sport records no distance, so writeWorkout leaves Distance unset; both kinds
    // are otherwise only passed on to SportPace.
    int distanceKind;
    int paceKind;
};
// The built-in sports with their default settings, English units.
constexpr SportUnits Units[] = {{"Cycling", 2, 0}, {"Running", 2, 1}, {"Swimming", 1, 2},
    {"Walking", 2, 1}, {"Weights", 0, 0}, {"Aerobics", 0, 0}, {"Misc", 0, 1}};

const SportUnits &unitsOf(const QString &sport)
{
    for (const SportUnits &units : Units) {
        if (sport == QLatin1String(units.name))
            return units;
    }
    // Any sport not in the table gets the units of Misc, the last entry.
    return Units[6];
}

void setTime(Recordset &rs, double seconds)
{
    const int whole = int(seconds);
    rs.setValue(QStringLiteral("Timehour"), whole / 3600);
    rs.setValue(QStringLiteral("Timeminute"), whole / 60 % 60);
    // The fraction of a second stays in Timesec; for example 3725.5 gives 1 hour, 62 % 60 = 2
    // minutes and 0.5 + 5 = 5.5 seconds.
    rs.setValue(QStringLiteral("Timesec"), seconds - whole + whole % 60);
}

// Minutes, seconds and heart rate of each mile of the showcase race.
struct Mile
{
    int minutes;
    double seconds;
    int heartRate;
};
constexpr Mile Miles[] = {
    {7, 52.4, 148}, {7, 41.0, 156}, {7, 38.7, 161}, {7, 44.2, 163}, {7, 35.9, 167}, {7, 21.3, 174}};

SampleAthlete::Workout showcaseRace()
{
    SampleAthlete::Workout w;
    w.date = ShowcaseDay;
    w.sport = QStringLiteral("Running");
    w.race = true;
    w.distance = 6;
    w.route = QStringLiteral("River Path");
    w.workout = QStringLiteral("Six-mile race, mile splits");
    w.comments = QStringLiteral("Even pace, strong last mile.");
    w.bodyWeight = 163.5f;
    w.heartRate = 165;
    int mile = 0;
    for (const Mile &m : Miles) {
        // The first mile is 7 * 60 + 52.4 = 472.4 seconds; the six miles add up to 2753.5 seconds,
        // 45:53.5, which becomes the race's total time.
        const double seconds = m.minutes * 60 + m.seconds;
        w.splits.append({QStringLiteral("Mile %1").arg(++mile), 1.0, seconds, m.heartRate});
        w.seconds += seconds;
    }
    return w;
}

void writeWorkout(Database &db, const SampleAthlete::Workout &w)
{
    const SportUnits &units = unitsOf(w.sport);
    auto athlete = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    athlete->addNew();
    // The number is read after addNew but before update, and every split and set row below is
    // linked to the workout by it.
    const int number = athlete->value(QStringLiteral("Workout No")).toInt();
    athlete->setValue(QStringLiteral("Date"), DateSerial::fromDate(w.date));
    athlete->setValue(QStringLiteral("Sport"), w.sport);
    // Training and Racing are always written as opposites of the one race flag.
    athlete->setValue(QStringLiteral("Training"), !w.race);
    athlete->setValue(QStringLiteral("Racing"), w.race);
    // Weights, Aerobics and any sport with distance kind 0 keep Distance empty even if the workout
    // carries one.
    if (units.distanceKind != 0)
        athlete->setValue(QStringLiteral("Distance"), w.distance);
    setTime(*athlete, w.seconds);
    athlete->setValue(QStringLiteral("Totaltime"), float(w.seconds));
    // Pace is derived from the same distance and total seconds written above, converted to
    // Currency and float first.
    athlete->setValue(QStringLiteral("Pace"),
        SportPace(Currency::fromDouble(w.distance), float(w.seconds), units.distanceKind,
            units.paceKind, false));
    athlete->setValue(QStringLiteral("Route"), w.route);
    athlete->setValue(QStringLiteral("Workout"), w.workout);
    athlete->setValue(QStringLiteral("Comments"), w.comments);
    // A zero body weight or heart rate means none, so the field is left empty rather than set to
    // 0.
    if (w.bodyWeight > 0)
        athlete->setValue(QStringLiteral("Weight"), w.bodyWeight);
    if (w.heartRate > 0)
        athlete->setValue(QStringLiteral("Heart Rate"), w.heartRate);
    athlete->update();

    if (!w.splits.isEmpty()) {
        auto splits = db.openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
        for (const SampleAthlete::Split &split : w.splits) {
            splits->addNew();
            splits->setValue(QStringLiteral("Workout No"), number);
            splits->setValue(QStringLiteral("Split"), split.name);
            splits->setValue(QStringLiteral("Distance"), split.distance);
            setTime(*splits, split.seconds);
            splits->setValue(QStringLiteral("Totaltime"), float(split.seconds));
            if (split.heartRate > 0)
                splits->setValue(QStringLiteral("Heart Rate"), split.heartRate);
            splits->update();
        }
    }
    if (!w.sets.isEmpty()) {
        // Weight sets go to SplitsW, keyed by the same workout number as the splits.
        auto sets = db.openRecordset(QStringLiteral("SplitsW"), RecordsetType::Table);
        for (const SampleAthlete::Set &set : w.sets) {
            sets->addNew();
            sets->setValue(QStringLiteral("Workout No"), number);
            sets->setValue(QStringLiteral("Exercise"), set.exercise);
            sets->setValue(QStringLiteral("Sets"), set.sets);
            sets->setValue(QStringLiteral("Reps"), set.reps);
            sets->setValue(QStringLiteral("Weight"), set.weight);
            sets->update();
        }
    }
}

struct Template
{
    const char *name;
    const char *sport;
    double distance;
    int seconds;
    const char *route;
    const char *workout;
};
constexpr Template Templates[] = {
    {"Easy 5", "Running", 5, 2775, "River Path", "Easy run"},
    {"Long run", "Running", 12, 6960, "Reservoir loop and River Path", "Long run"},
    {"Track 800s", "Running", 6.3, 3300, "High school track", "Track: 6 x 800 m, 400 m jog"},
    {"Tempo 4", "Running", 6, 3090, "Canal towpath", "Tempo: 4 miles at 10K effort"},
    {"Saturday ride", "Cycling", 35, 8100, "County roads", "Saturday ride"},
    {"Pool 1500", "Swimming", 1500, 1800, "Town pool", "Easy swim, mostly freestyle"},
    {"Gym circuit", "Weights", 0, 3000, "YMCA weight room", "Strength circuit"},
};

void writeTemplates(Database &db)
{
    auto frequent = db.openRecordset(QStringLiteral("Frequent"), RecordsetType::Table);
    for (const Template &t : Templates) {
        frequent->addNew();
        frequent->setValue(QStringLiteral("Frequentrecord"), QString::fromLatin1(t.name));
        frequent->setValue(QStringLiteral("Sport"), QString::fromLatin1(t.sport));
        frequent->setValue(QStringLiteral("Training"), true);
        frequent->setValue(QStringLiteral("Racing"), false);
        // Gym circuit has distance 0 and so keeps Distance empty; Pool 1500 is in yards, as swims
        // are.
        if (t.distance > 0)
            frequent->setValue(QStringLiteral("Distance"), t.distance);
        setTime(*frequent, t.seconds);
        frequent->setValue(QStringLiteral("Route"), QString::fromLatin1(t.route));
        frequent->setValue(QStringLiteral("Workout"), QString::fromLatin1(t.workout));
        frequent->update();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: veltro-make-sample PATH\n");
        return 2;
    }
    const QString path = app.arguments().at(1);
    try {
        // Any earlier file at the path is removed so the schema is created fresh; a failure below
        // removes the partial file again.
        QFile::remove(path);
        WorkoutSchema::createDatabaseFile(path);
        auto db = Database::open(path);
        SampleAthlete athlete(610);
        QList<SampleAthlete::Workout> log
            = athlete.log(QDate(1987, 7, 1), QDate(1989, 6, 30), ShowcaseDay);
        // The showcase race goes last in the list, so it is written after all other workouts
        // rather than in date order.
        log.append(showcaseRace());
        // All rows go in one transaction; an exception skips the commit, and the file is then
        // deleted.
        db->beginTransaction();
        for (const SampleAthlete::Workout &workout : log)
            writeWorkout(*db, workout);
        writeTemplates(*db);
        db->commitTransaction();
        db->close();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "veltro-make-sample: %s\n", e.what());
        QFile::remove(path);
        return 1;
    }
    return 0;
}

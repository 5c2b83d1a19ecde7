/*
 * Generates a synthetic multi-sport training log, one Workout per session, with every random
 * choice drawn from a generator seeded in the constructor. log walks each day between two dates
 * and stores the range in m_first and m_last. pace, weigh and weights read that range to scale
 * fitness, body weight and loads by progress through the log. addDay chooses, in priority order, a
 * race from the fixed Races table, rest before a race, the week after the marathon, the injury
 * break, Christmas week, or the summer or winter weekly schedule; the workout builders then fill
 * in distance, time, splits, route and notes. After each day, log offers the new workouts to
 * weigh, which records at most one body weight per week.
 */
#include "SampleAthlete.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double EasyPace = 555; // 9:15 a mile
constexpr double LongPace = 580; // 9:40
constexpr double TempoPace = 482; // 8:02
constexpr double IntervalPace = 432; // 7:12
constexpr double RecoveryJog = 660; // 11:00

const QDate Marathon(1988, 10, 23);
const QDate BreakStart(1989, 2, 6);
const QDate BreakEnd(1989, 2, 19);

// April through September uses addSummerDay; the other six months use addWinterDay.
bool isSummer(QDate day)
{
    return day.month() >= 4 && day.month() <= 9;
}

// Rounds to the nearest multiple of step: roundTo(5.46, 0.1) gives 5.5 and roundTo(1540, 100)
// gives 1500.
double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

// One track session: reps repetitions of miles each, with name used as the label in the workout
// text.
struct Session
{
    const char *name;
    int reps;
    double miles; // each
};

} // namespace

// Fixed race calendar searched by raceOn. A date listed here replaces that day's normal schedule,
// and the day before it becomes rest.
const QList<SampleAthlete::Race> SampleAthlete::Races = {
    {QDate(1987, 7, 4), 4.0, "Fourth of July 4-miler", "Main Street"},
    {QDate(1987, 8, 15), 3.1, "Firemen's 5K", "Town center"},
    {QDate(1987, 9, 20), 6.2, "Harvest 10K", "County fairgrounds"},
    {QDate(1987, 10, 18), 13.1, "River City half marathon", "River City"},
    {QDate(1987, 11, 26), 5.0, "Thanksgiving turkey trot, 5 miles", "Riverside Park"},
    {QDate(1988, 1, 1), 3.1, "New Year's Day 5K", "Riverside Park"},
    {QDate(1988, 3, 13), 6.2, "St. Patrick's 10K", "Town center"},
    {QDate(1988, 4, 17), 9.3, "Spring 15K", "Lake loop"},
    {QDate(1988, 5, 14), 3.1, "Hospital 5K", "Town center"},
    {QDate(1988, 7, 4), 4.0, "Fourth of July 4-miler", "Main Street"},
    {QDate(1988, 8, 20), 6.2, "Dog days 10K", "County fairgrounds"},
    {QDate(1988, 9, 25), 13.1, "River City half marathon", "River City"},
    {Marathon, 26.2, "Capital marathon", "Capital City"},
    {QDate(1988, 11, 24), 5.0, "Thanksgiving turkey trot, 5 miles", "Riverside Park"},
    {QDate(1989, 1, 1), 3.1, "New Year's Day 5K", "Riverside Park"},
    {QDate(1989, 3, 19), 6.2, "St. Patrick's 10K", "Town center"},
    {QDate(1989, 4, 16), 9.3, "Spring 15K", "Lake loop"},
    {QDate(1989, 5, 20), 3.1, "Hospital 5K", "Town center"},
    {QDate(1989, 6, 17), 6.0, "Midsummer 6-miler", "River Path"},
};

SampleAthlete::SampleAthlete(quint32 seed)
    : m_random(seed)
{
}

// Maps the generator's generateDouble fraction linearly onto low..high, e.g. between(4, 6.5) with
// a draw of 0.4 gives 5.0. Each call consumes one draw, so adding or reordering calls shifts every
// later value.
double SampleAthlete::between(double low, double high)
{
    return low + (high - low) * m_random.generateDouble();
}

// True when one draw falls below probability, so chance(0.3) succeeds for draws from 0 to 0.3.
bool SampleAthlete::chance(double probability)
{
    return m_random.generateDouble() < probability;
}

// Takes one entry by a bounded index over the list length. A repeated entry is proportionally more
// likely: "Easy run", listed twice among four in easyRun, is chosen half the time.
QString SampleAthlete::pick(std::initializer_list<const char *> texts)
{
    return QString::fromUtf8(*(texts.begin() + m_random.bounded(int(texts.size()))));
}

// Returns an empty comment unless chance(probability) succeeds; only then is a second draw spent
// on pick.
QString SampleAthlete::note(std::initializer_list<const char *> notes, double probability)
{
    return chance(probability) ? pick(notes) : QString();
}

// Fitness grows over the two seasons: paces about 4 % slower at the start and
// 3 % faster at the end than at the midsummer race of 1988; a day's form
// varies by a couple of percent either way.
double SampleAthlete::pace(QDate day, double baseSecondsPerMile)
{
    // progress is 0 on m_first and 1 on m_last, so form runs from 1.04 down to 0.97. The span is
    // at least one day so a single-day log does not divide by zero. Halfway through, 555 s a mile
    // times 1.005 gives about 558 s before the day's random factor. Each call draws a new factor,
    // so two paces for the same day differ.
    const double span = std::max<qint64>(1, m_first.daysTo(m_last));
    const double progress = double(m_first.daysTo(day)) / span;
    const double form = 1.04 - 0.07 * progress;
    return baseSecondsPerMile * form * between(0.98, 1.025);
}

int SampleAthlete::heartRate(QDate day, int low, int high)
{
    // A heart-rate monitor from the new year of 1988 on; before it, a pulse
    // taken now and then.
    const double recorded = day >= QDate(1988, 1, 1) ? 0.75 : 0.15;
    // 0 stands for no reading. Otherwise the result is a whole number from low to high inclusive;
    // e.g. 134 to 148 uses bounded(15).
    return chance(recorded) ? low + m_random.bounded(high - low + 1) : 0;
}

// Linear search returning the first match, or nullptr when no race falls on that day. The pointer
// refers to the static Races list, so it stays valid after the call.
const SampleAthlete::Race *SampleAthlete::raceOn(QDate day) const
{
    for (const Race &race : Races) {
        if (race.date == day)
            return &race;
    }
    return nullptr;
}

// Fractional and signed: ten days before the marathon gives about 1.43, and any later day gives a
// negative value, which the marathon-block checks use to exclude it.
double SampleAthlete::weeksToMarathon(QDate day) const
{
    return day.daysTo(Marathon) / 7.0;
}

// Body weight on the first workout of most weeks: about 166 pounds at the
// start, 161 at the end, a little more in the winter.
void SampleAthlete::weigh(Workout &w)
{
    // Week index counted in whole weeks from m_first. A workout in the week last weighed is
    // skipped. When chance fails the index is not stored, so a later workout in the same week gets
    // another try.
    const int week = int(m_first.daysTo(w.date) / 7);
    if (week == m_lastWeighedWeek || !chance(0.85))
        return;
    m_lastWeighedWeek = week;
    const double progress
        = double(m_first.daysTo(w.date)) / std::max<qint64>(1, m_first.daysTo(m_last));
    const double winter = isSummer(w.date) ? 0 : 1.5;
    // E.g. at the very start, in winter, with a zero offset: 166 + 1.5 = 167.5 pounds, rounded to
    // the half pound.
    w.bodyWeight = float(roundTo(166.0 - 5.0 * progress + winter + between(-1.0, 1.0), 0.5));
}

SampleAthlete::Workout SampleAthlete::run(
    QDate day, double miles, double secondsPerMile, const QString &what, int heartRate)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Running");
    // Distance is rounded first and time is computed from the rounded value, so the stored pace
    // matches: 5.46 miles at 555 s becomes 5.5 miles and 3053 s.
    w.distance = roundTo(miles, 0.1);
    w.seconds = std::round(w.distance * secondsPerMile);
    w.workout = what;
    w.heartRate = heartRate;
    return w;
}

SampleAthlete::Workout SampleAthlete::easyRun(QDate day)
{
    Workout w = run(day, between(4, 6.5), pace(day, EasyPace),
        pick({"Easy run", "Easy run", "Recovery run", "Easy run with strides"}),
        heartRate(day, 134, 148));
    w.route = pick(
        {"River Path", "Riverside Park loop", "Town streets", "Reservoir loop", "Canal towpath"});
    w.comments
        = note({"Legs heavy from Tuesday.", "Ran with Mike from the club.", "Nice and relaxed.",
                   "Windy on the way back.", "Ran before work, still dark."},
            0.3);
    return w;
}

SampleAthlete::Workout SampleAthlete::longRun(QDate day)
{
    // Outside the marathon build-up a long run is 9 to 13 miles. From 13 weeks out down to 2.5 it
    // grows by 0.8 mile a week, e.g. 8 weeks out gives 17 plus or minus 1, never above 20. The
    // last 2.5 weeks taper to 12 miles, then to 8 inside 1.5 weeks.
    double miles = between(9, 13);
    const double weeks = weeksToMarathon(day);
    if (weeks > 2.5 && weeks <= 13)
        miles = std::min(20.0, 13 + (13 - weeks) * 0.8 + between(-1, 1));
    else if (weeks > 0 && weeks <= 2.5)
        miles = weeks > 1.5 ? 12 : 8;
    Workout w = run(day, miles, pace(day, LongPace),
        miles >= 16 ? QStringLiteral("Long run, marathon training") : QStringLiteral("Long run"),
        heartRate(day, 140, 152));
    w.route = pick({"Reservoir loop and River Path", "State forest trails", "Hill Road and back",
        "Canal towpath"});
    w.comments = note(
        {"Drank at the fountain in the park.", "Last three miles tough.", "Felt strong throughout.",
            "Humid, slowed down in the second half.", "Group run with the club."},
        0.4);
    // Half of the runs of 16 miles or more get whole five-mile splits at the average pace, each
    // within 2 %, plus the leftover distance if it is at least 0.1 mile; 17.3 miles gives three
    // blocks and a last 2.3. The last split gets the unspent time, at least 60 s.
    if (miles >= 16 && chance(0.5)) {
        // Five-mile splits on the longest runs.
        const int blocks = int(w.distance / 5);
        double left = w.seconds;
        for (int b = 1; b <= blocks; ++b) {
            const double part = std::round(5 * w.seconds / w.distance * between(0.98, 1.02));
            w.splits.append({QStringLiteral("5 miles %1").arg(b), 5, part, 0});
            left -= part;
        }
        if (w.distance - 5 * blocks >= 0.1)
            w.splits.append({QStringLiteral("Last %1").arg(w.distance - 5 * blocks, 0, 'f', 1),
                roundTo(w.distance - 5 * blocks, 0.1), std::max(60.0, left), 0});
    }
    return w;
}

SampleAthlete::Workout SampleAthlete::intervals(QDate day)
{
    // Track sessions chosen with equal odds by bounded(4), which must match the array length.
    static const Session sessions[] = {
        {"6 x 800 m, 400 m jog", 6, 0.5},
        {"5 x 1000 m, 400 m jog", 5, 0.62},
        {"12 x 400 m, 200 m jog", 12, 0.25},
        {"4 x 1 mile, 800 m jog", 4, 1.0},
    };
    const Session &session = sessions[m_random.bounded(4)];
    // 400 m reps run 5 % faster and mile reps 3 % slower than the base interval pace.
    const double repPace = pace(day, IntervalPace)
        * (session.miles <= 0.25     ? 0.95
                : session.miles >= 1 ? 1.03
                                     : 1.0);
    const double warm = 1.5, cool = 1.5;
    // Jog distance in miles between reps: half a mile after mile reps, an eighth after 400s, a
    // quarter otherwise. There is one jog fewer than there are reps.
    const double recovery = session.miles >= 1 ? 0.5 : session.miles <= 0.25 ? 0.125 : 0.25;
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Running");
    w.route = QStringLiteral("High school track");
    w.workout = QStringLiteral("Track: %1").arg(QLatin1String(session.name));
    // Total time is the 3 miles of warm-up and cool-down at easy pace, plus the jogs at
    // RecoveryJog, plus the reps summed below; e.g. 4 x 1 mile covers 3 + 4 + 3 x 0.5 = 8.5 miles.
    double seconds = (warm + cool) * pace(day, EasyPace);
    seconds += (session.reps - 1) * recovery * RecoveryJog;
    for (int r = 1; r <= session.reps; ++r) {
        // The first rep a touch quick, the middle ones steady, the last hard.
        const double shape = r == 1 ? 0.99 : r == session.reps ? 0.97 : between(0.99, 1.02);
        const double repSeconds = roundTo(session.miles * repPace * shape, 0.1);
        // Rep heart rate starts from 160, adds 2 beats per rep number plus up to 3 at random, and
        // is capped at 184. It is 0 before the same cutoff heartRate uses.
        const int hr = day < QDate(1988, 1, 1) ? 0 : 160 + 2 * r + m_random.bounded(4);
        w.splits.append(
            {QStringLiteral("Rep %1").arg(r), session.miles, repSeconds, std::min(hr, 184)});
        seconds += repSeconds;
    }
    w.distance
        = roundTo(warm + cool + session.reps * session.miles + (session.reps - 1) * recovery, 0.1);
    w.seconds = std::round(seconds);
    w.heartRate = heartRate(day, 150, 160);
    w.comments = note(
        {"Track was busy, lane 3 for the reps.", "Even splits, pleased.", "Faded on the last two.",
            "Cold, wore tights.", "With the club's Tuesday group."},
        0.45);
    return w;
}

SampleAthlete::Workout SampleAthlete::tempoRun(QDate day)
{
    const double tempoMiles = chance(0.5) ? 3 : 4;
    // Total time for 2 easy miles plus the tempo miles. run then stores it as an even pace over
    // the 5 or 6 miles, which roundTo leaves unchanged.
    const double seconds = 2 * pace(day, EasyPace) + tempoMiles * pace(day, TempoPace);
    Workout w = run(day, tempoMiles + 2, seconds / (tempoMiles + 2),
        QStringLiteral("Tempo: %1 miles at 10K effort, 1 mile warm-up and cool-down")
            .arg(tempoMiles),
        heartRate(day, 155, 165));
    w.route = pick({"River Path", "Canal towpath", "Lake loop"});
    w.comments = note(
        {"Comfortably hard.", "Held 8:00s on the tempo.", "Hard going into the wind."}, 0.35);
    return w;
}

SampleAthlete::Workout SampleAthlete::race(QDate day, const Race &race)
{
    // Race pace from six miles at about 7:38 a mile in June 1988: a little
    // faster for shorter races, slower for longer ones.
    const double perMile = pace(day, 452) * (1 + 0.055 * std::log2(race.miles / 6.0));
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Running");
    w.race = true;
    w.distance = race.miles;
    w.route = QLatin1String(race.route);
    w.workout = QStringLiteral("Race: %1").arg(QLatin1String(race.name));
    double total = 0;
    const int miles = int(race.miles);
    for (int m = 1; m <= miles; ++m) {
        // The first mile is 1.5 % quick, the last whole mile 2.5 % quick and the others random,
        // with 6 % added beyond mile 20 of a marathon.
        const double shape = m == 1 ? 0.985
            : m == miles            ? 0.975
                                    : between(0.99, 1.02) + (race.miles > 20 && m > 20 ? 0.06 : 0);
        const double seconds = roundTo(perMile * shape, 0.1);
        const int hr = day < QDate(1988, 1, 1)
            ? 0
            : std::min(186, 164 + m_random.bounded(6) + std::min(m, 8));
        w.splits.append({QStringLiteral("Mile %1").arg(m), 1.0, seconds, hr});
        total += seconds;
    }
    const double rest = race.miles - miles;
    // A fraction over the whole miles, such as the 0.1 of 13.1, becomes its own split at 5 %
    // faster than race pace. Unlike run, the total time here is the sum of the splits.
    if (rest >= 0.05) {
        const double seconds = roundTo(rest * perMile * 0.95, 0.1);
        w.splits.append(
            {QStringLiteral("Last %1").arg(rest, 0, 'f', 1), roundTo(rest, 0.1), seconds, 0});
        total += seconds;
    }
    w.seconds = total;
    w.heartRate = day < QDate(1988, 1, 1) ? 0 : 170 + m_random.bounded(6);
    w.comments = pick({"Went out a bit fast, held on.", "Negative split, felt great at the end.",
        "Hot and humid, times slow for everyone.", "Club teammate paced me to mile 4.",
        "Windy on the exposed stretch.", "Good run, age-group place."});
    return w;
}

SampleAthlete::Workout SampleAthlete::ride(QDate day, double miles, double mph, const QString &what)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Cycling");
    w.distance = roundTo(miles, 0.1);
    // Time comes from distance and speed: 15 miles at 15 mph is 3600 s.
    w.seconds = std::round(w.distance / mph * 3600);
    w.workout = what;
    w.heartRate = heartRate(day, 122, 140);
    // The route depends only on whether the label contains "Commute".
    w.route = what.contains(QLatin1String("Commute"))
        ? QStringLiteral("Commute to work and back")
        : pick({"County roads", "Lake loop", "Valley Road out-and-back",
            "Club ride from the bike shop"});
    w.comments = note({"Headwind all the way home.", "Flat tire at mile 12.",
                          "Group kept a steady pace.", "Hot, two bottles.", "Hills on Ridge Road."},
        0.3);
    return w;
}

SampleAthlete::Workout SampleAthlete::swim(QDate day)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Swimming");
    // Open-water swims happen only from June to August, and then a quarter of the time; distances
    // are yards rounded to 100.
    const bool open = day.month() >= 6 && day.month() <= 8 && chance(0.25);
    w.distance = roundTo(between(1000, 2000), 100);
    const double per100 = between(112, 128); // 1:52 to 2:08 per 100 yards
    w.seconds = std::round(w.distance / 100 * per100);
    w.route = open ? QStringLiteral("Lake Wilson, open water") : pick({"Town pool", "YMCA pool"});
    w.workout = open
        ? QStringLiteral("Open-water swim along the buoys")
        : pick({"Easy swim, mostly freestyle", "Swim: 4 x 250 yd", "Swim with pull buoy sets"});
    w.comments
        = note({"Shoulders tired.", "Crowded lanes.", "Worked on bilateral breathing."}, 0.25);
    // Only pool swims of 1500 yards or more may get 500-yard splits; 1800 yards gives three, and
    // the remaining 300 has no split.
    if (!open && w.distance >= 1500 && chance(0.35)) {
        const int parts = int(w.distance / 500);
        for (int p = 1; p <= parts; ++p)
            w.splits.append({QStringLiteral("500 yd %1").arg(p), 500,
                roundTo(5 * per100 * between(0.98, 1.03), 1), 0});
    }
    return w;
}

SampleAthlete::Workout SampleAthlete::walk(QDate day)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Walking");
    w.distance = roundTo(between(2, 4), 0.5);
    // 2 to 4 miles in half-mile steps, at 15:30 to 17:30 a mile.
    w.seconds = std::round(w.distance * between(930, 1050));
    w.route = pick({"Neighborhood", "Riverside Park"});
    w.workout = pick({"Walk with Karen and the dog", "Evening walk", "Family walk after dinner"});
    return w;
}

SampleAthlete::Workout SampleAthlete::weights(QDate day)
{
    struct Lift
    {
        const char *exercise;
        int sets, reps;
        double start, gain; // pounds at the start, pounds gained over the log
    };
    static const Lift lifts[] = {
        {"Bench press", 3, 10, 115, 20},
        {"Squat", 3, 10, 135, 30},
        {"Lat pulldown", 3, 12, 90, 20},
        {"Leg curl", 3, 12, 50, 10},
        {"Calf raise", 3, 15, 90, 30},
        {"Lunges", 2, 12, 25, 10},
        {"Sit-ups", 3, 25, 0, 0},
    };
    // Same 0-to-1 progress as pace, so each lift's load grows linearly by gain over the log and is
    // rounded to 5 lb: a squat halfway through is 135 + 15 = 150.
    const double progress
        = double(m_first.daysTo(day)) / std::max<qint64>(1, m_first.daysTo(m_last));
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Weights");
    w.route = QStringLiteral("YMCA weight room");
    w.workout
        = pick({"Strength circuit", "Weights: legs and core", "Weights: upper body and legs"});
    w.seconds = 60 * roundTo(between(40, 60), 5);
    for (const Lift &lift : lifts) {
        // Lunges are left out half the time; sit-ups carry a load of 0.
        if (std::string(lift.exercise) == "Lunges" && chance(0.5))
            continue;
        w.sets.append({QString::fromLatin1(lift.exercise), lift.sets, lift.reps,
            float(roundTo(lift.start + lift.gain * progress, 5))});
    }
    w.comments = note(
        {"Sore from Saturday.", "Added 5 lb on the squat.", "Short on time, skipped lunges."},
        0.25);
    return w;
}

SampleAthlete::Workout SampleAthlete::aerobics(QDate day)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Aerobics");
    w.route = QStringLiteral("YMCA studio");
    w.workout = pick({"Aerobics class", "Step aerobics class", "Circuit class"});
    // Duration of 45, 50 or 60 minutes, picked as text and converted to seconds.
    w.seconds = 60 * pick({"45", "50", "60"}).toInt();
    w.heartRate = heartRate(day, 128, 145);
    return w;
}

SampleAthlete::Workout SampleAthlete::ski(QDate day)
{
    Workout w;
    w.date = day;
    w.sport = QStringLiteral("Misc");
    // December to February gives skiing; any other month gives a hike under the same Misc sport.
    const bool snow = day.month() <= 2 || day.month() == 12;
    w.route = snow ? QStringLiteral("Golf course ski trails") : QStringLiteral("State forest");
    w.workout = snow ? QStringLiteral("Cross-country skiing") : QStringLiteral("Hike");
    w.seconds = 60 * roundTo(between(60, 120), 5);
    w.comments = note({"Fresh snow, slow going.", "Great glide today.", "With Karen."}, 0.4);
    return w;
}

void SampleAthlete::addSummerDay(QList<Workout> &log, QDate day)
{
    // Within 13 weeks before the marathon, Thursday is always a tempo run, Saturday is always a
    // run, and the extra Sunday ride is dropped.
    const bool marathonBlock = weeksToMarathon(day) > 0 && weeksToMarathon(day) <= 13;
    switch (day.dayOfWeek()) {
    case Qt::Monday:
        if (chance(0.5))
            log.append(swim(day));
        break;
    case Qt::Tuesday:
        log.append(intervals(day));
        break;
    case Qt::Wednesday:
        log.append(easyRun(day));
        break;
    case Qt::Thursday:
        if (marathonBlock || chance(0.5))
            log.append(tempoRun(day));
        else
            log.append(
                ride(day, between(14, 18), between(14.5, 16.5), QStringLiteral("Commute ride")));
        break;
    case Qt::Friday:
        if (chance(0.35))
            log.append(walk(day));
        else if (chance(0.3))
            log.append(swim(day));
        break;
    case Qt::Saturday:
        if (!marathonBlock && chance(0.65))
            log.append(
                ride(day, between(25, 45), between(15, 17.5), QStringLiteral("Saturday ride")));
        else
            log.append(easyRun(day));
        break;
    // Sunday is always a long run.
    default:
        log.append(longRun(day));
        if (!marathonBlock && chance(0.2))
            log.append(ride(
                day, between(10, 15), between(13, 15), QStringLiteral("Easy spin with the kids")));
        break;
    }
}

void SampleAthlete::addWinterDay(QList<Workout> &log, QDate day)
{
    switch (day.dayOfWeek()) {
    case Qt::Monday:
        log.append(weights(day));
        break;
    case Qt::Tuesday:
        log.append(intervals(day));
        break;
    case Qt::Wednesday:
        log.append(easyRun(day));
        if (chance(0.5))
            log.append(aerobics(day));
        break;
    case Qt::Thursday:
        log.append(tempoRun(day));
        break;
    case Qt::Friday:
        if (chance(0.5))
            log.append(weights(day));
        else if (chance(0.3))
            log.append(walk(day));
        break;
    case Qt::Saturday:
        if ((day.month() <= 2 || day.month() == 12) && chance(0.4))
            log.append(ski(day));
        else
            log.append(easyRun(day));
        break;
    default:
        log.append(longRun(day));
        break;
    }
}

// Two weeks without running for a tight calf: swims, rides on the trainer
// and weights keep the fitness.
void SampleAthlete::weekWithBreak(QList<Workout> &log, QDate day)
{
    // Wednesday and Sunday are rest days during the break.
    switch (day.dayOfWeek()) {
    case Qt::Monday:
    case Qt::Friday:
        log.append(weights(day));
        break;
    case Qt::Tuesday:
    case Qt::Thursday:
        log.append(swim(day));
        break;
    case Qt::Saturday: {
        Workout w
            = ride(day, between(15, 20), between(15, 16.5), QStringLiteral("Indoor trainer ride"));
        w.route = QStringLiteral("Basement trainer");
        w.comments = day.daysTo(BreakStart) > -3
            ? QStringLiteral("Calf tight, no running for two weeks.")
            : QString();
        log.append(w);
        break;
    }
    default:
        break;
    }
}

void SampleAthlete::addDay(QList<Workout> &log, QDate day)
{
    // The checks run in priority order. A race day always logs its race, even when the next day is
    // also a race. The rest, recovery, break and holiday rules all win over the seasonal schedule.
    if (const Race *race = raceOn(day)) {
        // this-> is needed because the local pointer named race hides the member function of the
        // same name.
        log.append(this->race(day, *race));
        return;
    }
    // Rest the day before a race, and three easy days after the marathon.
    if (raceOn(day.addDays(1)))
        return;
    // The seven days after the marathon: walks on Wednesday and Saturday only.
    if (day > Marathon && day <= Marathon.addDays(7)) {
        if (day.dayOfWeek() == Qt::Wednesday || day.dayOfWeek() == Qt::Saturday)
            log.append(walk(day));
        return;
    }
    if (day >= BreakStart && day <= BreakEnd) {
        weekWithBreak(log, day);
        return;
    }
    // Christmas week: walks with the family only.
    if (day.month() == 12 && day.day() >= 24 && day.day() <= 31) {
        if (chance(0.5))
            log.append(walk(day));
        return;
    }
    if (isSummer(day))
        addSummerDay(log, day);
    else
        addWinterDay(log, day);
}

QList<SampleAthlete::Workout> SampleAthlete::log(QDate first, QDate last, QDate skip)
{
    // The range must be stored before any builder runs, since pace, weigh and weights measure
    // progress from it.
    m_first = first;
    m_last = last;
    QList<Workout> log;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // The skipped day has its own workout, and the day before it is rest.
        if (day == skip || day.addDays(1) == skip)
            continue;
        const qsizetype before = log.size();
        addDay(log, day);
        // Only workouts added for this day are offered to weigh, and swims and walks are passed
        // over; weigh itself limits weighings to one per week.
        for (qsizetype i = before; i < log.size(); ++i) {
            if (log[i].sport != QLatin1String("Swimming")
                && log[i].sport != QLatin1String("Walking"))
                weigh(log[i]);
        }
    }
    return log;
}

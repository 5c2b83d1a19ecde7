// veltro-make-sample PATH: writes the sample database the tips talk about:
// two seasons of varied training around 1988 in all seven sports, splits on
// some distance workouts, sets on the weight workouts, a few templates, and
// the run of 10 June 1988 whose mile splits the details tip uses to show a
// details graph.

#include "WorkoutGenerator.h"
#include "app/core/Currency.h"
#include "app/core/PaceFormat.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

const QDate ShowcaseDay(1988, 6, 10);

// Minutes, seconds and heart rate of each mile of the showcase run.
struct Mile
{
    int minutes;
    double seconds;
    int heartRate;
};
constexpr Mile Miles[] = {
    {7, 52.4, 148}, {7, 41.0, 156}, {7, 38.7, 161}, {7, 44.2, 163}, {7, 35.9, 167}, {7, 21.3, 174}};

void setTime(Recordset &rs, int hours, int minutes, double seconds)
{
    rs.setValue(QStringLiteral("Timehour"), hours);
    rs.setValue(QStringLiteral("Timeminute"), minutes);
    rs.setValue(QStringLiteral("Timesec"), seconds);
}

// The one workout of that day: a six-mile race with a split per mile.
void addShowcaseRun(Database &db)
{
    const double day = DateSerial::fromDate(ShowcaseDay);
    db.execute(
        QStringLiteral("DELETE FROM Athlete WHERE [Date] = %1").arg(DateSerial::toSqlText(day)));

    double total = 0;
    for (const Mile &m : Miles)
        total += m.minutes * 60 + m.seconds;
    const int whole = int(total);
    const double distance = 6;

    auto athlete = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    athlete->addNew();
    const int number = athlete->value(QStringLiteral("Workout No")).toInt();
    athlete->setValue(QStringLiteral("Date"), day);
    athlete->setValue(QStringLiteral("Sport"), QStringLiteral("Running"));
    athlete->setValue(QStringLiteral("Training"), false);
    athlete->setValue(QStringLiteral("Racing"), true);
    athlete->setValue(QStringLiteral("Distance"), distance);
    setTime(*athlete, whole / 3600, whole / 60 % 60, total - whole + whole % 60);
    athlete->setValue(QStringLiteral("Totaltime"), float(total));
    athlete->setValue(QStringLiteral("Pace"),
        SportPace(Currency::fromDouble(distance), float(total), 2, 1, false));
    athlete->setValue(QStringLiteral("Route"), QStringLiteral("River Path"));
    athlete->setValue(QStringLiteral("Workout"), QStringLiteral("Six-mile race, mile splits"));
    athlete->setValue(QStringLiteral("Comments"), QStringLiteral("Even pace, strong last mile."));
    athlete->setValue(QStringLiteral("Weight"), 68.5f);
    athlete->setValue(QStringLiteral("Heart Rate"), 165);
    athlete->update();

    auto splits = db.openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
    int mile = 0;
    for (const Mile &m : Miles) {
        splits->addNew();
        splits->setValue(QStringLiteral("Workout No"), number);
        splits->setValue(QStringLiteral("Split"), QStringLiteral("Mile %1").arg(++mile));
        splits->setValue(QStringLiteral("Distance"), 1.0);
        setTime(*splits, 0, m.minutes, m.seconds);
        splits->setValue(QStringLiteral("Totaltime"), float(m.minutes * 60 + m.seconds));
        splits->setValue(QStringLiteral("Heart Rate"), m.heartRate);
        splits->update();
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
        QFile::remove(path);
        WorkoutGenerator::Options options;
        options.workouts = 560;
        options.first = QDate(1987, 7, 1);
        options.last = QDate(1989, 6, 30);
        options.templates = 7;
        options.seed = 610;
        options.metric = false;
        WorkoutGenerator(options).createFile(path);
        auto db = Database::open(path);
        addShowcaseRun(*db);
        db->close();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "veltro-make-sample: %s\n", e.what());
        QFile::remove(path);
        return 1;
    }
    return 0;
}

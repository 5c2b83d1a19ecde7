#pragma once

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>

// The athlete of the sample database: a club runner who races from the mile
// to the marathon at about 7:30 a mile over six miles, rides and swims in the
// summer, lifts and goes to an aerobics class in the winter, skis when there
// is snow, and walks with the family. Two seasons of his log, week by week:
// easy runs, long runs, track intervals and tempo runs with their splits,
// races with mile splits, rides, swims, weights with sets. English units.
class SampleAthlete
{
public:
    struct Split
    {
        QString name;
        double distance = 0; // miles, yards for swims; 0 for none
        double seconds = 0;
        int heartRate = 0; // 0 for none
    };
    struct Set
    {
        QString exercise;
        int sets = 0;
        int reps = 0;
        float weight = 0; // pounds
    };
    struct Workout
    {
        QDate date;
        QString sport;
        bool race = false;
        double distance = 0;
        double seconds = 0;
        QString route;
        QString workout;
        QString comments;
        float bodyWeight = 0; // 0 for none
        int heartRate = 0; // 0 for none
        QList<Split> splits;
        QList<Set> sets;
    };

    explicit SampleAthlete(quint32 seed);

    // Every workout from `first` to `last`, in date order, leaving out `skip`
    // (a day whose workout is written separately).
    QList<Workout> log(QDate first, QDate last, QDate skip);

private:
    struct Race
    {
        QDate date;
        double miles;
        const char *name;
        const char *route;
    };

    void addDay(QList<Workout> &log, QDate day);
    void addSummerDay(QList<Workout> &log, QDate day);
    void addWinterDay(QList<Workout> &log, QDate day);
    void weekWithBreak(QList<Workout> &log, QDate day);

    Workout run(QDate day, double miles, double secondsPerMile, const QString &what, int heartRate);
    Workout easyRun(QDate day);
    Workout longRun(QDate day);
    Workout intervals(QDate day);
    Workout tempoRun(QDate day);
    Workout race(QDate day, const Race &race);
    Workout ride(QDate day, double miles, double mph, const QString &what);
    Workout swim(QDate day);
    Workout walk(QDate day);
    Workout weights(QDate day);
    Workout aerobics(QDate day);
    Workout ski(QDate day);

    // Seconds per mile for an effort, from the runner's fitness on that day.
    double pace(QDate day, double baseSecondsPerMile);
    double between(double low, double high);
    bool chance(double probability);
    int heartRate(QDate day, int low, int high);
    QString pick(std::initializer_list<const char *> texts);
    QString note(std::initializer_list<const char *> notes, double probability);
    const Race *raceOn(QDate day) const;
    double weeksToMarathon(QDate day) const;
    void weigh(Workout &w);

    QRandomGenerator m_random;
    QDate m_first;
    QDate m_last;
    int m_lastWeighedWeek = -1;
    static const QList<Race> Races;
};

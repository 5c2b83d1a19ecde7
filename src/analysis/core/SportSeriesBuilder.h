#pragma once

#include "analysis/core/SportSeries.h"
#include "analysis/core/WeekStart.h"

class Sport;
class Database;

// What a sport graph is built for.
struct SportSeriesRequest
{
    double currentDate = 0; // the current record's Date: the graphs end there
    double oldestDate = 0; // the Date of the oldest workout of the record set
    const Sport *sport = nullptr; // nullptr: all sports
    bool wholeYear = true; // graph one year, else six months
    WeekStart weekStart = WeekStart::Sunday;
    bool metric = false;
};

// The series of a sport graph a build makes: the weekly and monthly ones
// come from one query, the yearly one from another.
enum class SeriesParts { WeeksAndMonths = 1, Years = 2, All = 3 };

// Builds the weekly, monthly and yearly buckets of a sport graph from the
// workout table. The weekly and monthly series come from one query over the
// period (from the first day of its first month, so the first month is
// whole); the yearly series from one query that the database groups by
// year. A sport matches by the database's text equality, which ignores
// letter case; the sport name is a parameter of the queries.
//
// The years reach back to the oldest workout: when they span more than an
// eighth of the table's dates, the yearly query reads the table straight
// through, in the order it is stored, rather than through the date index,
// which would visit its rows in date order, one page of the file for
// nearly every row.
class SportSeriesBuilder
{
public:
    explicit SportSeriesBuilder(Database &database);

    // Throws the engine's AppError when a query fails. The series left out
    // of `parts` stay empty; the first days of all three are always set.
    SportSeries build(const SportSeriesRequest &request, SeriesParts parts = SeriesParts::All);

    // The rows the last build read: the workouts of the period, and one row
    // per year of the yearly series.
    int rowsRead() const { return m_rowsRead; }

private:
    struct Workout
    {
        QDate day;
        Currency distance;
        double seconds = 0;
    };

    QList<Workout> periodWorkouts(const SportSeries &series, const SportSeriesRequest &request);
    void buildYearly(SportSeries &series, const SportSeriesRequest &request);
    QString yearsAccess(const SportSeriesRequest &request);
    static QString sportCondition(const SportSeriesRequest &request);
    static QStringList sportNames(const SportSeriesRequest &request);

    Database &m_database;
    int m_rowsRead = 0;
};

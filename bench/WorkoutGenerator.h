#pragma once

#include <QDate>
#include <QString>

class Database;

// Fills a workout database with varied, plausible training: the seven sports
// in realistic shares, distances and times that fit each sport, splits on a
// third of the distance workouts, sets on weight workouts, and a few
// templates. The same seed always gives the same file.
class WorkoutGenerator
{
public:
    struct Options
    {
        int workouts = 100000;
        QDate first = QDate(1996, 1, 1);
        QDate last = QDate(2025, 12, 31);
        int templates = 12;
        quint32 seed = 1988;
        bool metric = true;
    };

    explicit WorkoutGenerator(Options options)
        : m_options(options)
    {
    }

    // Creates the file (it must not exist) and fills it.
    void createFile(const QString &path) const;
    void fill(Database &db) const;

private:
    Options m_options;
};

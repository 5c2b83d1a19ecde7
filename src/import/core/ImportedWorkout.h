#pragma once

#include "app/core/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// A workout ready to be stored, in the user's sports and units, with the
// values the record editing derives (total time and pace) already computed.

struct ImportedSplit
{
    QString name; // "Lap 1" …
    Currency distance;
    int hours = 0;
    int minutes = 0;
    Currency seconds;
    float totalTime = 0;
    std::optional<int> heartRate; // 0 … 254
};

struct ImportedSet
{
    QString exercise;
    int sets = 1;
    int repetitions = 0;
    float weight = 0;
};

struct ImportedWorkout
{
    QDate date; // the local date of the start
    QString sport; // a name of the user's sport list
    bool racing = false;
    Currency distance;
    int hours = 0;
    int minutes = 0;
    Currency seconds;
    float totalTime = 0;
    QString pace;
    QString route;
    QString workout;
    QString comments;
    std::optional<float> weight;
    std::optional<int> heartRate;
    QList<ImportedSplit> splits;
    QList<ImportedSet> sets;

    // For finding the workout again: the start in UTC and the distance in
    // metres, when the file gave them.
    QDateTime start;
    std::optional<double> metres;
    // Told beside the file's result: a measured distance the sport does not keep.
    QString note;
};

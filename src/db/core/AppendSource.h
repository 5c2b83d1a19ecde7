#pragma once

#include <QString>

class Database;

// What a database offered for appending holds, found from its table and
// field names. Table names must match exactly, letter case included, because
// files of earlier versions are told apart by them; field names follow the
// engine's usual case-insensitive lookup.
struct AppendSource
{
    bool hasWorkouts = false; // an "Athlete" table
    bool hasTotalTime = false; // Athlete has "Totaltime"
    bool hasWeight = false; // Athlete has "Weight"
    bool hasHeartRate = false; // Athlete has "Heart Rate"
    bool hasTemplates = false; // a "Frequent" or "frequent" table
    QString templateTable; // its name as stored
    bool hasSplits = false; // a "Splits" table
    bool hasSets = false; // a "SplitsW" table
    bool hasSize = false; // SplitsW has "Size"

    static AppendSource inspect(const Database &source);
};

#pragma once

#include "insight/core/OneRepMax.h"

#include <QStringList>

class Database;
class SportList;

// What a stored workout (with its splits and sets) has just bettered: each
// personal record of its sport that it beats, and each exercise whose best
// estimated one-repetition maximum it raises, against every other workout
// of the file. A record that no other workout held yet is not news: the
// first effort at a distance is not announced.
namespace NewRecords {

// The phrases, one a record: "10 km in 41:32", "Bench Press 1RM 116.7".
QStringList of(Database &database, const SportList &sports, bool metric, OneRepMaxFormula formula,
    qint64 workout);
// The status-bar line of those phrases ("New record: 10 km in 41:32"); empty
// for none.
QString announcement(const QStringList &phrases);

} // namespace NewRecords

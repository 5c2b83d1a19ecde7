#pragma once

#include <QString>
#include <utility>

// import: importing a folder of FIT files of one hour each (one record a
// second, six laps) into an empty database through the importer, against
// bare SQLite reading the same files' bytes and inserting the same rows
// (the workout, its splits and its import record), one transaction a file
// in both. Returns the best milliseconds of a few rounds, ours and bare.
std::pair<double, double> importFigures(const QString &folder, int files);

#pragma once

#include <QString>
#include <QStringList>

// The corpus measured against SQLite's own recovery: each workout file is
// damaged in every way of a fixed list (cut at a page boundary and inside a
// page; header fields: magic text, page size 0, 1000 and 65536, page count
// 1, schema format 9, payload fractions; zeroed pages and a zeroed table
// root; b-tree page headers, garbage pages, bit flips), the damage drawn
// from one seed so that a run can be repeated. Each copy is opened as the
// program opens it, repaired by the code the Repair command runs, and its
// repaired rows compared with the intact original rows .recover gets back.
// Prints one line per kind of damage and a total; returns the number of
// rows lost against the reference plus damaged files opened silently.
struct ReferenceCorpus
{
    QString shell; // a sqlite3 shell whose .recover works
    QStringList files; // sound workout files to damage
    quint32 seed = 1;
    int rounds = 4; // copies of each kind of damage per file
    QString folder; // where the copies are made
    bool verbose = false;

    int run() const;
    // One damaged copy of an original, repaired in place; prints the rows lost.
    int runOne(const QString &damaged, const QString &original) const;
};

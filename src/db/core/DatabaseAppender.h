#pragma once

#include "db/core/AppendSource.h"

#include <QStringList>
#include <QVariant>
#include <memory>

class AppendProgress;
class Database;
class DetailSource;
class TableReader;
class TableWriter;

// Copies every workout with its detail rows, and every frequent-record
// template, from a source database into a target one. It is also how files of
// the previous layout are brought up to date: fields the source lacks are
// left empty, or computed (the total time).
//
// Workouts get new numbers from the target's counter; the details of each are
// written right after it under its new number, so a detail row always follows
// its own workout. Nothing is checked for duplicates: appending a file twice
// copies its workouts twice.
//
// There is no all-or-nothing: rows are committed in batches, and when a copy
// fails, everything copied before the failure is committed before the error
// goes on to the caller. Template names are checked before anything is
// copied: a template whose name the target has already is left out, and the
// user is told which were, rather than the copy stopping half done.
//
// The details of the workouts are read in one ordered pass over each detail
// table, merged with the workouts as they go by, which gives the same rows in
// the same order as a query per workout at a fraction of the cost.
class DatabaseAppender
{
public:
    // Rows are committed about this often (milliseconds), and at the end.
    static constexpr int CommitInterval = 1000;

    DatabaseAppender(Database &target, Database &source, AppendProgress &progress);
    ~DatabaseAppender();

    const AppendSource &offers() const { return m_offers; }

    // Throws AppError.
    void run();

    // Opens the target, then the source, both exclusively, appends and closes them.
    static void append(
        const QString &targetPath, const QString &sourcePath, AppendProgress &progress);

private:
    bool copyWorkouts(); // false when the source's workout table is empty
    void copyWorkout(const TableReader &row);
    void copyDetails(qint64 oldNumber, const QVariant &newNumber);
    bool copySplits(qint64 oldNumber, const QVariant &newNumber);
    void copySets(qint64 oldNumber, const QVariant &newNumber);
    void copyTemplates();
    int rowCount(const QString &table) const;
    QStringList clashingTemplates() const;
    static QString foldedName(const QString &name);

    Database &m_target;
    Database &m_source;
    AppendProgress &m_progress;
    AppendSource m_offers;
    std::unique_ptr<TableWriter> m_workoutWriter;
    std::unique_ptr<TableWriter> m_splitWriter;
    std::unique_ptr<TableWriter> m_setWriter;
    std::unique_ptr<DetailSource> m_splits;
    std::unique_ptr<DetailSource> m_sets;
    QStringList m_skippedTemplates; // left out: the target has their names already
};

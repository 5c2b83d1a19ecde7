#pragma once

#include "import/core/Activity.h"
#include "import/core/ImportHistory.h"
#include "import/core/ImportSummary.h"
#include "import/core/WorkoutInserter.h"

#include <QByteArray>
#include <QStringList>

class ActivityConverter;
class Database;
class ImportProgress;

// Imports workouts from files into an open database. Each file is read
// whole (up to MaximumFileSize), recognised by its content, turned into
// workouts and stored in one transaction of its own: a file is imported
// entirely or not at all, and a failing file leaves the others alone.
// Workouts already in the database, and files imported before, are skipped
// and counted (see ImportHistory). Activities without a start are left out
// and named in the file's notes; a file of nothing else is refused.
class WorkoutImporter
{
public:
    static constexpr qint64 MaximumFileSize = 50 * 1024 * 1024;

    WorkoutImporter(Database &db, const ActivityConverter &converter);

    // Files and folders as the user chose them (see ImportFileList).
    ImportSummary run(const QStringList &paths, ImportProgress &progress);
    ImportFileResult importFile(const QString &path);

private:
    static QByteArray readFile(const QString &path);
    QList<ImportedWorkout> workoutsOf(
        const QByteArray &bytes, const QString &path, QStringList &notes) const;
    QList<ImportedWorkout> convert(
        const QList<Activity> &activities, const QString &path, QStringList &notes) const;
    void store(
        const QList<ImportedWorkout> &workouts, const QByteArray &hash, ImportFileResult &result);

    Database &m_db;
    const ActivityConverter &m_converter;
    ImportHistory m_history;
    WorkoutInserter m_inserter;
};

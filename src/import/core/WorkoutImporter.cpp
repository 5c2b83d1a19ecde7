/*
 * Imports the files one after another. run expands the chosen paths and asks the progress object
 * before each file; importFile reads the bytes, turns them into workouts by the kind
 * ImportFileKinds::detect finds, and then stores them. A file whose hash the import history
 * already holds is reported as a duplicate before anything is written. Otherwise store writes the
 * file's new workouts in one transaction and records each of them in the history with the file's
 * hash. importFile catches a file's errors and makes them that file's Failed result, so the loop
 * goes on with the next file.
 */
#include "import/core/WorkoutImporter.h"

#include "db/core/Database.h"
#include "import/core/ActivityConverter.h"
#include "import/core/CsvWorkoutReader.h"
#include "import/core/FitActivityReader.h"
#include "import/core/GpxReader.h"
#include "import/core/ImportError.h"
#include "import/core/ImportFileKind.h"
#include "import/core/ImportFileList.h"
#include "import/core/ImportProgress.h"
#include "import/core/ImportText.h"
#include "import/core/TcxReader.h"

#include <QFile>
#include <sqlite3.h>

// Both helpers are given the same Database, and store opens its transaction around their writes.
WorkoutImporter::WorkoutImporter(Database &db, const ActivityConverter &converter)
    : m_db(db)
    , m_converter(converter)
    , m_history(db)
    , m_inserter(db)
{
}

ImportSummary WorkoutImporter::run(const QStringList &paths, ImportProgress &progress)
{
    const QStringList files = ImportFileList::expand(paths);
    ImportSummary summary;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // A false answer cancels: the files not yet started, this one included, are counted as
        // cancelled, so 10 files refused at index 3 give 7.
        if (!progress.fileStarting(int(i), int(files.size()), files.at(i))) {
            summary.setCancelled(int(files.size() - i));
            break;
        }
        const ImportFileResult result = importFile(files.at(i));
        summary.add(result);
        progress.fileDone(result);
    }
    return summary;
}

ImportFileResult WorkoutImporter::importFile(const QString &path)
{
    ImportFileResult result;
    result.path = path;
    try {
        const QByteArray bytes = readFile(path);
        const QList<ImportedWorkout> workouts = workoutsOf(bytes, path, result.notes);
        // The hash covers only the bytes, so the same content under another name also counts as
        // already imported. Conversion comes first, so a duplicate file still reports how many
        // workouts it holds.
        const QByteArray hash = ImportHistory::fileHash(bytes);
        if (m_history.containsFile(hash)) {
            result.outcome = ImportFileResult::Outcome::Duplicate;
            result.duplicates = int(workouts.size());
            result.reason = ImportText(TextId::ImportDetailFileSeen);
            return result;
        }
        store(workouts, hash, result);
    } catch (const AppError &e) {
        // Replaces the whole result, so notes and any counts that store had already set are
        // dropped along with it.
        result = ImportFileResult {path, ImportFileResult::Outcome::Failed, 0, 0, e.description()};
    } catch (const std::bad_alloc &) {
        // MaximumFileSize >> 20 gives the limit in MiB: 50 * 1024 * 1024 >> 20 is 50.
        result = ImportFileResult {path, ImportFileResult::Outcome::Failed, 0, 0,
            ImportText(TextId::ImportTooLarge, {QString::number(MaximumFileSize >> 20)})};
    }
    return result;
}

QByteArray WorkoutImporter::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(TextId::ImportCannotRead, {file.errorString()});
    // The size is checked before reading, so a file that is too large is refused without loading
    // it.
    if (file.size() > MaximumFileSize)
        throw ImportError(TextId::ImportTooLarge, {QString::number(MaximumFileSize >> 20)});
    // A file that grows while it is read still stops at the limit.
    QByteArray bytes = file.read(MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw ImportError(TextId::ImportCannotRead, {file.errorString()});
    // Reading one byte past the limit tells a file that grew beyond it apart from one that is
    // exactly at it.
    if (bytes.size() > MaximumFileSize)
        throw ImportError(TextId::ImportTooLarge, {QString::number(MaximumFileSize >> 20)});
    // Tested after the size checks, so an empty file is refused before format detection.
    if (bytes.isEmpty())
        throw ImportError(TextId::ImportEmptyFile);
    return bytes;
}

QList<ImportedWorkout> WorkoutImporter::workoutsOf(
    const QByteArray &bytes, const QString &path, QStringList &notes) const
{
    QList<Activity> activities;
    switch (ImportFileKinds::detect(bytes, path)) {
    case ImportFileKind::Fit:
        activities = FitActivityReader::read(bytes);
        break;
    case ImportFileKind::Tcx:
        activities = TcxReader::read(bytes);
        break;
    case ImportFileKind::Gpx:
        activities = GpxReader::read(bytes);
        break;
    case ImportFileKind::Csv:
        // CSV files yield ImportedWorkouts directly and skip convert, so they get no notes about
        // untimed activities or points.
        return CsvWorkoutReader::read(bytes, m_converter);
    case ImportFileKind::Unknown:
        throw ImportError(TextId::ImportUnknownKind);
    }
    return convert(activities, path, notes);
}

QList<ImportedWorkout> WorkoutImporter::convert(
    const QList<Activity> &activities, const QString &path, QStringList &notes) const
{
    QList<ImportedWorkout> workouts;
    int untimed = 0, withoutPosition = 0;
    bool deviceTimeOnly = false;
    for (const Activity &activity : activities) {
        // Counted for every activity, including the ones left out below for lacking a start.
        withoutPosition += activity.pointsWithoutPosition;
        if (!activity.start.isValid()) {
            ++untimed;
            // Records whether any untimed activity had only device time, which selects the more
            // specific error when nothing is left.
            deviceTimeOnly = deviceTimeOnly || activity.deviceTimeOnly;
            continue;
        }
        workouts.append(m_converter.convert(activity, path));
        const QString &note = workouts.last().note;
        // Each distinct workout note is listed only once for the file.
        if (!note.isEmpty() && !notes.contains(note))
            notes << note;
    }
    if (workouts.isEmpty()) {
        if (deviceTimeOnly)
            throw ImportError(TextId::ImportDeviceTimeOnly);
        // One untimed activity gives the start-time message and several give the plural one; an
        // empty list has untimed 0 and also gives the start-time message.
        throw ImportError(untimed > 1 ? TextId::ImportNoTimes : TextId::ImportNoStartTime);
    }
    if (untimed > 0)
        notes << ImportText(TextId::ImportSkippedUntimed, {QString::number(untimed)});
    if (withoutPosition > 0)
        notes << ImportText(TextId::ImportSkippedPoints, {QString::number(withoutPosition)});
    return workouts;
}

void WorkoutImporter::store(
    const QList<ImportedWorkout> &workouts, const QByteArray &hash, ImportFileResult &result)
{
    m_db.beginTransaction();
    try {
        for (const ImportedWorkout &workout : workouts) {
            // Known workouts are counted but not written, and the file's other workouts still go
            // in.
            if (m_history.contains(workout)) {
                ++result.duplicates;
                continue;
            }
            m_history.add(m_inserter.insert(workout), workout, hash);
            ++result.imported;
        }
        m_db.commitTransaction();
    } catch (const AppError &e) {
        // The engine may have ended the transaction itself (a full disk).
        if (!sqlite3_get_autocommit(m_db.handle()))
            m_db.rollbackTransaction();
        throw ImportError(TextId::ImportWriteFailed, {e.description()});
    }
    // A file whose workouts were all known counts as Duplicate even though its hash was new, and
    // nothing is added to the history for it.
    result.outcome = result.imported > 0 ? ImportFileResult::Outcome::Imported
                                         : ImportFileResult::Outcome::Duplicate;
    if (result.imported == 0)
        result.reason = ImportText(TextId::ImportDetailAllDuplicates);
}

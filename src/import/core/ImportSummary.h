#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What became of one file of an import.
struct ImportFileResult
{
    enum class Outcome {
        Imported, // at least one workout was stored
        Duplicate, // nothing new: the file or all its workouts were there
        Failed, // the file could not be read or stored; nothing of it stays
    };

    QString path;
    Outcome outcome = Outcome::Failed;
    int imported = 0; // workouts stored
    int duplicates = 0; // workouts skipped as already in the database
    QString reason; // why it failed, or why it was skipped as a whole
    // What the user should know of a file that was read: activities or points
    // left out, distances a sport does not keep.
    QStringList notes;
};

// What an import did: one result per file looked at, the totals, and the
// files left when it was cancelled.
class ImportSummary
{
public:
    void add(const ImportFileResult &result);
    void setCancelled(int filesLeft);

    const QList<ImportFileResult> &files() const { return m_files; }
    int workoutsImported() const { return m_imported; }
    int duplicatesSkipped() const { return m_duplicates; }
    int filesFailed() const { return m_failed; }
    bool cancelled() const { return m_cancelled; }
    int filesLeft() const { return m_filesLeft; }

    // "Workouts imported: 3; skipped as duplicates: 1. Files failed: 0.",
    // and a line for a cancelled import.
    QString totalsText() const;
    // The result column's word and the details column's text of a file.
    static QString outcomeText(const ImportFileResult &result);
    static QString detailsText(const ImportFileResult &result);

private:
    QList<ImportFileResult> m_files;
    int m_imported = 0;
    int m_duplicates = 0;
    int m_failed = 0;
    bool m_cancelled = false;
    int m_filesLeft = 0;
};

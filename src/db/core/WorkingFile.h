#pragma once

#include <QString>

// A file that Compact or Repair writes under a name of its own beside its
// destination, and that takes the destination's name only once it is whole.
// A run that was killed or failed leaves at most this file (and SQLite's
// journal of it) behind; the next run under the same name removes them before
// it starts, so a leftover never blocks it.
class WorkingFile
{
public:
    // name: the destination's path followed by a suffix of the operation's own.
    explicit WorkingFile(QString name);
    // Removes the file unless it was moved into place.
    ~WorkingFile();
    WorkingFile(const WorkingFile &) = delete;
    WorkingFile &operator=(const WorkingFile &) = delete;

    const QString &path() const { return m_path; }

    // Removes the file and any journal SQLite keeps beside it.
    void remove();

    // Writes the file through to the disk and gives it the destination's name.
    // With replace false an existing destination is left alone and
    // DatabaseExists is raised.
    void moveTo(const QString &destination, bool replace);

    // Writes a file through to the disk; false when that failed.
    static bool sync(const QString &path);

private:
    static bool renameWithoutReplacing(const QString &from, const QString &to);

    QString m_path;
    bool m_moved = false;
};

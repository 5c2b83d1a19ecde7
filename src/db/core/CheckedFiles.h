#pragma once

#include <QString>
#include <optional>

// The files known to be sound, so that the full damage check of opening is
// paid once per change of a file and not on every open (a query by example
// reopens the file twice). A file is marked after it passed the check, and
// again after this program closed it cleanly (its own writes are sound); it
// stays marked while its size, modification time, inode and SQLite's change
// counter are what they were. A file changed within the clock's resolution
// of being marked could change again unseen, so such a mark is not kept, and
// neither is one of a file with a journal beside it (SQLite will change the
// file when it rolls the journal back).
//
// The file is read only while SQLite does not hold it: closing any
// descriptor of a file drops every lock the process holds on it. So a file
// is looked at before it is opened, and that look is what a passing check
// marks.
//
// Marks live for the run, and in a store file when one is set (the
// application folder's), so that the next start does not check again.
class CheckedFiles
{
public:
    struct Look
    {
        QString path; // absolute
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        quint32 changeCounter = 0;
        qint64 lookedAtNs = 0; // when it was looked at; not part of the look itself

        bool operator==(const Look &o) const
        {
            return path == o.path && size == o.size && modifiedNs == o.modifiedNs
                && inode == o.inode && changeCounter == o.changeCounter;
        }
    };

    // What the file looks like now; none when it cannot be read or has a journal.
    static std::optional<Look> look(const QString &path);
    static bool isChecked(const Look &look);
    // Marks the file as it was when looked at.
    static void mark(const Look &look);
    static void forget(const QString &path);

    // Where marks are kept between runs; an empty name keeps them for this run only.
    static void setStoreFile(const QString &file);
    // Marks kept, the oldest dropped first.
    static constexpr int MaxMarks = 32;
};

#pragma once

#include <QStringList>

class Settings;

// The recent-file list of the File menu: up to four database paths, newest
// first. Paths compare exactly, letter case included. The settings store
// keeps it as Database/NumMRUs and Database/MRU1 … MRU4; the menu shows
// entry i as "&i path", so the path starts at the caption's fourth character
// and the digit is the entry's accelerator.
class RecentFileList
{
public:
    static constexpr int MaxEntries = 4;

    int count() const { return int(m_paths.size()); }
    // Entry i, 1-based; empty when there is none.
    QString path(int i) const { return m_paths.value(i - 1); }
    const QStringList &paths() const { return m_paths; }

    // Puts the path first: an entry already in the list moves up, a new one
    // pushes the oldest out when the list is full. Returns the new count.
    int add(const QString &path);

    // Reads the stored list; a count outside 0 … 4 is taken to the nearest.
    void load(const Settings &settings);
    void save(Settings &settings) const;

    static QString caption(int i, const QString &path);
    static QString pathOfCaption(const QString &caption);

private:
    QStringList m_paths;
};

/*
 * Keeps the recently opened database paths newest first, up to MaxEntries, and reads and writes
 * them through the settings' count and numbered entries.
 */
#include "mainwin/core/RecentFileList.h"

#include "app/core/Settings.h"

#include <algorithm>

int RecentFileList::add(const QString &path)
{
    // A path already in the list moves to the front; a new path drops the oldest entry only when
    // the list is full.
    const qsizetype found = m_paths.indexOf(path);
    if (found >= 0)
        m_paths.removeAt(found);
    else if (m_paths.size() == MaxEntries)
        m_paths.removeLast();
    m_paths.prepend(path);
    return count();
}

void RecentFileList::load(const Settings &settings)
{
    m_paths.clear();
    // Clamping keeps a bad stored count from reading below zero or past MaxEntries.
    const int stored = std::clamp(settings.integer(SettingsKey::NumMRUs), 0, int(MaxEntries));
    for (int i = 1; i <= stored; ++i)
        m_paths.append(settings.mru(i));
}

void RecentFileList::save(Settings &settings) const
{
    settings.setInteger(SettingsKey::NumMRUs, count());
    for (int i = 1; i <= count(); ++i)
        settings.setMru(i, path(i));
}

QString RecentFileList::caption(int i, const QString &path)
{
    return u'&' + QString::number(i) + u' ' + path;
}

QString RecentFileList::pathOfCaption(const QString &caption)
{
    // Drops the three characters of "&n ", so "&2 C:/a.db" gives "C:/a.db"; this holds only for
    // one-digit numbers.
    return caption.mid(3);
}

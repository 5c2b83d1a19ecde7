/*
 * Locates activity folders of mounted devices and lists their activity files. find scans each
 * root's subfolders for a case-insensitive GARMIN/Activity path, then appends the user's added
 * folders that exist, and keeps each folder once by its canonical path. The roots come either from
 * the system's standard mount points or from a process-wide override that tests set and clear. The
 * added folders are stored as one string joined with the platform's path-list separator.
 */
#include "import/core/DeviceFolders.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// A function-local static holding the override for the whole process. Once it is set, even to an
// empty list, roots() returns it instead of the system roots.
std::optional<QStringList> &rootsOverride()
{
    static std::optional<QStringList> roots;
    return roots;
}

QStringList systemRoots()
{
    QStringList roots {QStringLiteral("/media"), QStringLiteral("/run/media")};
    // The per-user mount folders are added only when USER is set and non-empty.
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
        roots << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    return roots;
}

// Resolves symbolic links so that two spellings of one folder compare equal. For a path that does
// not exist, canonicalFilePath is empty, so the cleaned path is used instead.
QString canonical(const QString &folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(folder) : path;
}

} // namespace

QStringList DeviceFolders::roots()
{
    return rootsOverride() ? *rootsOverride() : systemRoots();
}

void DeviceFolders::setRootsOverride(const QStringList &roots)
{
    rootsOverride() = roots;
}

void DeviceFolders::clearRootsOverride()
{
    rootsOverride().reset();
}

// Returns the path with the child's own spelling on disk, or an empty string when no subfolder
// matches or the folder cannot be listed.
QString DeviceFolders::childNamed(const QString &folder, const QString &name)
{
    const QStringList children = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &child : children) {
        if (child.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + child;
    }
    return {};
}

QString DeviceFolders::activityFolderOf(const QString &volume)
{
    const QString garmin = childNamed(volume, QStringLiteral("GARMIN"));
    return garmin.isEmpty() ? QString() : childNamed(garmin, QStringLiteral("Activity"));
}

QStringList DeviceFolders::find(const QStringList &roots, const QStringList &added)
{
    QStringList folders, seen;
    // Keeps the first spelling of a folder. A later path resolving to the same canonical path,
    // such as an added folder that duplicates a found device folder, is dropped.
    const auto take = [&](const QString &folder) {
        const QString key = canonical(folder);
        if (!seen.contains(key)) {
            seen << key;
            folders << folder;
        }
    };
    for (const QString &root : roots) {
        const QDir dir(root);
        const QStringList volumes
            = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString &volume : volumes) {
            const QString activities = activityFolderOf(dir.filePath(volume));
            if (!activities.isEmpty())
                take(activities);
        }
    }
    for (const QString &folder : added) {
        if (QFileInfo(folder).isDir())
            take(folder);
    }
    return folders;
}

QStringList DeviceFolders::activityFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    // Name filters compare without regard to case.
    const QStringList names
        = dir.entryList({QStringLiteral("*.fit")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        files << dir.filePath(name);
    return files;
}

QStringList DeviceFolders::split(const QString &stored)
{
    // Empty parts are skipped, so an empty stored string gives an empty list.
    return stored.split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

QString DeviceFolders::joined(const QStringList &folders)
{
    return folders.join(QDir::listSeparator());
}

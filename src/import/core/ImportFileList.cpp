/*
 * Flattens the chosen paths into a list of files. Anything that is not a folder passes straight
 * through. Folders are walked recursively and keep only importable names. A set of absolute paths
 * drops repeats while keeping the order in which files were first seen.
 */
#include "import/core/ImportFileList.h"

#include "import/core/ImportFileKind.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

QStringList ImportFileList::expand(const QStringList &paths)
{
    QStringList files;
    QSet<QString> seen;
    const auto add = [&](const QString &path) {
        // Repeats are judged by absolute path, so "a.gpx" and "./a.gpx" count once. The path kept
        // in the list is the one first given.
        const QString key = QFileInfo(path).absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            files << path;
        }
    };
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir()) {
            add(path);
            continue;
        }
        QStringList found;
        QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (ImportFileKinds::isImportable(file))
                found << file;
        }
        // Sorting within each folder, ignoring case, keeps that folder's files together, and the
        // folders stay in the order the user chose them.
        found.sort(Qt::CaseInsensitive);
        for (const QString &file : std::as_const(found))
            add(file);
    }
    return files;
}

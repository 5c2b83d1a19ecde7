/*
 * Rejects empty and wildcard paths before asking the file system, then accepts any existing path
 * that is not a folder.
 */
#include "app/core/FileExists.h"

#include "app/core/FileName.h"

#include <QFileInfo>

bool fileExists(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return false;
    return FileName::exists(path) && !FileName::isFolder(path);
}

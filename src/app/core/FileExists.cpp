#include "app/core/FileExists.h"

#include <QFileInfo>

bool FileExists(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

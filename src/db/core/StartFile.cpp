/*
 * Checks a file named at start-up in a fixed order: missing, folder, unreadable, then held by
 * another running instance. The first failure returns its message with the path and the common
 * closing line; an empty string means the file can be opened.
 */
#include "db/core/StartFile.h"

#include "app/core/AppError.h"
#include "app/core/FileName.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString withEnding(TextId text, const QString &path)
{
    return Strings::text(text).arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
        + Strings::text(TextId::StartFileNotOpened);
}

bool heldByAnother(const QString &path)
{
    try {
        // Opened and closed at once only to learn whether the open fails as in use.
        Database::open(path)->close();
        return false;
    } catch (const AppError &error) {
        // Any other failure, such as damage, counts as not held and is left for the real open to
        // report.
        return error.number() == DbError::FileInUse;
    }
}

} // namespace

QString StartFile::problem(const QString &path, bool otherInstanceRunning)
{
    if (path.isEmpty() || !FileName::exists(path))
        return withEnding(TextId::StartFileMissing, path);
    if (FileName::isFolder(path))
        return withEnding(TextId::StartFileIsFolder, path);
    QFile file;
    if (!FileName::openForReading(file, path))
        return withEnding(TextId::StartFileUnreadable, path);
    file.close();
    // The trial open is made only when another instance runs.
    if (otherInstanceRunning && heldByAnother(path))
        return withEnding(TextId::StartFileInUse, path);
    return QString();
}

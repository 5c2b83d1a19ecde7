/*
 * Checks, before SQLite sees the file, what the file system allows, raising a distinct error for
 * each refusal. require() tests existence, then kind, then read access, and last write access when
 * Change is needed. canChange() requires both the file and its folder to be writable.
 */
#include "db/core/FileAccess.h"

#include "app/core/FileName.h"
#include "db/core/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Opening tells what the effective user may do, whoever that is; the file is
// closed again at once.
int openError(const QString &path, int flags)
{
    const int fd = ::open(FileName::encode(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

bool folderWritable(const QString &path)
{
    const QByteArray folder = FileName::encode(QFileInfo(path).absolutePath());
    // AT_EACCESS checks with the effective ids. X_OK is needed too, since SQLite must reach into
    // the folder to create its journal.
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

void FileAccess::require(const QString &path, Need need)
{
    const QFileInfo info(path);
    // A missing file inside an existing folder is FileNotFound. Without the folder, the path
    // itself is InvalidPath.
    if (path.isEmpty() || !FileName::exists(path))
        DbError::raise(
            FileName::isFolder(info.absolutePath()) ? DbError::FileNotFound : DbError::InvalidPath,
            {path});
    if (!FileName::isFile(path))
        DbError::raise(DbError::UnrecognizedFormat, {path});
    const int readError = openError(path, O_RDONLY);
    if (readError == EACCES || readError == EPERM)
        DbError::raise(DbError::NoPermission, {path});
    // Any other open failure is reported as a missing file.
    if (readError != 0)
        DbError::raise(DbError::FileNotFound, {path});
    if (need == Need::Change && !canChange(path))
        DbError::raise(DbError::FileReadOnly, {path});
}

bool FileAccess::canChange(const QString &path)
{
    return openError(path, O_RDWR) == 0 && folderWritable(path);
}

#include "db/core/WorkingFile.h"

#include "app/core/FileName.h"
#include "db/core/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

WorkingFile::WorkingFile(QString name)
    : m_path(std::move(name))
{
    remove();
}

WorkingFile::~WorkingFile()
{
    if (!m_moved)
        remove();
}

void WorkingFile::remove()
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        ::unlink(FileName::encode(m_path + QLatin1String(suffix)).constData());
}

bool WorkingFile::sync(const QString &path)
{
    const int fd = ::open(FileName::encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Never over an existing file: in one step where the file system allows
// it, else as a second name given and the first taken away.
bool WorkingFile::renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = FileName::encode(from);
    const QByteArray target = FileName::encode(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::link(source.constData(), target.constData()) == 0 && ::unlink(source.constData()) == 0;
}

void WorkingFile::moveTo(const QString &destination, bool replace)
{
    if (!sync(m_path))
        DbError::raise(DbError::Generic, {QStringLiteral("fsync ") + m_path});
    bool moved;
    if (replace) {
        // rename() puts the new file in the old one's place in one step.
        moved = std::rename(
                    FileName::encode(m_path).constData(), FileName::encode(destination).constData())
            == 0;
    } else {
        if (FileName::exists(destination))
            DbError::raise(DbError::DatabaseExists, {destination});
        moved = renameWithoutReplacing(m_path, destination);
    }
    if (!moved)
        DbError::raise(FileName::exists(destination) && !replace ? int(DbError::DatabaseExists)
                                                                 : int(DbError::Generic),
            {replace ? QStringLiteral("rename ") + destination : destination});
    m_moved = true;
    remove(); // what SQLite left beside the file under its working name
    sync(QFileInfo(destination).absolutePath()); // the folder entry too
}

#include "db/core/WorkingFile.h"

#include "db/core/DbError.h"

#include <QFile>
#include <QFileInfo>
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
        QFile::remove(m_path + QLatin1String(suffix));
}

bool WorkingFile::sync(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void WorkingFile::moveTo(const QString &destination, bool replace)
{
    if (!sync(m_path))
        DbError::raise(DbError::Generic, {QStringLiteral("fsync ") + m_path});
    bool moved;
    if (replace) {
        // rename() puts the new file in the old one's place in one step.
        moved = std::rename(QFile::encodeName(m_path).constData(),
                    QFile::encodeName(destination).constData())
            == 0;
    } else {
        if (QFileInfo::exists(destination))
            DbError::raise(DbError::DatabaseExists, {destination});
        moved = QFile::rename(m_path, destination); // never over an existing file
    }
    if (!moved)
        DbError::raise(QFileInfo::exists(destination) && !replace ? int(DbError::DatabaseExists)
                                                                  : int(DbError::Generic),
            {replace ? QStringLiteral("rename ") + destination : destination});
    m_moved = true;
    remove(); // what SQLite left beside the file under its working name
    sync(QFileInfo(destination).absolutePath()); // the folder entry too
}

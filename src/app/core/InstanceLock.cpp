#include "app/core/InstanceLock.h"

#include "app/core/AppDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The lock is flock()'s, taken without waiting. Nothing is synced to disk: the
// lock lives in the kernel, and the owner's lines are only a courtesy.
InstanceLock::InstanceLock(const QString &appDir)
    : m_path(AppDirectory::withSeparator(appDir) + QLatin1String(FileName))
{
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_held = true;
        writeOwner();
        return;
    }
    m_otherRunning = errno == EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
}

void InstanceLock::writeOwner()
{
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(m_fd, 0) != 0)
        return;
    const ssize_t written = ::pwrite(m_fd, owner.constData(), size_t(owner.size()), 0);
    Q_UNUSED(written);
}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no one takes over a file on its way out.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

#include "app/core/InstanceLock.h"

#include "app/core/AppDirectory.h"

InstanceLock::InstanceLock(const QString &appDir)
    : m_lock(AppDirectory::withSeparator(appDir) + QLatin1String(FileName))
{
    // The lock lasts the whole run, however long; only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
    m_held = m_lock.tryLock(0);
    if (!m_held && m_lock.error() == QLockFile::LockFailedError && !ownerNamed()) {
        // A lock file that names no owner is what a crash left half written,
        // or not ours at all: it is taken over where it can be (a live owner
        // still holds its file lock, which keeps the file), else passed over.
        m_lock.removeStaleLockFile();
        m_held = m_lock.tryLock(0);
    }
    m_otherRunning = !m_held && m_lock.error() == QLockFile::LockFailedError && ownerNamed();
}

bool InstanceLock::ownerNamed() const
{
    qint64 pid = 0;
    QString host, program;
    return m_lock.getLockInfo(&pid, &host, &program);
}

InstanceLock::~InstanceLock()
{
    if (m_held)
        m_lock.unlock();
}

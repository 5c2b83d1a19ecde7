#include "app/core/InstanceLock.h"

#include "app/core/AppDirectory.h"

InstanceLock::InstanceLock(const QString &appDir)
    : m_lock(AppDirectory::withSeparator(appDir) + QLatin1String(FileName))
{
    // The lock lasts the whole run, however long; only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
    m_held = m_lock.tryLock(0);
    m_otherRunning = !m_held && m_lock.error() == QLockFile::LockFailedError;
}

InstanceLock::~InstanceLock()
{
    if (m_held)
        m_lock.unlock();
}

#pragma once

#include <QLockFile>
#include <QString>

// Tells a second running instance of the program apart from the first: the
// first one to start holds a lock file in the application folder for as long
// as this object lives (the main window keeps it for the whole run). A lock
// left behind by a process that has ended is taken over; a lock held by a
// live process, in this process or another, means another instance runs. A
// lock file that cannot be read, or does not name its owner, is stale.
class InstanceLock
{
public:
    static constexpr char FileName[] = "Veltro.lock";

    explicit InstanceLock(const QString &appDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    bool held() const { return m_held; }
    // True only when a live process holds the lock. A folder the lock cannot
    // be written to says nothing about other instances.
    bool otherInstanceRunning() const { return m_otherRunning; }

private:
    bool ownerNamed() const;

    QLockFile m_lock;
    bool m_held = false;
    bool m_otherRunning = false;
};

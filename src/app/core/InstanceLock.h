#pragma once

#include <QString>

// Tells a second running instance of the program apart from the first: the
// first one to start holds an exclusive lock on a file in the application
// folder for as long as this object lives (the main window keeps it for the
// whole run). The operating system ends the lock with its process, so a file
// left behind by a process that has ended, whatever it holds, is simply taken
// over; a lock held by a live process, in this process or another, means
// another instance runs. The holder writes its process number, program and
// host into the file for whoever looks.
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
    void writeOwner();

    QString m_path;
    int m_fd = -1;
    bool m_held = false;
    bool m_otherRunning = false;
};

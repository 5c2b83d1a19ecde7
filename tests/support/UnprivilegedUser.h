#pragma once

#include <QFile>
#include <sys/types.h>
#include <unistd.h>

// File permissions as an ordinary user meets them. The superuser reads and
// writes any file whatever its permissions, so while tests run as root this
// takes the identity of "nobody" for as long as it lives (keeping root as
// the saved identity to come back to); for anyone else it changes nothing.
class UnprivilegedUser
{
public:
    static constexpr uid_t Nobody = 65534;

    UnprivilegedUser()
        : m_switched(::geteuid() == 0)
    {
        if (m_switched)
            m_switched = ::setresgid(Nobody, Nobody, 0) == 0 && ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~UnprivilegedUser()
    {
        if (m_switched) {
            [[maybe_unused]] const int uid = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int gid = ::setresgid(0, 0, 0);
        }
    }
    UnprivilegedUser(const UnprivilegedUser &) = delete;
    UnprivilegedUser &operator=(const UnprivilegedUser &) = delete;

    // Lets everyone into a folder (a temporary one is open to its owner only).
    static void openFolder(const QString &path)
    {
        QFile::setPermissions(path,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther | QFile::WriteOther
                | QFile::WriteGroup);
    }

private:
    bool m_switched;
};

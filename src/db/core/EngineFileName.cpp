#include "db/core/EngineFileName.h"

#include "app/core/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Paths up to this length go to SQLite as they are; it adds "-journal" and
// similar suffixes of its own within its limit of 512 bytes.
constexpr int LongestDirectName = 480;

#ifdef Q_OS_LINUX

QByteArray folderHandlePrefix()
{
    return QByteArrayLiteral("/proc/") + QByteArray::number(qint64(::getpid())) + "/fd/";
}

using LstatFunction = int (*)(const char *, struct stat *);
LstatFunction g_systemLstat = nullptr;

// SQLite resolves every symbolic link in a path before it opens a file, and
// would turn the short folder handle back into the long path. The handle is
// therefore reported as the folder it stands for; every other path is
// looked at as SQLite would.
int lstatThroughFolderHandles(const char *path, struct stat *buffer)
{
    static const QByteArray prefix = folderHandlePrefix();
    if (std::strncmp(path, prefix.constData(), size_t(prefix.size())) == 0)
        return ::stat(path, buffer);
    return g_systemLstat(path, buffer);
}

void installFolderHandles()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs *vfs = sqlite3_vfs_find("unix");
        if (!vfs || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
            return;
        g_systemLstat = reinterpret_cast<LstatFunction>(vfs->xGetSystemCall(vfs, "lstat"));
        if (g_systemLstat)
            vfs->xSetSystemCall(
                vfs, "lstat", reinterpret_cast<sqlite3_syscall_ptr>(&lstatThroughFolderHandles));
    });
}

#endif

} // namespace

EngineFileName::EngineFileName(const QString &path)
    : m_name(FileName::encode(path))
{
#ifdef Q_OS_LINUX
    const QFileInfo info(path);
    const QByteArray absolute = FileName::encode(info.absoluteFilePath());
    if (absolute.size() <= LongestDirectName)
        return;
    installFolderHandles();
    if (!g_systemLstat)
        return;
    m_folder = ::open(
        FileName::encode(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return; // SQLite reports the path it cannot open
    m_name = folderHandlePrefix() + QByteArray::number(m_folder) + '/'
        + FileName::encode(info.fileName());
#endif
}

EngineFileName::~EngineFileName()
{
#ifdef Q_OS_LINUX
    if (m_folder >= 0)
        ::close(m_folder);
#endif
}

EngineFileName::EngineFileName(EngineFileName &&other) noexcept
    : m_name(std::move(other.m_name))
    , m_folder(other.m_folder)
{
    other.m_folder = -1;
}

EngineFileName &EngineFileName::operator=(EngineFileName &&other) noexcept
{
    if (this != &other) {
#ifdef Q_OS_LINUX
        if (m_folder >= 0)
            ::close(m_folder);
#endif
        m_name = std::move(other.m_name);
        m_folder = other.m_folder;
        other.m_folder = -1;
    }
    return *this;
}

QString EngineFileName::displayPath(const QString &engineName)
{
#ifdef Q_OS_LINUX
    const QString prefix = QFile::decodeName(folderHandlePrefix());
    if (!engineName.startsWith(prefix))
        return engineName;
    const QString handle = engineName.section(QLatin1Char('/'), 0, 4);
    const QString folder = QFileInfo(handle).symLinkTarget();
    return folder.isEmpty() ? engineName : QDir(folder).filePath(engineName.mid(handle.size() + 1));
#else
    return engineName;
#endif
}

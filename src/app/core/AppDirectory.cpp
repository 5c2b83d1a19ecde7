#include "app/core/AppDirectory.h"

#include "app/core/FileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace {
QString g_override;
}

void AppDirectory::setOverride(const QString &folder)
{
    g_override = folder;
}

QString AppDirectory::override()
{
    if (!g_override.isEmpty())
        return g_override;
    return qEnvironmentVariable(OverrideVariable);
}

QString AppDirectory::withSeparator(const QString &folder)
{
    if (folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

QString AppDirectory::location()
{
    const QString chosen = override();
    if (!chosen.isEmpty())
        return withSeparator(QDir::cleanPath(QDir(chosen).absolutePath()));
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QStringList AppDirectory::dataFolders()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/veltro"))};
}

QStringList AppDirectory::seedPatterns()
{
    // Name filters of QDir ignore case, so "*.mdb" also finds "Sample32.MDB".
    return {QStringLiteral("*.mdb"), QStringLiteral("*.hlp"), QStringLiteral("*.rpt")};
}

QString AppDirectory::prepare()
{
    const QString folder = location();
    QDir().mkpath(folder);
    return folder;
}

void AppDirectory::seedFromInstallation(const QString &appDir)
{
    for (const QString &from : dataFolders())
        seed(appDir, from);
}

int AppDirectory::seed(const QString &appDir, const QString &from)
{
    const QDir source(from);
    if (!source.exists()
        || QFileInfo(source.absolutePath()) == QFileInfo(QDir(appDir).absolutePath()))
        return 0;
    int copied = 0;
    const QFileInfoList files = source.entryInfoList(seedPatterns(), QDir::Files | QDir::Readable);
    for (const QFileInfo &file : files) {
        const QString target = withSeparator(appDir) + file.fileName();
        if (wanted(file, target) && copySeed(file, target))
            ++copied;
    }
    return copied;
}

bool AppDirectory::replacedWhenNewer(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive);
}

// A copy counts as older when the installed file is newer by more than the
// two seconds some file systems round modification times to.
bool AppDirectory::wanted(const QFileInfo &source, const QString &target)
{
    constexpr int TimeResolution = 2;
    const QFileInfo copy(target);
    if (!copy.exists())
        return true;
    return replacedWhenNewer(source.fileName()) && copy.isFile()
        && copy.lastModified().addSecs(TimeResolution) < source.lastModified();
}

// The copy is made beside its place and then renamed over it, so that a
// failed copy leaves the old one. It keeps the installed file's time, by
// which a later installation is told newer, and, unlike the read-only bit of
// an installed file, is the user's own to write.
bool AppDirectory::copySeed(const QFileInfo &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source.absoluteFilePath(), part))
        return false;
    QFile copy(part);
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (copy.open(QIODevice::ReadWrite)) {
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
        copy.close();
    }
    if (std::rename(FileName::encode(part).constData(), FileName::encode(target).constData())
        != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

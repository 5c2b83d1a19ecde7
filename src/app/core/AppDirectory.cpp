#include "app/core/AppDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
        if (QFileInfo::exists(target))
            continue;
        // A copy keeps the read-only bit of an installed file; the user's own
        // copy must be writable.
        if (QFile::copy(file.absoluteFilePath(), target)) {
            QFile::setPermissions(target,
                QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            ++copied;
        }
    }
    return copied;
}

#include "misc/core/VersionInfo.h"

#include "app/core/Strings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

enum : int { VersionPrefix = 2563, LegalCopyright = 2569, Trademarks = 2570 };

#ifdef VELTRO_VERSION
constexpr char BuiltVersion[] = VELTRO_VERSION;
#else
constexpr char BuiltVersion[] = "0.0.0";
#endif

} // namespace

VersionInfo VersionInfo::application()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QLatin1String(BuiltVersion);
    VersionInfo info = fromVersionString(version);
    info.legalCopyright = Strings::text(LegalCopyright);
    info.trademarks = Strings::text(Trademarks);
    return info;
}

VersionInfo VersionInfo::fromVersionString(const QString &version)
{
    const QStringList parts = version.trimmed().split(u'.');
    VersionInfo info;
    int *fields[] = {&info.major, &info.minor, &info.revision};
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        *fields[i] = parts[i].toInt();
    return info;
}

QString VersionText(const VersionInfo &info)
{
    return Strings::text(VersionPrefix) + QString::number(info.major) + u'.'
        + QString::number(info.minor) + u'.' + QString::number(info.revision);
}

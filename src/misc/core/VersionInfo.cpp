/*
 * Reads the application's version numbers and legal texts, and formats the numbers for display.
 */
#include "misc/core/VersionInfo.h"

#include "app/core/Strings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

#ifdef VELTRO_VERSION
constexpr char BuiltVersion[] = VELTRO_VERSION;
#else
constexpr char BuiltVersion[] = "0.0.0";
#endif

} // namespace

VersionInfo VersionInfo::application()
{
    QString version = QCoreApplication::applicationVersion();
    // An unset application version falls back to the build-time VELTRO_VERSION, or to "0.0.0" when
    // that macro is not defined.
    if (version.isEmpty())
        version = QLatin1String(BuiltVersion);
    VersionInfo info = fromVersionString(version);
    info.legalCopyright = Strings::text(TextId::LegalCopyright);
    info.trademarks = Strings::text(TextId::Trademarks);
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

QString versionText(const VersionInfo &info)
{
    return Strings::text(TextId::VersionPrefix) + QString::number(info.major) + u'.'
        + QString::number(info.minor) + u'.' + QString::number(info.revision);
}

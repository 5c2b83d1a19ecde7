/*
 * Describes the running operating system for the about box. current() fills an OSVersionInfo from
 * Qt's kernel version and kernel type. osVersionText() formats any such record: the family prefix,
 * the build number masked to its low 16 bits, and the service-pack text cut to 128 characters and
 * then at its first NUL.
 */
#include "misc/core/OSVersion.h"

#include "app/core/Strings.h"

#include <QStringList>
#include <QSysInfo>

namespace {

// The version record's service-pack buffer holds 128 characters.
constexpr qsizetype ServicePackLength = 128;

QString prefixFor(const OSVersionInfo &info)
{
    if (info.platform == OSVersionInfo::Windows && info.major == 4)
        return Strings::text(TextId::WindowsPrefix);
    if (info.platform == OSVersionInfo::WindowsNT && info.major > 3)
        return Strings::text(TextId::WindowsNTPrefix);
    return QString();
}

// "6.1.0-18-amd64" or "10.0.19045": the leading dotted numbers, up to three.
void readVersionNumbers(const QString &version, OSVersionInfo &info)
{
    qsizetype end = 0;
    // Reads only up to the first character that is neither a digit nor a dot, so "6.1.0-18-amd64"
    // keeps "6.1.0"; a leading letter leaves all three numbers at 0.
    while (end < version.size() && (version[end].isDigit() || version[end] == u'.'))
        ++end;
    const QStringList parts = version.first(end).split(u'.', Qt::SkipEmptyParts);
    quint32 *fields[] = {&info.major, &info.minor, &info.buildNumber};
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        *fields[i] = parts[i].toUInt();
}

} // namespace

OSVersionInfo OSVersionInfo::current()
{
    OSVersionInfo info;
    readVersionNumbers(QSysInfo::kernelVersion(), info);
    // Only an NT kernel changes the platform; any other kernel keeps Other, gets no prefix, and
    // shows its product name where Windows shows a service pack.
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        info.platform = WindowsNT;
    else
        info.servicePack = QSysInfo::prettyProductName();
    return info;
}

QString osVersionText(const OSVersionInfo &info)
{
    const QString text = prefixFor(info) + QString::number(info.major) + u'.'
        + QString::number(info.minor) + u'.' + QString::number(info.buildNumber & 0xFFFF);
    QString servicePack = info.servicePack.left(ServicePackLength);
    const qsizetype nul = servicePack.indexOf(QChar(u'\0'));
    if (nul >= 0)
        servicePack.truncate(nul);
    if (servicePack.isEmpty())
        return text;
    return text + u' ' + servicePack;
}

QString osVersionText()
{
    return osVersionText(OSVersionInfo::current());
}

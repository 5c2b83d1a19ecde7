#pragma once

#include <QString>

// What the about box says about the operating system: major and minor
// version, build number, platform family and a service-pack text.
struct OSVersionInfo
{
    enum Platform : int {
        Other = -1, // not a Windows family: Linux, macOS …
        Win32s = 0,
        Windows = 1, // the Windows 95 family
        WindowsNT = 2,
    };

    quint32 major = 0;
    quint32 minor = 0;
    quint32 buildNumber = 0;
    int platform = Other;
    QString servicePack; // may carry a NUL and rubbish after it

    // The running system. On Linux the kernel gives the version numbers and
    // the distribution's name ("Debian GNU/Linux 12 (bookworm)") stands where
    // Windows puts its service pack.
    static OSVersionInfo current();
};

// "Windows NT 5.0.2195 Service Pack 4", "Windows 4.10.2222",
// "6.1.0 Debian GNU/Linux 12 (bookworm)": a family prefix for the Windows 95
// family from version 4 and for NT after version 3, then
// major.minor.build (the build's low 16 bits) and the service-pack text up to
// its first NUL, after a blank when there is one.
QString osVersionText(const OSVersionInfo &info);
QString osVersionText();

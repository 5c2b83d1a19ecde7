#pragma once

#include <QString>

// The application's version information: the version numbers, the legal
// notice and the trademarks line (the product tagline), as the splash window
// and the about box show them.
struct VersionInfo
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString legalCopyright;
    QString trademarks;

    // The running application: its version as set on the application object,
    // or the version it was built as when none is set; the texts from the
    // string table.
    static VersionInfo application();
    // "2.0.14" → 2, 0, 14; missing or unreadable numbers are 0.
    static VersionInfo fromVersionString(const QString &version);
};

// "Version 2.0.14".
QString VersionText(const VersionInfo &info);

#pragma once

#include <QString>

// The workout database given on the command line, checked before start-up
// opens it in place of the one used last: a file that is missing, a folder,
// unreadable, or held by another running Veltro is reported in a message and
// the program starts without a database.
class StartFile
{
public:
    // The message to show, or empty when the file may be opened. The file is
    // tried only when another instance runs, to tell its lock apart; any
    // other failure to open is reported by the opening itself.
    static QString problem(const QString &path, bool otherInstanceRunning);
};

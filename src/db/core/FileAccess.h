#pragma once

#include <QString>

// What the file system allows with a database file, found before SQLite is
// given it, so that each refusal says what happened instead of one message
// for all: a missing file, a path that leads nowhere, something that is no
// file, a file the user may not read, a file or folder that cannot be
// written (SQLite writes its journal beside the file).
class FileAccess
{
public:
    enum class Need {
        Read, // the file is only read
        Change, // the file is read and changed
    };

    // Throws FileNotFound, InvalidPath, UnrecognizedFormat, NoPermission or
    // (for Need::Change) FileReadOnly.
    static void require(const QString &path, Need need);

    // True when the file and its folder can be written.
    static bool canChange(const QString &path);
};

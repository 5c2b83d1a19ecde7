#pragma once

#include "app/core/Platform.h"

#include <QString>

class DatabaseHost;

// The File menu's maintenance commands: Append (while a database is open)
// and Compact and Repair (while none is). Each traps its own errors: a
// cancelled file dialog ends the command silently, any other error is shown
// with its description.
class DatabaseCommands
{
public:
    explicit DatabaseCommands(DatabaseHost &host);

    // Copies another database's workouts and templates into the open one,
    // in the progress window, then reopens the open one.
    void appendFromDatabase();
    // Writes a compacted copy of a closed database under a new name.
    void compactDatabaseFile();
    // Repairs a closed database in place.
    void repairDatabaseFile();

private:
    QString chooseFile(
        int title, const QString &defaultExt, FileDialogFlags flags, bool save) const;
    QString chooseExistingFile(int title) const; // empty when cancelled

    DatabaseHost &m_host;
};

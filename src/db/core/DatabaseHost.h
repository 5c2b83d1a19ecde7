#pragma once

#include <QString>

class QWidget;

// What the database commands (append, compact, repair) need from the main
// window, and nothing more: the main window implements this and hands itself
// to DatabaseCommands, so the commands can be driven without it in tests.
class DatabaseHost
{
public:
    virtual ~DatabaseHost() = default;

    // Owner of the dialogs and messages the commands show.
    virtual QWidget *ownerWindow() = 0;
    // The application's folder, ending in a separator (AppDir).
    virtual QString appDir() const = 0;
    // The open database's path (DataFileName).
    virtual QString dataFileName() const = 0;
    // commitPendingChanges(): false when the current record must not be left.
    virtual bool commitPendingChanges() = 0;
    // Detaches the record set, closes the database, DatabaseOpen = false.
    virtual void closeDatabase() = 0;
    // Opens the file again with its whole workout table; DatabaseOpen says
    // whether it is open afterwards.
    virtual void reopenDatabase() = 0;
    // The hourglass pointer during long work, the default pointer after it.
    virtual void setBusy(bool busy) = 0;
};

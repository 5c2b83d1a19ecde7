#pragma once

#include "db/core/DatabaseHost.h"

class AppState;
class DataControl;
class DatabaseFiles;
class RecordEditor;

// The main window as the File menu's maintenance commands see it.
class MainDatabaseHost : public DatabaseHost
{
public:
    MainDatabaseHost(QWidget &window, AppState &state, DataControl &data, RecordEditor &editor,
        DatabaseFiles &files);
    ~MainDatabaseHost() override;

    QWidget *ownerWindow() override;
    QString appDir() const override;
    QString dataFileName() const override;
    bool commitPendingChanges() override;
    void closeDatabase() override;
    void reopenDatabase() override;
    // Calls need not pair: the pointer is the hourglass or it is not.
    void setBusy(bool busy) override;

private:
    QWidget &m_window;
    AppState &m_state;
    DataControl &m_data;
    RecordEditor &m_editor;
    DatabaseFiles &m_files;
    bool m_busy = false;
};

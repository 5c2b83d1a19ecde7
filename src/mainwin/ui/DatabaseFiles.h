#pragma once

#include <QString>

class AppState;
class CommandBar;
class DataControl;
class Hourglass;
class QWidget;
class RecentFileList;
class RecentFileMenu;
class RecordEditor;
class GridPage;
class RecordPanel;
class WindowStates;

// The main window's database files: New Database, Open Database, a recent
// file, Close, and the one routine through which the window gets its record
// set (openDatabase()), with the recent-file list, the previous-version warning
// and the frequent-workout list it refreshes. Messages go through the
// platform, owned by the window given, whose title names the open file.
class DatabaseFiles
{
public:
    struct Views
    {
        CommandBar &bar;
        RecordPanel &panel;
        GridPage &grid;
        WindowStates &states;
        RecentFileMenu &recentMenu;
    };

    DatabaseFiles(QWidget &window, AppState &state, DataControl &data, RecordEditor &editor,
        RecentFileList &recent, const Views &views);

    void createNewDatabase();
    bool openDatabase(const QString &source, short kind);
    void openDatabaseFile();
    void openRecentFile(const QString &caption);
    void closeDatabase();
    int addRecentFile(const QString &path);
    void loadRecentFiles();
    void saveRecentFiles();
    void checkDatabaseVersion();
    void openTemplatesTable();

    // Opens DataFileName's workout table and sets DatabaseOpen to what is
    // open afterwards: an open that was refused because the current record
    // is invalid leaves the database open, and DatabaseOpen says so.
    bool reopen();

private:
    bool storeNewRecord();
    bool openFile(Hourglass &hourglass);
    bool openRecordSource(const QString &source, short kind, Hourglass &hourglass);
    bool failedOpen();
    void showOpenTitle();
    void focusDate();

    QWidget &m_window;
    AppState &m_state;
    DataControl &m_data;
    RecordEditor &m_editor;
    RecentFileList &m_recent;
    Views m_views;
};

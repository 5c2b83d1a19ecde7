#pragma once

#include <functional>
#include <memory>

#include <QString>

class AppState;
class CommandBar;
class DataControl;
class Database;
class Recordset;
class Hourglass;
class MainSession;
class QWidget;
class RecentFileList;
class RecentFileMenu;
class RecordEditor;
class GridPage;
class RecordPanel;
class WindowStates;

// The main window's database files: New Database, Open Database, a recent
// file, Close, and the one routine through which the window gets its record
// set (the whole table by reopen(), a query's result by openQuery()), with the recent-file list,
// the previous-version warning and the frequent-workout list it refreshes. Messages go through the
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

    // The session says whether the current record failed its validation,
    // which keeps the open database open.
    DatabaseFiles(QWidget &window, AppState &state, const MainSession &session, DataControl &data,
        RecordEditor &editor, RecentFileList &recent, const Views &views);

    void createNewDatabase();
    // Opens DataFileName with the updatable result of a query text as its
    // record set; false when it could not be opened (the reason was shown).
    bool openQuery(const QString &statement);
    void openDatabaseFile();
    void openRecentFile(const QString &caption);
    void closeDatabase();
    void addRecentFile(const QString &path);
    void loadRecentFiles();
    const RecentFileList &recentFiles() const { return m_recent; }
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
    // What the main record set of an opened file is.
    using MainRecords = std::function<std::unique_ptr<Recordset>(Database &)>;
    bool openDatabase(const MainRecords &records);
    bool openRecordSource(const MainRecords &records, Hourglass &hourglass);
    bool failedOpen();
    void showOpenTitle();
    void focusDate();

    QWidget &m_window;
    AppState &m_state;
    const MainSession &m_session;
    DataControl &m_data;
    RecordEditor &m_editor;
    RecentFileList &m_recent;
    Views m_views;
};

#pragma once

#include <QString>

class CommandBar;
class Hourglass;
class frmVelt;

// The main window's database files: New Database, Open Database, a recent
// file, Close, and the one routine through which the window gets its record
// set (OpenDatabase), with the recent-file list, the previous-version warning
// and the frequent-workout list it refreshes. Messages go through the
// platform, owned by the main window.
class DatabaseFiles
{
public:
    explicit DatabaseFiles(frmVelt &window);

    void CreateNewDatabase();
    bool OpenDatabase(const QString &source, short kind);
    void OpenNewDatabase();
    void OpenRecentFile(const QString &caption);
    void CloseDatabase();
    int AddRecentFile(const QString &path);
    void LoadRecentFiles();
    void SaveRecentFiles();
    void CheckDatabaseVersion();
    void OpenFrequentTable();

    // Opens DataFileName's workout table and sets DatabaseOpen to what is
    // open afterwards: an open that was refused because the current record
    // is invalid leaves the database open, and DatabaseOpen says so.
    bool reopen();

    // Empties the toolbar's list of frequent workouts and disables it.
    static void clearFrequentCombo(CommandBar *bar);

private:
    bool storeNewRecord();
    bool openFile(Hourglass &hourglass);
    bool openRecordSource(const QString &source, short kind, Hourglass &hourglass);
    bool failedOpen();
    void showOpenTitle();
    void focusDate();

    frmVelt &m_window;
};

#pragma once

#include "app/core/AppState.h"
#include "mainwin/core/RecentFileList.h"
#include "mainwin/core/StateTable.h"
#include "sports/core/CSports.h"
#include "sports/ui/SportImageList.h"
#include "sports/core/SportLoader.h"

#include <QMainWindow>
#include <memory>

class CMinMax;
class CommandBar;
class CommandDispatcher;
class CommandTool;
class ContextHelp;
class DataControl;
class DatabaseCommands;
class DatabaseFiles;
class Hourglass;
class InstanceLock;
class MainDatabaseHost;
class MainWindowLayout;
class QTabWidget;
class RecentFileMenu;
class RecordEditor;
class RecordNavigator;
class RecordPanel;
class ToolbarLayouts;
class WindowStates;
class RecordGridView;
class RecordViewMouse;
class StatusHelp;

// The main window. It owns the application state, the command bar abVelt,
// the tab strip with the record view and the grid, the data control with the
// one open workout database, and the window utilities that keep its size.
//
// Life: the constructor builds the window as designed, with the locale's
// decimal separator and an empty sport list; Load() runs the start-up steps;
// closing the window runs Unload(); the destructor releases the rest. The
// main window itself only wires: the command table, the state table, the
// recent-file list and the placement rules are data and rules of the core
// library, and the database files, the command dispatch, the window states,
// the window's size and shape and the toolbar layouts are helper objects of
// their own.
//
// The public routines keep the names the rest of the program calls them by.
// Those of features that are not in yet do nothing visible.
class frmVelt : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmVelt(QWidget *parent = nullptr);
    ~frmVelt() override;

    // A database to open at start in place of the one used last (the
    // command line's); set before Load().
    void setStartFile(const QString &path) { m_startFile = path; }
    void Load();
    void Unload();
    bool isLoaded() const { return m_loaded; }

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }
    CommandBar *abVelt() const { return m_bar; }
    DataControl *datVelt() const { return m_data; }
    QTabWidget *tbstpVeltMain() const { return m_tabs; }
    RecordPanel *fraHolder() const { return m_panel; }
    RecordGridView *dbgVelt() const { return m_grid; }
    CMinMax *minMax() const;
    const RecentFileList &recentFiles() const { return m_recent; }
    // The sport list and the sport pictures (ImgLstSport).
    const CSports &sports() const { return m_sports; }
    SportImageList &ImgLstSport() { return m_sportImages; }
    QString helpFile() const { return m_helpFile; }
    // "Veltro [Data View]": the title while no database is open.
    QString title() const;

    // Commands and states.
    void DispatchCommand(CommandTool *tool);
    // Switches tools and panel as the state table's row says.
    void ApplyState(StateTable::Routine routine);
    // Runs each time the data control reports another current record.
    void OnReposition();
    void NoDatabaseState();
    void NoRecordState();
    void EnableRecordDatabase();
    void UpButtons(bool enabled);
    void DownButtons(bool enabled);
    void DisableBookmark();
    void UpdateEditMenu();
    void SaveToolbarChanges();
    void RestoreDefaultToolbars();
    void ShowFieldGraph();
    void ShowSportGraph();
    void ShowHelpTopic(int kind);
    void OpenWebPage(const QString &address);
    void ToggleLockKey(int which);
    void EndQBE();

    // Database files.
    void CreateNewDatabase();
    bool OpenDatabase(const QString &strSQL, short RSetType);
    // DatabaseOpen = OpenDatabase("Athlete", 0), as every caller that goes
    // back to the whole table does it.
    bool ReopenDatabase();
    void OpenNewDatabase();
    void OpenRecentFile(const QString &caption);
    void CloseDatabase();
    int AddRecentFile(const QString &path);
    void LoadRecentFiles();
    void SaveRecentFiles();
    void CheckDatabaseVersion();
    void OpenFrequentTable();

    // Record editing, navigation, frequent records and the dialogs.
    bool CommitPendingChanges();
    bool SaveRecord();
    void LoadRecordIntoView();
    void NewRecord();
    void CancelChanges();
    void DeleteRecord();
    void SelectSportImage();
    void ShowRecordPace();
    void ShowDetails();
    void SetBookmark();
    void GotoBookmark();
    void GotoFirstRecord();
    void MovePageUp();
    void NextRecord();
    void PreviousRecord();
    void MovePageDown();
    void LastRecord();
    void FindRecord();
    void CreateQBE();
    void TotalRecords();
    void PrintReport();
    void ShowOptions();
    void ShowFrequentRecords();
    void InsertFrequent(const QString &name);
    void AppendFromDatabase();
    void CompactDatabaseFile();
    void RepairDatabaseFile();
    void ShowAbout();
    void LoadSports();
    void OpenFieldSeries();
    bool BuildSportSeries(int sport);
    void ShowGraphWindow();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class DatabaseFiles;
    friend class ToolbarLayouts;

    void buildWindow();
    void loadSteps(Hourglass &hourglass);
    void prepareAppDir();
    void watchContextHelp();
    void useStartFile();
    void placeFindWindow();
    void removeSportTools();
    void wireViews();

    AppState m_state;
    RecentFileList m_recent;
    SportLoader m_sportLoader;
    CSports m_sports;
    SportImageList m_sportImages;
    QString m_helpFile;
    QString m_startFile;
    ContextHelp *m_contextHelp = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;

    CommandBar *m_bar = nullptr;
    QTabWidget *m_tabs = nullptr;
    RecordPanel *m_panel = nullptr;
    RecordGridView *m_grid = nullptr;
    RecordEditor *m_editor = nullptr;
    RecordNavigator *m_navigator = nullptr;
    DataControl *m_data = nullptr;
    MainWindowLayout *m_layout = nullptr;
    StatusHelp *m_statusHelp = nullptr;
    RecordViewMouse *m_viewMouse = nullptr;

    std::unique_ptr<InstanceLock> m_instance;
    std::unique_ptr<RecentFileMenu> m_recentMenu;
    std::unique_ptr<WindowStates> m_states;
    std::unique_ptr<DatabaseFiles> m_files;
    std::unique_ptr<ToolbarLayouts> m_layouts;
    std::unique_ptr<CommandDispatcher> m_dispatcher;
    std::unique_ptr<MainDatabaseHost> m_host;
    std::unique_ptr<DatabaseCommands> m_commands;
};

#pragma once

#include "app/core/AppState.h"
#include "details/core/DetailsContext.h"
#include "mainwin/core/RecentFileList.h"
#include "mainwin/core/StateTable.h"
#include "sports/core/SportList.h"
#include "sports/core/SportLoader.h"
#include "sports/ui/SportImageList.h"

#include <QMainWindow>
#include <memory>

class WindowSizeLimits;
class CommandBar;
class CommandDispatcher;
class CommandTool;
class ContextHelp;
class DataControl;
class DatabaseCommands;
class DatabaseFiles;
class FeatureWindows;
class MainQueryHost;
class Hourglass;
class InstanceLock;
class MainDatabaseHost;
class MainWindowLayout;
class OptionsHost;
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

// The main window. It owns the application state, the command bar,
// the tab strip with the record view and the grid, the data control with the
// one open workout database, and the window utilities that keep its size.
//
// Life: the constructor builds the window as designed, with the locale's
// decimal separator and an empty sport list; load() runs the start-up steps;
// closing the window runs unload(); the destructor releases the rest. The
// main window itself only wires: the command table, the state table, the
// recent-file list and the placement rules are data and rules of the core
// library, and the database files, the command dispatch, the window states,
// the window's size and shape and the toolbar layouts are helper objects of
// their own.
//
// The public routines keep the names the rest of the program calls them by.
// Those of features that are not in yet do nothing visible.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // A database to open at start in place of the one used last (the
    // command line's); set before load().
    void setStartFile(const QString &path) { m_startFile = path; }
    void load();
    void unload();
    bool isLoaded() const { return m_loaded; }

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }
    CommandBar *commandBar() const { return m_bar; }
    DataControl *dataControl() const { return m_data; }
    QTabWidget *viewTabs() const { return m_tabs; }
    RecordPanel *recordPanel() const { return m_panel; }
    RecordGridView *gridView() const { return m_grid; }
    WindowSizeLimits *minMax() const;
    const RecentFileList &recentFiles() const { return m_recent; }
    // The sport list and the sport pictures.
    const SportList &sports() const { return m_sports; }
    SportImageList &sportImages() { return m_sportImages; }
    QString helpFile() const { return m_helpFile; }
    // "Veltro [Data View]": the title while no database is open.
    QString title() const;

    // Commands and states.
    void dispatchCommand(CommandTool *tool);
    // Switches tools and panel as the state table's row says.
    void applyState(StateTable::Routine routine);
    // Runs each time the data control reports another current record.
    void onReposition();
    void showNoDatabaseState();
    void showNoRecordState();
    void enableRecordDatabase();
    void setUpButtonsEnabled(bool enabled);
    void setDownButtonsEnabled(bool enabled);
    void disableBookmark();
    void updateEditMenu();
    void saveToolbarChanges();
    void restoreDefaultToolbars();
    void showFieldGraph();
    void showSportGraph();
    void showHelpTopic(int kind);
    void openWebPage(const QString &address);
    void toggleLockKey(int which);
    void endQueryByExample();

    // Database files.
    void createNewDatabase();
    bool openDatabase(const QString &source, short kind);
    // DatabaseOpen = openDatabase("Athlete", 0), as every caller that goes
    // back to the whole table does it.
    bool reopenDatabase();
    void openDatabaseFile();
    void openRecentFile(const QString &caption);
    void closeDatabase();
    int addRecentFile(const QString &path);
    void loadRecentFiles();
    void saveRecentFiles();
    void checkDatabaseVersion();
    void openTemplatesTable();

    // Record editing, navigation, frequent records and the dialogs.
    bool commitPendingChanges();
    bool saveRecord();
    void loadRecordIntoView();
    void newRecord();
    void cancelChanges();
    void deleteRecord();
    void selectSportImage();
    void showRecordPace();
    void showDetails();
    // The current workout as the details window receives it.
    DetailsContext detailsContext() const;
    void setBookmark();
    void returnToBookmark();
    void moveToFirst();
    void movePageUp();
    void moveUp();
    void moveDown();
    void movePageDown();
    void moveToLast();
    void findByDate();
    void startQueryByExample();
    void showTotals();
    void printReport();
    void showOptions();
    // What the options dialog changes in this window.
    std::unique_ptr<OptionsHost> makeOptionsHost();
    void showTemplates();
    void insertTemplate(const QString &name);
    void appendFromDatabase();
    void importWorkouts();
    void importFolder();
    void compactDatabaseFile();
    void repairDatabaseFile();
    void showAbout();
    void loadSports();
    // Replaces the sport at that position of the sport list.
    void setSport(int position, const Sport &sport);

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
    SportList m_sports;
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
    std::unique_ptr<MainQueryHost> m_queryHost;
    std::unique_ptr<FeatureWindows> m_features;
};

#pragma once

#include "app/core/AppState.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/core/RecentFileList.h"
#include "mainwin/core/StateTable.h"
#include "sports/core/SportList.h"
#include "sports/ui/SportImageList.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class CommandBar;
class CommandDispatcher;
class ContextHelp;
class DataControl;
class DatabaseCommands;
class DatabaseFiles;
class FeatureWindows;
class InstanceLock;
class MainDatabaseHost;
class MainQueryHost;
class MainWindowLayout;
class OptionsHost;
class QTabWidget;
class RecentFileMenu;
class RecordEditor;
class GridPage;
class RecordGridView;
class RecordNavigator;
class RecordPanel;
class RecordViewMouse;
class SportCatalog;
class StatusHelp;
class ToolbarLayouts;
class WindowSizeLimits;
class WindowStates;

// The main window. It owns the application state, its session (the current
// record's sport and validity, the query order, the last graph, the
// bookmarks), the command bar, the tab strip with the record view and the
// grid, the data control with the one open workout database, and the
// helpers that do the work; it only builds and wires them. Each helper
// receives the parts it uses:
//  - WindowStates: the rows of the state table on the bar, panel and grid;
//  - RecordEditor: loading, validating, storing and deleting the record;
//  - RecordNavigator: the moves, the bookmark, find by date, repositioning;
//  - DatabaseFiles: new, open, recent and close, with the recent-file list;
//  - ToolbarLayouts: the layout files of the command bar;
//  - FeatureWindows: totals, graphs, details, query, reports and import;
//  - CommandDispatcher: the bar's events, by the action table built here;
//  - SportCatalog: the sport list, its pictures and menu tools.
//
// Life: the constructor builds the window as designed, with the locale's
// decimal separator and an empty sport list; load() runs the start-up steps;
// closing the window runs unload(); the destructor releases the rest.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // A database to open at start in place of the one used last (the
    // command line's); set before load().
    void setStartFile(const QString &path) { m_startFile = path; }
    // Both halves of the start-up at once.
    void load();
    // The start-up in two halves around showing the window: everything the
    // window needs to be shown (bars, settings, placement), then the
    // application folder's files and the database given or used last.
    void loadWindow();
    void openStartDatabase();
    void unload();
    bool isLoaded() const { return m_loaded; }

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }
    MainSession &session() { return m_session; }
    const MainSession &session() const { return m_session; }
    CommandBar *commandBar() const { return m_bar; }
    DataControl *dataControl() const { return m_data; }
    QTabWidget *viewTabs() const { return m_tabs; }
    RecordPanel *recordPanel() const { return m_panel; }
    // The grid view, made now if it was not yet.
    RecordGridView *gridView();
    WindowSizeLimits *minMax() const;
    const SportList &sports() const;
    SportImageList &sportImages();
    QString helpFile() const { return m_helpFile; }
    // "Veltro [Data View]": the title while no database is open.
    QString title() const;

    // The helpers, for whoever drives the window's commands directly.
    RecordEditor *recordEditor() const { return m_editor; }
    RecordNavigator *navigator() const { return m_navigator; }
    WindowStates *windowStates() const { return m_states.get(); }
    DatabaseFiles *databaseFiles() const { return m_files.get(); }
    CommandDispatcher *commandDispatcher() const { return m_dispatcher.get(); }
    SportCatalog *sportCatalog() const { return m_sports.get(); }

    // What the options dialog changes in this window.
    std::unique_ptr<OptionsHost> makeOptionsHost();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildWindow();
    void buildHelpers();
    void wireHelpers();
    void wireViews();
    void wireGrid(RecordGridView *grid);
    void setCommandActions();
    void runStartStep(const std::function<void()> &step);
    void loadWindowSteps();
    void openStartDatabaseSteps();
    void chooseStartDatabase();
    void watchContextHelp();
    void useStartFile();

    void showOptions();
    void showTemplates();
    void showAbout();
    void showHelpTopic(bool contents);

    AppState m_state;
    MainSession m_session;
    RecentFileList m_recent;
    QString m_helpFile;
    QString m_startFile;
    ContextHelp *m_contextHelp = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;

    CommandBar *m_bar = nullptr;
    QTabWidget *m_tabs = nullptr;
    RecordPanel *m_panel = nullptr;
    GridPage *m_grid = nullptr;
    RecordEditor *m_editor = nullptr;
    RecordNavigator *m_navigator = nullptr;
    DataControl *m_data = nullptr;
    MainWindowLayout *m_layout = nullptr;
    StatusHelp *m_statusHelp = nullptr;
    RecordViewMouse *m_viewMouse = nullptr;

    std::unique_ptr<InstanceLock> m_instance;
    std::unique_ptr<SportCatalog> m_sports;
    std::unique_ptr<RecentFileMenu> m_recentMenu;
    std::unique_ptr<WindowStates> m_states;
    std::unique_ptr<DatabaseFiles> m_files;
    std::unique_ptr<ToolbarLayouts> m_layouts;
    std::unique_ptr<MainDatabaseHost> m_host;
    std::unique_ptr<DatabaseCommands> m_commands;
    std::unique_ptr<MainQueryHost> m_queryHost;
    std::unique_ptr<FeatureWindows> m_features;
    std::unique_ptr<CommandDispatcher> m_dispatcher;
};

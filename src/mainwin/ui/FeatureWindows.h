#pragma once

#include "analysis/core/DatedGraph.h"
#include "analysis/core/PointGraph.h"
#include "details/core/DetailsContext.h"
#include "import/core/DeviceScan.h"
#include "sports/core/SportChoice.h"

#include <QStringList>
#include <optional>

class AppState;
class DataControl;
class DatabaseFiles;
class MainSession;
class QueryHost;
class QDialog;
class QWidget;
class RecordEditor;
class SportList;

// Opens the windows that work on the main record set: totals, the sport and
// field graphs, the details, query by example, reports and import. Each gets
// the open database, the record set, the option values and the session
// values it reads, never the main window. Each first commits the pending
// edit and does nothing when that is refused; errors are shown by their
// description in a warning box and leave the main window as it was.
class FeatureWindows
{
public:
    struct Records
    {
        DataControl &data;
        RecordEditor &editor;
        DatabaseFiles &files;
    };

    FeatureWindows(QWidget &owner, const Records &records, const SportList &sports, AppState &state,
        MainSession &session, QueryHost &queryHost);

    void showTotals();
    // Personal records, strength progress and training load of the workouts
    // the main window shows; their graphs open in the graph window over
    // them. A record double-clicked becomes the current workout.
    void showPersonalRecords();
    void showStrength();
    void showTrainingLoad();
    // The sport graph of one sport or of all, and the weight or heart-rate
    // graph; the session records each as the graph last asked for.
    void showSportGraph(const SportChoice &sport);
    void showFieldGraph(GraphKind kind);
    // The details of the current workout, in a window modal over the owner
    // that goes when it closes; its detail graphs open over it.
    void showDetails();
    void startQueryByExample();
    void showReport();
    // Imports the files the user chooses, or every workout file below the
    // folder the user chooses; the new workouts take their places in the
    // date order.
    void importWorkouts();
    void importFolder();
    // Imports the new activities of the device folder used last, in one
    // step while it is mounted; otherwise of a device found mounted (the
    // user says which) or of a folder the user adds. The folder is
    // remembered for the next time.
    void importFromDevice();

private:
    bool hasCurrentRecord() const;
    // Opens the dialog made by `make` modal over the owner, after the commit.
    template <typename Make> void showInsight(Make make);
    void showDatedGraph(const DatedGraph &graph, QWidget *over);
    void makeCurrent(qint64 workoutNumber);
    bool commit();
    bool chooseFilesAndImport();
    bool chooseFolderAndImport();
    bool importDeviceFolder();
    // The device folder to import from and its scan; nothing when the user
    // cancels or no folder has new activities.
    std::optional<DeviceScan> chooseDeviceFolder();
    // The found folder the user takes; a folder without new activities
    // (named in a message) when none has any; nothing when the user declines.
    std::optional<DeviceScan> askAboutFoundDevices(const QStringList &folders);
    // True when workouts were added. A help context other than 0 is the
    // import window's topic.
    bool importPaths(const QStringList &paths, int helpContext = 0);
    // The current workout as the details window receives it.
    DetailsContext detailsContext() const;
    static void rememberSize(QDialog *details);

    QWidget &m_owner;
    DataControl &m_data;
    RecordEditor &m_editor;
    DatabaseFiles &m_files;
    const SportList &m_sports;
    AppState &m_state;
    MainSession &m_session;
    QueryHost &m_queryHost;
};

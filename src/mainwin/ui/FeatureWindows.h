#pragma once

#include <QStringList>

class AppState;
class DataControl;
class QueryHost;
class QWidget;
class SportList;

// Opens the windows that work on the main record set: totals, the sport and
// field graphs, query by example and reports. Each gets the open database,
// the record set and the option values it reads, never the main window.
// The caller has committed any pending edit; errors are shown by their
// description in a warning box and leave the main window as it was.
class FeatureWindows
{
public:
    FeatureWindows(QWidget &owner, DataControl &data, const SportList &sports, AppState &state,
        QueryHost &queryHost);

    void showTotals();
    // The graph of the sport at GraphSport (its count + 1 for all sports).
    void showSportGraph();
    // The weight (GraphKind 1) or heart-rate (GraphKind 2) graph.
    void showFieldGraph();
    void startQueryByExample();
    void showReport();
    // Imports the files the user chooses; true when workouts were added.
    bool importWorkouts();
    bool importFolder();

private:
    bool hasCurrentRecord() const;
    bool importPaths(const QStringList &paths);

    QWidget &m_owner;
    DataControl &m_data;
    const SportList &m_sports;
    AppState &m_state;
    QueryHost &m_queryHost;
};

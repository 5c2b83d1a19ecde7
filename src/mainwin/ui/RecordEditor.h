#pragma once

#include "db/core/DataControl.h"

#include <QObject>
#include <exception>

class AppState;
class CommandBar;
class RecordBinding;
class RecordPanel;
class SportCatalog;
class WindowStates;
class QWidget;

// The record editing of the main window: loading a record's sport and
// workout type into the view, the sport picture and units, the derived
// total time and pace, the validation the data control asks for before a
// record is left or stored, and the Insert, Save, Cancel and Delete
// commands with the commit most other commands run first. Messages are
// owned by the window given.
class RecordEditor : public QObject
{
    Q_OBJECT
public:
    RecordEditor(RecordPanel &panel, DataControl &data, AppState &state, SportCatalog &sports,
        CommandBar &bar, WindowStates &states, QWidget &window);
    ~RecordEditor() override;

    RecordBinding *binding() const { return m_binding; }

    bool commitPendingChanges();
    bool saveRecord();
    void loadRecordIntoView();
    void newRecord();
    void cancelChanges();
    void deleteRecord();
    // Undo Delete / Undo Save: takes back the newest store or delete of the
    // session and shows the workout it concerns.
    void undoLastChange();
    void selectSportImage();
    void showRecordPace();
    void insertTemplate(const QString &name);

    // The 1-based position of the sport of that stored name (blanks around
    // it do not count), else 7, the sport of anything unknown.
    int sportOf(const QString &storedName) const;

Q_SIGNALS:
    // The last workout was deleted; the window shows that no record is left.
    void allRecordsDeleted();

private:
    void validate(DataControl::Action action, bool save, bool *cancel);
    void pictureClicked(Qt::MouseButton button);
    bool typeOrSportDiffers() const;
    void writeTypeAndSport();
    void showWorkoutType(bool training, bool racing);
    void enableTool(const char *name, bool enabled);
    void enableFrequentCombo();
    QString currentSportName() const;
    void startNewRecord();
    void afterDelete(const QByteArray &deleted);
    void showUndone(bool hadRecords);
    void showHistoryState();
    void fillFromTemplate(const QString &name);

    RecordPanel &m_panel;
    DataControl &m_data;
    AppState &m_state;
    SportCatalog &m_sports;
    CommandBar &m_bar;
    WindowStates &m_states;
    QWidget &m_window;
    RecordBinding *m_binding = nullptr;
    bool m_loadingRecord = false;
};

// Shows an error of an editing or moving command, except the engine's
// cancellation: the validation that caused it has shown its own message.
void reportEditError(const std::exception &error, QWidget *owner);

#pragma once

#include "db/core/DataControl.h"

#include <QObject>
#include <exception>

class AppState;
class CommandBar;
class MainSession;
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
    RecordEditor(RecordPanel &panel, DataControl &data, AppState &state, MainSession &session,
        SportCatalog &sports, CommandBar &bar, WindowStates &states, QWidget &window);
    ~RecordEditor() override;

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
    // The user's choice of sport for the current record (a Sport menu entry,
    // a click on the picture); stored with the record's next commit.
    void chooseSport(int position);
    // After the sport list was read anew: the record shows its stored sport
    // at its new position (or the user's choice, when it is still there),
    // and nothing is stored because positions moved.
    void sportsReloaded();
    void showRecordPace();
    void insertTemplate(const QString &name);
    // Says in the status bar which records the stored workout (with its
    // splits and sets) has just beaten; says nothing when it beat none, and
    // never stops what called it.
    void announceRecords(qint64 workoutNumber);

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
    bool sportChanged() const;
    bool typeChanged() const;
    void writeTypeAndSport(bool wholeRecord);
    void rememberShownChoice();
    bool commitDateTyping();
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
    MainSession &m_session;
    SportCatalog &m_sports;
    CommandBar &m_bar;
    WindowStates &m_states;
    QWidget &m_window;
    RecordBinding *m_binding = nullptr;
    bool m_loadingRecord = false;
    // What the view showed when the record was loaded: the sport's position
    // and whether Training was on. Only a change from these is stored, so a
    // record is never rewritten with a sport it was merely shown as (an
    // unknown sport shows as Misc).
    int m_loadedSport = 0;
    bool m_loadedTraining = true;
    // The name of the sport the user chose since the record was loaded.
    QString m_chosenSport;
};

// Shows an error of an editing or moving command, except the engine's
// cancellation: the validation that caused it has shown its own message.
void reportEditError(const std::exception &error, QWidget *owner);

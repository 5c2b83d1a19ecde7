#pragma once

#include "db/core/DataControl.h"

#include <QObject>
#include <exception>

class RecordBinding;
class MainWindow;

// The record editing of the main window: loading a record's sport and
// workout type into the view, the sport picture and units, the derived
// total time and pace, the validation the data control asks for before a
// record is left or stored, and the Insert, Save, Cancel and Delete
// commands with the commit most other commands run first. The window's
// routines of the same names call in here.
class RecordEditor : public QObject
{
    Q_OBJECT
public:
    explicit RecordEditor(MainWindow &window);
    ~RecordEditor() override;

    RecordBinding *binding() const { return m_binding; }

    bool commitPendingChanges();
    bool saveRecord();
    void loadRecordIntoView();
    void newRecord();
    void cancelChanges();
    void deleteRecord();
    void selectSportImage();
    void showRecordPace();
    void insertTemplate(const QString &name);

    // The 1-based position of the sport of that stored name (blanks around
    // it do not count), else 7, the sport of anything unknown.
    int sportOf(const QString &storedName) const;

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
    void fillFromTemplate(const QString &name);

    MainWindow &m_window;
    RecordBinding *m_binding = nullptr;
    bool m_loadingRecord = false;
};

// Shows an error of an editing or moving command, except the engine's
// cancellation: the validation that caused it has shown its own message.
void reportEditError(const std::exception &error, QWidget *owner);

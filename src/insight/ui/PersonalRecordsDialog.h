#pragma once

#include "insight/core/PersonalRecords.h"

#include <QDialog>

class Database;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class Recordset;
class SportList;

// The personal records window (frm_Records): for a sport with a distance,
// its best times at the standard distances, its longest distance and time
// and its fastest pace, of all time or of the year of the current workout,
// each with its date. It reads the workouts of the main window's record set
// (the query in force, when there is one) once, on opening, and never
// writes them. A double click on a record asks, through workoutChosen(),
// for its workout to be made current.
class PersonalRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    PersonalRecordsDialog(Database &database, const Recordset &records, const SportList &sports,
        bool metric, int currentSport, QWidget *owner = nullptr);

    QComboBox *sportList() const { return m_sport; }
    QComboBox *periodList() const { return m_period; }
    QTreeWidget *recordList() const { return m_list; }
    int year() const { return m_year; }

Q_SIGNALS:
    void workoutChosen(qint64 workoutNumber);

private:
    void buildControls();
    void fillSports(int currentSport);
    void showRecords();
    void recordChosen(QTreeWidgetItem *item);

    const SportList &m_sports;
    bool m_metric;
    int m_year;
    QList<SportRecords> m_records;
    QComboBox *m_sport = nullptr;
    QComboBox *m_period = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
};

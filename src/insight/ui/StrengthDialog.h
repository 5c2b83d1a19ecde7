#pragma once

#include "analysis/core/DatedGraph.h"
#include "insight/core/StrengthProgress.h"

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class QTreeWidget;
class Recordset;
class SportList;

// The strength window (frm_Strength): one row for each exercise of the
// visible workouts' sets, with its best set by estimated one-repetition
// maximum, its heaviest weight and the volume of the last week it was done
// in. Graph hands the chosen exercise's graph to the owner through
// graphRequested(); the owner shows it in the graph window.
class StrengthDialog : public QDialog
{
    Q_OBJECT
public:
    StrengthDialog(Database &database, const Recordset &records, const SportList &sports,
        OneRepMaxFormula formula, WeekStart weekStart, QWidget *owner = nullptr);

    QTreeWidget *exerciseList() const { return m_list; }
    QPushButton *graphButton() const { return m_graph; }
    const QList<ExerciseProgress> &exercises() const { return m_exercises; }

    // The graph of the exercise chosen in the list.
    void showGraph();

Q_SIGNALS:
    void graphRequested(const DatedGraph &graph);

private:
    void buildControls(OneRepMaxFormula formula);
    void fillList();

    QList<ExerciseProgress> m_exercises;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_graph = nullptr;
};

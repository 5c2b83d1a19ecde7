#pragma once

#include "analysis/core/DatedGraph.h"
#include "insight/core/TrainingLoad.h"

#include <QDialog>

class Database;
class QComboBox;
class QLabel;
class QPushButton;
class Recordset;
class SportList;

// The training load window (frm_Load): the load, fitness, fatigue and form
// of the visible workouts' last day, how many workouts were loaded by heart
// rate, and the period a graph covers (the last 3, 6 or 12 months or all).
// Graph hands the graph of that period to the owner through
// graphRequested(); the owner shows it in the graph window.
class TrainingLoadDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PeriodMonths[] = {3, 6, 12, 0}; // 0: all

    TrainingLoadDialog(Database &database, const Recordset &records, const SportList &sports,
        const InsightOptions &options, QWidget *owner = nullptr);

    QComboBox *periodList() const { return m_period; }
    QPushButton *graphButton() const { return m_graph; }
    QLabel *valueLabel(int row) const { return m_values[row]; }
    const QList<LoadDay> &days() const { return m_days; }

    // The graph of the chosen period.
    void showGraph();

Q_SIGNALS:
    void graphRequested(const DatedGraph &graph);

private:
    void buildControls(const InsightOptions &options);
    void showLastDay();

    QList<LoadDay> m_days;
    int m_workouts = 0;
    int m_byHeartRate = 0;
    QComboBox *m_period = nullptr;
    QLabel *m_lastDay = nullptr;
    QLabel *m_values[4] {};
    QLabel *m_heartRates = nullptr;
    QPushButton *m_graph = nullptr;
};

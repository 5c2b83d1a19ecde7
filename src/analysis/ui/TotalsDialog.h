#pragma once

#include "analysis/core/PeriodBounds.h"
#include "analysis/core/TotalsOptions.h"

#include <QDialog>
#include <QVariant>
#include <array>

class Sport;
class SportList;
class Database;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Recordset;

// The totals dialog (frm_Summary): number, time, distance and average pace of
// the week, the month and the year around the current record and of all
// records, for one sport or for all sports. It reads the main window's
// record set, positioned on its current record, and the database it comes
// from; it never writes either. Ticked rows are calculated on opening (as
// the options say) and by Calculate; choosing another sport clears the rows.
//
// The constructor throws the engine's AppError when the record set has no
// current record; the opener reports it and does not show the dialog.
class TotalsDialog : public QDialog
{
    Q_OBJECT
public:
    TotalsDialog(Database &database, const Recordset &records, const SportList &sports,
        const TotalsOptions &options, QWidget *owner = nullptr);
    ~TotalsDialog() override;

    static constexpr int Rows = 4;

    QComboBox *sportList() const { return m_sport; }
    QCheckBox *rowCheck(TotalsPeriod period) const { return m_rowChecks[int(period)]; }
    QLabel *countLabel(TotalsPeriod period) const { return m_count[int(period)]; }
    QLabel *timeLabel(TotalsPeriod period) const { return m_time[int(period)]; }
    QLabel *distanceLabel(TotalsPeriod period) const { return m_distance[int(period)]; }
    QLabel *paceLabel(TotalsPeriod period) const { return m_pace[int(period)]; }
    QLabel *distanceHeading() const { return m_distanceHeading; }
    QLabel *paceHeading() const { return m_paceHeading; }
    QLabel *unitHeading() const { return m_unitHeading; }
    QPushButton *calculateButton() const { return m_calculate; }
    QPushButton *closeButton() const { return m_close; }

    void calculateTotals();

private:
    void buildControls();
    QWidget *buildTable();
    void fillSports();
    void tickRows();
    void sportChanged();
    void showPeriodTotals(TotalsPeriod period);
    // The chosen sport; nullptr for all sports.
    const Sport *sport() const;

    Database &m_database;
    const Recordset &m_records;
    const SportList &m_sports;
    TotalsOptions m_options;
    QVariant m_currentDate;

    QComboBox *m_sport = nullptr;
    std::array<QCheckBox *, Rows> m_rowChecks {};
    std::array<QLabel *, Rows> m_count {};
    std::array<QLabel *, Rows> m_time {};
    std::array<QLabel *, Rows> m_distance {};
    std::array<QLabel *, Rows> m_pace {};
    QLabel *m_periodHeading = nullptr;
    QLabel *m_distanceHeading = nullptr;
    QLabel *m_paceHeading = nullptr;
    QLabel *m_unitHeading = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_close = nullptr;
    bool m_reportedNullDate = false;
};

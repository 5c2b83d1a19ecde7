#pragma once

#include "reports/core/DatePattern.h"
#include "reports/core/DetailRow.h"
#include "reports/core/ReportCell.h"
#include "reports/core/ReportColumn.h"
#include "reports/core/ReportContext.h"
#include "reports/core/TotalsRow.h"
#include "reports/core/WorkoutRow.h"

#include <QList>
#include <vector>

struct ReportTemplate;

// Turns workouts, their details and totals into the cells of a report's
// columns, each in the column's format. Patterns are read once, when the
// formatter is made.
class CellFormatter
{
public:
    CellFormatter(const ReportTemplate &layout, const ReportContext &context);

    QList<ReportCell> workoutCells(const WorkoutRow &workout) const;
    QList<ReportCell> detailCells(const DetailRow &detail, const WorkoutRow &workout) const;
    QList<ReportCell> captionCells(ReportSection section) const;
    QList<ReportCell> totalsCells(const TotalsRow &totals) const;

    // A date as the first date column shows it ("d MMM yyyy" by default).
    QString dateText(const QDate &date) const;
    // Seconds as hours, minutes and seconds ("h:mm:ss", "h:mm" or "hh:mm:ss").
    static QString timeText(double seconds, const QString &format = QString());
    // The whole seconds that text shows: rounded to the second, or to the
    // minute for "h:mm".
    static qint64 shownSeconds(double seconds, const QString &format = QString());

private:
    struct Form
    {
        ReportColumn column;
        DatePattern date;
    };

    const std::vector<Form> &forms(ReportSection section) const;
    ReportCell numberCell(const Form &form, double value) const;
    ReportCell numberCell(const Form &form, const std::optional<double> &value) const;
    ReportCell numberCell(const Form &form, const std::optional<int> &value) const;
    ReportCell timeCell(const Form &form, const std::optional<double> &seconds) const;
    ReportCell unitCell(const ReportContext::SportKinds &kinds) const;
    QString paceText(double distance, double seconds, const ReportContext::SportKinds &kinds) const;
    ReportCell workoutCell(const Form &form, const WorkoutRow &workout) const;

    const ReportContext &m_context;
    std::vector<Form> m_columns;
    std::vector<Form> m_splits;
    std::vector<Form> m_sets;
    DatePattern m_labelDate;
};

#pragma once

#include "reports/core/CellFormatter.h"
#include "reports/core/ReportLine.h"
#include "reports/core/ReportOrder.h"
#include "reports/core/ReportTemplate.h"
#include "reports/core/ReportTotals.h"

#include <QDate>
#include <deque>

class WorkoutReader;

// The lines of a report in order, made as they are asked for: a group's
// heading when a group starts, a line per workout followed by its details,
// the group's totals when it ends, and the report's totals at the end. Only
// the workouts already read are held, so the first page of a long report is
// ready as soon as its lines are.
class ReportLineStream
{
public:
    // The reader must already list the workouts in the order's sequence.
    ReportLineStream(const ReportTemplate &layout, const ReportContext &context,
        const ReportOrder &order, WorkoutReader &reader);

    // The next line; false after the last.
    bool next(ReportLine &line);

    int workoutCount() const;
    int workoutsRead() const { return m_read; }

private:
    struct GroupKey
    {
        QDate period;
        QString sport;
        bool operator==(const GroupKey &) const = default;
    };

    void readMore();
    void addWorkout(const WorkoutRow &workout);
    void addDetails(const WorkoutRow &workout);
    void closeGroup();
    void finish();
    void addTotals(const ReportTotals &totals, const QString &label, ReportTemplate::Totals mode,
        bool summary);
    GroupKey groupOf(const WorkoutRow &workout) const;
    QString groupLabel(const GroupKey &key) const;
    bool grouped() const { return m_layout.grouping != ReportTemplate::Grouping::None; }

    const ReportTemplate &m_layout;
    const ReportContext &m_context;
    ReportOrder m_order;
    WorkoutReader &m_reader;
    CellFormatter m_formatter;
    std::deque<ReportLine> m_pending;
    ReportTotals m_groupTotals;
    ReportTotals m_reportTotals;
    GroupKey m_group;
    bool m_inGroup = false;
    bool m_finished = false;
    int m_read = 0;
};

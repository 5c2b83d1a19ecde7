#pragma once

#include "reports/core/ReportTemplate.h"
#include "reports/core/TotalsRow.h"
#include "reports/core/WorkoutRow.h"

#include <QList>
#include <QMap>

// Adds up the workouts of a group or of a whole report: the number and the
// time of all of them, and per sport also the distance (distances of
// different sports are never added, since their units differ).
class ReportTotals
{
public:
    void add(const WorkoutRow &workout);
    void clear();
    int count() const { return m_count; }

    // The lines of totals under a label: one for all workouts, or one per
    // sport by name followed, when there were several, by one for all of them.
    QList<TotalsRow> rows(
        const QString &label, ReportTemplate::Totals mode, const ReportContext &context) const;

private:
    struct SportSum
    {
        int count = 0;
        double seconds = 0;
        qint64 distanceRaw = 0; // fixed point, four decimals
        bool hasDistance = false;
    };

    TotalsRow sportRow(const QString &label, const QString &sport, const SportSum &sum,
        const ReportContext &context) const;

    QMap<QString, SportSum> m_sports; // by the trimmed sport name
    int m_count = 0;
    double m_seconds = 0;
};

#pragma once

#include "reports/core/ReportContext.h"
#include "reports/core/ReportInfo.h"
#include "reports/core/ReportLineStream.h"
#include "reports/core/ReportTemplate.h"
#include "reports/core/WorkoutReader.h"

#include <memory>

class Database;
class Recordset;

// One making of a report: a template applied to the workouts of a record
// set, from the first line to the last. Each destination (a file, the
// printer, the preview) takes a run of its own and pulls the lines.
class ReportRun
{
public:
    // ascending: every workout in ascending date order, whatever the template says.
    ReportRun(Database &database, const Recordset &workouts, ReportTemplate layout,
        ReportContext context, bool ascending);
    ~ReportRun();
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    const ReportTemplate &layout() const { return m_layout; }
    const ReportContext &context() const { return m_context; }
    const ReportInfo &info() const { return m_info; }
    ReportLineStream &lines() { return *m_lines; }

    int workoutCount() const { return m_reader->count(); }
    int workoutsRead() const { return m_lines->workoutsRead(); }

private:
    ReportTemplate m_layout;
    ReportContext m_context;
    ReportInfo m_info;
    std::unique_ptr<WorkoutReader> m_reader;
    std::unique_ptr<ReportLineStream> m_lines;
};

/*
 * Builds one run in order: first the info with its expanded title, then the workout order. The
 * reader and the line stream are built last, from that order.
 */
#include "reports/core/ReportRun.h"

ReportRun::ReportRun(Database &database, const Recordset &workouts, ReportTemplate layout,
    ReportContext context, bool ascending)
    : m_layout(std::move(layout))
    , m_context(std::move(context))
    , m_info {m_layout, m_context, QString()}
{
    // The title may name the date or the file, never itself.
    m_info.title = m_info.pageText(m_layout.title, 1);
    const ReportOrder order = ReportOrder::of(m_layout, ascending, m_context.weekStartsMonday);
    // The line stream is handed the reader, so the reader is made first.
    m_reader = std::make_unique<WorkoutReader>(database, workouts, order);
    m_lines = std::make_unique<ReportLineStream>(m_layout, m_context, order, *m_reader);
}

ReportRun::~ReportRun() = default;

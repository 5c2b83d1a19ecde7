/*
 * Produces report lines lazily. next pulls workouts from the reader one at a time until the queue
 * of pending lines holds something. Each workout may first close the previous group and queue a
 * heading for the new one. It then feeds both running totals and queues its own line and details.
 * When the reader runs dry, finish closes the last group, queues the report's totals and marks the
 * stream finished; next then drains the queue and returns false.
 */
#include "reports/core/ReportLineStream.h"

#include "app/core/Strings.h"
#include "db/core/DateSerial.h"
#include "reports/core/ReportPeriod.h"
#include "reports/core/WorkoutReader.h"
#include "sports/core/Sport.h"

ReportLineStream::ReportLineStream(const ReportTemplate &layout, const ReportContext &context,
    const ReportOrder &order, WorkoutReader &reader)
    : m_layout(layout)
    , m_context(context)
    , m_order(order)
    , m_reader(reader)
    , m_formatter(layout, context)
{
}

int ReportLineStream::workoutCount() const
{
    return m_reader.count();
}

bool ReportLineStream::next(ReportLine &line)
{
    // One read can queue nothing, for instance when workout lines are hidden and the group does
    // not change, so reading repeats until a line is queued or the stream ends.
    while (m_pending.empty() && !m_finished)
        readMore();
    if (m_pending.empty())
        return false;
    line = std::move(m_pending.front());
    m_pending.pop_front();
    return true;
}

void ReportLineStream::readMore()
{
    WorkoutRow workout;
    if (!m_reader.next(workout)) {
        finish();
        return;
    }
    ++m_read;
    const GroupKey key = groupOf(workout);
    // The first workout always opens a group because m_inGroup starts false. A change of key
    // closes the old group first, so its totals come out before the new heading.
    if (grouped() && (!m_inGroup || !(key == m_group))) {
        closeGroup();
        m_group = key;
        m_inGroup = true;
        if (m_layout.workouts) {
            ReportLine heading;
            heading.kind = ReportLine::Kind::GroupHeading;
            heading.cells.append(ReportCell::fromText(groupLabel(key)));
            m_pending.push_back(std::move(heading));
        }
    }
    // Totals grow even when workout lines are hidden, so a totals-only report still counts every
    // workout.
    m_groupTotals.add(workout);
    m_reportTotals.add(workout);
    addWorkout(workout);
}

void ReportLineStream::addWorkout(const WorkoutRow &workout)
{
    if (!m_layout.workouts)
        return;
    ReportLine line;
    line.kind = ReportLine::Kind::Workout;
    line.cells = m_formatter.workoutCells(workout);
    m_pending.push_back(std::move(line));
    if (m_layout.details)
        addDetails(workout);
}

void ReportLineStream::addDetails(const WorkoutRow &workout)
{
    // A sport the context does not know gets default SportKinds and is treated by whatever
    // SplitKind its zero splitType matches.
    const bool sets = m_context.kindsOf(workout.sport).splitType == SplitKind::Sets;
    const ReportSection section = sets ? ReportSection::Sets : ReportSection::Splits;
    // With no columns declared for this kind, the details are not even read.
    if ((sets ? m_layout.setColumns : m_layout.splitColumns).isEmpty())
        return;
    const QList<DetailRow> details
        = m_reader.details(workout.number, sets ? DetailRow::Kind::Set : DetailRow::Kind::Split);
    // Captions are queued only when at least one detail line will follow them.
    if (details.isEmpty())
        return;
    ReportLine captions;
    captions.kind = ReportLine::Kind::DetailCaptions;
    captions.section = section;
    captions.cells = m_formatter.captionCells(section);
    m_pending.push_back(std::move(captions));
    for (const DetailRow &detail : details) {
        ReportLine line;
        line.kind = ReportLine::Kind::Detail;
        line.section = section;
        line.cells = m_formatter.detailCells(detail, workout);
        m_pending.push_back(std::move(line));
    }
}

void ReportLineStream::closeGroup()
{
    if (!m_inGroup)
        return;
    // Under its heading a group's totals need no name of their own.
    const QString label
        = m_layout.workouts ? Strings::text(TextId::ReportTotal) : groupLabel(m_group);
    // The group's totals are cleared and m_inGroup reset, so a second call, as from finish, adds
    // nothing.
    addTotals(m_groupTotals, label, m_layout.subtotals, false);
    m_groupTotals.clear();
    m_inGroup = false;
}

void ReportLineStream::finish()
{
    closeGroup();
    // The report's totals come after the last group's totals; m_finished then stops any further
    // reads.
    addTotals(m_reportTotals, Strings::text(TextId::ReportTotal), m_layout.summary, true);
    m_finished = true;
}

void ReportLineStream::addTotals(
    const ReportTotals &totals, const QString &label, ReportTemplate::Totals mode, bool summary)
{
    const QList<TotalsRow> rows = totals.rows(label, mode, m_context);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ReportLine line;
        line.kind = ReportLine::Kind::Totals;
        line.cells = m_formatter.totalsCells(rows.at(i));
        // For three rows, the first opens the block and the third closes it; a single row does
        // both.
        line.opensBlock = i == 0;
        line.closesBlock = i + 1 == rows.size();
        line.summary = summary;
        m_pending.push_back(std::move(line));
    }
}

ReportLineStream::GroupKey ReportLineStream::groupOf(const WorkoutRow &workout) const
{
    GroupKey key;
    switch (m_layout.grouping) {
    case ReportTemplate::Grouping::None:
        break;
    case ReportTemplate::Grouping::Sport:
        key.sport = workout.sport.trimmed();
        break;
    default:
        // Workouts of the same week, month or year share the period's start date as their key;
        // weeks start on the order's chosen day.
        key.period = ReportPeriod::start(
            DateSerial::toDate(workout.date), m_layout.grouping, m_order.weekStartsMonday);
    }
    return key;
}

QString ReportLineStream::groupLabel(const GroupKey &key) const
{
    switch (m_layout.grouping) {
    case ReportTemplate::Grouping::Week:
        return Strings::text(TextId::ReportWeekOf).arg(m_formatter.dateText(key.period));
    case ReportTemplate::Grouping::Month:
        return m_context.locale.standaloneMonthName(key.period.month(), QLocale::LongFormat) + u' '
            + QString::number(key.period.year());
    case ReportTemplate::Grouping::Year:
        return QString::number(key.period.year());
    case ReportTemplate::Grouping::Sport:
        // Workouts with a blank sport are labelled with the no-sport text.
        return key.sport.isEmpty() ? Strings::text(TextId::ReportNoSport) : key.sport;
    case ReportTemplate::Grouping::None:
        break;
    }
    return {};
}

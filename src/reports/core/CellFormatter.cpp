/*
 * Turns report columns into cells. The constructor reads each column's date pattern once into a
 * Form for the three sections (workout columns, splits, sets). The row methods then map each
 * Form's field to a ReportCell holding its kind, the raw value and the text shown. Numbers use the
 * column's format, whole-number rounding or plain text; durations use timeText; a computed pace
 * uses sportPace. The formatter keeps a reference to the ReportContext, so the context must
 * outlive it.
 */
#include "reports/core/CellFormatter.h"

#include "app/core/Currency.h"
#include "app/core/NumberFormat.h"
#include "app/core/PaceFormat.h"
#include "app/core/Strings.h"
#include "db/core/DateSerial.h"
#include "reports/core/ReportTemplate.h"
#include "sports/core/DistanceUnit.h"

#include <cmath>
#include <cstdio>

namespace {

// Pattern for a weekday column with no format of its own: the abbreviated day name.
constexpr char WeekdayPattern[] = "ddd";

// The shortest text of a stored number: up to four decimals, as the record
// view shows distances; numbers beyond the fixed-point range as they are.
QString plainNumber(double value, QChar decimalSeparator)
{
    // Below 1e14 the value goes through the fixed-point Currency type; larger magnitudes print
    // with up to 15 significant digits, so 1e20 gives "1e+20", with the point swapped for the
    // context's separator.
    if (std::abs(value) < 1e14)
        return Currency::fromDouble(value).toText(decimalSeparator);
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

// Without a column format these fields show a rounded integer, so a heart rate of 142.6 shows
// "143". The cell still keeps 142.6.
bool isWholeNumberField(ReportField field)
{
    return field == ReportField::HeartRate || field == ReportField::Number
        || field == ReportField::Count || field == ReportField::Sets || field == ReportField::Reps;
}

} // namespace

// m_labelDate starts with the default pattern, so dateText works even when the layout has no Date
// column.
CellFormatter::CellFormatter(const ReportTemplate &layout, const ReportContext &context)
    : m_context(context)
    , m_labelDate(QLatin1String(DatePattern::DefaultPattern), context.locale)
{
    // A column with no format gets "ddd" if it is a Weekday and the default date pattern
    // otherwise. A DatePattern is built for every column, but only date fields use it.
    auto build = [&](const QList<ReportColumn> &columns, std::vector<Form> &forms) {
        for (const ReportColumn &column : columns) {
            QString pattern = column.format;
            if (pattern.isEmpty())
                pattern = QLatin1String(column.field == ReportField::Weekday
                        ? WeekdayPattern
                        : DatePattern::DefaultPattern);
            forms.push_back(Form {column, DatePattern(pattern, context.locale)});
        }
    };
    build(layout.columns, m_columns);
    build(layout.splitColumns, m_splits);
    build(layout.setColumns, m_sets);
    // Only the main columns are searched, and the first Date column wins; split and set columns
    // never set the label pattern.
    for (const Form &form : m_columns) {
        if (form.column.field == ReportField::Date) {
            m_labelDate = form.date;
            break;
        }
    }
}

// Any section that is neither Splits nor Sets falls back to the workout columns.
const std::vector<CellFormatter::Form> &CellFormatter::forms(ReportSection section) const
{
    switch (section) {
    case ReportSection::Splits:
        return m_splits;
    case ReportSection::Sets:
        return m_sets;
    case ReportSection::Columns:
        break;
    }
    return m_columns;
}

QString CellFormatter::dateText(const QDate &date) const
{
    return m_labelDate.format(date);
}

// The magnitude is rounded so that positive and negative values round alike. For "h:mm" the whole
// seconds round half up to a minute: 89.5 s becomes 90 and then (90+30)/60*60 = 120; 3629 s
// becomes 3600.
qint64 CellFormatter::shownSeconds(double seconds, const QString &format)
{
    qint64 whole = std::llround(std::abs(seconds));
    if (format == QLatin1String("h:mm"))
        whole = (whole + 30) / 60 * 60;
    return seconds < 0 ? -whole : whole;
}

// The minus sign appears only when the rounded magnitude is nonzero, so -0.4 s gives "0:00:00".
// Hours never wrap: 90061 s gives "25:01:01". "hh:mm:ss" pads hours to two digits (3661 gives
// "01:01:01"). Any other format, empty included, gives h:mm:ss.
QString CellFormatter::timeText(double seconds, const QString &format)
{
    const qint64 whole = std::abs(shownSeconds(seconds, format));
    const char *sign = seconds < 0 && whole > 0 ? "-" : "";
    const int hourDigits = format == QLatin1String("hh:mm:ss") ? 2 : 1;
    const long long hours = whole / 3600;
    const int minutes = int(whole / 60 % 60);
    char text[48];
    const int length = format == QLatin1String("h:mm")
        ? std::snprintf(text, sizeof text, "%s%0*lld:%02d", sign, hourDigits, hours, minutes)
        : std::snprintf(text, sizeof text, "%s%0*lld:%02d:%02d", sign, hourDigits, hours, minutes,
            int(whole % 60));
    return QString::fromLatin1(text, length);
}

// An explicit column format takes precedence, then whole-number fields, then plainNumber. The cell
// keeps the unrounded value beside its text, so writers that store numbers are unaffected by the
// shown rounding.
ReportCell CellFormatter::numberCell(const Form &form, double value) const
{
    QString text;
    if (!form.column.format.isEmpty())
        text = NumberFormat::format(
            value, form.column.format, m_context.decimalSeparator, m_context.groupSeparator());
    else if (isWholeNumberField(form.column.field))
        text = QString::number(qint64(std::llround(value)));
    else
        text = plainNumber(value, m_context.decimalSeparator);
    return ReportCell::of(CellKind::Number, value, text);
}

// A missing value gives an empty cell, not a zero.
ReportCell CellFormatter::numberCell(const Form &form, const std::optional<double> &value) const
{
    return value ? numberCell(form, *value) : ReportCell();
}

ReportCell CellFormatter::numberCell(const Form &form, const std::optional<int> &value) const
{
    return value ? numberCell(form, double(*value)) : ReportCell();
}

// A Duration cell keeps the raw seconds as its value; only the text is rounded by the column's
// format.
ReportCell CellFormatter::timeCell(const Form &form, const std::optional<double> &seconds) const
{
    if (!seconds)
        return {};
    return ReportCell::of(CellKind::Duration, *seconds, timeText(*seconds, form.column.format));
}

ReportCell CellFormatter::unitCell(const ReportContext::SportKinds &kinds) const
{
    return ReportCell::fromText(distanceUnitText(kinds.length, m_context.metric));
}

// Distances at or beyond 1e14 lie outside the Currency fixed-point range, so they get no pace.
// Seconds are narrowed to float for sportPace.
QString CellFormatter::paceText(
    double distance, double seconds, const ReportContext::SportKinds &kinds) const
{
    if (std::abs(distance) >= 1e14)
        return {};
    return sportPace(Currency::fromDouble(distance), float(seconds), kinds.length, kinds.pace,
        m_context.metric, m_context.decimalSeparator);
}

ReportCell CellFormatter::workoutCell(const Form &form, const WorkoutRow &workout) const
{
    switch (form.column.field) {
    case ReportField::Date: {
        // A Date cell's value is the serial truncated to the day, dropping any time of day
        // (1234.75 gives 1234). The weekday uses the untruncated serial, which maps to the same
        // date.
        const double day = std::trunc(workout.date);
        return ReportCell::of(CellKind::Date, day, form.date.format(DateSerial::toDate(day)));
    }
    case ReportField::Weekday:
        return ReportCell::fromText(form.date.format(DateSerial::toDate(workout.date)));
    case ReportField::Sport:
        return ReportCell::fromText(workout.sport);
    case ReportField::Type:
        return ReportCell::fromText(
            Strings::text(workout.racing ? TextId::ReportRace : TextId::ReportTraining));
    case ReportField::Distance:
        return numberCell(form, workout.distance);
    case ReportField::Unit:
        // The unit is shown only for sports the context knows; for others the cell stays empty.
        return m_context.knows(workout.sport) ? unitCell(m_context.kindsOf(workout.sport))
                                              : ReportCell();
    case ReportField::Time:
        return timeCell(form, workout.timeInSeconds());
    case ReportField::Pace:
        // A workout's pace is its stored text, unlike detail and totals rows, which compute it.
        return ReportCell::fromText(workout.pace);
    case ReportField::Location:
        return ReportCell::fromText(workout.location);
    case ReportField::Workout:
        return ReportCell::fromText(workout.workout);
    case ReportField::Comments:
        return ReportCell::fromText(workout.comments);
    case ReportField::Weight:
        return numberCell(form, workout.weight);
    case ReportField::HeartRate:
        return numberCell(form, workout.heartRate);
    case ReportField::Number:
        return numberCell(form, double(workout.number));
    // Fields that belong only to splits, sets or totals leave an empty cell, so each row keeps one
    // cell per column.
    default:
        return {};
    }
}

QList<ReportCell> CellFormatter::workoutCells(const WorkoutRow &workout) const
{
    QList<ReportCell> cells;
    cells.reserve(qsizetype(m_columns.size()));
    for (const Form &form : m_columns)
        cells.append(workoutCell(form, workout));
    return cells;
}

QList<ReportCell> CellFormatter::detailCells(
    const DetailRow &detail, const WorkoutRow &workout) const
{
    // Split details use the split columns and every other kind uses the set columns. The sport's
    // kinds are fetched even for unknown sports, but they are used only when `known` is true.
    const bool split = detail.kind == DetailRow::Kind::Split;
    const std::vector<Form> &columns = split ? m_splits : m_sets;
    const ReportContext::SportKinds kinds = m_context.kindsOf(workout.sport);
    const bool known = m_context.knows(workout.sport);
    QList<ReportCell> cells;
    for (const Form &form : columns) {
        switch (form.column.field) {
        case ReportField::Split:
        case ReportField::Exercise:
            cells.append(ReportCell::fromText(detail.name));
            break;
        case ReportField::Distance:
            cells.append(numberCell(form, detail.distance));
            break;
        case ReportField::Unit:
            cells.append(known ? unitCell(kinds) : ReportCell());
            break;
        case ReportField::Time:
            cells.append(timeCell(form, detail.totalSeconds));
            break;
        case ReportField::Pace:
            // A pace is computed only for a known sport whose detail has both a distance and a
            // total time; otherwise the cell holds empty text.
            cells.append(ReportCell::fromText(known && detail.distance && detail.totalSeconds
                    ? paceText(*detail.distance, *detail.totalSeconds, kinds)
                    : QString()));
            break;
        case ReportField::HeartRate:
            cells.append(numberCell(form, detail.heartRate));
            break;
        case ReportField::Sets:
            cells.append(numberCell(form, detail.sets));
            break;
        case ReportField::Reps:
            cells.append(numberCell(form, detail.reps));
            break;
        case ReportField::Weight:
            cells.append(numberCell(form, detail.weight));
            break;
        case ReportField::Size:
            cells.append(numberCell(form, detail.size));
            break;
        // An empty cell keeps the cell positions in step with the captions and the other rows.
        default:
            cells.append(ReportCell());
        }
    }
    return cells;
}

QList<ReportCell> CellFormatter::captionCells(ReportSection section) const
{
    QList<ReportCell> cells;
    for (const Form &form : forms(section))
        cells.append(ReportCell::fromText(form.column.caption));
    return cells;
}

// The first loop only records whether any column shows the sport, which later decides whether the
// sport is folded into the label.
QList<ReportCell> CellFormatter::totalsCells(const TotalsRow &totals) const
{
    bool hasSportColumn = false;
    for (const Form &form : m_columns)
        hasSportColumn = hasSportColumn || form.column.field == ReportField::Sport;
    QList<ReportCell> cells;
    for (const Form &form : m_columns) {
        switch (form.column.field) {
        case ReportField::Sport:
            cells.append(ReportCell::fromText(totals.sport));
            break;
        case ReportField::Count:
            cells.append(numberCell(form, double(totals.count)));
            break;
        case ReportField::Time:
            // With no workouts counted, the time stays empty instead of showing 0:00:00.
            cells.append(
                timeCell(form, totals.count > 0 ? std::optional(totals.seconds) : std::nullopt));
            break;
        case ReportField::Distance:
            cells.append(numberCell(form, totals.distance));
            break;
        case ReportField::Unit:
            cells.append(totals.kinds ? unitCell(*totals.kinds) : ReportCell());
            break;
        case ReportField::Pace:
            // The pace of totals needs the sport's kinds and a distance; seconds are always
            // present in a TotalsRow.
            cells.append(ReportCell::fromText(totals.kinds && totals.distance
                    ? paceText(*totals.distance, totals.seconds, *totals.kinds)
                    : QString()));
            break;
        default:
            cells.append(ReportCell());
        }
    }
    // The first column carries the label (and the sport when no column shows it).
    if (!cells.isEmpty() && m_columns.front().column.field != ReportField::Sport) {
        QString label = totals.label;
        // For label "Total" and sport "Run", with no Sport column and namesSport set, the cell
        // reads "Total, Run"; an empty label gives just "Run". When the first column is itself the
        // Sport column, it keeps the sport and no label is placed.
        if (!hasSportColumn && totals.namesSport && !totals.sport.isEmpty())
            label = label.isEmpty() ? totals.sport : label + QStringLiteral(", ") + totals.sport;
        cells.first() = ReportCell::fromText(label);
    }
    return cells;
}

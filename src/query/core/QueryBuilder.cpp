/*
 * Turns QueryChoices into the SELECT text, or into the first problem that stops it. addCriteria
 * takes the ticked criteria in a fixed order: date, workout type, sport, distance, time, location,
 * workout and comments. Each one appends a term to a Criteria or refuses, and once one refuses the
 * rest are skipped, so a result carries one message and one box to focus. build then refuses an
 * empty criteria text, and otherwise wraps the terms in a Where clause followed by the chosen
 * order.
 */
#include "query/core/QueryBuilder.h"

#include "app/core/NumericText.h"
#include "db/core/DateSerial.h"
#include "db/core/JetSql.h"
#include "query/core/QueryNumber.h"

namespace {

constexpr QChar Point = u'.';

// The criteria text as it grows, or the problem that stopped it.
class Criteria
{
public:
    // Terms are joined by " AND ", with no separator before the first term.
    void add(const QString &term)
    {
        if (!m_text.isEmpty())
            m_text += QLatin1String(" AND ");
        m_text += term;
    }
    // Records the message and the box to focus; callers add nothing more once stopped() is true,
    // so the first refusal is the one reported.
    void refuse(TextId message, QueryBox focus = QueryBox::None)
    {
        m_result.problem = message;
        m_result.focus = focus;
    }
    bool stopped() const { return m_result.problem.has_value(); }
    const QString &text() const { return m_text; }
    QueryBuilder::Result &result() { return m_result; }

private:
    QString m_text;
    QueryBuilder::Result m_result;
};

// A typed box's number of whole units; an empty or unreadable box counts as 0.
int wholeNumber(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are ignored: " 7 " reads 7, while "" and "7a" read 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// "field Between low And high" for Equal, within the tolerance band; otherwise
// the field, the comparison and the value as the caller spaces them.
QString numberTerm(const QString &field, const QString &gap, QueryOperator comparison, float value,
    float tolerance)
{
    // With value 42 and tolerance 0.1 this gives "Athlete.distance Between 37.8 And 46.2".
    if (comparison == QueryOperator::Equal) {
        return field + QLatin1String(" Between ") + QueryNumber::text(value * (1 - tolerance))
            + QLatin1String(" And ") + QueryNumber::text(value * (1 + tolerance));
    }
    // The gap is empty for distance ("Athlete.distance>=42") and a space for time
    // ("Athlete.Totaltime >=5400").
    return field + gap + QueryBuilder::operatorText(comparison) + QueryNumber::text(value);
}

void addDates(Criteria &criteria, const QueryChoices::Dates &dates)
{
    // If either date is invalid the criterion is refused before the dates are compared.
    if (!dates.from.isValid() || !dates.to.isValid())
        return criteria.refuse(TextId::EnterValidDate);
    // Equal dates pass, and the range is then one day.
    if (dates.from > dates.to)
        return criteria.refuse(TextId::QueryStartAfterEnd);
    // Both dates are written as serial numbers, and SQL's Between includes both ends.
    criteria.add(QLatin1String("Athlete.Date Between ")
        + DateSerial::toSqlText(DateSerial::fromDate(dates.from)) + QLatin1String(" and ")
        + DateSerial::toSqlText(DateSerial::fromDate(dates.to)));
}

void addWorkoutType(Criteria &criteria, WorkoutKind kind)
{
    // Competitions have racing = -1, and training is every other racing value.
    criteria.add(kind == WorkoutKind::Training ? QStringLiteral("Athlete.racing<>-1")
                                               : QStringLiteral("Athlete.racing = -1"));
}

void addDistance(Criteria &criteria, const QueryChoices::Distance &distance, float tolerance)
{
    // The distance must read as a number with '.' as its decimal point; otherwise the distance box
    // takes the focus.
    if (!NumericText::isNumeric(distance.value, Point))
        return criteria.refuse(TextId::QueryNeedsDistance, QueryBox::Distance);
    const float value = float(NumericText::value(distance.value, Point));
    criteria.add(numberTerm(
        QStringLiteral("Athlete.distance"), QString(), distance.comparison, value, tolerance));
}

void addTime(Criteria &criteria, const QueryChoices::Time &time, float tolerance)
{
    // This is set before the check below, so the dialog fills empty hour and minute boxes with 0
    // even when the time is refused.
    criteria.result().timeBoxesZeroed = true;
    // Hours "1" and minutes "30" give 5400 seconds. Both empty give 0, which is refused with the
    // focus in the hours box.
    const int seconds = wholeNumber(time.hours) * 3600 + wholeNumber(time.minutes) * 60;
    if (seconds == 0)
        return criteria.refuse(TextId::QueryNeedsTime, QueryBox::Hours);
    criteria.add(numberTerm(QStringLiteral("Athlete.Totaltime"), QStringLiteral(" "),
        time.comparison, float(seconds), tolerance));
}

void addText(Criteria &criteria, const QString &field, const QueryChoices::Text &text,
    TextId missing, QueryBox box)
{
    if (text.text.isEmpty())
        return criteria.refuse(missing, box);
    // The text goes in as typed, pattern characters included, but always as
    // one literal: doubling its apostrophes keeps it from ending early.
    criteria.add(field + QLatin1Char(' ') + QueryBuilder::operatorText(text.comparison)
        + QLatin1Char(' ') + JetSql::quoted(text.text));
}

void addCriteria(Criteria &criteria, const QueryChoices &choices)
{
    // One band serves both distance and time.
    const float tolerance = QueryBuilder::tolerance(choices.increment);
    if (choices.date)
        addDates(criteria, *choices.date);
    if (!criteria.stopped() && choices.workoutType)
        addWorkoutType(criteria, *choices.workoutType);
    if (!criteria.stopped() && choices.sport)
        criteria.add(QLatin1String("Athlete.sport=") + JetSql::quoted(*choices.sport));
    if (!criteria.stopped() && choices.distance)
        addDistance(criteria, *choices.distance, tolerance);
    if (!criteria.stopped() && choices.time)
        addTime(criteria, *choices.time, tolerance);
    if (!criteria.stopped() && choices.location) {
        addText(criteria, QStringLiteral("Athlete.route"), *choices.location,
            TextId::QueryNeedsLocation, QueryBox::Location);
    }
    if (!criteria.stopped() && choices.workout) {
        addText(criteria, QStringLiteral("Athlete.workout"), *choices.workout,
            TextId::QueryNeedsWorkout, QueryBox::Workout);
    }
    if (!criteria.stopped() && choices.comments) {
        addText(criteria, QStringLiteral("Athlete.comments"), *choices.comments,
            TextId::QueryNeedsComments, QueryBox::Comments);
    }
}

} // namespace

QueryBuilder::Result QueryBuilder::build(const QueryChoices &choices)
{
    Criteria criteria;
    addCriteria(criteria, choices);
    // Each ticked criterion either adds a term or refuses, so this catches a build with nothing
    // ticked.
    if (!criteria.stopped() && criteria.text().isEmpty())
        criteria.refuse(TextId::QueryNeedsCriterion);
    Result result = criteria.result();
    if (result.ok()) {
        // For example: Select Athlete.* from Athlete Where (Athlete.racing = -1)Order by
        // Athlete.Date Desc.
        result.statement = QLatin1String("Select Athlete.* from Athlete Where (") + criteria.text()
            + QLatin1String(")Order by ") + orderTerm(choices.order);
    }
    return result;
}

float QueryBuilder::tolerance(const QString &increment)
{
    // Anything that is not a number, an empty box included, falls back to 10 %.
    if (!NumericText::isNumeric(increment, Point))
        return 0.1f;
    // "5" gives 0.05 and "15" gives 0.15.
    return float(NumericText::value(increment, Point) / 100);
}

QString QueryBuilder::orderTerm(QuerySortOrder order)
{
    switch (order) {
    case QuerySortOrder::Distance:
        return QStringLiteral("Athlete.distance Desc");
    case QuerySortOrder::Time:
        return QStringLiteral("Athlete.totaltime Asc");
    case QuerySortOrder::Date:
        break;
    }
    // Date, and any value outside the enum, order the workouts newest first.
    return QStringLiteral("Athlete.Date Desc");
}

QString QueryBuilder::operatorText(QueryOperator comparison)
{
    switch (comparison) {
    case QueryOperator::AtLeast:
        return QStringLiteral(">=");
    case QueryOperator::AtMost:
        return QStringLiteral("<=");
    case QueryOperator::Greater:
        return QStringLiteral(">");
    case QueryOperator::Less:
        return QStringLiteral("<");
    case QueryOperator::Like:
        return QStringLiteral("Like");
    case QueryOperator::Equal:
        break;
    }
    // Equal, and any value outside the enum, are written "=".
    return QStringLiteral("=");
}

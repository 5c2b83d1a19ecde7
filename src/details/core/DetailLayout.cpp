/*
 * Builds the details window layout for a sport: the table, the name field, five edit boxes and the
 * grid columns, picked by the sport's split type and distance kind. Weight-sets sports use one
 * setup; other sports share the split setup, which leaves out the distance box and the pace column
 * when the sport has no distance. The layout also builds the SQL for a workout's rows and for the
 * name list.
 */
#include "details/core/DetailLayout.h"

#include "TextId.h"

#include "sports/core/Sport.h"

namespace {

constexpr int HeartRateWidth = 1100;
constexpr int WideColumn = 1200;

DetailColumn column(const char *field, int caption = 0)
{
    DetailColumn c;
    c.field = QString::fromLatin1(field);
    c.caption = caption;
    return c;
}

// A column whose value is still loaded with the row but is not shown.
DetailColumn hidden(const char *field)
{
    DetailColumn c = column(field);
    c.hidden = true;
    return c;
}

void setUpWeightSets(DetailLayout &layout)
{
    layout.table = QStringLiteral("SplitsW");
    layout.nameField = QStringLiteral("Exercise");
    // The fifth box is default, so it has no field and is hidden.
    layout.boxes = {DetailBox {QStringLiteral("Sets"), int(TextId::DetailsSetsCaption), 2},
        DetailBox {QStringLiteral("Reps"), int(TextId::DetailsRepsCaption), 2},
        DetailBox {QStringLiteral("Weight"), int(TextId::DetailsWeightCaption), 5},
        DetailBox {QStringLiteral("Size"), int(TextId::DetailsSizeCaption), 5}, DetailBox {}};
    DetailColumn name = column("Exercise", int(TextId::DetailsNameCaption));
    name.centred = false;
    layout.columns = {hidden("Workout No"), name, column("Sets"), column("Reps"), column("Weight"),
        column("Size")};
}

void setUpSplits(DetailLayout &layout, bool withDistance)
{
    layout.table = QStringLiteral("Splits");
    layout.nameField = QStringLiteral("Split");
    // Without distance the first box is left empty and hidden, while the other boxes keep their
    // positions 1 to 4.
    layout.boxes = {withDistance
            ? DetailBox {QStringLiteral("Distance"), int(TextId::DetailsDistanceCaption), 5}
            : DetailBox {},
        DetailBox {QStringLiteral("Timehour"), int(TextId::DetailsHoursCaption), 2},
        DetailBox {QStringLiteral("Timeminute"), int(TextId::DetailsMinutesCaption), 2},
        DetailBox {QStringLiteral("Timesec"), int(TextId::DetailsSecondsCaption), 5},
        DetailBox {QStringLiteral("Heart Rate"), int(TextId::DetailsHeartRateCaption), 3}};
    DetailColumn name = column("Split", int(TextId::DetailsNameCaption));
    name.centred = false;
    DetailColumn distance = column("Distance");
    distance.format = QStringLiteral("Standard");
    distance.hidden = !withDistance;
    DetailColumn seconds = column("Timesec", int(TextId::DetailsSecondsColumn));
    seconds.format = QStringLiteral("00.00");
    DetailColumn heartRate = column("Heart Rate");
    // The heart-rate column is narrower when the pace column follows it.
    heartRate.widthTwips = withDistance ? HeartRateWidth : WideColumn;
    layout.columns = {hidden("Workout No"), name, distance,
        column("Timehour", int(TextId::DetailsHoursColumn)),
        column("Timeminute", int(TextId::DetailsMinutesColumn)), seconds, hidden("Totaltime"),
        heartRate};
    if (withDistance) {
        // An empty field marks this column as the computed pace.
        DetailColumn pace;
        pace.caption = int(TextId::DetailsPaceColumnCaption);
        pace.widthTwips = WideColumn;
        layout.columns.append(pace);
    }
}

} // namespace

DetailLayout DetailLayout::forSport(const Sport &sport)
{
    DetailLayout layout;
    if (sport.splitType() == SplitKind::Sets) {
        layout.mode = DetailMode::WeightSets;
        setUpWeightSets(layout);
    } else if (sport.distanceKind() != DistanceKind::None) {
        layout.mode = DetailMode::DistanceSplits;
        setUpSplits(layout, true);
    } else {
        layout.mode = DetailMode::TimeSplits;
        setUpSplits(layout, false);
    }
    return layout;
}

QString DetailLayout::rowsSql(qint64 workoutNumber) const
{
    // The workout number goes straight into the text: workout 42 of splits gives SELECT * FROM
    // Splits Where [Workout No] = 42.
    return QStringLiteral("SELECT * FROM %1 Where [Workout No] = %2").arg(table).arg(workoutNumber);
}

QString DetailLayout::namesSql() const
{
    // Both %1 places take the name field, so for splits the names must be non-empty and the list
    // comes sorted by Split.
    return QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 <> '' ORDER BY %1 ASC")
        .arg(nameField, table);
}

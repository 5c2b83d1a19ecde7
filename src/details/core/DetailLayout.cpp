#include "details/core/DetailLayout.h"

#include "sports/core/Sport.h"

namespace {

enum : int {
    NameCaption = 2851,
    SetsCaption = 2857,
    RepsCaption = 2858,
    WeightCaption = 2859,
    SizeCaption = 2860,
    DistanceCaption = 2861,
    HoursCaption = 2862,
    MinutesCaption = 2863,
    SecondsCaption = 2864,
    HeartRateCaption = 2865,
    PaceColumnCaption = 2867,
    HoursColumn = 2123,
    MinutesColumn = 2124,
    SecondsColumn = 2125,
};

constexpr int HeartRateWidth = 1100;
constexpr int WideColumn = 1200;

DetailColumn column(const char *field, int caption = 0)
{
    DetailColumn c;
    c.field = QString::fromLatin1(field);
    c.caption = caption;
    return c;
}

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
    layout.boxes = {DetailBox {QStringLiteral("Sets"), SetsCaption, 2},
        DetailBox {QStringLiteral("Reps"), RepsCaption, 2},
        DetailBox {QStringLiteral("Weight"), WeightCaption, 5},
        DetailBox {QStringLiteral("Size"), SizeCaption, 5}, DetailBox {}};
    DetailColumn name = column("Exercise", NameCaption);
    name.centred = false;
    layout.columns = {hidden("Workout No"), name, column("Sets"), column("Reps"), column("Weight"),
        column("Size")};
}

void setUpSplits(DetailLayout &layout, bool withDistance)
{
    layout.table = QStringLiteral("Splits");
    layout.nameField = QStringLiteral("Split");
    layout.boxes
        = {withDistance ? DetailBox {QStringLiteral("Distance"), DistanceCaption, 5} : DetailBox {},
            DetailBox {QStringLiteral("Timehour"), HoursCaption, 2},
            DetailBox {QStringLiteral("Timeminute"), MinutesCaption, 2},
            DetailBox {QStringLiteral("Timesec"), SecondsCaption, 5},
            DetailBox {QStringLiteral("Heart Rate"), HeartRateCaption, 3}};
    DetailColumn name = column("Split", NameCaption);
    name.centred = false;
    DetailColumn distance = column("Distance");
    distance.format = QStringLiteral("Standard");
    distance.hidden = !withDistance;
    DetailColumn seconds = column("Timesec", SecondsColumn);
    seconds.format = QStringLiteral("00.00");
    DetailColumn heartRate = column("Heart Rate");
    heartRate.widthTwips = withDistance ? HeartRateWidth : WideColumn;
    layout.columns = {hidden("Workout No"), name, distance, column("Timehour", HoursColumn),
        column("Timeminute", MinutesColumn), seconds, hidden("Totaltime"), heartRate};
    if (withDistance) {
        DetailColumn pace;
        pace.caption = PaceColumnCaption;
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
    } else if (sport.length() != DistanceKind::None) {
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
    return QStringLiteral("SELECT * FROM %1 Where [Workout No] = %2").arg(table).arg(workoutNumber);
}

QString DetailLayout::namesSql() const
{
    return QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 <> '' ORDER BY %1 ASC")
        .arg(nameField, table);
}

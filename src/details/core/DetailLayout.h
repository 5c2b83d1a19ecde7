#pragma once

#include <QList>
#include <QString>
#include <array>

class Sport;

// How the details window shows the detail rows of a workout, chosen by the
// workout's sport: exercises with sets, repetitions, weight and size for a
// weight-sets sport (table SplitsW); splits with distance, time and heart
// rate for any other sport (table Splits), without the distance and the pace
// when the sport has no distance.
enum class DetailMode { WeightSets, DistanceSplits, TimeSplits };

// One value box of the edit row: the field it is bound to, the text number
// of its caption and its maximum length. Hidden boxes have no field.
struct DetailBox
{
    QString field;
    int caption = 0;
    int maxLength = 0;
    bool visible() const { return !field.isEmpty(); }
};

// One column of the grid. Widths are in twips; 0 keeps the grid's own.
struct DetailColumn
{
    QString field; // empty for the computed pace column
    int caption = 0; // text number; 0 shows the field name
    bool hidden = false;
    bool centred = true;
    QString format; // a NumberFormat pattern; empty shows the stored value
    int widthTwips = 0;
    bool isPace() const { return field.isEmpty(); }
};

struct DetailLayout
{
    static constexpr int BoxCount = 5;
    static constexpr int PaceField = 5; // the field number of the pace value

    DetailMode mode = DetailMode::DistanceSplits;
    QString table;
    QString nameField;
    std::array<DetailBox, BoxCount> boxes;
    QList<DetailColumn> columns;

    static DetailLayout forSport(const Sport &sport);

    bool weightSets() const { return mode == DetailMode::WeightSets; }
    bool paceShown() const { return mode == DetailMode::DistanceSplits; }
    bool splits() const { return !weightSets(); }
    // The rows of one workout, as an updatable result.
    QString rowsSql(qint64 workoutNumber) const;
    // Every name used in the database, once each, in ascending order.
    QString namesSql() const;
};

#pragma once

#include <QString>

// The kinds a sport is made of, as the settings store and the workout forms
// number them.
namespace DistanceKind {
enum Kind : int {
    None = 0, // the sport has no distance
    Short = 1, // metres or yards
    Long = 2, // kilometres or miles
};
}

namespace PaceKind {
enum : int {
    Speed = 0, // distance per hour
    PerUnit = 1, // minutes per kilometre or mile
    Per100 = 2, // minutes per 100 metres or yards
};
}

namespace SplitKind {
enum : int {
    Splits = 0, // named laps with distance and time (table Splits)
    Sets = 1, // exercises with sets and repetitions (table SplitsW)
};
}

// One sport of the registry: the name workouts store, the three kinds that
// shape how its workouts are entered and detailed, and the key of its picture
// in the sport image list. The kinds are bytes in the settings store; values
// outside the named ones are kept as they are and the formatters ignore them.
class Sport
{
public:
    Sport() = default;
    Sport(QString sportName, int distanceKind, int pace, int splitType, QString image);

    const QString &sportName() const { return m_sportName; }
    DistanceKind::Kind distanceKind() const { return DistanceKind::Kind(m_distanceKind); }
    void setDistanceKind(int kind) { m_distanceKind = quint8(kind); }
    int pace() const { return m_pace; }
    void setPace(int kind) { m_pace = quint8(kind); }
    int splitType() const { return m_splitType; }
    void setSplitType(int kind) { m_splitType = quint8(kind); }
    const QString &image() const { return m_image; }
    void setImage(const QString &key) { m_image = key; }

    bool operator==(const Sport &) const = default;

private:
    QString m_sportName;
    quint8 m_distanceKind = DistanceKind::None;
    quint8 m_pace = PaceKind::Speed;
    quint8 m_splitType = SplitKind::Splits;
    QString m_image;
};

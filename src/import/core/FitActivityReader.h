#pragma once

#include "import/core/Activity.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

class FitMessage;

// Reads the activities of a FIT activity file: one per session message,
// with the laps and strength-training sets that fall within it. A file
// without sessions still gives one activity from its laps, or else from its
// track records. The offset between the activity message's local time and
// its UTC time tells the device's time zone.
class FitActivityReader
{
public:
    // Throws ImportError for a damaged file or one without an activity.
    static QList<Activity> read(QByteArrayView data);

private:
    struct Session
    {
        std::optional<quint32> start;
        std::optional<quint32> timestamp;
        std::optional<double> elapsed;
        std::optional<double> timer;
        std::optional<double> metres;
        int heartRate = 0;
        std::optional<quint64> sport;
        std::optional<quint64> subSport;
        std::optional<quint64> firstLap;
        std::optional<quint64> lapCount;
    };
    struct Lap
    {
        std::optional<quint32> start; // FIT time
        ActivityLap lap;
    };
    struct TimedSet
    {
        std::optional<quint32> start;
        StrengthSet set;
    };
    struct Track
    {
        std::optional<quint32> first;
        std::optional<quint32> last;
        double metres = 0;
        qint64 heartRateSum = 0;
        int heartRateCount = 0;
    };

    void take(const FitMessage &message);
    void takeSession(const FitMessage &message);
    void takeLap(const FitMessage &message);
    void takeSet(const FitMessage &message);
    void takeRecord(const FitMessage &message);
    void takeActivity(const FitMessage &message);

    QList<Activity> activities() const;
    Activity fromSession(const Session &session) const;
    Activity fromLaps() const;
    Activity fromTrack() const;
    QList<ActivityLap> lapsOf(const Session &session) const;
    QList<StrengthSet> setsOf(const Session &session) const;
    static std::optional<quint32> sessionEnd(const Session &session);

    QList<Session> m_sessions;
    QList<Lap> m_laps;
    QList<TimedSet> m_sets;
    Track m_track;
    std::optional<int> m_utcOffset;
};

#pragma once

#include "import/core/Activity.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

class FitMessage;

// Reads the activities of a FIT activity file: one per session message,
// with its laps and strength-training sets. Sessions that do not list their
// laps by index own the laps and sets starting from their start up to the
// next session's start; one before every session goes to the first. A file
// without sessions still gives one activity from its laps, or else from its
// track records. The offset between the activity message's local time and
// its UTC time tells the device's time zone.
//
// Times below 0x10000000 count seconds from the device's power-on. The file's
// real-time anchors place them, the first found of: a timestamp_correlation
// message (UTC and device time of one moment), the activity message's local
// time beside its device time (the local time is then all that is known, and
// the activity is placed in it as if it were UTC), and the file_id's time of
// creation, taken as the moment of the file's first device time. Without an
// anchor such times stay unknown.
class FitActivityReader
{
public:
    // Throws ImportError for a damaged file or one without an activity.
    static QList<Activity> read(QByteArrayView data);

private:
    using Time = std::optional<quint32>; // as the file has it
    using Placed = std::optional<qint64>; // seconds since the FIT epoch, UTC

    struct Session
    {
        Time start;
        Time timestamp;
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
        Time start;
        ActivityLap lap; // its start is filled in when the times are placed
    };
    struct TimedSet
    {
        Time start;
        StrengthSet set;
    };
    struct Track
    {
        Time first;
        Time last;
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
    void takeCorrelation(const FitMessage &message);
    void noteTime(const Time &time);

    QList<Activity> activities();
    void placeTimes();
    Placed placed(const Time &time) const;
    QDateTime utc(const Time &time) const;
    Placed sessionStart(const Session &session) const;
    // The session each lap or set belongs to, by its start.
    QList<qsizetype> owners(const QList<Time> &starts) const;
    Activity fromSession(qsizetype index) const;
    Activity fromLaps() const;
    Activity fromTrack() const;
    QList<ActivityLap> lapsOf(qsizetype index) const;
    QList<StrengthSet> setsOf(qsizetype index) const;

    QList<Session> m_sessions;
    QList<Lap> m_laps;
    QList<TimedSet> m_sets;
    Track m_track;
    std::optional<int> m_utcOffset;
    // Anchors of device times: what to add to one to make it UTC.
    std::optional<qint64> m_correlationShift;
    std::optional<qint64> m_localShift; // makes it local time
    std::optional<quint32> m_timeCreated;
    std::optional<quint32> m_firstDeviceTime;
    std::optional<qint64> m_deviceShift;
    QList<qsizetype> m_lapOwners;
    QList<qsizetype> m_setOwners;
};

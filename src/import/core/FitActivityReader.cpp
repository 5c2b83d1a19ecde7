/*
 * Builds activities from a FIT file. FitDecoder::decode hands every message to take, which sorts
 * sessions, laps, strength sets, record samples and clock information into member state, and notes
 * the earliest device-relative timestamp. activities() must run after decoding. It first chooses a
 * shift that maps device-relative times onto the FIT epoch and assigns each lap and set to a
 * session by start time. It then builds one Activity per session, or else one from the laps, or
 * else one from the record track, and throws when none of these exists.
 */
#include "import/core/FitActivityReader.h"

#include "import/core/FitDecoder.h"
#include "import/core/FitProfileNames.h"
#include "import/core/ImportError.h"

#include <QTimeZone>
#include <cmath>

namespace {

// Global message numbers and field numbers of the FIT profile.
namespace Message {
enum : int {
    FileId = 0,
    Session = 18,
    Lap = 19,
    Record = 20,
    Activity = 34,
    TimestampCorrelation = 162,
    Set = 225
};
}
namespace SessionField {
enum : int {
    StartTime = 2,
    Sport = 5,
    SubSport = 6,
    TotalElapsedTime = 7,
    TotalTimerTime = 8,
    TotalDistance = 9,
    AverageHeartRate = 16,
    FirstLapIndex = 25,
    NumberOfLaps = 26,
};
}
namespace LapField {
enum : int {
    StartTime = 2,
    TotalElapsedTime = 7,
    TotalTimerTime = 8,
    TotalDistance = 9,
    AverageHeartRate = 15
};
}
namespace RecordField {
enum : int { HeartRate = 3, Distance = 5 };
}
namespace ActivityField {
enum : int { LocalTimestamp = 5 };
}
namespace FileIdField {
enum : int { TimeCreated = 4 };
}
namespace CorrelationField {
enum : int { SystemTimestamp = 1, LocalTimestamp = 3 };
}
namespace SetField {
enum : int { Repetitions = 3, Weight = 4, SetType = 5, StartTime = 6, Category = 7 };
}
// The set type value for an active set; sets without a type field count as active too.
constexpr quint64 ActiveSet = 1;
// A sub-sport value of zero adds no extra sport name.
constexpr quint64 GenericSubSport = 0;
// Clocks are at most this far from UTC.
constexpr qint64 LargestUtcOffset = 18 * 3600;

// Rejects values that do not fit the 32-bit date_time field.
std::optional<quint32> dateTime(const std::optional<quint64> &value)
{
    if (!value || *value > 0xFFFFFFFF)
        return std::nullopt;
    return quint32(*value);
}

// By the FIT convention, a value below FitDecoder::MinimumDateTime counts seconds from a
// device-relative origin rather than a date after the FIT epoch.
bool isDeviceTime(quint32 time)
{
    return time < FitDecoder::MinimumDateTime;
}

std::optional<quint32> realTime(const std::optional<quint64> &value)
{
    const std::optional<quint32> time = dateTime(value);
    if (!time || isDeviceTime(*time))
        return std::nullopt;
    return time;
}

// An absent heart rate becomes 0, which fromSession treats as unknown and replaces with the laps'
// weighted rate.
int heartRate(const std::optional<quint64> &value)
{
    return value ? int(*value) : 0;
}

// A duration or distance: never negative, and short of 115 days or 10,000 km
// so that later arithmetic stays in range.
std::optional<double> amount(const std::optional<double> &value)
{
    if (!value || *value < 0 || *value > 1e7)
        return std::nullopt;
    return value;
}

// Refuses a file once one kind of message exceeds what any activity holds.
template <typename T> void checkRoom(const QList<T> &list, int limit)
{
    // Checked before appending, so a list never holds more than limit entries.
    if (list.size() >= limit)
        throw ImportError(TextId::ImportTooManyParts, {QString::number(limit)});
}

} // namespace

QList<Activity> FitActivityReader::read(QByteArrayView data)
{
    FitActivityReader reader;
    // The decoder calls take once for each message in file order, so the reader's state is
    // complete only after decode returns.
    FitDecoder::decode(data, [&](const FitMessage &message) { reader.take(message); });
    return reader.activities();
}

void FitActivityReader::take(const FitMessage &message)
{
    switch (message.globalNumber()) {
    case Message::Session:
        takeSession(message);
        break;
    case Message::Lap:
        takeLap(message);
        break;
    case Message::Record:
        takeRecord(message);
        break;
    case Message::Activity:
        takeActivity(message);
        break;
    case Message::Set:
        takeSet(message);
        break;
    case Message::TimestampCorrelation:
        takeCorrelation(message);
        break;
    case Message::FileId:
        // Only the first FileId that carries a real creation time is kept.
        if (!m_timeCreated)
            m_timeCreated = realTime(message.unsignedValue(FileIdField::TimeCreated));
        break;
    default:
        break;
    }
    // Every message, of any type, feeds its timestamp to noteTime.
    noteTime(dateTime(message.timestamp()));
}

void FitActivityReader::noteTime(const Time &time)
{
    // Keeps the smallest device-relative time seen; real times are ignored here.
    if (time && isDeviceTime(*time) && (!m_firstDeviceTime || *time < *m_firstDeviceTime))
        m_firstDeviceTime = time;
}

void FitActivityReader::takeSession(const FitMessage &message)
{
    checkRoom(m_sessions, ActivityLimits::Activities);
    Session s;
    s.start = dateTime(message.unsignedValue(SessionField::StartTime));
    s.timestamp = dateTime(message.timestamp());
    // The scale factors are the FIT profile's: durations in thousandths of a second and distances
    // in hundredths of a metre.
    s.elapsed = amount(message.scaled(SessionField::TotalElapsedTime, 1000));
    s.timer = amount(message.scaled(SessionField::TotalTimerTime, 1000));
    s.metres = amount(message.scaled(SessionField::TotalDistance, 100));
    s.heartRate = heartRate(message.unsignedValue(SessionField::AverageHeartRate));
    s.sport = message.unsignedValue(SessionField::Sport);
    s.subSport = message.unsignedValue(SessionField::SubSport);
    s.firstLap = message.unsignedValue(SessionField::FirstLapIndex);
    s.lapCount = message.unsignedValue(SessionField::NumberOfLaps);
    m_sessions.append(s);
}

void FitActivityReader::takeLap(const FitMessage &message)
{
    checkRoom(m_laps, ActivityLimits::Laps);
    Lap l;
    l.start = dateTime(message.unsignedValue(LapField::StartTime));
    const std::optional<double> elapsed = amount(message.scaled(LapField::TotalElapsedTime, 1000));
    const std::optional<quint32> end = dateTime(message.timestamp());
    // Without a start time, the start is the end timestamp minus the whole seconds of elapsed
    // time. For example, an end of 1000 and an elapsed time of 300.7 give 700. The comparison
    // prevents an unsigned underflow.
    if (!l.start && end && elapsed && *elapsed <= *end)
        l.start = quint32(*end - quint32(*elapsed));
    l.lap.metres = amount(message.scaled(LapField::TotalDistance, 100)).value_or(0);
    // The lap duration is the timer time when it is readable, else the elapsed time, else 0.
    l.lap.seconds
        = amount(message.scaled(LapField::TotalTimerTime, 1000)).value_or(elapsed.value_or(0));
    l.lap.heartRate = heartRate(message.unsignedValue(LapField::AverageHeartRate));
    m_laps.append(l);
}

void FitActivityReader::takeSet(const FitMessage &message)
{
    if (message.unsignedValue(SetField::SetType).value_or(ActiveSet) != ActiveSet)
        return; // rests between sets
    checkRoom(m_sets, ActivityLimits::Sets);
    TimedSet s;
    s.start = dateTime(message.unsignedValue(SetField::StartTime));
    const std::optional<quint64> category = message.unsignedValue(SetField::Category);
    s.set.exercise = category ? FitProfileNames::exercise(int(*category)) : QString();
    s.set.repetitions = int(message.unsignedValue(SetField::Repetitions).value_or(0));
    s.set.kilograms = amount(message.scaled(SetField::Weight, 16)).value_or(0);
    m_sets.append(s);
}

void FitActivityReader::takeRecord(const FitMessage &message)
{
    const std::optional<quint32> time = dateTime(message.timestamp());
    if (time) {
        // The track spans from the first to the last timestamped record. Distance keeps the
        // largest cumulative value, and heart rate is summed for the average in fromTrack.
        if (!m_track.first)
            m_track.first = time;
        m_track.last = time;
    }
    if (const std::optional<double> metres = amount(message.scaled(RecordField::Distance, 100)))
        m_track.metres = std::max(m_track.metres, *metres);
    if (const std::optional<quint64> hr = message.unsignedValue(RecordField::HeartRate)) {
        m_track.heartRateSum += qint64(*hr);
        ++m_track.heartRateCount;
    }
}

void FitActivityReader::takeActivity(const FitMessage &message)
{
    const std::optional<quint32> utc = dateTime(message.timestamp());
    const std::optional<quint32> local
        = realTime(message.unsignedValue(ActivityField::LocalTimestamp));
    if (!utc || !local)
        return;
    // For example, a local time 3600 seconds ahead of UTC gives an offset of 3600. When the UTC
    // side is device-relative, the offset maps device time straight to local clock time and
    // becomes m_localShift; otherwise a plausible offset becomes the UTC offset.
    const qint64 offset = qint64(*local) - qint64(*utc);
    if (isDeviceTime(*utc))
        m_localShift = offset;
    else if (std::abs(offset) <= LargestUtcOffset)
        m_utcOffset = int(offset);
}

void FitActivityReader::takeCorrelation(const FitMessage &message)
{
    const std::optional<quint32> utc = realTime(message.timestamp());
    const std::optional<quint32> device
        = dateTime(message.unsignedValue(CorrelationField::SystemTimestamp));
    // Only the first usable correlation counts; later ones return here once a shift is set.
    if (!utc || !device || m_correlationShift)
        return;
    m_correlationShift = qint64(*utc) - qint64(*device);
    const std::optional<quint32> local
        = realTime(message.unsignedValue(CorrelationField::LocalTimestamp));
    if (local && std::abs(qint64(*local) - qint64(*utc)) <= LargestUtcOffset)
        m_utcOffset = int(qint64(*local) - qint64(*utc));
}

QList<Activity> FitActivityReader::activities()
{
    // Times must be placed before any activity is built, because fromSession, lapsOf and setsOf
    // read the lap starts and owners that placeTimes fills.
    placeTimes();
    QList<Activity> result;
    if (!m_sessions.isEmpty()) {
        for (qsizetype i = 0; i < m_sessions.size(); ++i)
            result.append(fromSession(i));
    } else if (!m_laps.isEmpty()) {
        result.append(fromLaps());
    } else if (m_track.first) {
        result.append(fromTrack());
    } else {
        throw ImportError(TextId::ImportNoActivity);
    }
    return result;
}

void FitActivityReader::placeTimes()
{
    // A correlation shift comes first, then the activity's local shift, then the creation time
    // minus the earliest device time. The local shift maps device times onto local clock time, so
    // the UTC offset is reset to 0 to avoid applying it twice.
    if (m_correlationShift) {
        m_deviceShift = m_correlationShift;
    } else if (m_localShift) {
        m_deviceShift = m_localShift;
        m_utcOffset = 0;
    } else if (m_timeCreated && m_firstDeviceTime) {
        m_deviceShift = qint64(*m_timeCreated) - qint64(*m_firstDeviceTime);
    }
    for (Lap &lap : m_laps)
        lap.lap.start = utc(lap.start);
    QList<Time> lapStarts, setStarts;
    for (const Lap &lap : std::as_const(m_laps))
        lapStarts << lap.start;
    for (const TimedSet &set : std::as_const(m_sets))
        setStarts << set.start;
    // owners relies on m_deviceShift being final, so this must follow the shift choice above.
    m_lapOwners = owners(lapStarts);
    m_setOwners = owners(setStarts);
}

// Real times pass through unchanged; a device-relative time is shifted, or becomes nullopt when no
// shift is known.
FitActivityReader::Placed FitActivityReader::placed(const Time &time) const
{
    if (!time)
        return std::nullopt;
    if (!isDeviceTime(*time))
        return qint64(*time);
    if (m_deviceShift)
        return qint64(*time) + *m_deviceShift;
    return std::nullopt;
}

QDateTime FitActivityReader::utc(const Time &time) const
{
    const Placed at = placed(time);
    if (!at)
        return {};
    // FitDecoder::EpochOffset moves a FIT-epoch count to Unix seconds.
    return QDateTime::fromSecsSinceEpoch(*at + FitDecoder::EpochOffset, QTimeZone::utc());
}

FitActivityReader::Placed FitActivityReader::sessionStart(const Session &session) const
{
    if (session.start)
        return placed(session.start);
    // Without a start time, the start is derived as the placed end timestamp minus the elapsed
    // seconds.
    const Placed end = placed(session.timestamp);
    if (end && session.elapsed)
        return *end - qint64(*session.elapsed);
    return std::nullopt;
}

QList<qsizetype> FitActivityReader::owners(const QList<Time> &starts) const
{
    QList<Placed> sessionStarts;
    for (const Session &session : m_sessions)
        sessionStarts << sessionStart(session);
    QList<qsizetype> result;
    qsizetype previous = 0;
    for (const Time &time : starts) {
        const Placed start = placed(time);
        // Each start goes to the last session in list order whose start is not after it, and to
        // session 0 if it comes before them all. For example, with sessions at 100 and 500, a lap
        // at 300 goes to 0 and one at 600 to 1. An untimed lap takes its predecessor's owner.
        qsizetype owner = start ? 0 : previous; // an untimed one follows the one before
        if (start) {
            for (qsizetype s = 0; s < sessionStarts.size(); ++s) {
                if (sessionStarts.at(s) && *sessionStarts.at(s) <= *start)
                    owner = s;
            }
        }
        result << owner;
        previous = owner;
    }
    return result;
}

Activity FitActivityReader::fromSession(qsizetype index) const
{
    const Session &session = m_sessions.at(index);
    Activity a;
    a.laps = lapsOf(index);
    a.sets = setsOf(index);
    if (const Placed start = sessionStart(session))
        a.start = QDateTime::fromSecsSinceEpoch(*start + FitDecoder::EpochOffset, QTimeZone::utc());
    // When the session has no placeable start, the first lap's start is used; deviceTimeOnly then
    // marks a start that stayed device-relative with no shift to place it.
    if (!a.start.isValid() && !a.laps.isEmpty())
        a.start = a.laps.first().start;
    a.deviceTimeOnly = !a.start.isValid() && session.start && isDeviceTime(*session.start);
    a.utcOffsetSeconds = m_utcOffset;
    double lapMetres = 0, lapSeconds = 0;
    for (const ActivityLap &lap : a.laps) {
        lapMetres += lap.metres;
        lapSeconds += lap.seconds;
    }
    // Totals fall back from the session's values to the sums over its laps. Duration prefers timer
    // time, then elapsed time.
    a.metres = session.metres.value_or(lapMetres);
    a.seconds = session.timer.value_or(session.elapsed.value_or(lapSeconds));
    a.heartRate
        = session.heartRate > 0 ? session.heartRate : ActivityLap::weightedHeartRate(a.laps);
    if (session.sport) {
        const QString sport = FitProfileNames::sport(int(*session.sport));
        // A non-generic sub-sport adds "<sport>_<sub-sport>" ahead of the plain sport name, so the
        // more specific name is listed first.
        if (session.subSport && *session.subSport != GenericSubSport)
            a.sports << sport + QLatin1Char('_')
                    + FitProfileNames::subSport(int(*session.subSport));
        a.sports << sport;
    }
    return a;
}

QList<ActivityLap> FitActivityReader::lapsOf(qsizetype index) const
{
    QList<ActivityLap> laps;
    const Session &session = m_sessions.at(index);
    // The session's own lap index range is used only when there are several sessions, both fields
    // are present and the range lies within the laps read; otherwise laps are chosen by time
    // ownership.
    if (m_sessions.size() > 1 && session.firstLap && session.lapCount
        && *session.firstLap + *session.lapCount <= quint64(m_laps.size())) {
        for (quint64 i = *session.firstLap; i < *session.firstLap + *session.lapCount; ++i)
            laps.append(m_laps.at(qsizetype(i)).lap);
        return laps;
    }
    for (qsizetype i = 0; i < m_laps.size(); ++i) {
        if (m_lapOwners.at(i) == index)
            laps.append(m_laps.at(i).lap);
    }
    return laps;
}

QList<StrengthSet> FitActivityReader::setsOf(qsizetype index) const
{
    QList<StrengthSet> sets;
    for (qsizetype i = 0; i < m_sets.size(); ++i) {
        if (m_setOwners.at(i) == index)
            sets.append(m_sets.at(i).set);
    }
    return sets;
}

Activity FitActivityReader::fromLaps() const
{
    Activity a;
    for (const Lap &lap : m_laps) {
        a.laps.append(lap.lap);
        a.metres += lap.lap.metres;
        a.seconds += lap.lap.seconds;
    }
    // activities() calls this only when laps exist, so the first lap is always there.
    a.start = a.laps.first().start;
    a.utcOffsetSeconds = m_utcOffset;
    a.heartRate = ActivityLap::weightedHeartRate(a.laps);
    for (const TimedSet &set : m_sets)
        a.sets.append(set.set);
    return a;
}

Activity FitActivityReader::fromTrack() const
{
    Activity a;
    a.start = utc(m_track.first);
    a.utcOffsetSeconds = m_utcOffset;
    // m_track.first is set whenever this runs, and m_track.last is set along with it, so both
    // dereferences hold. A reversed order is clamped to 0 seconds.
    a.seconds = std::max(0.0, double(*m_track.last) - double(*m_track.first));
    a.metres = m_track.metres;
    if (m_track.heartRateCount > 0)
        a.heartRate = int(std::lround(double(m_track.heartRateSum) / m_track.heartRateCount));
    for (const TimedSet &set : m_sets)
        a.sets.append(set.set);
    return a;
}

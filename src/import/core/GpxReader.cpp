/*
 * Turns a GPX document into activities, one for each track that has at least one positioned point.
 * readPoint feeds each point's distance from the previous point, its times and its heart rate into
 * a Segment, and readSegment turns those totals into a lap. readTrack sums its segments into the
 * activity and keeps them as laps only when there are several. Counts of points without a position
 * flow upward, so an empty result can name its cause.
 */
#include "import/core/GpxReader.h"

#include "import/core/GreatCircle.h"
#include "import/core/GuardedXmlReader.h"
#include "import/core/ImportError.h"
#include "import/core/IsoTime.h"
#include "import/core/XmlNumber.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

// Running totals for one trkseg while its points are read. lap gets the distance at once, and its
// start, duration and heart rate when the segment ends.
struct GpxReader::Segment
{
    ActivityLap lap;
    QDateTime first; // first and last point with a time
    QDateTime last;
    std::optional<int> utcOffsetSeconds;
    bool hasPoint = false;
    int pointsWithoutPosition = 0;
    double latitude = 0; // of the last point
    double longitude = 0;
    qint64 heartRateSum = 0;
    int heartRateCount = 0;
};

namespace {

bool isLocal(QStringView name, const char *localName)
{
    return name == QLatin1String(localName);
}

void checkRoom(qsizetype count, int limit)
{
    // The check comes before appending, so a list stops at the limit: with a limit of 3, the
    // fourth item throws.
    if (count >= limit)
        throw ImportError(TextId::ImportTooManyParts, {QString::number(limit)});
}

// Satellite positioning began in 1980: an earlier time (some programs write
// 1901 for none) is no time of a track.
const QDateTime FirstSatelliteTime(QDate(1980, 1, 6), QTime(0, 0), QTimeZone::utc());

} // namespace

QList<Activity> GpxReader::read(QByteArrayView data)
{
    GuardedXmlReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("gpx"))
        throw ImportError(TextId::ImportUnknownKind);
    QList<Activity> activities;
    QString documentName; // the file's own name for its content
    int pointsWithoutPosition = 0;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("trk")) {
            checkRoom(activities.size(), ActivityLimits::Activities);
            Activity track = readTrack(xml);
            pointsWithoutPosition += track.pointsWithoutPosition;
            // Tracks without a positioned point are dropped, but their missing-position counts
            // still feed the error below.
            if (track.hasPoints)
                activities.append(track);
        } else if (name == QLatin1String("name")) { // GPX 1.0
            documentName = xml.readElementText().trimmed();
        } else if (name == QLatin1String("metadata")) { // GPX 1.1
            while (xml.readNextStartElement()) {
                if (isLocal(xml.name(), "name"))
                    documentName = xml.readElementText().trimmed();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // When every track was dropped, unpositioned points select the more specific error.
    if (activities.isEmpty())
        throw ImportError(
            pointsWithoutPosition > 0 ? TextId::ImportNoPosition : TextId::ImportNoActivity);
    for (Activity &activity : activities) {
        // The document's name, from either GPX version, fills only the tracks that have no name of
        // their own. It is applied after all elements are read, so its place in the file does not
        // matter.
        if (activity.name.isEmpty())
            activity.name = documentName;
    }
    return activities;
}

Activity GpxReader::readTrack(GuardedXmlReader &xml)
{
    Activity activity;
    QList<Segment> segments;
    QString description, comment;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("name"))
            activity.name = xml.readElementText().trimmed();
        else if (name == QLatin1String("desc"))
            description = xml.readElementText().trimmed();
        else if (name == QLatin1String("cmt"))
            comment = xml.readElementText().trimmed();
        else if (name == QLatin1String("type"))
            activity.sports << xml.readElementText().trimmed().toLower().replace(u' ', u'_');
        else if (name == QLatin1String("trkseg")) {
            checkRoom(segments.size(), ActivityLimits::Laps);
            segments.append(readSegment(xml));
        } else
            xml.skipCurrentElement();
    }
    activity.notes = description.isEmpty() ? comment : description;
    QDateTime first, last;
    qint64 heartRateSum = 0;
    int heartRateCount = 0;
    for (const Segment &s : std::as_const(segments))
        activity.pointsWithoutPosition += s.pointsWithoutPosition;
    // Missing-position counts are taken before the empty segments are removed, so they are not
    // lost.
    segments.removeIf([](const Segment &s) { return !s.hasPoint; });
    activity.hasPoints = !segments.isEmpty();
    for (const Segment &s : std::as_const(segments)) {
        activity.metres += s.lap.metres;
        // The activity starts at the first segment that has a timed point and takes that segment's
        // offset; last moves to the end of each later timed segment.
        if (!first.isValid() && s.first.isValid()) {
            first = s.first;
            activity.utcOffsetSeconds = s.utcOffsetSeconds;
        }
        if (s.last.isValid())
            last = s.last;
        heartRateSum += s.heartRateSum;
        heartRateCount += s.heartRateCount;
    }
    activity.start = first;
    // The duration runs from the first timed point to the last, including gaps between segments,
    // and is clamped at zero. Example: 10:00:00 to 10:30:15 gives 1815 seconds.
    if (first.isValid())
        activity.seconds = std::max<qint64>(0, first.msecsTo(last)) / 1000.0;
    // The average is taken over all samples of all segments, not over the segment averages.
    if (heartRateCount > 0)
        activity.heartRate = int(std::lround(double(heartRateSum) / heartRateCount));
    if (segments.size() > 1) {
        for (const Segment &s : std::as_const(segments))
            activity.laps.append(s.lap);
    }
    return activity;
}

GpxReader::Segment GpxReader::readSegment(GuardedXmlReader &xml)
{
    Segment segment;
    while (xml.readNextStartElement()) {
        if (isLocal(xml.name(), "trkpt"))
            readPoint(xml, segment);
        else
            xml.skipCurrentElement();
    }
    ActivityLap &lap = segment.lap;
    lap.start = segment.first;
    if (segment.first.isValid())
        lap.seconds = std::max<qint64>(0, segment.first.msecsTo(segment.last)) / 1000.0;
    if (segment.heartRateCount > 0)
        lap.heartRate = int(std::lround(double(segment.heartRateSum) / segment.heartRateCount));
    return segment;
}

void GpxReader::readPoint(GuardedXmlReader &xml, Segment &segment)
{
    // A point without a position is left out; the others still make the track.
    if (xml.attribute(u"lat").trimmed().isEmpty() || xml.attribute(u"lon").trimmed().isEmpty()) {
        ++segment.pointsWithoutPosition;
        xml.skipCurrentElement();
        return;
    }
    const double latitude = XmlNumber(xml.attribute(u"lat"), QStringLiteral("lat"));
    const double longitude = XmlNumber(xml.attribute(u"lon"), QStringLiteral("lon"));
    // Out-of-range coordinates throw, while a blank one was only counted above: a bad value is an
    // error, a missing one is not.
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180)
        throw ImportError(TextId::XmlBadNumber,
            {QString::number(latitude) + u',' + QString::number(longitude),
                QStringLiteral("trkpt")});
    // Distance accrues only from the second point on, between consecutive points of the same
    // segment.
    if (segment.hasPoint)
        segment.lap.metres
            += GreatCircle::metres(segment.latitude, segment.longitude, latitude, longitude);
    segment.hasPoint = true;
    segment.latitude = latitude;
    segment.longitude = longitude;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("time")) {
            const IsoTime time = IsoTime::required(xml.readElementText());
            // An early time is skipped, but the point keeps its position and its share of the
            // distance.
            if (time.utc < FirstSatelliteTime)
                continue;
            // The first kept time also fixes the segment's UTC offset; later times only move last.
            if (!segment.first.isValid()) {
                segment.first = time.utc;
                segment.utcOffsetSeconds = time.utcOffsetSeconds;
            }
            segment.last = time.utc;
        } else if (name == QLatin1String("extensions")) {
            // A rate of 0 means none was found, and it is left out of the average.
            if (const int rate = readHeartRate(xml); rate > 0) {
                segment.heartRateSum += rate;
                ++segment.heartRateCount;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The first "hr" element anywhere inside the current one (Garmin's
// TrackPointExtension and its kin all call it so).
int GpxReader::readHeartRate(GuardedXmlReader &xml)
{
    int rate = 0;
    while (xml.readNextStartElement()) {
        if (isLocal(xml.name(), "hr")) {
            const double value = XmlNumber(xml.readElementText(), QStringLiteral("hr"));
            // Only the first hr counts, clamped to 0-255, so a negative one gives 0 and lets a
            // later hr count instead.
            if (rate == 0)
                rate = int(std::clamp(value, 0.0, 255.0));
        } else if (const int inner = readHeartRate(xml); rate == 0) {
            rate = inner;
        }
    }
    return rate;
}

/*
 * Parses TCX XML into Activity values by recursive descent over a GuardedXmlReader. read checks
 * the root element, readActivities collects Activity elements and recurses into multisport
 * containers, readActivity fills one activity from its Id, Laps and Notes, and readLap and
 * readHeartRate fill one lap. Each reader consumes its element up to its end tag and skips
 * children it does not know, so the caller's loop resumes at the next sibling. An activity's
 * distance, time and heart rate are derived from its laps once all its children are read.
 */
#include "import/core/TcxReader.h"

#include "import/core/GuardedXmlReader.h"
#include "import/core/ImportError.h"
#include "import/core/IsoTime.h"
#include "import/core/XmlNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Throws once count reaches limit, so at most limit items are appended: with a limit of 3, the
// fourth append sees a count of 3 and fails.
void checkRoom(qsizetype count, int limit)
{
    if (count >= limit)
        throw ImportError(TextId::ImportTooManyParts, {QString::number(limit)});
}

// Values of a file from outside stay within what a workout can hold.
double nonNegative(double value)
{
    // Also turns a negative value into 0; NaN never gets here, because XmlNumber refuses values
    // that are not finite.
    return std::clamp(value, 0.0, 1e7);
}

} // namespace

QList<Activity> TcxReader::read(QByteArrayView data)
{
    GuardedXmlReader xml(data);
    // If no first start element is found, or the root is some other element, the file is refused
    // as of unknown kind.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TrainingCenterDatabase"))
        throw ImportError(TextId::ImportUnknownKind);
    QList<Activity> activities;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Activities"))
            readActivities(xml, activities);
        else
            xml.skipCurrentElement();
    }
    // A TCX file without any Activity element is refused instead of counting as a file of zero
    // workouts.
    if (activities.isEmpty())
        throw ImportError(TextId::ImportNoActivity);
    return activities;
}

void TcxReader::readActivities(GuardedXmlReader &xml, QList<Activity> &activities)
{
    // readNextStartElement returns false at the current element's end tag, so each recursive call
    // ends exactly at the end of its container.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("Activity")) {
            // The same list is passed down through nested sessions, so this limit counts the
            // activities of the whole file.
            checkRoom(activities.size(), ActivityLimits::Activities);
            activities.append(readActivity(xml));
        } else if (name == QLatin1String("MultiSportSession") || name == QLatin1String("FirstSport")
            || name == QLatin1String("NextSport"))
            readActivities(xml, activities);
        else
            xml.skipCurrentElement();
    }
}

Activity TcxReader::readActivity(GuardedXmlReader &xml)
{
    Activity activity;
    // Lower case matches how SportMapping compares source names; an absent or blank Sport
    // attribute leaves sports empty, which SportMapping sends to the unknown sport.
    const QString sport = xml.attribute(u"Sport").trimmed().toLower();
    if (!sport.isEmpty())
        activity.sports << sport;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("Id")) {
            // Id gives both the UTC start and the UTC offset of the local time it was written in.
            const IsoTime start = IsoTime::required(xml.readElementText());
            activity.start = start.utc;
            activity.utcOffsetSeconds = start.utcOffsetSeconds;
        } else if (name == QLatin1String("Lap")) {
            checkRoom(activity.laps.size(), ActivityLimits::Laps);
            activity.laps.append(readLap(xml, activity));
        } else if (name == QLatin1String("Notes")) {
            activity.notes = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Sums are taken only after all children are read, so Notes or other elements between laps do
    // not matter.
    for (const ActivityLap &lap : std::as_const(activity.laps)) {
        activity.metres += lap.metres;
        activity.seconds += lap.seconds;
    }
    // Without an Id time, the first lap's start is used; if that lap had no StartTime either,
    // start stays invalid and WorkoutImporter leaves the activity out.
    if (!activity.start.isValid() && !activity.laps.isEmpty())
        activity.start = activity.laps.first().start;
    activity.heartRate = ActivityLap::weightedHeartRate(activity.laps);
    return activity;
}

ActivityLap TcxReader::readLap(GuardedXmlReader &xml, Activity &activity)
{
    ActivityLap lap;
    const QString start = xml.attribute(u"StartTime");
    if (!start.isEmpty()) {
        const IsoTime time = IsoTime::required(start);
        lap.start = time.utc;
        // Zero counts as unset, so a lap fills the offset when Id gave none or gave UTC; an Id
        // read after the laps still overwrites it.
        if (!activity.utcOffsetSeconds)
            activity.utcOffsetSeconds = time.utcOffsetSeconds;
    }
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("TotalTimeSeconds"))
            lap.seconds = nonNegative(XmlNumber(xml.readElementText(), name));
        else if (name == QLatin1String("DistanceMeters"))
            lap.metres = nonNegative(XmlNumber(xml.readElementText(), name));
        else if (name == QLatin1String("AverageHeartRateBpm"))
            lap.heartRate = readHeartRate(xml);
        else
            xml.skipCurrentElement();
    }
    return lap;
}

int TcxReader::readHeartRate(GuardedXmlReader &xml)
{
    // Stays 0 when there is no Value child; after clamping to 0..255 the cast drops the fraction,
    // so 152.7 gives 152.
    int rate = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Value"))
            rate = int(
                std::clamp(XmlNumber(xml.readElementText(), QStringLiteral("Value")), 0.0, 255.0));
        else
            xml.skipCurrentElement();
    }
    return rate;
}

#pragma once

#include "import/core/Activity.h"

#include <QByteArrayView>
#include <QList>

class GuardedXmlReader;

// Reads the tracks of a GPS Exchange file (GPX 1.0 or 1.1), one activity per
// track: gpx / trk (name, desc, type, trkseg / trkpt lat lon (time, extensions
// with a heart rate "hr")). Points without lat and lon are left out and
// counted; times before 1980 count as none. A track whose points have no
// time is still given, without a start, to be reported. The distance is the sum of the great-circle
// distances between the points of each segment; the time runs from the first
// to the last point with a time. A track of two or more segments gets one lap
// per segment. Routes and waypoints are not activities and are left out.
class GpxReader
{
public:
    // Throws ImportError for malformed or hostile XML and for bad values.
    static QList<Activity> read(QByteArrayView data);

private:
    struct Segment;
    static Activity readTrack(GuardedXmlReader &xml);
    static Segment readSegment(GuardedXmlReader &xml);
    static void readPoint(GuardedXmlReader &xml, Segment &segment);
    static int readHeartRate(GuardedXmlReader &xml);
};

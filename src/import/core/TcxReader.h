#pragma once

#include "import/core/Activity.h"

#include <QByteArrayView>
#include <QList>

class GuardedXmlReader;

// Reads the activities of a Training Center XML file (TCX):
//   TrainingCenterDatabase / Activities / Activity Sport="Running"
//     Id (the start time), Lap StartTime="…" (TotalTimeSeconds, DistanceMeters,
//     AverageHeartRateBpm / Value, Track …), Notes
// Activities inside a MultiSportSession are read as activities of their own.
// The activity's distance and time are the sums of its laps'; its heart rate
// is the laps' average weighted by their times.
class TcxReader
{
public:
    // Throws ImportError for malformed or hostile XML and for bad values.
    static QList<Activity> read(QByteArrayView data);

private:
    static void readActivities(GuardedXmlReader &xml, QList<Activity> &activities);
    static Activity readActivity(GuardedXmlReader &xml);
    static ActivityLap readLap(GuardedXmlReader &xml, Activity &activity);
    static int readHeartRate(GuardedXmlReader &xml);
};

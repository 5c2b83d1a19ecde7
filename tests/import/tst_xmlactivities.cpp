/*
 * Exercises TcxReader and GpxReader directly, on fixture files and on small inline documents,
 * comparing the Activity values they return. The checks cover UTC start, offset, sport names,
 * notes, distances, durations, heart rate and laps. Refused input is caught as ImportError, and
 * refusal() turns its reason into an int so one data-driven test can table every refused input.
 * The tcx() and gpx() helpers wrap fragments in a minimal root, so each case holds only the part
 * under test. GPX lap distances are checked against walk.tcx, which describes the same track.
 */
#include "import/core/GpxReader.h"
#include "import/core/GuardedXmlReader.h"
#include "import/core/ImportError.h"
#include "import/core/TcxReader.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray fixture(const QString &name)
{
    // qFatal aborts the whole test program, not just the current test, when a fixture cannot be
    // opened.
    QFile file(qEnvironmentVariable("VELTRO_TEST_DATA") + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toUTC();
}

// Pulls the distances GPSBabel wrote into each lap of its TCX file.
QList<double> tcxLapMetres(const QByteArray &tcx)
{
    // Lap distances of every activity, in the order the reader returns them.
    QList<double> metres;
    for (const Activity &a : TcxReader::read(tcx)) {
        for (const ActivityLap &lap : a.laps)
            metres << lap.metres;
    }
    return metres;
}

enum class Reader { Tcx, Gpx };

// Returns the reason of the ImportError the reader throws, as an int, or 0 when the reader accepts
// the bytes. Any other exception passes through.
int refusal(Reader reader, const QByteArray &bytes)
{
    try {
        if (reader == Reader::Tcx)
            TcxReader::read(bytes);
        else
            GpxReader::read(bytes);
    } catch (const ImportError &e) {
        return static_cast<int>(e.reason());
    }
    return 0;
}

// Opens the TCX root element without closing it, so callers add the content and the closing tag.
const char *const TcxHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<TrainingCenterDatabase xmlns="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2">)";

// Wraps activity elements in Activities and closes the root that TcxHead opened.
QByteArray tcx(const QByteArray &activities)
{
    return QByteArray(TcxHead) + "<Activities>" + activities
        + "</Activities></TrainingCenterDatabase>";
}

// Wraps the content in a GPX 1.1 root element.
QByteArray gpx(const QByteArray &content)
{
    return R"(<?xml version="1.0"?><gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">)"
        + content + "</gpx>";
}

} // namespace

// Registers Reader so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Reader)

class TestXmlActivities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTcxOfGpsBabel();
    void readsGpxOfGpsBabelAlikeItsTcx();
    void tcxZoneNotesAndMultisport();
    void gpxNamesTypeAndMissingTimes();
    void gpxPointsWithoutPositionOrRealTime();
    void refusesBadInput_data();
    void refusesBadInput();
};

// GPSBabel writes each part of the track as an activity of one lap.
void TestXmlActivities::readsTcxOfGpsBabel()
{
    const QList<Activity> activities = TcxReader::read(fixture(QStringLiteral("walk.tcx")));
    QCOMPARE(activities.size(), 2);
    const Activity &first = activities.at(0), &second = activities.at(1);
    // Sport names come back in lower case.
    QCOMPARE(first.sports, QStringList {"running"});
    QCOMPARE(first.start, utc("2024-06-15T21:40:00Z"));
    // The optional offset is empty for this activity.
    QVERIFY(!first.utcOffsetSeconds);
    QCOMPARE(first.laps.size(), 1);
    QCOMPARE(first.metres, 3479.18);
    QCOMPARE(first.seconds, 895.0);
    QCOMPARE(first.heartRate, 120);
    QCOMPARE(second.start, utc("2024-06-15T22:05:00Z"));
    // The second activity's single lap starts at the activity's own start.
    QCOMPARE(second.laps.first().start, utc("2024-06-15T22:05:00Z"));
    QCOMPARE(second.metres, 3499.24);
    QCOMPARE(second.seconds, 900.0);
    QCOMPARE(second.heartRate, 119);
}

// The same track as GPX: its two segments become laps whose great-circle
// distances agree with those GPSBabel computed for its TCX file.
void TestXmlActivities::readsGpxOfGpsBabelAlikeItsTcx()
{
    const QList<Activity> activities = GpxReader::read(fixture(QStringLiteral("walk.gpx")));
    // One track with two segments gives one activity with two laps.
    QCOMPARE(activities.size(), 1);
    const Activity &a = activities.first();
    QVERIFY2(a.name.startsWith(QLatin1String("Evening walk")), qPrintable(a.name));
    QCOMPARE(a.start, utc("2024-06-15T21:40:00Z"));
    // That is 1800 + 600 = 2400 seconds.
    QCOMPARE(a.seconds, 360 * 5 + 600.0); // first to last point, the stop included
    QCOMPARE(a.laps.size(), 2);
    const QList<double> gpsBabel = tcxLapMetres(fixture(QStringLiteral("walk.tcx")));
    for (int i = 0; i < 2; ++i) {
        const double ours = a.laps.at(i).metres;
        // Each lap must lie within 0.2% of the matching TCX lap distance, and both numbers are
        // printed on failure.
        QVERIFY2(std::abs(ours - gpsBabel.at(i)) < 0.002 * gpsBabel.at(i),
            qPrintable(QStringLiteral("%1 against %2").arg(ours).arg(gpsBabel.at(i))));
    }
    // The activity distance is the sum of its laps.
    QCOMPARE(a.metres, a.laps.at(0).metres + a.laps.at(1).metres);
    // The second lap spans 180 intervals of 5 seconds, which is 900 seconds.
    QCOMPARE(a.laps.at(1).seconds, 180 * 5.0);
    QCOMPARE(a.heartRate, 119); // the mean of 110 + i % 20 over 361 points, rounded
}

void TestXmlActivities::tcxZoneNotesAndMultisport()
{
    const QByteArray lap
        = R"(<Lap StartTime="2024-05-01T23:30:00+02:00"><TotalTimeSeconds>600</TotalTimeSeconds>
        <DistanceMeters>2000.5</DistanceMeters></Lap>)";
    const QList<Activity> activities
        = TcxReader::read(tcx(R"(<Activity Sport="Biking"><Id>2024-05-01T23:30:00+02:00</Id>)" + lap
            + R"(<Notes>Hills &amp; wind</Notes></Activity>
        <MultiSportSession><Id>2024-05-02T08:00:00Z</Id>
          <FirstSport><Activity Sport="Running"><Id>2024-05-02T08:00:00Z</Id></Activity></FirstSport>
          <NextSport><Activity Sport="Other"><Id>2024-05-02T09:00:00Z</Id></Activity></NextSport>
        </MultiSportSession>)"));
    // Each sport of the multisport session becomes an activity of its own, so one plus two gives
    // three.
    QCOMPARE(activities.size(), 3);
    // 23:30 at +02:00 is 21:30 UTC.
    QCOMPARE(activities.at(0).start, utc("2024-05-01T21:30:00Z"));
    // The offset is kept as 7200 seconds.
    QCOMPARE(activities.at(0).utcOffsetSeconds.value_or(0), 7200);
    // The &amp; entity is decoded in the notes.
    QCOMPARE(activities.at(0).notes, QStringLiteral("Hills & wind"));
    QCOMPARE(activities.at(0).sports, QStringList {"biking"});
    QCOMPARE(activities.at(0).metres, 2000.5);
    // The Sport attribute "Other" is lower-cased to "other".
    QCOMPARE(activities.at(2).sports, QStringList {"other"});
}

void TestXmlActivities::gpxNamesTypeAndMissingTimes()
{
    const QList<Activity> activities
        = GpxReader::read(gpx(R"(<metadata><name>Holiday</name></metadata>
        <trk><type>Mountain Biking</type><desc>Up the pass</desc><trkseg>
          <trkpt lat="46.0" lon="8.0"><time>2024-08-01T10:00:00.500Z</time></trkpt>
          <trkpt lat="46.01" lon="8.0"><time>2024-08-01T10:05:00.500Z</time></trkpt></trkseg></trk>
        <trk><name>No clock</name><trkseg><trkpt lat="46.0" lon="8.0"/><trkpt lat="46.0" lon="8.01"/></trkseg></trk>
        <rte><rtept lat="1" lon="1"/></rte>)"));
    // The route (rte) gives no activity, and the two tracks give two.
    QCOMPARE(activities.size(), 2);
    const Activity &ride = activities.at(0);
    QCOMPARE(ride.name, QStringLiteral("Holiday")); // the file's name for a track without one
    // Lower-cased, with the space turned into an underscore.
    QCOMPARE(ride.sports, QStringList {"mountain_biking"});
    QCOMPARE(ride.notes, QStringLiteral("Up the pass"));
    // Both times carry the same half second, so the duration is exactly 300 seconds.
    QCOMPARE(ride.seconds, 300.0);
    QVERIFY(std::abs(ride.metres - 1111.95) < 0.1); // 0.01° of latitude
    QVERIFY(ride.laps.isEmpty()); // one segment: no laps
    QVERIFY(!activities.at(1).start.isValid()); // the importer leaves it out
    QCOMPARE(activities.at(1).name, QStringLiteral("No clock"));
}

void TestXmlActivities::gpxPointsWithoutPositionOrRealTime()
{
    // Points without lat or lon are left out and counted; the year 1901,
    // which some programs write for no time, is none.
    const QList<Activity> activities = GpxReader::read(gpx(R"(<trk><trkseg>
          <trkpt lat="46.0" lon="8.0"><time>2024-08-01T10:00:00Z</time></trkpt>
          <trkpt lat="" lon=""><time>2024-08-01T10:01:00Z</time></trkpt>
          <trkpt><ele>500</ele><time>2024-08-01T10:02:00Z</time></trkpt>
          <trkpt lat="46.01" lon="8.0"><time>2024-08-01T10:05:00Z</time></trkpt></trkseg></trk>
        <trk><trkseg><trkpt lat="46.0" lon="8.0"><time>1901-12-13T20:45:52Z</time></trkpt>
          <trkpt lat="46.01" lon="8.0"><time>1901-12-13T20:45:52Z</time></trkpt></trkseg></trk>)"));
    QCOMPARE(activities.size(), 2);
    // The point with empty lat and lon, and the one with neither attribute.
    QCOMPARE(activities.at(0).pointsWithoutPosition, 2);
    // From 10:00 to 10:05, first to last point.
    QCOMPARE(activities.at(0).seconds, 300.0);
    // The distance is measured only between the two points that have a position.
    QVERIFY(std::abs(activities.at(0).metres - 1111.95) < 0.1);
    // Both 1901 times count as no time, so the start is invalid, yet the distance is still
    // measured.
    QVERIFY(!activities.at(1).start.isValid());
    QVERIFY(std::abs(activities.at(1).metres - 1111.95) < 0.1);
}

void TestXmlActivities::refusesBadInput_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextId>("reason");

    // Nested entity declarations are refused for the DOCTYPE itself, with the same reason as the
    // external entity below.
    QTest::newRow("billion laughs")
        << Reader::Gpx << QByteArray(R"(<?xml version="1.0"?><!DOCTYPE gpx [
        <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
        <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
        <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
        <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
        <gpx><trk><name>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</name></trk></gpx>)")
        << TextId::XmlDoctype;
    QTest::newRow("external entity") << Reader::Tcx << QByteArray(R"(<?xml version="1.0"?>
        <!DOCTYPE t [<!ENTITY x SYSTEM "file:///etc/passwd">]>
        <TrainingCenterDatabase><Activities>&x;</Activities></TrainingCenterDatabase>)")
                                     << TextId::XmlDoctype;
    // Without a DOCTYPE the entity is undeclared, so the document is not well formed.
    QTest::newRow("undeclared entity")
        << Reader::Tcx << tcx(R"(<Activity><Notes>&x;</Notes></Activity>)")
        << TextId::XmlNotWellFormed;
    // 100 nested extensions elements that are never closed are reported as too deep rather than as
    // unclosed.
    QByteArray deep = "<gpx>";
    for (int i = 0; i < 100; ++i)
        deep += "<extensions>";
    QTest::newRow("deep nesting") << Reader::Gpx << deep << TextId::XmlTooDeep;
    // walk.tcx cut off at 50000 bytes.
    QTest::newRow("truncated") << Reader::Tcx << fixture(QStringLiteral("walk.tcx")).left(50000)
                               << TextId::XmlNotWellFormed;
    // The explicit length of 7 keeps the control bytes in the array.
    QTest::newRow("binary") << Reader::Gpx << QByteArray("\x01\x02\x03<gpx", 7)
                            << TextId::XmlNotWellFormed;
    QTest::newRow("distance not a number")
        << Reader::Tcx
        << tcx(R"(<Activity><Id>2024-01-01T00:00:00Z</Id><Lap><DistanceMeters>far</DistanceMeters></Lap></Activity>)")
        << TextId::XmlBadNumber;
    QTest::newRow("bad time") << Reader::Tcx << tcx(R"(<Activity><Id>yesterday</Id></Activity>)")
                              << TextId::XmlBadTime;
    // Latitude 91 lies outside the range -90 to 90.
    QTest::newRow("latitude out of range")
        << Reader::Gpx << gpx(R"(<trk><trkseg><trkpt lat="91" lon="0"/></trkseg></trk>)")
        << TextId::XmlBadNumber;
    // Neither point has a position.
    QTest::newRow("no point with a position")
        << Reader::Gpx
        << gpx(R"(<trk><trkseg><trkpt lat="" lon=""/><trkpt><ele>1</ele></trkpt></trkseg></trk>)")
        << TextId::ImportNoPosition;
    // A TCX file with Courses but no Activities.
    QTest::newRow("courses only") << Reader::Tcx
                                  << QByteArray(TcxHead) + "<Courses/></TrainingCenterDatabase>"
                                  << TextId::ImportNoActivity;
    QTest::newRow("routes only") << Reader::Gpx << gpx("<rte><rtept lat=\"1\" lon=\"1\"/></rte>")
                                 << TextId::ImportNoActivity;
    // 10001 empty segments exceed the number of parts allowed.
    QTest::newRow("ten thousand and one segments")
        << Reader::Gpx << gpx("<trk>" + QByteArray("<trkseg/>").repeated(10001) + "</trk>")
        << TextId::ImportTooManyParts;
    // A GPX document given to the TCX reader is not a kind that reader accepts.
    QTest::newRow("GPX given as TCX") << Reader::Tcx << gpx("") << TextId::ImportUnknownKind;
}

void TestXmlActivities::refusesBadInput()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(TextId, reason);
    // Compared as ints, so a mismatch prints both reason numbers.
    QCOMPARE(refusal(reader, bytes), static_cast<int>(reason));
}

QTEST_GUILESS_MAIN(TestXmlActivities)
#include "tst_xmlactivities.moc"

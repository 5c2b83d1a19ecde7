/*
 * Checks FIT import: FitActivityReader turns bytes into Activity values with sessions, laps and
 * strength sets, and FitDecoder passes each decoded message to a callback. Fixture files come from
 * the folder named by VELTRO_TEST_DATA; other inputs are built with FitBuilder, whose define and
 * data calls write definition and data messages and whose file call wraps them with header and
 * checksum. The cases cover both byte orders, compressed timestamps, chained files, placing times
 * counted from device power-on, and the ImportError reason for each kind of bad input.
 */
#include "FitBuilder.h"
#include "import/core/FitActivityReader.h"
#include "import/core/FitDecoder.h"
#include "import/core/ImportError.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

namespace {

QByteArray fixture(const QString &name)
{
    // A missing file stops the whole run through qFatal, not just this case.
    QFile file(qEnvironmentVariable("VELTRO_TEST_DATA") + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toUTC();
}

// The reason a read was refused, or 0 when it was not.
int refusal(const QByteArray &bytes)
{
    try {
        // A read that succeeds falls through to 0; only ImportError is caught.
        FitActivityReader::read(bytes);
    } catch (const ImportError &e) {
        return static_cast<int>(e.reason());
    }
    return 0;
}

QByteArray withChecksum(QByteArray file)
{
    // Recomputes the file checksum after a test changed the records.
    FitBuilder b;
    // Skips the 14-byte header and the 2-byte CRC at the end, keeping only the records, which
    // FitBuilder wraps again with a fresh header and CRC.
    b.raw(file.mid(14, file.size() - 16));
    return b.file();
}

} // namespace

class TestFitDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFilesOfGarminsEncoder_data();
    void readsFilesOfGarminsEncoder();
    void lapsAndStrengthSets();
    void bothByteOrdersReadAlike();
    void compressedTimestampsRollOver();
    void chainedFilesGiveTheirSessionsWithTheirLaps();
    void deviceTimesArePlacedByTheFilesAnchors_data();
    void deviceTimesArePlacedByTheFilesAnchors();
    void refusesBadInput_data();
    void refusesBadInput();
};

// Values as make_fit.mjs wrote them with @garmin/fitsdk.
void TestFitDecoder::readsFilesOfGarminsEncoder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sports");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("offset"); // -1: the file gives none
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<int>("laps");

    // The offset -1 stands for none because the check uses value_or(-1); 22:30Z with +7200 is
    // 00:30 local on the next day.
    QTest::newRow("run, three laps, UTC+2")
        << "run_laps.fit" << QStringList {"running_street", "running"}
        << utc("2024-05-01T22:30:00Z") << 7200 << 10000.0 << 2730.0 << 152 << 3;
    QTest::newRow("ride without zone")
        << "ride.fit" << QStringList {"cycling_road", "cycling"} << utc("2024-05-03T23:30:00Z")
        << -1 << 40000.0 << 4320.0 << 140 << 2;
    QTest::newRow("strength") << "strength.fit"
                              << QStringList {"training_strength_training", "training"}
                              << utc("2024-05-06T17:00:00Z") << 7200 << 0.0 << 1800.0 << 110 << 1;
    QTest::newRow("developer fields, UTC-4")
        << "devfields.fit" << QStringList {"running"} << utc("2024-05-08T06:00:00Z") << -14400
        << 5000.0 << 1500.0 << 145 << 1;
    QTest::newRow("rowing") << "rowing.fit" << QStringList {"rowing"} << utc("2024-05-10T07:00:00Z")
                            << 0 << 8000.0 << 2400.0 << 130 << 1;
}

void TestFitDecoder::readsFilesOfGarminsEncoder()
{
    QFETCH(QString, file);
    const QList<Activity> activities = FitActivityReader::read(fixture(file));
    QCOMPARE(activities.size(), 1);
    const Activity &a = activities.first();
    QTEST(a.sports, "sports");
    QTEST(a.start, "start");
    QFETCH(int, offset);
    QCOMPARE(a.utcOffsetSeconds.value_or(-1), offset);
    QTEST(a.metres, "metres");
    QTEST(a.seconds, "seconds");
    QTEST(a.heartRate, "heartRate");
    // The cast lets the lap count compare with the int column.
    QTEST(int(a.laps.size()), "laps");
}

void TestFitDecoder::lapsAndStrengthSets()
{
    const Activity run = FitActivityReader::read(fixture(QStringLiteral("run_laps.fit"))).first();
    // The second lap starts 16 minutes after the session's 22:30Z start.
    QCOMPARE(run.laps.at(1).start, utc("2024-05-01T22:46:00Z"));
    QCOMPARE(run.laps.at(1).metres, 3500.0);
    QCOMPARE(run.laps.at(1).seconds, 940.0); // timer time, not the elapsed 945
    QCOMPARE(run.laps.at(2).heartRate, 156);

    // Rests between the sets are left out.
    const Activity lifting
        = FitActivityReader::read(fixture(QStringLiteral("strength.fit"))).first();
    // Five sets remain once the rests are dropped, so the indexes below count sets only.
    QCOMPARE(lifting.sets.size(), 5);
    QCOMPARE(lifting.sets.at(0).exercise, QStringLiteral("Bench Press"));
    QCOMPARE(lifting.sets.at(2).repetitions, 8);
    QCOMPARE(lifting.sets.at(3).exercise, QStringLiteral("Squat"));
    QCOMPARE(lifting.sets.at(3).kilograms, 80.0);
}

void TestFitDecoder::bothByteOrdersReadAlike()
{
    const QDateTime start = utc("2024-03-31T00:30:00Z");
    const Activity little
        = FitActivityReader::read(FitBuilder::activity(start, 3600, 12345.67, 4, 3600)).first();
    const Activity big
        = FitActivityReader::read(FitBuilder::activity(start, 3600, 12345.67, 4, 3600, true))
              .first();
    for (const Activity &a : {little, big}) {
        QCOMPARE(a.start, start);
        QCOMPARE(a.utcOffsetSeconds.value_or(0), 3600);
        QCOMPARE(a.metres, 12345.67);
        QCOMPARE(a.seconds, 3600.0);
        QCOMPARE(a.laps.size(), 4);
        // Four equal laps in an hour last 900 s each, so the fourth starts 3 × 900 = 2700 s in.
        QCOMPARE(a.laps.at(3).start, start.addSecs(2700));
        QCOMPARE(a.sports, QStringList {"running"});
    }
}

void TestFitDecoder::compressedTimestampsRollOver()
{
    // A full timestamp ending in binary 11110, then compressed offsets: 31
    // (one second on), 2 (past the rollover of the low five bits), 2 again.
    const quint32 t0 = 1000000000 - 1000000000 % 32 + 30;
    FitBuilder b(true);
    // Global message 20 with field 253, FIT's timestamp, supplies the full time that later
    // compressed headers build on.
    b.define(0, 20, {{253, 4, FitBuilder::UInt32}, {3, 1, FitBuilder::UInt8}});
    b.data(0, {t0, 100});
    b.define(1, 20, {{3, 1, FitBuilder::UInt8}});
    // Offset 31 is above the current low bits of 30, so the time advances by 1.
    b.compressed(1, 31, {101});
    // Offset 2 is below 31, so the five bits wrap: the next multiple of 32 plus 2 is t0 - 30 + 32
    // + 2 = t0 + 4.
    b.compressed(1, 2, {102});
    // An offset equal to the current low bits adds nothing, so the time stays at t0 + 4.
    b.compressed(1, 2, {103});
    QList<quint32> times;
    // The callback sees each data message in file order, giving one time per message.
    FitDecoder::decode(b.file(12), [&](const FitMessage &m) { times << m.timestamp().value(); });
    QCOMPARE(times, (QList<quint32> {t0, t0 + 1, t0 + 4, t0 + 4}));
}

void TestFitDecoder::chainedFilesGiveTheirSessionsWithTheirLaps()
{
    const QDateTime morning = utc("2024-07-01T06:00:00Z"), evening = utc("2024-07-01T18:00:00Z");
    // The seven zero bytes after the second file must not produce an error or an extra activity.
    const QByteArray both = FitBuilder::activity(morning, 1200, 4000, 2)
        + FitBuilder::activity(evening, 1800, 6000, 3) + QByteArray(7, '\0');
    const QList<Activity> activities = FitActivityReader::read(both);
    QCOMPARE(activities.size(), 2);
    QCOMPARE(activities.at(0).laps.size(), 2);
    QCOMPARE(activities.at(1).laps.size(), 3);
    // The evening laps go to the evening session, with the first of them starting at its start.
    QCOMPARE(activities.at(1).laps.first().start, evening);
    QCOMPARE(activities.at(1).metres, 6000.0);
}

void TestFitDecoder::deviceTimesArePlacedByTheFilesAnchors_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QDateTime>("start"); // invalid: not placed
    QTest::addColumn<int>("offset"); // -1: none

    // The device counts from power-on; the run starts at device second 1060.
    // Real time at device second 1000: 2024-03-10T08:00:00Z, 09:00 local.
    QTest::newRow("timestamp_correlation") << "correlation" << utc("2024-03-10T08:01:00Z") << 3600;
    // Only the local time is known: the run is placed in it.
    QTest::newRow("activity's local time") << "local" << utc("2024-03-10T09:01:00Z") << 0;
    // The file was made at the first device time it holds.
    QTest::newRow("file_id's time of creation") << "created" << utc("2024-03-10T08:00:00Z") << -1;
    QTest::newRow("no anchor") << "none" << QDateTime() << -1;
}

void TestFitDecoder::deviceTimesArePlacedByTheFilesAnchors()
{
    QFETCH(QString, anchor);
    QFETCH(QDateTime, start);
    QFETCH(int, offset);
    // real is 08:00Z in FIT time; every other time below is a small device count from power-on.
    const quint32 real = FitBuilder::fitTime(utc("2024-03-10T08:00:00Z"));
    using B = FitBuilder;
    FitBuilder b;
    b.define(0, 0, {{0, 1, B::Enum}, {4, 4, B::UInt32}});
    // time_created is real time only in the created case; otherwise 900 is a device count.
    b.data(0, {4, anchor == QLatin1String("created") ? real : 900});
    if (anchor == QLatin1String("correlation")) {
        b.define(1, 162, {{253, 4, B::UInt32}, {1, 4, B::UInt32}, {3, 4, B::UInt32}});
        // Device second 1000 equals real, and local time is an hour ahead, so the start at 1060 is
        // real + 60 s = 08:01Z with offset 3600.
        b.data(1, {real, 1000, real + 3600});
    }
    b.define(2, 20, {{253, 4, B::UInt32}, {5, 4, B::UInt32}});
    b.data(2, {1060, 0});
    b.define(3, 18,
        {{253, 4, B::UInt32}, {2, 4, B::UInt32}, {7, 4, B::UInt32}, {8, 4, B::UInt32},
            {9, 4, B::UInt32}, {5, 1, B::Enum}});
    // The session runs from device second 1060 for 600000 ms, and its 200000 is FIT's centimetres,
    // giving the 2000 m checked below.
    b.data(3, {1660, 1060, 600000, 600000, 200000, 1});
    b.define(4, 34, {{253, 4, B::UInt32}, {5, 4, B::UInt32}});
    // Local time at device second 1700 is real + 4300, so at 1060 it is real + 3660 (09:01), which
    // is taken as UTC with offset 0; 0xFFFFFFFF is FIT's invalid value and gives no local time.
    b.data(4, {1700, anchor == QLatin1String("local") ? real + 3600 + 700 : 0xFFFFFFFF});
    const QList<Activity> activities = FitActivityReader::read(b.file());
    QCOMPARE(activities.size(), 1);
    const Activity &run = activities.first();
    QCOMPARE(run.start, start);
    // deviceTimeOnly is set exactly when no anchor could place the start.
    QCOMPARE(run.deviceTimeOnly, !start.isValid());
    QCOMPARE(run.utcOffsetSeconds.value_or(-1), offset);
    QCOMPARE(run.metres, 2000.0);
}

void TestFitDecoder::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextId>("reason");

    const QByteArray good = FitBuilder::activity(utc("2024-01-01T10:00:00Z"), 600, 2000, 1);
    QTest::newRow("empty") << QByteArray() << TextId::FitNotFit;
    QTest::newRow("text") << QByteArray("not a FIT file at all, just words") << TextId::FitNotFit;
    QByteArray shortHeader = good;
    // The first byte is the header length, and 5 is too short for a FIT header.
    shortHeader[0] = 5;
    QTest::newRow("header of 5 bytes") << shortHeader << TextId::FitNotFit;

    QByteArray huge = good;
    for (int i = 4; i < 8; ++i)
        huge[i] = char(0xFF); // 4 GB of records claimed
    QTest::newRow("header claims 4 GB") << huge << TextId::FitTruncated;
    // Cutting 100 bytes leaves the header's data size pointing past the end.
    QTest::newRow("truncated") << good.left(good.size() - 100) << TextId::FitTruncated;

    QByteArray flipped = good;
    // A flipped bit in the records breaks only the file's CRC.
    flipped[200] = char(flipped[200] ^ 0x10);
    QTest::newRow("a changed byte") << flipped << TextId::FitChecksum;
    QByteArray header = good;
    // Byte 12 lies in the 14-byte header's own CRC.
    header[12] = char(header[12] ^ 0x01);
    QTest::newRow("header checksum") << header << TextId::FitHeaderChecksum;

    FitBuilder undefined;
    // raw puts bytes into the record area exactly as given, which lets the test form messages that
    // define and data would not write.
    undefined.raw(QByteArray::fromHex("03 00 00 00 00"));
    QTest::newRow("data before its definition") << undefined.file() << TextId::FitNoDefinition;
    FitBuilder architecture;
    architecture.raw(QByteArray::fromHex("40 00 07 12 00 00"));
    QTest::newRow("unknown byte order") << architecture.file() << TextId::FitBadDefinition;
    FitBuilder overrun;
    // Two 255-byte fields make a 510-byte message, but only 20 bytes follow its one-byte record
    // header.
    overrun.define(0, 18, {{9, 255, FitBuilder::UInt32}, {10, 255, FitBuilder::UInt32}});
    overrun.raw(QByteArray(1, '\0') + QByteArray(20, 'x'));
    QTest::newRow("message past the end") << overrun.file() << TextId::FitDataOverrun;
    FitBuilder cutDefinition;
    cutDefinition.raw(QByteArray::fromHex("40 00 00 12 00 ff 01 04"));
    QTest::newRow("definition past the end") << cutDefinition.file() << TextId::FitDataOverrun;

    FitBuilder idOnly;
    // A file_id on its own decodes, but it holds no session to import.
    idOnly.define(0, 0, {{0, 1, FitBuilder::Enum}});
    idOnly.data(0, {4});
    QTest::newRow("no activity in it") << idOnly.file() << TextId::ImportNoActivity;
    FitBuilder laps; // each empty lap a byte long, each a list entry
    // A definition with no fields makes each lap only its record header byte, which keeps the
    // 10001 laps small.
    laps.define(0, 19, {});
    for (int i = 0; i <= 10000; ++i)
        laps.data(0, {});
    QTest::newRow("ten thousand and one laps") << laps.file() << TextId::ImportTooManyParts;
    QTest::newRow("checksum fixed after a cut")
        << withChecksum(good.left(good.size() - 40) + "xx") << TextId::FitDataOverrun;
}

void TestFitDecoder::refusesBadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextId, reason);
    // Comparing as ints turns a read that succeeded into a mismatch against 0.
    QCOMPARE(refusal(bytes), static_cast<int>(reason));
}

QTEST_GUILESS_MAIN(TestFitDecoder)
#include "tst_fitdecoder.moc"

#include "SportsFixture.h"
#include "WorkoutFixture.h"
#include "db/core/SqlStatement.h"
#include "import/core/ImportText.h"
#include "import/core/WorkoutImporter.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

// Every file of a corpus of activity files that we did not write (the test
// files of FIT, GPX and TCX libraries, with their licences beside them),
// imported and compared with what Garmin's FIT decoder or a plain XML
// reading found in it: references.jsonl, one line per file.

namespace {

const QString CorpusFolder = QStringLiteral(VELTRO_IMPORT_CORPUS);

struct Expected
{
    QDate date; // local
    QString sport;
    double metres = 0;
    double seconds = 0;
    int heartRate = 0; // 0: none
    int splits = 0;
};

struct Stored
{
    QDate date;
    QString sport;
    double distance = 0; // in the sport's unit
    double seconds = 0;
    QVariant heartRate;
    int splits = 0;
};

QDateTime utc(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate).toUTC();
}

// The built-in sport of the default sport mapping for a reference's sport
// (FIT names in camel case, TCX and GPX names as the file writes them).
QString expectedSport(const QString &sport, const QString &subSport)
{
    static const QHash<QString, QString> sports {
        {QStringLiteral("running"), QStringLiteral("Running")},
        {QStringLiteral("run"), QStringLiteral("Running")},
        {QStringLiteral("cycling"), QStringLiteral("Cycling")},
        {QStringLiteral("walking"), QStringLiteral("Walking")},
        {QStringLiteral("swimming"), QStringLiteral("Swimming")},
        {QStringLiteral("training"), QStringLiteral("Aerobics")},
        {QStringLiteral("fitnessEquipment"), QStringLiteral("Aerobics")},
    };
    Q_UNUSED(subSport);
    // Unknown sports, FIT's "generic" and "transition", TCX's "Other" and
    // GPX tracks without a type go where the distance is kept.
    return sports.value(sport, QStringLiteral("Running"));
}

int splitsOf(int laps)
{
    return laps >= 2 ? laps : 0;
}

// Laps of sessions that do not list their own: each lap goes to the last
// session starting at or before it, a lap before all to the first.
QList<int> lapsPerSession(const QJsonArray &sessions, const QJsonArray &laps)
{
    QList<int> counts(sessions.size(), 0);
    if (sessions.isEmpty())
        return counts;
    for (const QJsonValue &lap : laps) {
        const QDateTime start = utc(lap[QLatin1String("start")]);
        qsizetype owner = 0;
        for (qsizetype s = 0; s < sessions.size(); ++s) {
            if (start.isValid() && utc(sessions[s][QLatin1String("start")]) <= start)
                owner = s;
        }
        ++counts[owner];
    }
    return counts;
}

// Times below 0x10000000 count from the device's power-on; the activity
// message's local time places them.
bool isDeviceTime(const QDateTime &start)
{
    return start < QDateTime(QDate(1998, 7, 5), QTime(), QTimeZone::utc());
}

// A file without sessions: its track records.
QList<Expected> fromRecords(const QJsonObject &reference)
{
    const QJsonObject records = reference[QLatin1String("records")].toObject();
    const QDateTime first = utc(records[QLatin1String("first")]);
    if (!first.isValid())
        return {};
    Expected e;
    e.date = first.date();
    e.sport = expectedSport(QString(), QString());
    e.metres = records[QLatin1String("distance")].toDouble();
    e.seconds = first.secsTo(utc(records[QLatin1String("last")]));
    e.heartRate = int(std::lround(records[QLatin1String("hr")].toDouble()));
    return {e};
}

// The time-weighted average of the laps' heart rates, where a session gives none.
int lapHeartRate(const QJsonArray &laps)
{
    double weighted = 0, seconds = 0;
    for (const QJsonValue &lap : laps) {
        const double rate = lap[QLatin1String("hr")].toDouble();
        const double timer = lap[QLatin1String("timer")].toDouble();
        if (rate > 0 && timer > 0) {
            weighted += rate * timer;
            seconds += timer;
        }
    }
    return seconds > 0 ? int(std::lround(weighted / seconds)) : 0;
}

QList<Expected> fromFit(const QJsonObject &reference)
{
    const QJsonArray sessions = reference[QLatin1String("sessions")].toArray();
    const QJsonArray laps = reference[QLatin1String("laps")].toArray();
    const QJsonValue offset = reference[QLatin1String("activity")][QLatin1String("offset")];
    if (sessions.isEmpty())
        return fromRecords(reference);
    const QList<int> lapCounts = lapsPerSession(sessions, laps);
    QList<Expected> expected;
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        const QJsonObject s = sessions[i].toObject();
        Expected e;
        const QDateTime start = utc(s[QLatin1String("start")]);
        const qint64 shift = offset.isDouble() ? qint64(offset.toDouble()) : 0;
        e.date = (isDeviceTime(start) || std::abs(shift) <= 18 * 3600) ? start.addSecs(shift).date()
                                                                       : start.date();
        e.sport = expectedSport(
            s[QLatin1String("sport")].toString(), s[QLatin1String("subSport")].toString());
        e.metres = s[QLatin1String("distance")].toDouble();
        const QJsonValue timer = s[QLatin1String("timer")];
        e.seconds = timer.isDouble() ? timer.toDouble() : s[QLatin1String("elapsed")].toDouble();
        e.heartRate = s[QLatin1String("hr")].toInt();
        if (e.heartRate == 0 && sessions.size() == 1)
            e.heartRate = lapHeartRate(laps);
        const QJsonValue numLaps = s[QLatin1String("numLaps")];
        e.splits = splitsOf(
            numLaps.isDouble() && sessions.size() > 1 ? numLaps.toInt() : lapCounts.at(i));
        if (sessions.size() == 1)
            e.splits = splitsOf(int(laps.size()));
        expected << e;
    }
    return expected;
}

bool hasTime(const QJsonObject &activity)
{
    const QDateTime start = utc(activity[QLatin1String("start")]);
    return start.isValid() && start.date().year() >= 1980;
}

// GPX tracks whose points have no usable time (none, or the year 1901 some
// programs write for none) are left out, and named in the file's result.
int untimedTracks(const QJsonObject &reference)
{
    int count = 0;
    for (const QJsonValue &value : reference[QLatin1String("activities")].toArray())
        count += !hasTime(value.toObject()) && value[QLatin1String("points")].toInt() > 0;
    return count;
}

QList<Expected> fromXml(const QJsonObject &reference)
{
    QList<Expected> expected;
    for (const QJsonValue &value : reference[QLatin1String("activities")].toArray()) {
        const QJsonObject a = value.toObject();
        const QDateTime start = utc(a[QLatin1String("start")]);
        if (!hasTime(a))
            continue;
        Expected e;
        e.date = start.date();
        e.sport = expectedSport(a[QLatin1String("sport")].toString().toLower(), QString());
        e.metres = a[QLatin1String("distance")].toDouble();
        e.seconds = a[QLatin1String("seconds")].toDouble();
        e.heartRate = int(std::lround(a[QLatin1String("hr")].toDouble()));
        // GPX: one lap per segment, when there are two or more.
        e.splits = splitsOf(a[QLatin1String("laps")].toInt());
        expected << e;
    }
    return expected;
}

bool isFit(const QJsonObject &reference)
{
    return reference.contains(QLatin1String("isFIT"));
}

// Where Garmin's decoder stops short of the file's end, for a reason other
// than compressed timestamps it does not take in files of device time.
bool damaged(const QJsonObject &reference)
{
    if (!isFit(reference))
        return false;
    if (!reference[QLatin1String("integrity")].toBool())
        return true;
    for (const QJsonValue &error : reference[QLatin1String("errors")].toArray()) {
        if (!error.toString().contains(QLatin1String("compressed timestamp")))
            return true;
    }
    return false;
}

QList<Stored> storedWorkouts(Database &db)
{
    SqlStatement s(db.handle(), QStringLiteral(R"(SELECT a.Date, a.Sport, a.Distance,
        a.Totaltime, a."Heart Rate", (SELECT count(*) FROM Splits p
        WHERE p."Workout No" = a."Workout No") FROM Athlete a ORDER BY a."Workout No")"));
    QList<Stored> rows;
    while (s.step()) {
        Stored w;
        w.date = DateSerial::toDate(s.value(0).toDouble());
        w.sport = s.value(1).toString();
        w.distance = s.value(2).toDouble();
        w.seconds = s.value(3).toDouble();
        w.heartRate = s.value(4);
        w.splits = s.value(5).toInt();
        rows << w;
    }
    return rows;
}

const Sport &sportNamed(const QString &name, const SportList &sports)
{
    for (int p = 1; p <= sports.count(); ++p) {
        if (sports.item(p).sportName() == name)
            return sports.item(p);
    }
    return sports.item(sports.count());
}

// The stored distance in metres, by the sport's unit (metric).
double metresOf(const Stored &stored, const SportList &sports)
{
    const bool shortUnit = sportNamed(stored.sport, sports).distanceKind() == DistanceKind::Short;
    return shortUnit ? stored.distance : stored.distance * 1000;
}

bool keepsDistance(const QString &sport, const SportList &sports)
{
    return sportNamed(sport, sports).distanceKind() != DistanceKind::None;
}

void compare(const Stored &stored, const Expected &expected, const SportList &sports, int index)
{
    const QByteArray at = "activity " + QByteArray::number(index) + ": ";
    QVERIFY2(stored.date == expected.date,
        at + "date " + stored.date.toString(Qt::ISODate).toLatin1() + " instead of "
            + expected.date.toString(Qt::ISODate).toLatin1());
    QVERIFY2(stored.sport == expected.sport,
        at + "sport " + stored.sport.toUtf8() + " instead of " + expected.sport.toUtf8());
    const double metres = metresOf(stored, sports);
    const double wanted = keepsDistance(stored.sport, sports) ? expected.metres : 0;
    QVERIFY2(std::abs(metres - wanted) <= 0.005 * wanted + 0.5,
        at + "distance " + QByteArray::number(metres) + " m instead of "
            + QByteArray::number(wanted));
    QVERIFY2(std::abs(stored.seconds - expected.seconds) <= 1,
        at + "time " + QByteArray::number(stored.seconds) + " s instead of "
            + QByteArray::number(expected.seconds));
    if (expected.heartRate > 0)
        QVERIFY2(std::abs(stored.heartRate.toInt() - expected.heartRate) <= 1,
            at + "heart rate " + stored.heartRate.toByteArray() + " instead of "
                + QByteArray::number(expected.heartRate));
    else
        QVERIFY2(stored.heartRate.isNull(), at + "a heart rate where the file has none");
    QVERIFY2(stored.splits == expected.splits,
        at + QByteArray::number(stored.splits) + " splits instead of "
            + QByteArray::number(expected.splits));
}

} // namespace

class TestImportCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFileHasAReference();
    void matchesTheReference_data();
    void matchesTheReference();

private:
    static QHash<QString, QJsonObject> references();
};

QHash<QString, QJsonObject> TestImportCorpus::references()
{
    QFile file(CorpusFolder + QStringLiteral("/references.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QJsonObject> lines;
    while (!file.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(file.readLine()).object();
        lines.insert(line[QLatin1String("file")].toString(), line);
    }
    return lines;
}

void TestImportCorpus::everyFileHasAReference()
{
    const QHash<QString, QJsonObject> lines = references();
    QVERIFY(lines.size() > 70);
    QDirIterator it(CorpusFolder,
        {QStringLiteral("*.fit"), QStringLiteral("*.FIT"), QStringLiteral("*.gpx"),
            QStringLiteral("*.tcx")},
        QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString relative = QDir(CorpusFolder).relativeFilePath(it.next());
        QVERIFY2(lines.contains(relative), qPrintable(relative));
        ++files;
    }
    QCOMPARE(files, lines.size());
}

void TestImportCorpus::matchesTheReference_data()
{
    QTest::addColumn<QJsonObject>("reference");
    const QHash<QString, QJsonObject> lines = references();
    QStringList names = lines.keys();
    names.sort();
    for (const QString &name : std::as_const(names))
        QTest::newRow(qPrintable(name)) << lines.value(name);
}

void TestImportCorpus::matchesTheReference()
{
    QFETCH(QJsonObject, reference);
    const QString path = CorpusFolder + u'/' + reference[QLatin1String("file")].toString();
    const bool fit = isFit(reference);
    const QList<Expected> expected = fit ? fromFit(reference) : fromXml(reference);

    SportsFixture sports;
    WorkoutFixture file;
    auto db = file.open();
    const ActivityConverter converter = sports.converter();
    WorkoutImporter importer(*db, converter);
    const ImportFileResult result = importer.importFile(path);
    const QList<Stored> stored = storedWorkouts(*db);

    if (result.outcome == ImportFileResult::Outcome::Failed) {
        QVERIFY2(!result.reason.isEmpty(), "refused without a reason");
        QVERIFY2(expected.isEmpty() || damaged(reference),
            qPrintable(QStringLiteral("refused: ") + result.reason));
        QVERIFY(stored.isEmpty());
        return;
    }
    QVERIFY2(!expected.isEmpty(), "imported where the reference finds no activity");
    // A damaged file is imported as far as it reads; the others whole. An
    // activity seen twice in one file is skipped the second time.
    if (damaged(reference))
        QVERIFY(stored.size() <= expected.size());
    else
        QCOMPARE(stored.size() + result.duplicates, expected.size());
    bool distanceDropped = false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        compare(stored.at(i), expected.at(i), sports.sports(), int(i));
        if (QTest::currentTestFailed())
            return;
        distanceDropped = distanceDropped
            || (expected.at(i).metres >= 1 && !keepsDistance(stored.at(i).sport, sports.sports()));
    }
    if (const int untimed = untimedTracks(reference); untimed > 0)
        QVERIFY(result.notes.contains(
            ImportText(TextId::ImportSkippedUntimed, {QString::number(untimed)})));
    // A measured distance is never dropped without a word.
    if (distanceDropped)
        QVERIFY2(!result.notes.isEmpty(), "a distance dropped silently");
}

QTEST_GUILESS_MAIN(TestImportCorpus)
#include "tst_importcorpus.moc"

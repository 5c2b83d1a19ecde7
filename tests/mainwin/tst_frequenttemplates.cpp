/*
 * Checks FrequentTemplates on a fixture database without any window: how typed hours, minutes and
 * seconds are stored, that names match without regard to case when adding, finding and removing,
 * and that empty or zero boxes store null. Each test adds through add() and reads back with find()
 * or names() on the same object.
 */
#include "WorkoutFixture.h"
#include "mainwin/core/FrequentTemplates.h"

#include <QTest>

class TestFrequentTemplates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeParts_data();
    void timeParts();
    void namesIgnoreCase();
    void emptyBoxesStoreNothing();
};

void TestFrequentTemplates::timeParts_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QVariant>("storedHours");
    QTest::addColumn<QVariant>("storedMinutes");
    QTest::addColumn<QVariant>("storedSeconds");
    // Leading zero parts and empty boxes store null, and once a part is non-zero the later zeros
    // are kept; seconds keep their fraction as a double, so 30.5 stays 30.5.
    QTest::newRow("1:00:00") << "1"
                             << "0"
                             << "0" << QVariant(1) << QVariant(0) << QVariant(0.0);
    QTest::newRow("0:00:00") << "0"
                             << "0"
                             << "0" << QVariant() << QVariant() << QVariant();
    QTest::newRow("0:05:00") << "0"
                             << "5"
                             << "0" << QVariant() << QVariant(5) << QVariant(0.0);
    QTest::newRow("0:00:30.5") << "0"
                               << "0"
                               << "30.5" << QVariant() << QVariant() << QVariant(30.5);
    QTest::newRow("empty boxes") << ""
                                 << ""
                                 << "" << QVariant() << QVariant() << QVariant();
}

void TestFrequentTemplates::timeParts()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QVariant, storedHours);
    QFETCH(QVariant, storedMinutes);
    QFETCH(QVariant, storedSeconds);
    WorkoutFixture f;
    auto db = f.open();
    FrequentTemplates templates(*db);
    FrequentTemplates::Boxes b;
    b.sport = QStringLiteral("Running");
    b.hours = hours;
    b.minutes = minutes;
    b.seconds = seconds;
    QVERIFY(templates.add(QStringLiteral("Tempo"), b));
    // The lookup is in lower case, so find is also checked to ignore case.
    const auto t = templates.find(QStringLiteral("tempo"));
    QVERIFY(t);
    QCOMPARE(t->hours, storedHours);
    QCOMPARE(t->minutes, storedMinutes);
    QCOMPARE(t->seconds, storedSeconds);
}

void TestFrequentTemplates::namesIgnoreCase()
{
    WorkoutFixture f;
    auto db = f.open();
    FrequentTemplates templates(*db);
    FrequentTemplates::Boxes b;
    // A default Boxes is enough, since only the names are under test here.
    QVERIFY(templates.add(QStringLiteral("long run"), b));
    QVERIFY(templates.add(QStringLiteral("Intervals"), b));
    // Refused because it differs from an existing name only in case.
    QVERIFY(!templates.add(QStringLiteral("LONG RUN"), b));
    // Not in insertion order: Intervals, added second, comes first, and each name keeps its own
    // case.
    QCOMPARE(templates.names(), (QStringList {"Intervals", "long run"}));
    // remove matches without regard to case and returns false when nothing is left to remove.
    QVERIFY(templates.remove(QStringLiteral("Long Run")));
    QVERIFY(!templates.remove(QStringLiteral("Long Run")));
    QCOMPARE(templates.names(), QStringList {"Intervals"});
}

void TestFrequentTemplates::emptyBoxesStoreNothing()
{
    WorkoutFixture f;
    auto db = f.open();
    FrequentTemplates templates(*db);
    FrequentTemplates::Boxes b;
    b.sport = QStringLiteral("Cycling");
    b.training = false;
    b.racing = true;
    // A distance typed as 0 is stored as null, the same as an empty box.
    b.distance = QStringLiteral("0");
    b.route = QStringLiteral("Coast Road");
    QVERIFY(templates.add(QStringLiteral("Race"), b));
    const auto t = templates.find(QStringLiteral("Race"));
    QCOMPARE(t->sport, QVariant(QStringLiteral("Cycling")));
    QCOMPARE(t->racing, QVariant(true));
    QVERIFY(t->distance.isNull());
    QCOMPARE(t->route, QVariant(QStringLiteral("Coast Road")));
    // workout was never set on the boxes, so it comes back null.
    QVERIFY(t->workout.isNull());
    // An unknown name gives an empty optional.
    QVERIFY(!templates.find(QStringLiteral("Nope")));
}

// No widgets are created, so the test main without a GUI is enough.
QTEST_GUILESS_MAIN(TestFrequentTemplates)
#include "tst_frequenttemplates.moc"

// The rules behind the details window: which split is refused and why, the
// total time stored with it, and the keys each value box takes.
#include "details/core/DetailKeyFilter.h"
#include "details/core/DetailValidation.h"

#include <QtTest>

class tst_DetailRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validation_data();
    void validation();
    void keys_data();
    void keys();
};

using V = DetailValidation;

void tst_DetailRules::validation_data()
{
    QTest::addColumn<QStringList>("boxes"); // distance, hours, minutes, seconds, heart rate
    QTest::addColumn<QString>("message");
    // focus is the DetailValidation box to return to, with None when the check passes; total is
    // the total time in seconds that check returns.
    QTest::addColumn<int>("focus");
    QTest::addColumn<float>("total");

    // 0 h, 6 min and 30.5 s give 6 * 60 + 30.5 = 390.5 seconds.
    QTest::newRow("valid") << QStringList {"1", "0", "6", "30.5", "150"} << "" << int(V::None)
                           << 390.5f;
    QTest::newRow("empty boxes count as 0")
        << QStringList {"", "", "", "", ""} << "" << int(V::None) << 0.f;
    // An empty box counts as 0, so 1 * 3600 + 59 * 60 + 59.99 = 7199.99.
    QTest::newRow("hours count") << QStringList {"", "1", "59", "59.99", ""} << "" << int(V::None)
                                 << 7199.99f;
    // A refused row still has its total computed: 60 minutes give 3600 seconds.
    QTest::newRow("minutes 60") << QStringList {"1", "0", "60", "0", ""}
                                << "Minutes must be less than 60" << int(V::Minutes) << 3600.f;
    // 59.5 minutes are rounded to 60 before both the check and the total, so the total is 60 * 60
    // = 3600 and not 59.5 * 60 = 3570.
    QTest::newRow("minutes 59.5 round to 60")
        << QStringList {"1", "0", "59.5", "0", ""} << "Minutes must be less than 60"
        << int(V::Minutes) << 3600.f;
    QTest::newRow("seconds 60") << QStringList {"1", "0", "5", "60", ""}
                                << "Seconds must be less than 60" << int(V::Seconds) << 360.f;
    // Seconds that cannot be read count as 0 in the total: 5 * 60 = 300.
    QTest::newRow("seconds not numeric")
        << QStringList {"1", "0", "5", "1.2.3", ""} << "You must enter a numeric value for seconds."
        << int(V::Seconds) << 300.f;
    // A distance that cannot be read is refused but has no effect on the total time.
    QTest::newRow("distance not numeric")
        << QStringList {"x", "0", "5", "0", ""} << "You must enter a numeric value for distance."
        << int(V::Distance) << 300.f;
    // 255 is the highest heart rate that is accepted; 256 is the first refused.
    QTest::newRow("heart rate 255")
        << QStringList {"1", "0", "5", "0", "255"} << "" << int(V::None) << 300.f;
    QTest::newRow("heart rate 256")
        << QStringList {"1", "0", "5", "0", "256"} << "Heart rate must be less than 255."
        << int(V::HeartRate) << 300.f;
    // The last failing check is the one reported.
    QTest::newRow("minutes and heart rate")
        << QStringList {"1", "0", "75", "0", "300"} << "Heart rate must be less than 255."
        << int(V::HeartRate) << 4500.f;
}

void tst_DetailRules::validation()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(float, total);
    const V::Result result
        = V::check({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], QChar(u'.')});
    QCOMPARE(result.message, message);
    QCOMPARE(int(result.focus), focus);
    QCOMPARE(result.totalSeconds, total);
}

void tst_DetailRules::keys_data()
{
    QTest::addColumn<bool>("weightSets");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");

    // Each row gives the mode (true for weight sets), the box index, the text already in the box,
    // the key pressed and whether the key is let in.
    QTest::newRow("digit") << false << 1 << "" << QChar(u'7') << true;
    QTest::newRow("letter") << false << 0 << "" << QChar(u'a') << false;
    // QChar(8) is backspace, which is accepted in a box that already holds digits.
    QTest::newRow("backspace") << false << 1 << "12" << QChar(8) << true;
    // The separator passed to accepts is ','; a box that takes a separator takes it only once, so
    // a second ',' after "1,5" is refused.
    QTest::newRow("split distance separator") << false << 0 << "1" << QChar(u',') << true;
    QTest::newRow("split distance second separator") << false << 0 << "1,5" << QChar(u',') << false;
    // In split mode the distance box (0) and the seconds box (3) take the separator, and the
    // minutes box (2) does not.
    QTest::newRow("split minutes separator") << false << 2 << "1" << QChar(u',') << false;
    QTest::newRow("split seconds separator") << false << 3 << "1" << QChar(u',') << true;
    // '.' is refused because it is not the separator passed in.
    QTest::newRow("other separator") << false << 3 << "1" << QChar(u'.') << false;
    // In weight-sets mode the count box (0) takes digits only, while the weight box (2) and the
    // size box (3) take the separator.
    QTest::newRow("set count separator") << true << 0 << "1" << QChar(u',') << false;
    QTest::newRow("set weight separator") << true << 2 << "1" << QChar(u',') << true;
    QTest::newRow("set size separator") << true << 3 << "1" << QChar(u',') << true;
}

void tst_DetailRules::keys()
{
    QFETCH(bool, weightSets);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    // accepts is given the mode, the box index, the key, the box's current text and the separator,
    // in that order.
    QCOMPARE(DetailKeyFilter::accepts(weightSets, box, key, text, u','), accepted);
}

QTEST_GUILESS_MAIN(tst_DetailRules)
#include "tst_detailrules.moc"

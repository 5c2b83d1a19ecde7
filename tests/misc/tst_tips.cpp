/*
 * Tests the tip-of-the-day chooser and its window: how a random fraction picks one of 17 tips,
 * which tip appears first with and without a database path, the captions, and how the Show Tips at
 * Startup setting is written. TipOfTheDay takes a function that returns a fraction, which lets
 * tests fix the choice. Each test gets fresh temporary settings from init.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/core/Strings.h"
#include "misc/core/TipOfTheDay.h"
#include "misc/ui/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void randomPosition_data();
    void randomPosition();
    void emptyListShowsNothing();

    void gettingStartedTipWithoutDatabase();
    void randomTipWithDatabase();
    void captions();
    void openingStoresShowTips();
    void checkBoxStoresAtOnce();
    void okCloses();

private:
    // Reads the raw stored text, so tests can tell "0", "1" and a value never written (empty)
    // apart.
    QString storedShowTips() const
    {
        return m_settings->store().read(
            QStringLiteral("StartUp"), QStringLiteral("Show Tips at Startup"));
    }
    static QString tipText(const frmTip &window)
    {
        return window.findChild<QLabel *>(QStringLiteral("lblTipText"))->text();
    }

    std::unique_ptr<TemporarySettings> m_settings;
};

void TestTips::init()
{
    m_settings = std::make_unique<TemporarySettings>();
}

// The store goes before the next test makes its own, so that the one current
// before it comes back in order.
void TestTips::cleanup()
{
    m_settings.reset();
}

void TestTips::randomPosition_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("position");

    QTest::newRow("lowest") << 0.0 << 1;
    // The rows expect one plus the whole part of fraction × 17, capped at 17: 0.5 gives 8.5 and so
    // 9, 0.99 × 2 / 17 gives 1.98 and so 2, and 1.0 would give 18 but is held at 17.
    QTest::newRow("middle") << 0.5 << 9;
    QTest::newRow("just below a step") << 0.99 * 2 / 17 << 2;
    QTest::newRow("highest") << 0.9999 << 17;
    QTest::newRow("one, from a faulty source") << 1.0 << 17;
}

void TestTips::randomPosition()
{
    QFETCH(double, fraction);
    QFETCH(int, position);

    TipOfTheDay tips([fraction] { return fraction; });
    tips.loadTips();
    QCOMPARE(tips.tips().size(), 17);
    QCOMPARE(tips.currentPosition(), position);
    // The tip at position p is string 101 + p, so position 1 is string 102.
    QCOMPARE(tips.currentTipText(), Strings::text(101 + position));
}

void TestTips::emptyListShowsNothing()
{
    // loadTips is never called, so the list is empty, and choosing gives position -1 and empty
    // text.
    TipOfTheDay tips([] { return 0.0; });
    tips.setFirstTip(true);
    tips.chooseTip();
    QCOMPARE(tips.currentPosition(), -1);
    QVERIFY(tips.currentTipText().isEmpty());
}

void TestTips::gettingStartedTipWithoutDatabase()
{
    // An empty database path makes the first tip string 101, which lies outside the numbered
    // range. Each Next then moves to a random tip from 1 to 17.
    frmTip window {QString()};
    window.show();
    QVERIFY(window.tips().firstTip());
    QCOMPARE(tipText(window), Strings::text(101));

    auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNextTip"));
    for (int click = 0; click < 5; ++click) {
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!window.tips().firstTip());
        const int position = window.tips().currentPosition();
        QVERIFY2(position >= 1 && position <= 17, qPrintable(QString::number(position)));
        QCOMPARE(tipText(window), Strings::text(101 + position));
    }
}

void TestTips::randomTipWithDatabase()
{
    // Each choice takes one fraction: 0.0 for the tip shown on opening (position 1, string 102),
    // 0.9999 for the first Next (position 17, string 118), and 0.0 again for the second Next.
    QList<double> fractions {0.0, 0.9999, 0.0};
    frmTip window(QStringLiteral("/data/training.mdb"), nullptr,
        [&fractions] { return fractions.takeFirst(); });
    window.show();
    QVERIFY(!window.tips().firstTip());
    QCOMPARE(tipText(window), Strings::text(102));
    auto *next = window.findChild<QPushButton *>(QStringLiteral("cmdNextTip"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(tipText(window), Strings::text(118));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(tipText(window), Strings::text(102));
}

void TestTips::captions()
{
    frmTip window {QString()};
    QCOMPARE(window.windowTitle(), QStringLiteral("Tip of the Day"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblHeading"))->text(),
        QStringLiteral("Did you know..."));
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("cmdNextTip"))->text(),
        QStringLiteral("&Next Tip"));
    QCOMPARE(window.findChild<QCheckBox *>(QStringLiteral("chkLoadTipsAtStartup"))->text(),
        QStringLiteral("&Show Tips at Startup"));
}

void TestTips::openingStoresShowTips()
{
    // Fresh settings hold nothing for this key until a window is built.
    QVERIFY(storedShowTips().isEmpty());
    {
        frmTip window {QString()};
        // Building the window, even without showing it, ticks the box and writes "1".
        QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
        QCOMPARE(storedShowTips(), QStringLiteral("1"));
    }
    // Opened from the menu after the user turned tips off, it turns them on again.
    m_settings->store().write(
        QStringLiteral("StartUp"), QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    frmTip window {QString()};
    QCOMPARE(storedShowTips(), QStringLiteral("1"));
}

void TestTips::checkBoxStoresAtOnce()
{
    frmTip window {QString()};
    window.show();
    auto *box = window.findChild<QCheckBox *>(QStringLiteral("chkLoadTipsAtStartup"));
    // On the indicator: the box is wider than its text.
    const QPoint indicator(6, box->height() / 2);
    // Each click is stored at once, both as the text read back here and as the boolean
    // SettingsKey::ShowTipsAtStartup.
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QVERIFY(!box->isChecked());
    QCOMPARE(storedShowTips(), QStringLiteral("0"));
    QVERIFY(!m_settings->store().boolean(SettingsKey::ShowTipsAtStartup));
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QCOMPARE(storedShowTips(), QStringLiteral("1"));
    // The space key toggles the box as well, and the change is stored at once.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(storedShowTips(), QStringLiteral("0"));

    // Closing with OK leaves the stored choice alone.
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(storedShowTips(), QStringLiteral("0"));
}

void TestTips::okCloses()
{
    frmTip window {QString()};
    window.show();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // OK accepts the dialog rather than only hiding it.
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestTips)
#include "tst_tips.moc"

/*
 * Exercises the window utilities through Qt Test. ProportionalResizer scales child geometry when
 * its client is resized, MinMaxRules turns twip limits into pixel limits against a screen size,
 * and WindowSizeLimits pushes those limits onto a live widget. AnimationView plays and drops
 * clips, and CompactToolButtons narrows toolbar buttons. Each slot builds its own widgets on the
 * stack, so tests share no state. The resizer tests start from StretchFixture, while minMaxRules
 * is data-driven: it replays each row's setter calls through applyOperation and compares all eight
 * stored values with the row's expectation.
 */
#include "ScriptedPlatform.h"
#include "app/core/AppError.h"
#include "winutil/core/MinMaxRules.h"
#include "winutil/ui/AnimationClips.h"
#include "winutil/ui/AnimationView.h"
#include "winutil/ui/CompactToolButtons.h"
#include "winutil/ui/ProportionalResizer.h"
#include "winutil/ui/WindowSizeLimits.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class TestWinUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The five stretch tests start from the 500 x 300 fixture, so every expected rectangle is the
    // fixture geometry scaled by the new client size over the old one.
    void stretchShrinksWidthKeepingCaptions();
    void stretchHeightOnlyLeavesColumns();
    void stretchModeLimitsDirections();
    void stretchRoundTripDoesNotDrift();
    void stretchIgnoresCollapsedClient();

    void minMaxRules_data();
    void minMaxRules();
    void minMaxAppliesToWindow();

    void animatePlaysAndStops();
    void animateWithoutClipShowsNothing();

    void compactToolbarButtonsAreNarrower();
};

// A 500 x 300 container with an edit box and two labels: one with room to
// spare and one only just wider than its caption.
struct StretchFixture
{
    QWidget client;
    QLineEdit *edit = new QLineEdit(&client);
    QLabel *roomy = new QLabel(QStringLiteral("Hi"), &client);
    QLabel *tight = new QLabel(QStringLiteral("A rather long caption"), &client);
    int tightWidth = 0;

    StretchFixture()
    {
        client.resize(500, 300);
        edit->setGeometry(100, 50, 200, 20);
        roomy->setGeometry(50, 100, 200, 20);
        // The tight label gets exactly the caption's pixel width plus 4, so shrinking it by any
        // real amount would cut into the caption.
        tightWidth = QFontMetrics(tight->font()).horizontalAdvance(tight->text()) + 4;
        tight->setGeometry(250, 150, tightWidth, 20);
    }
};

void TestWinUtil::stretchShrinksWidthKeepingCaptions()
{
    StretchFixture f;
    ProportionalResizer stretch;
    stretch.setClient(&f.client);
    stretch.addChildren({f.edit, f.roomy, f.tight});
    // Width 500 to 400 scales x and width by 0.8: the edit box goes from 100,200 to 80,160 and the
    // roomy label from 50,200 to 40,160. The tight label moves to x 200 but keeps its width,
    // because 0.8 of it would no longer fit its caption.
    f.client.resize(400, 300);
    stretch.stretch();
    QCOMPARE(f.edit->geometry(), QRect(80, 50, 160, 20));
    QCOMPARE(f.roomy->geometry(), QRect(40, 100, 160, 20));
    QCOMPARE(f.tight->geometry(), QRect(200, 150, f.tightWidth, 20));
}

void TestWinUtil::stretchHeightOnlyLeavesColumns()
{
    StretchFixture f;
    ProportionalResizer stretch;
    stretch.setClient(&f.client);
    stretch.addChildren({f.edit, f.roomy});
    // Only the height doubles, 300 to 600, so y and height double (50,20 to 100,40) while x and
    // width stay as they were.
    f.client.resize(500, 600);
    stretch.stretch();
    QCOMPARE(f.edit->geometry(), QRect(100, 100, 200, 40));
    QCOMPARE(f.roomy->geometry(), QRect(50, 200, 200, 40));
}

void TestWinUtil::stretchModeLimitsDirections()
{
    StretchFixture f;
    ProportionalResizer stretch;
    // In Horizontal mode the height change to 600 is ignored; halving the width from 500 to 250
    // takes the edit box from 100,200 to 50,100.
    stretch.setMode(ProportionalResizer::Horizontal);
    stretch.setClient(&f.client);
    stretch.addChildren(f.edit);
    f.client.resize(250, 600);
    stretch.stretch();
    QCOMPARE(f.edit->geometry(), QRect(50, 50, 100, 20));
}

void TestWinUtil::stretchRoundTripDoesNotDrift()
{
    StretchFixture f;
    // Odd values make every intermediate resize round, e.g. 101 x 437/500 = 88.3. Ending back at
    // 500 x 300 must reproduce the starting geometry exactly, so those roundings may not
    // accumulate.
    f.edit->setGeometry(33, 47, 101, 23);
    ProportionalResizer stretch;
    stretch.setClient(&f.client);
    stretch.addChildren(f.edit);
    for (int w : {437, 311, 499, 277, 500}) {
        // Height keeps the 5:3 ratio through integer division: a width of 437 gives 262.
        f.client.resize(w, 300 * w / 500);
        stretch.stretch();
    }
    QCOMPARE(f.edit->geometry(), QRect(33, 47, 101, 23));
}

void TestWinUtil::stretchIgnoresCollapsedClient()
{
    StretchFixture f;
    ProportionalResizer stretch;
    stretch.setClient(&f.client);
    stretch.addChildren(f.edit);
    // A zero-width client leaves the child untouched. The later resize to 1000 still doubles from
    // the 500-wide layout (100,200 to 200,400), so the collapsed size did not become the new
    // reference.
    f.client.resize(0, 300);
    stretch.stretch();
    QCOMPARE(f.edit->geometry(), QRect(100, 50, 200, 20));
    f.client.resize(1000, 300);
    stretch.stretch();
    QCOMPARE(f.edit->geometry(), QRect(200, 50, 400, 20));
}

// Operations are "Setter twips"; expectations list the stored pixel values
// that are set, every other value must still be -1.
void TestWinUtil::minMaxRules_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("expected");

    // With 15 twips per pixel, 9000 twips is 600 px and 15360 is 1024 px. Bad values are dropped
    // rather than clamped: 15375 = 1025 px on a 1024-wide screen, a minimum of 0, or a minimum of
    // 601 above a maximum of 600.
    const QSize wide(1024, 768);
    const QSize tall(768, 1024);
    // A minimum set while no maximum exists is dropped.
    QTest::newRow("min before max ignored") << wide << QStringList {"MinWidth 9000"} << "";
    // Setting a maximum also sets the maximized width to the same value.
    QTest::newRow("max then min") << wide << QStringList {"MaxWidth 15360", "MinWidth 9000"}
                                  << "minWidth=600 maxWidth=1024 maximizedWidth=1024";
    QTest::newRow("max wider than screen ignored") << wide << QStringList {"MaxWidth 15375"} << "";
    QTest::newRow("min above max ignored") << wide << QStringList {"MaxWidth 9000", "MinWidth 9015"}
                                           << "maxWidth=600 maximizedWidth=600";
    QTest::newRow("min zero ignored")
        << wide << QStringList {"MaxWidth 9000", "MinWidth 0"} << "maxWidth=600 maximizedWidth=600";
    // A maximum of 200 px below the stored minimum of 400 px is dropped.
    QTest::newRow("max below min ignored")
        << wide << QStringList {"MaxWidth 9000", "MinWidth 6000", "MaxWidth 3000"}
        << "minWidth=400 maxWidth=600 maximizedWidth=600";
    // A maximum raises a smaller maximized size (400 to 600) but, in the next row, leaves a larger
    // one (800) alone; in the row after, a maximized height above the maximum raises the maximum
    // in turn.
    QTest::newRow("max raises maximised")
        << wide << QStringList {"MaximizedWidth 6000", "MaxWidth 9000"}
        << "maxWidth=600 maximizedWidth=600";
    QTest::newRow("max keeps larger maximised")
        << wide << QStringList {"MaximizedWidth 12000", "MaxWidth 9000"}
        << "maxWidth=600 maximizedWidth=800";
    QTest::newRow("maximised raises max")
        << wide << QStringList {"MaxHeight 6000", "MaximizedHeight 9000"}
        << "maxHeight=600 maximizedHeight=600";
    // 11535 twips is 769 px, one past the 768-pixel height of the wide screen.
    QTest::newRow("maximised beyond screen ignored")
        << wide << QStringList {"MaximizedHeight 11535"} << "";
    QTest::newRow("tall screen takes full height")
        << tall << QStringList {"MaxHeight 15360", "MinHeight 12000"}
        << "minHeight=800 maxHeight=1024 maximizedHeight=1024";
    QTest::newRow("wide screen refuses that height")
        << wide << QStringList {"MaxHeight 15360"} << "";
    // 9007/15 = 600.47 rounds down to 600, and 9008/15 = 600.53 rounds up to 601.
    QTest::newRow("rounds to the nearest pixel")
        << wide << QStringList {"MaxWidth 9007", "MaxHeight 9008"}
        << "maxWidth=600 maxHeight=601 maximizedWidth=600 maximizedHeight=601";
    // Positions must lie inside the screen. Top 150 twips is 10 px, while left 15360 = 1024 px
    // equals the width and is dropped, leaving the earlier 0. In the next row, -1 px and a top of
    // 768 px are both dropped.
    QTest::newRow("maximised position within screen")
        << wide << QStringList {"MaximizedLeft 0", "MaximizedTop 150", "MaximizedLeft 15360"}
        << "maximizedLeft=0 maximizedTop=10";
    QTest::newRow("negative maximised position ignored")
        << wide << QStringList {"MaximizedLeft -15", "MaximizedTop 11520"} << "";
}

// Splits an operation such as "MaxWidth 9000" into a setter name and a twip value, then calls the
// matching MinMaxRules setter through a table of member-function pointers; an unknown name fails
// the check with the name as its message.
static void applyOperation(MinMaxRules &rules, const QString &operation)
{
    const QStringList parts = operation.split(QLatin1Char(' '));
    const double v = parts.at(1).toDouble();
    const QString &name = parts.at(0);
    using Setter = void (MinMaxRules::*)(double);
    static const QHash<QString, Setter> setters {
        {"MinWidth", &MinMaxRules::setMinWidth},
        {"MinHeight", &MinMaxRules::setMinHeight},
        {"MaxWidth", &MinMaxRules::setMaxWidth},
        {"MaxHeight", &MinMaxRules::setMaxHeight},
        {"MaximizedWidth", &MinMaxRules::setMaximizedWidth},
        {"MaximizedHeight", &MinMaxRules::setMaximizedHeight},
        {"MaximizedLeft", &MinMaxRules::setMaximizedLeft},
        {"MaximizedTop", &MinMaxRules::setMaximizedTop},
    };
    QVERIFY2(setters.contains(name), qPrintable(name));
    (rules.*setters.value(name))(v);
}

void TestWinUtil::minMaxRules()
{
    QFETCH(QSize, screen);
    QFETCH(QStringList, operations);
    QFETCH(QString, expected);

    // Both 15.0 values are twips per pixel, so every twip figure in the rows divides by 15.
    MinMaxRules rules(screen, 15.0, 15.0);
    for (const QString &operation : operations)
        applyOperation(rules, operation);

    // Keys absent from the expected string count as -1, the value of a limit that was never
    // accepted, so each row also checks that nothing else changed.
    QHash<QString, int> want;
    for (const QString &item : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        want.insert(
            item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1).toInt());
    const QList<std::pair<QString, int>> actual {
        {"minWidth", rules.minWidth()},
        {"minHeight", rules.minHeight()},
        {"maxWidth", rules.maxWidth()},
        {"maxHeight", rules.maxHeight()},
        {"maximizedWidth", rules.maximizedWidth()},
        {"maximizedHeight", rules.maximizedHeight()},
        {"maximizedLeft", rules.maximizedLeft()},
        {"maximizedTop", rules.maximizedTop()},
    };
    for (const auto &[name, value] : actual)
        QVERIFY2(value == want.value(name, -1),
            qPrintable(QStringLiteral("%1 = %2").arg(name).arg(value)));
}

void TestWinUtil::minMaxAppliesToWindow()
{
    QWidget window;
    WindowSizeLimits minMax;
    minMax.create(&window);
    const QScreen *screen = window.screen();
    // An inch is 1440 twips, so twips per pixel is 1440 over the screen's logical DPI; the values
    // passed below convert back to exactly the screen size and to 300 x 200 pixels.
    const double tppX = 1440.0 / screen->logicalDotsPerInchX();
    const double tppY = 1440.0 / screen->logicalDotsPerInchY();
    // The maximum is set before the minimum, matching the rule in minMaxRules that a minimum set
    // without a maximum is ignored.
    minMax.setMaxWidth(screen->size().width() * tppX);
    minMax.setMaxHeight(screen->size().height() * tppY);
    minMax.setMinWidth(300 * tppX);
    minMax.setMinHeight(200 * tppY);
    QCOMPARE(window.minimumSize(), QSize(300, 200));
    QCOMPARE(window.maximumSize(), screen->size());
    // Setting the maximum width also raised the maximized width to it.
    QCOMPARE(minMax.maximizedWidth(), screen->size().width());

    // After destroy the window is no longer watched, but the limits already applied stay on the
    // widget.
    minMax.destroy();
    window.show(); // no longer watched: nothing re-applied, nothing crashes
    QCOMPARE(window.minimumSize(), QSize(300, 200));
}

void TestWinUtil::animatePlaysAndStops()
{
    QWidget window;
    window.resize(400, 300);
    AnimationView view(&window);
    view.setGeometry(20, 0, 360, 200);
    // A fresh clip starts at frame 0 and plays at once; stop, then a bare play, resumes it.
    view.play(AnimationClips::fromResource(AnimationClips::FileCopy));
    QVERIFY(view.hasClip());
    QVERIFY(view.isPlaying());
    QCOMPARE(view.currentFrame(), 0);

    view.stop();
    QVERIFY(!view.isPlaying());
    view.play();
    QVERIFY(view.isPlaying());

    // A clip that fails to load still replaces the current one, leaving no clip and nothing
    // playing.
    view.play(AnimationClips::fromFile(QStringLiteral("/nonexistent/clip.gif")));
    QVERIFY(!view.hasClip());
    QVERIFY(!view.isPlaying());
}

void TestWinUtil::animateWithoutClipShowsNothing()
{
    QWidget window;
    AnimationView view(&window);
    view.play(AnimationClips::fromResource(7)); // no such clip
    QVERIFY(!view.hasClip());
    QVERIFY(!view.isPlaying());
    // A bare play with no clip loaded does not start playback.
    view.play();
    QVERIFY(!view.isPlaying());
    QVERIFY(!view.grab().isNull()); // painting with no clip draws nothing and does not crash
}

// Buttons there before and buttons added later are both a pixel narrower
// than the same buttons on a plain toolbar; their height is the style's.
void TestWinUtil::compactToolbarButtonsAreNarrower()
{
    QWidget window;
    QToolBar plain(&window);
    QToolBar compact(&window);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    plain.addAction(QIcon(picture), QStringLiteral("Before"));
    compact.addAction(QIcon(picture), QStringLiteral("Before"));
    // apply runs between the two additions, so the test covers buttons that existed before it and
    // buttons created afterwards.
    CompactToolButtons::apply(&compact, &window);
    plain.addAction(QIcon(picture), QStringLiteral("After"));
    compact.addAction(QIcon(picture), QStringLiteral("After"));
    const auto actionButtons = [](const QToolBar &bar) {
        QList<QToolButton *> buttons;
        for (QAction *action : bar.actions())
            buttons << qobject_cast<QToolButton *>(bar.widgetForAction(action));
        return buttons;
    };
    const auto plainButtons = actionButtons(plain);
    const auto compactButtons = actionButtons(compact);
    // Both toolbars must yield one tool button per action. The loop then checks that each compact
    // hint is one pixel narrower than its plain twin and the same height.
    QCOMPARE(compactButtons.size(), 2);
    for (qsizetype i = 0; i < plainButtons.size(); ++i) {
        const QSize wide = plainButtons.at(i)->sizeHint();
        const QSize narrow = compactButtons.at(i)->sizeHint();
        QCOMPARE(narrow, QSize(wide.width() - 1, wide.height()));
    }
}

QTEST_MAIN(TestWinUtil)
#include "tst_winutil.moc"

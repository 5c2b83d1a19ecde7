// Every window of the program on the screen's available area, whatever the
// display scale (the program runs twice, at scale 1 and 2, the second on a
// screen half as large in its own pixels): the main window restored from a
// placement larger than the screen and far from its origin, the find window
// in the main window's corner, the details window, the modal windows as they
// open, and the help window.
#include "EditingSession.h"
#include "help/core/HelpBook.h"
#include "help/ui/HelpWindow.h"
#include "mainwin/ui/MainWindow.h"
#include "winutil/ui/ScreenFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QScreen>
#include <QTest>

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect area = available();
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

bool fits(const QWidget &window)
{
    return available().contains(window.frameGeometry());
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fittedRectangles_data();
    void fittedRectangles();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void findAndDetailsFitTheScreen();
    void helpFitsTheScreen();

private:
    std::unique_ptr<MainWindow> startLarge(EditingSession &session);
};

void TestScreenFit::fittedRectangles_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 0, 1280, 1000);
    QTest::newRow("inside stays") << QRect(100, 50, 800, 600) << QRect(100, 50, 800, 600);
    QTest::newRow("over the right edge moves left")
        << QRect(1000, 50, 800, 600) << QRect(480, 50, 800, 600);
    QTest::newRow("larger than the screen, away from its origin")
        << QRect(400, 300, 2000, 1500) << area;
    QTest::newRow("on a screen that is gone")
        << QRect(3000, -900, 800, 600) << QRect(480, 0, 800, 600);
    QTest::newRow("wider only keeps its top")
        << QRect(-50, 200, 1400, 500) << QRect(0, 200, 1280, 500);
}

void TestScreenFit::fittedRectangles()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, fitted);
    QCOMPARE(ScreenFit::fitted(frame, QRect(0, 0, 1280, 1000)), fitted);
}

// A placement twice the screen's size, saved at this scale, at left 400 and
// top 300.
std::unique_ptr<MainWindow> TestScreenFit::startLarge(EditingSession &session)
{
    const QString path = session.database(QStringLiteral("Log.mdb"),
        {EditingSession::Workout {40000, QStringLiteral("Running")},
            EditingSession::Workout {40001, QStringLiteral("Running")}});
    const QSizeF screen = QSizeF(available().size()) * 15.0;
    Settings &store = session.store();
    store.setNumber(SettingsKey::MainLeft, 400 * 15.0);
    store.setNumber(SettingsKey::MainTop, 300 * 15.0);
    store.setNumber(SettingsKey::MainWidth, 2 * screen.width());
    store.setNumber(SettingsKey::MainHeight, 2 * screen.height());
    store.setNumber(SettingsKey::MainScale, QGuiApplication::primaryScreen()->devicePixelRatio());
    auto window = session.start(path);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window did not show");
    return window;
}

void TestScreenFit::windowsFitTheScreen_data()
{
    QTest::addColumn<QString>("command");
    // The windows run through the platform's modal run, which hands them to
    // the test.
    for (const char *name : {"abQbe", "abTotals", "abReport", "abGrunning"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each modal window as it opens, and the query dialog again with every
// criterion ticked.
void TestScreenFit::windowsFitTheScreen()
{
    QFETCH(QString, command);
    EditingSession session;
    auto main = startLarge(session);
    QVERIFY2(fits(*main), qPrintable(describe(*main)));
    QStringList problems;
    int shown = 0;
    session.platform.modalScript = [&](QObject &object) {
        auto *window = qobject_cast<QWidget *>(&object);
        if (!window)
            return;
        window->show();
        QCoreApplication::processEvents();
        ++shown;
        if (!fits(*window))
            problems << describe(*window);
        const auto boxes = window->findChildren<QCheckBox *>(QRegularExpression("^chkQuery"));
        for (QCheckBox *box : boxes)
            box->setChecked(true);
        QCoreApplication::processEvents();
        if (!boxes.isEmpty() && !fits(*window))
            problems << describe(*window) + QStringLiteral(" with every criterion");
        window->close();
    };
    barTool(*main, command)->trigger();
    QCOMPARE(shown, 1);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestScreenFit::findAndDetailsFitTheScreen()
{
    EditingSession session;
    auto main = startLarge(session);
    barTool(*main, QStringLiteral("abFind"))->trigger();
    auto *find = main->findChild<QDialog *>(QStringLiteral("frm_Find"));
    QVERIFY(find && find->isVisible());
    QVERIFY2(fits(*find), qPrintable(describe(*find)));
    // In the main window's top right corner as far as the screen allows.
    QVERIFY(find->frameGeometry().right() >= main->frameGeometry().right() - 20);
    find->close();

    barTool(*main, QStringLiteral("abDetails"))->trigger();
    auto *details = main->findChild<QDialog *>(QStringLiteral("frmSplits"));
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowExposed(details));
    QVERIFY2(fits(*details), qPrintable(describe(*details)));
    details->close();
}

void TestScreenFit::helpFitsTheScreen()
{
    HelpWindow help(HelpBook::open(QStringLiteral(VELTRO_HELP_FILE)));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY2(fits(help), qPrintable(describe(help)));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenFit::watchApplication();
    TestScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"

/*
 * Drives a real MainWindow through MainWindowSession, whose platform object records every help
 * request as the help file, the HelpCommand number and a key joined by '|', and records every
 * message shown. The HelpBook opened once in initTestCase is shared by all tests to check that
 * each context number reaches a page of the built help file. Each test makes its own session and
 * window, sets any start file before load(), and ends with MainWindowSession::stop. The start-file
 * tests also read the session's settings store and message texts, to see what was opened, kept or
 * reported.
 */
#include "MainWindowSession.h"
#include "app/core/InstanceLock.h"
#include "app/core/Strings.h"
#include "help/core/HelpBook.h"
#include "help/core/HelpContext.h"
#include "help/ui/ContextHelp.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QWhatsThis>
#include <QtTest>

// The main window's help as a user meets it: F1 on a box opens its topic,
// every control with a topic has its page in the help file as built, Help
// Contents and Search ask for their views; and the database given on the
// command line opens in place of the last one, or is reported while the
// window still starts.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTopicOfTheMainWindowHasItsPage();
    void f1AsksForTheTopicOfTheFocusedBox_data();
    void f1AsksForTheTopicOfTheFocusedBox();
    void shiftF1ThenAClickAsksForTheClickedBox();
    void helpMenuAsksForContentsAndSearch();
    void startFileOpensInPlaceOfTheLastDatabase();
    void startFileThatCannotOpenIsReported_data();
    void startFileThatCannotOpenIsReported();
    void startFileHeldByTheRunningWindowIsReported();

private:
    // Opened once for the whole run. A failed QVERIFY in initTestCase stops every test, so no test
    // runs without it.
    std::unique_ptr<HelpBook> m_book;
};

namespace {

// Expected request for F1 or What's This on a box. For key "310" it is the help file, then "|",
// the number of HelpCommand::Context, "|" and "310".
QString contextRequest(const MainWindow &window, const QString &key)
{
    return window.helpFile() + QStringLiteral("|%1|").arg(int(HelpCommand::Context)) + key;
}

} // namespace

void TestMainWindowHelp::initTestCase()
{
    // VELTRO_HELP_FILE is a macro that must name the help file as built.
    m_book = HelpBook::open(QStringLiteral(VELTRO_HELP_FILE));
    QVERIFY(m_book);
}

void TestMainWindowHelp::everyTopicOfTheMainWindowHasItsPage()
{
    MainWindowSession session;
    auto window = session.start();
    // The call matters for its side effect: it makes the grid's controls exist, so findChildren
    // below also sees their topics.
    window->gridView(); // made when first shown
    QStringList named;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // A context of 0 means the control has no topic of its own, so it is neither checked nor
        // counted.
        const int number = ContextHelp::ownContext(control);
        if (number == 0)
            continue;
        named << control->objectName();
        const QString target = m_book->targetOfContext(number);
        // On failure the message names the control and its context number.
        QVERIFY2(m_book->page(HelpBook::pageOf(target)),
            qPrintable(control->objectName() + QStringLiteral(": %1").arg(number)));
    }
    // Sorting both lists makes the order of findChildren irrelevant. The comparison catches a
    // topic missing from a control and a control with a topic that the table lacks.
    named.sort();
    QStringList expected = HelpContexts::mainWindowControls().keys();
    expected.sort();
    QCOMPARE(named, expected);
    // The window's own topic, for a click outside any box, must have its page too.
    QVERIFY(m_book->page(m_book->targetOfContext(HelpContexts::forWindow(window->objectName()))));
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::f1AsksForTheTopicOfTheFocusedBox_data()
{
    // Each row gives a control's object name and the key that F1 on it must send, written as text
    // because the key ends the request string.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("date") << "dcalDate"
                          << "310";
    QTest::newRow("distance") << "txtdbRecord0"
                              << "312";
    QTest::newRow("minutes") << "txtdbRecord2"
                             << "314";
    QTest::newRow("workout") << "txtdbRecord7"
                             << "326";
    QTest::newRow("competition") << "optWorkType1"
                                 << "316";
    QTest::newRow("grid") << "dbgVelt"
                          << "304";
}

void TestMainWindowHelp::f1AsksForTheTopicOfTheFocusedBox()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    MainWindowSession session;
    auto window = std::make_unique<MainWindow>();
    // The start file replaces whatever database the settings would open. It is set before load(),
    // which reads it.
    window->setStartFile(session.database(QStringLiteral("log.mdb"), 3));
    window->load();
    window->show();
    // Focus and key events only reach a widget in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The grid sits on the second tab. A widget on a hidden tab cannot take focus, so its tab is
    // made current first.
    if (control == QLatin1String("dbgVelt"))
        window->findChild<QTabWidget *>(QStringLiteral("tbstpVeltMain"))->setCurrentIndex(1);
    auto *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    // Focus is given asynchronously, so QTRY_COMPARE waits until it arrives.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Requests from startup are dropped, so exactly one request, from F1, is expected.
    session.platform.helpRequests.clear();
    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(session.platform.helpRequests, QList<QString> {contextRequest(*window, key)});
    // Besides the request, the topic must land on the right page. startsWith leaves room for an
    // anchor after the page name.
    const QString page = m_book->targetOfContext(key.toInt());
    QVERIFY(page.startsWith(
        QLatin1String(control == "dbgVelt" ? "grid-view.html" : "record-view.html")));
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::shiftF1ThenAClickAsksForTheClickedBox()
{
    MainWindowSession session;
    auto window = std::make_unique<MainWindow>();
    window->setStartFile(session.database(QStringLiteral("log.mdb"), 3));
    window->load();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *comments = window->findChild<QWidget *>(QStringLiteral("txtdbRecord8"));
    // Shift+F1 puts the application into What's This mode. The next click then asks for help
    // instead of acting.
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    session.platform.helpRequests.clear();
    // The point (5, 5) lies inside the comments box, so the click is delivered to it.
    QTest::mouseClick(comments, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(session.platform.helpRequests, QList<QString> {contextRequest(*window, "328")});
    // One click both asks for help and leaves the mode.
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::helpMenuAsksForContentsAndSearch()
{
    MainWindowSession session;
    auto window = session.start();
    click(*window, QStringLiteral("abHcontents"));
    click(*window, QStringLiteral("abHsearch"));
    const QString file = window->helpFile();
    // Contents must be asked for before Search, in the order the actions were clicked.
    QCOMPARE(session.platform.helpRequests,
        (QList<QString> {file + QStringLiteral("|%1|").arg(int(HelpCommand::Contents)),
            file + QStringLiteral("|%1|").arg(int(HelpCommand::Search))}));
    QVERIFY(file.endsWith(QLatin1String("/velt32.hlp")));
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::startFileOpensInPlaceOfTheLastDatabase()
{
    MainWindowSession session;
    const QString last = session.database(QStringLiteral("last.mdb"), 2);
    const QString given = session.database(QStringLiteral("given.mdb"), 5);
    // The settings name another database as the last one, so the test shows that the start file
    // wins over it.
    session.store().write(QStringLiteral("Database"), QStringLiteral("LastDataName"), last);
    auto window = std::make_unique<MainWindow>();
    window->setStartFile(given);
    window->load();
    QVERIFY(window->state().databaseOpen());
    QCOMPARE(window->state().dataFileName(), given);
    QVERIFY(window->windowTitle().contains(given));
    // A start file that opens reports nothing.
    QCOMPARE(session.messageTexts(), QStringList());
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::startFileThatCannotOpenIsReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("message");
    // The message column holds a TextId as an int, so it can be passed to Strings::text.
    QTest::newRow("missing") << "missing" << int(TextId::StartFileMissing);
    QTest::newRow("a folder") << "folder" << int(TextId::StartFileIsFolder);
}

void TestMainWindowHelp::startFileThatCannotOpenIsReported()
{
    QFETCH(QString, kind);
    QFETCH(int, message);
    MainWindowSession session;
    const QString last = session.database(QStringLiteral("last.mdb"), 2);
    session.store().write(QStringLiteral("Database"), QStringLiteral("LastDataName"), last);
    // The folder case passes the data folder itself. The missing case names a file that is never
    // created.
    const QString given
        = kind == QLatin1String("folder") ? session.data.path() : session.data.filePath("typo.mdb");
    auto window = std::make_unique<MainWindow>();
    window->setStartFile(given);
    window->load();
    // The report is the reason text, with the path filled into %1, then a newline and the text
    // saying the file was not opened.
    QCOMPARE(session.messageTexts(),
        QStringList {Strings::text(message).arg(given) + QLatin1Char('\n')
            + Strings::text(TextId::StartFileNotOpened)});
    QCOMPARE(iconOf(session.platform.messages.first().style), MsgStyle::Exclamation);
    // The window starts, without a database, and keeps the last one for later.
    QVERIFY(window->isLoaded());
    QVERIFY(!window->state().databaseOpen());
    QCOMPARE(window->windowTitle(), QStringLiteral("Veltro [Data View]"));
    // A start file that failed must not overwrite the last database in the settings.
    QCOMPARE(session.store().text(SettingsKey::LastDataName), last);
    MainWindowSession::stop(window);
}

void TestMainWindowHelp::startFileHeldByTheRunningWindowIsReported()
{
    MainWindowSession session;
    const QString path = session.database(QStringLiteral("log.mdb"), 2);
    // The first Veltro: it holds the application folder's lock and the file.
    InstanceLock first(AppDirectory::location());
    auto held = Database::open(path);
    auto window = std::make_unique<MainWindow>();
    window->setStartFile(path);
    window->load();
    QCOMPARE(session.messageTexts(),
        QStringList {Strings::text(TextId::StartFileInUse).arg(path) + QLatin1Char('\n')
            + Strings::text(TextId::StartFileNotOpened)});
    QVERIFY(!window->state().databaseOpen());
    MainWindowSession::stop(window);
}

QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindowhelp.moc"

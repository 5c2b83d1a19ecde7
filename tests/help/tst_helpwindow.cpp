/*
 * Drives the help window through DesktopPlatform::showHelp, ContextHelp and its own widgets,
 * checking the target shown, the tab chosen, and the contents, index and search tabs. It also
 * checks link history and the requests that F1 and What's This send. showHelp gives no handle to
 * the window it shows, so those tests look for a visible HelpWindow among the application's
 * top-level widgets. Tests of the window alone build one with openWindow. ScriptedPlatform
 * collects the help requests and web addresses handed to the platform, and the tests compare those
 * lists instead of looking for another window.
 */
#include "app/core/Strings.h"
#include "help/core/HelpBook.h"
#include "help/core/HelpContext.h"
#include "help/ui/ContextHelp.h"
#include "help/ui/HelpWindow.h"
#include "winutil/ui/DesktopPlatform.h"

#include "ScriptedPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

// The help window as a user drives it, the help commands of the desktop
// platform that open it, and the F1 and What's This keys that ask for it.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpCommandsOpenTheirPage_data();
    void helpCommandsOpenTheirPage();
    void oneWindowServesEveryCommandAndQuitClosesIt();
    void aMissingHelpFileShowsNothing();
    void contentsTreeShowsTheClickedTopic();
    void indexJumpsToTheTypedWord();
    void searchListsTopicsBestFirst();
    void linksAndBackAndForward();
    void f1AsksForTheTopicOfTheFocusedControl_data();
    void f1AsksForTheTopicOfTheFocusedControl();
    void whatsThisClickAsksForTheControlsTopic();

private:
    static std::unique_ptr<HelpWindow> openWindow();
};

namespace {

// The build defines the macro that gives this path. request and every platform call use it.
const QString HelpFile = QStringLiteral(VELTRO_HELP_FILE);

// Builds a recorded help request: file, command number and key joined by '|'. HelpCommand::Context
// with key "428" gives the file path, the number of Context and "428", separated by bars.
QString request(HelpCommand command, const QString &key)
{
    return HelpFile + QLatin1Char('|') + QString::number(int(command)) + QLatin1Char('|') + key;
}

// Looks a widget up by object name. A missing name stops the whole run with qFatal instead of
// failing one test, because every caller uses the pointer straight away.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

} // namespace

// Hands the opened book straight to a new window, without the platform, and shows it. The
// unique_ptr deletes the window when the test returns.
std::unique_ptr<HelpWindow> TestHelpWindow::openWindow()
{
    auto window = std::make_unique<HelpWindow>(HelpBook::open(HelpFile));
    window->show();
    return window;
}

void TestHelpWindow::helpCommandsOpenTheirPage_data()
{
    // Each row holds a command, its key, the target the window must show and the tab it must open
    // on. Contents and the unknown number 9999 land on index.html in the contents tab. Search and
    // the keyword "pa", which matches no topic, open the index tab on index.html.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("tab");
    const int contents = HelpWindow::ContentsTab, index = HelpWindow::IndexTab;
    QTest::newRow("contents") << int(HelpCommand::Contents) << ""
                              << "index.html" << contents;
    QTest::newRow("search the index") << int(HelpCommand::Search) << ""
                                      << "index.html" << index;
    QTest::newRow("date box") << int(HelpCommand::Context) << "310"
                              << "record-view.html#date" << contents;
    QTest::newRow("details split grid") << int(HelpCommand::Context) << "428"
                                        << "details.html#grid" << contents;
    QTest::newRow("unknown number") << int(HelpCommand::Context) << "9999"
                                    << "index.html" << contents;
    QTest::newRow("keyword of one topic") << int(HelpCommand::Keyword) << "Repair Database"
                                          << "databases.html#repair" << contents;
    QTest::newRow("keyword of no topic") << int(HelpCommand::Keyword) << "pa"
                                         << "index.html" << index;
}

void TestHelpWindow::helpCommandsOpenTheirPage()
{
    QFETCH(int, command);
    QFETCH(QString, key);
    QFETCH(QString, target);
    QFETCH(int, tab);
    DesktopPlatform platform;
    QVERIFY(platform.showHelp(nullptr, HelpFile, HelpCommand(command), key));
    // The first top-level widget may be of another type, and qobject_cast then gives null. Any
    // visible HelpWindow takes its place.
    auto *window = qobject_cast<HelpWindow *>(QApplication::topLevelWidgets().value(0));
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(top); help && help->isVisible())
            window = help;
    }
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->currentTarget(), target);
    QCOMPARE(int(window->currentTab()), tab);
    QCOMPARE(window->windowTitle(), Strings::text(TextId::HelpWindowTitle));
    // Whenever the index tab is shown, the typed key must stand in the index's word box.
    if (command == int(HelpCommand::Search) || tab == HelpWindow::IndexTab)
        QCOMPARE(child<QLineEdit>(window, "helpIndexWord")->text(), key);
}

void TestHelpWindow::oneWindowServesEveryCommandAndQuitClosesIt()
{
    DesktopPlatform platform;
    // Contents followed by a context number must reuse one window. Exactly one visible HelpWindow
    // may remain, showing the second command's target.
    QVERIFY(platform.showHelp(nullptr, HelpFile, HelpCommand::Contents, QString()));
    QVERIFY(platform.showHelp(nullptr, HelpFile, HelpCommand::Context, QStringLiteral("500")));
    int open = 0;
    HelpWindow *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(top); help && help->isVisible()) {
            ++open;
            window = help;
        }
    }
    QCOMPARE(open, 1);
    QCOMPARE(window->currentTarget(), QStringLiteral("totals.html"));
    // QPointer clears itself when the window is destroyed. QTRY_VERIFY keeps processing events
    // until that happens or it times out.
    QPointer<HelpWindow> watched(window);
    QVERIFY(platform.showHelp(nullptr, HelpFile, HelpCommand::Quit, QString()));
    QTRY_VERIFY(!watched);
}

void TestHelpWindow::aMissingHelpFileShowsNothing()
{
    DesktopPlatform platform;
    QTemporaryDir dir;
    // A help file that doesn't exist makes showHelp return false. Quit still succeeds with an
    // empty file name.
    QVERIFY(!platform.showHelp(
        nullptr, dir.filePath(QStringLiteral("velt32.hlp")), HelpCommand::Contents, QString()));
    QVERIFY(platform.showHelp(nullptr, QString(), HelpCommand::Quit, QString()));
}

void TestHelpWindow::contentsTreeShowsTheClickedTopic()
{
    auto window = openWindow();
    window->showContents();
    auto *tree = child<QTreeWidget>(window.get(), "helpContents");
    // MatchRecursive searches every depth of the tree, and exactly one item may be titled
    // "Totals". The click lands on its centre, as a user's would.
    const QList<QTreeWidgetItem *> found
        = tree->findItems(QStringLiteral("Totals"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    const QRect rect = tree->visualItemRect(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(window->currentTarget(), QStringLiteral("totals.html"));

    // Following a topic elsewhere marks it in the tree.
    window->showContext(int(HelpContext::QueryWindow));
    // A topic opened by context number must also become the tree's current item.
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Query by example"));
}

void TestHelpWindow::indexJumpsToTheTypedWord()
{
    auto window = openWindow();
    window->showIndex(QString());
    auto *word = child<QLineEdit>(window.get(), "helpIndexWord");
    auto *list = child<QListWidget>(window.get(), "helpIndex");
    // Typing selects a keyword that starts with the typed text, compared without case. Return then
    // shows the selected keyword's target.
    QTest::keyClicks(word, QStringLiteral("compa"));
    QVERIFY(list->currentItem()->text().startsWith(QLatin1String("compact"), Qt::CaseInsensitive));
    word->clear();
    QTest::keyClicks(word, QStringLiteral("pace"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("pace"));
    QTest::keyClick(word, Qt::Key_Return);
    QCOMPARE(window->currentTarget(), QStringLiteral("units-and-pace.html"));

    // Past the last keyword the last one is chosen; Display shows it.
    word->clear();
    QTest::keyClicks(word, QStringLiteral("zzzz"));
    QCOMPARE(list->currentRow(), list->count() - 1);
    QTest::mouseClick(child<QPushButton>(window.get(), "helpIndexDisplay"), Qt::LeftButton);
    // Each index item keeps its target under Qt::UserRole, and Display must show exactly that
    // target.
    QCOMPARE(window->currentTarget(), list->currentItem()->data(Qt::UserRole).toString());
}

void TestHelpWindow::searchListsTopicsBestFirst()
{
    auto window = openWindow();
    window->showContents();
    // The tab is switched directly. Return in the words box runs the search, shows the first hit
    // and selects the searched word in the page.
    child<QTabWidget>(window.get(), "helpTabs")->setCurrentIndex(HelpWindow::SearchTab);
    auto *words = child<QLineEdit>(window.get(), "helpSearchWords");
    auto *results = child<QListWidget>(window.get(), "helpSearchResults");
    QTest::keyClicks(words, QStringLiteral("pace"));
    QTest::keyClick(words, Qt::Key_Return);
    QVERIFY(results->count() > 3);
    QCOMPARE(results->item(0)->text(), QStringLiteral("Units and pace"));
    QCOMPARE(window->currentTarget(), QStringLiteral("units-and-pace.html"));
    auto *browser = child<QTextBrowser>(window.get(), "helpBrowser");
    QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("pace"));

    words->clear();
    QTest::keyClicks(words, QStringLiteral("xyzzy"));
    // List Topics with a word found nowhere empties the results and shows the no-topics status.
    // The page shown before stays.
    QTest::mouseClick(child<QPushButton>(window.get(), "helpListTopics"), Qt::LeftButton);
    QCOMPARE(results->count(), 0);
    QCOMPARE(child<QLabel>(window.get(), "helpSearchStatus")->text(),
        Strings::text(TextId::HelpNoTopics));
    QCOMPARE(window->currentTarget(), QStringLiteral("units-and-pace.html"));
}

void TestHelpWindow::linksAndBackAndForward()
{
    // Collects the web address the window hands to the desktop, which the last check reads from
    // openedUrls.
    ScriptedPlatform scripted;
    auto window = openWindow();
    window->showContents();
    auto *browser = child<QTextBrowser>(window.get(), "helpBrowser");
    // The first link of the first page, chosen with the keyboard.
    browser->setFocus();
    // Tab moves focus to the page's first link, and Return follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(window->currentTarget(), QStringLiteral("getting-started.html"));
    // A link with an anchor on another page.
    window->showTarget(QStringLiteral("getting-started.html"));
    // Emitting anchorClicked makes the window follow the link as it would on a click. The target
    // keeps its anchor.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("options.html#display")));
    QCOMPARE(window->currentTarget(), QStringLiteral("options.html#display"));

    // Alt+Left steps back to the previous target and Alt+Right forward again.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(window->currentTarget(), QStringLiteral("getting-started.html"));
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window->currentTarget(), QStringLiteral("options.html#display"));

    // A web address leaves the help to the desktop.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://example.org/veltro")));
    // The address goes to the platform exactly once, and the window keeps its current page.
    QCOMPARE(scripted.openedUrls, QList<QString> {QStringLiteral("https://example.org/veltro")});
    QCOMPARE(window->currentTarget(), QStringLiteral("options.html#display"));
}

void TestHelpWindow::f1AsksForTheTopicOfTheFocusedControl_data()
{
    // The expected key is the control's context when it has one, else the window's. frmSplits has
    // "400" and someDialog has none, in which case no request at all is expected.
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("controlContext");
    QTest::addColumn<QString>("key");
    QTest::newRow("control with a topic") << "frmSplits" << int(HelpContext::SplitsGrid) << "428";
    QTest::newRow("control without, window with") << "frmSplits" << 0 << "400";
    QTest::newRow("neither") << "someDialog" << 0 << "";
}

void TestHelpWindow::f1AsksForTheTopicOfTheFocusedControl()
{
    QFETCH(QString, windowName);
    QFETCH(int, controlContext);
    QFETCH(QString, key);
    ScriptedPlatform scripted;
    ContextHelp help(HelpFile);
    // Installed on the application, the filter sees the F1 key press before the box does. It is
    // removed right after the press, before the checks.
    qApp->installEventFilter(&help);
    QDialog dialog;
    dialog.setObjectName(windowName);
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QLineEdit;
    layout->addWidget(box);
    if (controlContext)
        ContextHelp::setContext(box, controlContext);
    dialog.show();
    // F1 reaches the focused box only once the dialog is the active window, so the test waits for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    qApp->removeEventFilter(&help);
    const QList<QString> expected
        = key.isEmpty() ? QList<QString> {} : QList<QString> {request(HelpCommand::Context, key)};
    QCOMPARE(scripted.helpRequests, expected);
    // The box's text must stay empty after the F1 press.
    QVERIFY(box->text().isEmpty());
}

void TestHelpWindow::whatsThisClickAsksForTheControlsTopic()
{
    ScriptedPlatform scripted;
    ContextHelp help(HelpFile);
    qApp->installEventFilter(&help);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSplits"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *save = new QPushButton(QStringLiteral("Save"));
    auto *plain = new QPushButton(QStringLiteral("Close"));
    layout->addWidget(save);
    layout->addWidget(plain);
    ContextHelp::setContext(save, int(HelpContext::SplitsSaveButton));
    dialog.show();

    // Accepting QueryWhatsThis signals that the control has help of its own. The WhatsThis event
    // at the same point then must send one Context request with the button's number.
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(save, &query);
    QVERIFY(query.isAccepted());
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(save, &click);
    QCOMPARE(scripted.helpRequests, QList<QString> {request(HelpCommand::Context, "458")});

    // A control without a topic of its own offers nothing under the pointer.
    QHelpEvent plainQuery(QEvent::QueryWhatsThis, QPoint(2, 2), QPoint());
    QApplication::sendEvent(plain, &plainQuery);
    QVERIFY(!plainQuery.isAccepted());
    qApp->removeEventFilter(&help);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"

/*
 * Exercises the command bar: a fixture builds a designed set of tools and bands on a main window,
 * and each test drives that bar through its public calls, synthetic events and signals. Shared
 * tools are checked to carry their state into every menu, toolbar and status widget that shows
 * them. Band editing rules and the events sent to the owner are checked as well. Layout,
 * user-change and menu-usage files are round-tripped through a fresh temporary folder per test,
 * and bad files must leave the bar unchanged. The customize dialog is checked to stage its edits
 * and apply them only on accept.
 */
#include "ScriptedPlatform.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/ToolbarCustomizeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

// A small window with a designed bar: a menu bar with two menus (one with a
// submenu), two toolbars and a status band, made the way an owner makes its
// bar. Nothing in it belongs to the application's own command set.
struct Fixture
{
    // Declared before bar, so the window exists when the bar is made with it as parent.
    QMainWindow host;
    CommandBar *bar = new CommandBar(&host);

    // Tools come first because band() looks them up by name. Ids 1 to 16 are all distinct. tSep is
    // a separator-kind tool and tChoice a combo. markDesigned is called last:
    // userChangesHoldOnlyChangedToolbars shows that an unchanged bar then reports no user changes.
    Fixture()
    {
        tool(1, "tNew", "&New", "New", "Create a thing.");
        tool(2, "tOpen", "&Open", "Open", "Open a thing.");
        tool(3, "tSave", "&Save", "Save", "Save the thing.");
        tool(4, "tExit", "E&xit", "Exit", "");
        tool(5, "tCut", "Cu&t", "Cut", "Cut it.");
        tool(6, "tCopy", "&Copy", "Copy", "Copy it.");
        tool(7, "tPaste", "&Paste", "Paste", "Paste it.");
        tool(8, "tRed", "&Red", "Red", "Make it red.")->setCategory("Colour");
        tool(9, "tBlue", "&Blue", "Blue", "Make it blue.")->setCategory("Colour");
        bar->tool("tBlue")->setTag(2);
        bar->addTool(10, "tSep", ToolKind::Separator);
        CommandTool *choice = bar->addTool(11, "tChoice", ToolKind::Combo);
        choice->setToolTipText("Pick one");
        for (const char *item : {"alpha", "beta", "gamma"})
            choice->addItem(item);
        // comboSelection expects the combo to start at index 0, alpha.
        choice->setListIndex(0);
        tool(12, "mnuFile", "&File", "", "File things.");
        tool(13, "mnuEdit", "&Edit", "", "Edit things.");
        tool(14, "tColour", "C&olour", "Colour", "Pick a colour.");
        // sbHelp gets width -1 and sbCaps a fixed 40. statusPanes checks the 40 and that the help
        // pane ends up wider.
        tool(15, "sbHelp", "Ready.", "", "")->setWidth(-1);
        tool(16, "sbCaps", "CAPS", "Caps Lock State", "")->setWidth(40);

        band("mnuMain", BandKind::MenuBar, {"mnuFile", "mnuEdit"});
        band("mnuFile", BandKind::Popup, {"tNew", "tOpen", "tSave", "tSep", "tExit"});
        // A leading "|" still leaves tCut at position 0. popupsAndSubmenus checks this.
        band("mnuEdit", BandKind::Popup, {"|tCut", "tCopy", "tPaste", "|tColour"});
        band("mnuColour", BandKind::Popup, {"tRed", "tBlue"});
        // insertAndRemove edits this band, starting from tNew, tOpen, |, tSave, |, tChoice.
        band("tbMain", BandKind::Toolbar, {"tNew", "tOpen", "|tSave", "|tChoice"});
        band("tbEdit", BandKind::Toolbar, {"tCut", "tCopy", "tPaste"});
        band("sbMain", BandKind::StatusBar, {"sbHelp", "sbCaps"});
        // Each opener tool is tied to its popup band. For example, tColour opens mnuColour as a
        // submenu of mnuEdit.
        CommandBand::attachPopup(bar->tool("mnuFile"), bar->band("mnuFile"));
        CommandBand::attachPopup(bar->tool("mnuEdit"), bar->band("mnuEdit"));
        CommandBand::attachPopup(bar->tool("tColour"), bar->band("mnuColour"));
        // Marks the current state as the design that user changes are measured against.
        bar->markDesigned();
    }

    CommandTool *tool(
        int id, const char *name, const char *caption, const char *tip, const char *description)
    {
        // Captions keep their & marker on the tool. Toolbar buttons show the text without it, as
        // toolsShareStateAcrossBands checks with "Brand New".
        CommandTool *t = bar->addTool(id, name);
        t->setCaption(caption);
        t->setToolTipText(tip);
        t->setDescription(description);
        return t;
    }

    // "|name" puts a separator before the tool.
    void band(const char *name, BandKind kind, const QStringList &tools)
    {
        // Each band's caption is its name followed by " band".
        CommandBand *b = bar->addBand(name, kind, QString::fromLatin1(name) + " band");
        // Each name is taken by value so remove('|') edits only the copy. The group flag is read
        // before the marker is stripped.
        for (QString t : tools) {
            const bool group = t.startsWith('|');
            b->addTool(bar->tool(t.remove('|')), group);
        }
    }

    CommandBand *b(const char *name) const { return bar->band(name); }
    CommandTool *t(const char *name) const { return bar->tool(name); }
    // Returns the widget a band made for a tool. Tests cast it to a QToolButton, QComboBox or
    // QLabel according to the band and the tool kind.
    QWidget *on(const char *band, const char *tool) const { return b(band)->widgetFor(t(tool)); }
};

// Tool names in band order. Group markers are flags, not tools, so they are not listed. A
// separator tool such as tSep is listed.
static QStringList names(const CommandBand *band)
{
    QStringList result;
    for (const CommandTool *t : band->tools())
        result.append(t->name());
    return result;
}

// What a menu or toolbar widget really shows, "|" for a separator.
static QStringList shown(QWidget *widget)
{
    QStringList result;
    for (const QAction *a : widget->actions())
        if (a->isSeparator())
            result.append("|");
        else if (!a->objectName().isEmpty())
            result.append(a->objectName());
    return result;
}

static void sendEnter(QWidget *w)
{
    // The local, scene and global positions are all (2, 2). The event goes straight to the widget,
    // so hover handling runs without moving the real mouse.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &enter);
}

static void sendLeave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

class TestCommandBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. emplace replaces the previous folder, and
    // its destructor removes that folder by default.
    void init() { m_dir.emplace(); }

    void toolsShareStateAcrossBands();
    void toolIconsReachToolsMadeBeforeAndAfter();
    void clickDoesNotToggleCheckMark();
    void comboSelection();
    void popupsAndSubmenus();
    void bandOpenComesBeforeThePopupShows();
    void insertAndRemove_data();
    void insertAndRemove();
    void barRules();
    void descriptionsReachTheStatusPane();
    void statusPanes();
    void toolTipsCanBeSwitchedOff();
    void clientArea();
    void errorsGoToTheOwnerFirst();

    void layoutRoundTrip();
    void layoutRecreatesMissingTools();
    void userChangesSurviveRestart();
    void userChangesHoldOnlyChangedToolbars();
    void menuUsageRoundTrip();
    void unreadableFiles_data();
    void unreadableFiles();

    void customizeFromMoreToolsButton();
    void customizeThroughItsButtons();
    void customizeWithoutChange_data();
    void customizeWithoutChange();
    void customizeReset();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::optional<QTemporaryDir> m_dir;
};

// The tNew menu item and the toolbar button share one action. Each later change to the tool is
// then checked on the button.
void TestCommandBar::toolsShareStateAcrossBands()
{
    Fixture f;
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    auto *button = qobject_cast<QToolButton *>(f.on("tbMain", "tNew"));
    QVERIFY(button);
    QVERIFY(f.b("mnuFile")->menu()->actions().contains(f.t("tNew")));
    QCOMPARE(button->defaultAction(), f.t("tNew"));

    f.t("tNew")->setEnabled(false);
    QVERIFY(!button->isEnabled());
    f.t("tNew")->setEnabled(true);
    QVERIFY(button->isEnabled());

    f.t("tNew")->setVisible(false);
    QTRY_VERIFY(!button->isVisible()); // the toolbar lays out on its next turn
    f.t("tNew")->setVisible(true);
    QTRY_VERIFY(f.on("tbMain", "tNew")->isVisible());

    // The tool keeps "&Brand New" while the button shows "Brand New".
    f.t("tNew")->setCaption("&Brand New");
    QCOMPARE(f.t("tNew")->text(), QStringLiteral("&Brand New"));
    QCOMPARE(
        qobject_cast<QToolButton *>(f.on("tbMain", "tNew"))->text(), QStringLiteral("Brand New"));

    // Checking a tool also checks its toolbar button.
    f.t("tCut")->setChecked(true);
    QVERIFY(f.t("tCut")->isChecked());
    QVERIFY(qobject_cast<QToolButton *>(f.on("tbEdit", "tCut"))->isChecked());
    f.t("tCut")->setChecked(false);
    QVERIFY(!f.t("tCut")->isCheckable()); // no empty check box in the menu

    // A named separator is shown and hidden by name.
    QAction *separator = f.b("mnuFile")->menu()->actions().at(3);
    // mnuFile holds tNew, tOpen, tSave, tSep, so the tSep action sits at index 3.
    QVERIFY(separator->isSeparator());
    f.t("tSep")->setVisible(false);
    QVERIFY(!separator->isVisible());
}

// Triggering a checked tool emits toolClick once, with that tool, and leaves its check mark as it
// was. A click on the button of a disabled tool emits nothing, so the count stays at 2.
void TestCommandBar::clickDoesNotToggleCheckMark()
{
    Fixture f;
    f.host.show();
    QSignalSpy clicks(f.bar, &CommandBar::toolClick);
    f.t("tRed")->setChecked(true);
    f.t("tRed")->trigger(); // from the menu
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).value<CommandTool *>(), f.t("tRed"));
    QVERIFY(f.t("tRed")->isChecked());

    QTest::mouseClick(f.on("tbMain", "tNew"), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(1).at(0).value<CommandTool *>(), f.t("tNew"));
    QVERIFY(!f.t("tNew")->isChecked());

    f.t("tNew")->setEnabled(false);
    QTest::mouseClick(f.on("tbMain", "tNew"), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
}

// Moving from alpha to beta emits comboSelChange with the tool and updates its index and text. It
// emits no toolClick.
void TestCommandBar::comboSelection()
{
    Fixture f;
    auto *combo = qobject_cast<QComboBox *>(f.on("tbMain", "tChoice"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 0);

    QSignalSpy selections(f.bar, &CommandBar::comboSelChange);
    QSignalSpy clicks(f.bar, &CommandBar::toolClick);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections.at(0).at(0).value<CommandTool *>(), f.t("tChoice"));
    QCOMPARE(f.t("tChoice")->listIndex(), 1);
    QCOMPARE(f.t("tChoice")->comboText(), QStringLiteral("beta"));
    QCOMPARE(clicks.size(), 0);

    // The owner changing the list reaches the combo without a selection event.
    f.t("tChoice")->clearItems();
    f.t("tChoice")->addItem("one");
    f.t("tChoice")->addItem("two");
    // The text picks the item: "two" is index 1 of the new list.
    f.t("tChoice")->setComboText("two");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), 1);
    f.t("tChoice")->setEnabled(false);
    QVERIFY(!combo->isEnabled());
    QCOMPARE(selections.size(), 1);
}

void TestCommandBar::popupsAndSubmenus()
{
    Fixture f;
    QCOMPARE(f.t("mnuFile")->menu(), f.b("mnuFile")->menu());
    QCOMPARE(f.t("tColour")->menu(), f.b("mnuColour")->menu());
    // The menu bar shows the two opener tools in band order.
    QCOMPARE(shown(f.b("mnuMain")->menuBar()), (QStringList {"mnuFile", "mnuEdit"}));
    QCOMPARE(shown(f.b("mnuEdit")->menu()),
        (QStringList {"|", "tCut", "tCopy", "tPaste", "|", "tColour"}));
    // The leading separator takes no position.
    QCOMPARE(f.b("mnuEdit")->tool(0), f.t("tCut"));
    QVERIFY(f.b("mnuEdit")->beginsGroup(0));
}

// bandOpen must arrive before the popup is visible, so marks the owner sets in its handler are
// already in place when the menu appears. The connection is direct, so popup() returns only after
// the handler has run.
void TestCommandBar::bandOpenComesBeforeThePopupShows()
{
    Fixture f;
    f.host.show();
    QMenu *menu = f.b("mnuColour")->menu();
    QStringList opened;
    bool visibleWhenOpened = true;
    connect(f.bar, &CommandBar::bandOpen, f.bar, [&](CommandBand *band) {
        opened.append(band->name());
        visibleWhenOpened = menu->isVisible();
        band->tool(0)->setChecked(false); // the owner sets the marks now
        band->tool(1)->setChecked(true);
    });
    menu->popup(QPoint(10, 10));
    QCOMPARE(opened, QStringList {"mnuColour"});
    QVERIFY(!visibleWhenOpened);
    QVERIFY(menu->isVisible());
    QVERIFY(f.t("tBlue")->isChecked());
    menu->hide();
}

// "+n name" inserts a tool at n and "-n" removes position n. Each row gives the toolbar's shown
// items afterwards and whether every operation succeeded.
void TestCommandBar::insertAndRemove_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("allSucceed");

    QTest::newRow("insert first") << QStringList {"+0 tRed"}
                                  << QStringList {"tRed", "tNew", "tOpen", "|", "tSave", "|",
                                         "tChoice"}
                                  << true;
    // tRed goes in before tSave, so the separator still opens tSave's group.
    QTest::newRow("insert inside keeps the group")
        << QStringList {"+2 tRed"}
        << QStringList {"tNew", "tOpen", "tRed", "|", "tSave", "|", "tChoice"} << true;
    // Both 99 and -1 are outside 0 to 4, so each insert appends.
    QTest::newRow("position past the end appends")
        << QStringList {"+99 tRed", "+-1 tBlue"}
        << QStringList {"tNew", "tOpen", "|", "tSave", "|", "tChoice", "tRed", "tBlue"} << true;
    QTest::newRow("a tool only once per band")
        << QStringList {"+0 tSave"} << QStringList {"tNew", "tOpen", "|", "tSave", "|", "tChoice"}
        << false;
    // The band holds four tools. Position 2 is tSave, and its separator goes with it.
    QTest::newRow("remove takes its separator")
        << QStringList {"-2"} << QStringList {"tNew", "tOpen", "|", "tChoice"} << true;
    // 4 is past the last position and -1 is negative. Both fail and leave the band unchanged.
    QTest::newRow("remove outside the band")
        << QStringList {"-4", "--1"} << QStringList {"tNew", "tOpen", "|", "tSave", "|", "tChoice"}
        << false;
    QTest::newRow("remove all then insert")
        << QStringList {"-0", "-0", "-0", "-0", "+0 tCut"} << QStringList {"tCut"} << true;
}

void TestCommandBar::insertAndRemove()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, expected);
    QFETCH(bool, allSucceed);
    Fixture f;
    CommandBand *band = f.b("tbMain");
    bool ok = true;
    for (const QString &op : operations) {
        // mid(1) drops the sign, so "+2 tRed" gives 2, "--1" gives -1 and "-0" gives 0. The tool
        // name is the second section of an insert.
        const int position = op.mid(1).section(' ', 0, 0).toInt();
        if (op.startsWith('+'))
            ok &= band->insertTool(position, f.bar->tool(op.section(' ', 1)));
        else
            ok &= band->removeAt(position);
    }
    QCOMPARE(ok, allSucceed);
    QStringList withoutButton = shown(band->toolBar());
    // The toolbar also carries an item named tbtMoreTools, which the expected lists leave out.
    withoutButton.removeAll("tbtMoreTools");
    QCOMPARE(withoutButton, expected);
    // Without separators, the expected list must equal the band's tool names and its count.
    QStringList tools = expected;
    tools.removeAll("|");
    QCOMPARE(names(band), tools);
    QCOMPARE(band->count(), tools.size());
    // The more-tools button stays at the end.
    QCOMPARE(band->toolBar()->actions().last()->objectName(), QString());
    QCOMPARE(band->toolBar()->widgetForAction(band->toolBar()->actions().last()),
        band->moreToolsButton());
}

// A name that already exists returns its tool and keeps id 1. An empty name is refused. A second
// menu bar or status bar is refused. An existing band name is refused under another kind but
// returned under its own kind. removeTool takes the tool out of every band that held it.
void TestCommandBar::barRules()
{
    Fixture f;
    QCOMPARE(f.bar->addTool(99, "tNew"), f.t("tNew"));
    QCOMPARE(f.t("tNew")->id(), 1);
    QVERIFY(!f.bar->addTool(99, ""));
    QVERIFY(!f.bar->addBand("mnuOther", BandKind::MenuBar));
    QVERIFY(!f.bar->addBand("sbOther", BandKind::StatusBar));
    QVERIFY(!f.bar->addBand("tbMain", BandKind::Popup));
    QVERIFY(!f.b("mnuColour")->addTool(f.t("tColour"))); // would open itself
    QCOMPARE(f.bar->addBand("tbMain", BandKind::Toolbar), f.b("tbMain"));

    QVERIFY(f.bar->removeTool("tSave"));
    QVERIFY(!f.t("tSave"));
    QCOMPARE(names(f.b("mnuFile")), (QStringList {"tNew", "tOpen", "tSep", "tExit"}));
    QCOMPARE(names(f.b("tbMain")), (QStringList {"tNew", "tOpen", "tChoice"}));
}

// Entering a widget shows the tool's description in the help pane, and leaving restores "Ready.".
// An empty description also shows "Ready.". The more-tools button reports its own tool, whose
// description is "tbtMoreTools". A menu highlight emits menuItemEnter and updates the pane the
// same way.
void TestCommandBar::descriptionsReachTheStatusPane()
{
    Fixture f;
    f.host.show();
    f.bar->setHelpPane("sbHelp", "Ready.");
    auto *pane = qobject_cast<QLabel *>(f.on("sbMain", "sbHelp"));
    QVERIFY(pane);
    QSignalSpy enters(f.bar, &CommandBar::mouseEnter);
    QSignalSpy exits(f.bar, &CommandBar::mouseExit);
    QSignalSpy highlights(f.bar, &CommandBar::menuItemEnter);

    sendEnter(f.on("tbMain", "tNew"));
    QCOMPARE(enters.size(), 1);
    QCOMPARE(enters.at(0).at(0).value<CommandTool *>(), f.t("tNew"));
    QCOMPARE(f.bar->paneText("sbHelp"), QStringLiteral("Create a thing."));
    QCOMPARE(pane->text(), QStringLiteral("Create a thing."));
    sendLeave(f.on("tbMain", "tNew"));
    QCOMPARE(exits.size(), 1);
    QCOMPARE(pane->text(), QStringLiteral("Ready."));

    sendEnter(f.on("tbEdit", "tCopy"));
    QCOMPARE(pane->text(), QStringLiteral("Copy it."));
    f.t("tCopy")->setDescription("");
    sendEnter(f.on("tbEdit", "tCopy"));
    QCOMPARE(pane->text(), QStringLiteral("Ready."));

    sendEnter(f.b("tbEdit")->moreToolsButton());
    QCOMPARE(enters.last().at(0).value<CommandTool *>(), f.bar->moreToolsTool());
    QCOMPARE(f.bar->moreToolsTool()->description(), QStringLiteral("tbtMoreTools"));

    QMenu *menu = f.b("mnuFile")->menu();
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(f.t("tSave"));
    QCOMPARE(highlights.size(), 1);
    QCOMPARE(highlights.at(0).at(0).value<CommandTool *>(), f.t("tSave"));
    QCOMPARE(pane->text(), QStringLiteral("Save the thing."));
    menu->hide();
}

// The pane takes its width from the tool and its tooltip from the tip text. A click emits
// toolClick. Pane text and visibility follow the tool.
void TestCommandBar::statusPanes()
{
    Fixture f;
    f.host.show();
    QWidget *caps = f.on("sbMain", "sbCaps");
    QCOMPARE(caps->width(), 40);
    QCOMPARE(caps->toolTip(), QStringLiteral("Caps Lock State"));
    QSignalSpy clicks(f.bar, &CommandBar::toolClick);
    QTest::mouseClick(caps, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).value<CommandTool *>(), f.t("sbCaps"));

    f.bar->setPaneText("sbCaps", "");
    QCOMPARE(qobject_cast<QLabel *>(caps)->text(), QString());
    f.t("sbCaps")->setVisible(false);
    QVERIFY(!caps->isVisible());
    QVERIFY(f.on("sbMain", "sbHelp")->width() > caps->width());
}

void TestCommandBar::toolTipsCanBeSwitchedOff()
{
    Fixture f;
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QWidget *button = f.on("tbMain", "tOpen");
    QString tip;
    // Hides any earlier tip and waits until it is gone, so an old tip cannot be read as the new
    // one. It then asks the button for a tip at a point inside it and records the text, or an
    // empty string when no tip appears.
    const auto askForTip = [button, &tip] {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    askForTip();
    QCOMPARE(tip, QStringLiteral("Open"));
    f.bar->setDisplayToolTips(false);
    askForTip();
    QCOMPARE(tip, QString());
    f.bar->setDisplayToolTips(true);
    askForTip();
    QCOMPARE(tip, QStringLiteral("Open"));
    QToolTip::hideText();
}

// The client widget becomes the window's central widget. resized carries its geometry, which
// clientRect also returns. A later resize arrives through the event loop, hence QTRY_COMPARE.
void TestCommandBar::clientArea()
{
    Fixture f;
    auto *client = new QWidget;
    QSignalSpy resized(f.bar, &CommandBar::resized);
    f.bar->setClientArea(client);
    QCOMPARE(f.host.centralWidget(), client);
    f.host.resize(500, 400);
    f.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    QVERIFY(!resized.isEmpty());
    QCOMPARE(resized.last().at(0).toRect(), client->geometry());
    QCOMPARE(f.bar->clientRect(), client->geometry());
    QVERIFY(client->geometry().top() > 0); // below the menu bar and toolbars

    f.host.resize(600, 450);
    QTRY_COMPARE(resized.last().at(0).toRect().width(), client->width());

    QPointer<QWidget> old = client;
    auto *other = new QWidget;
    f.bar->setClientArea(other);
    QCOMPARE(f.host.centralWidget(), other);
    QVERIFY(old); // stepped aside, not deleted
}

void TestCommandBar::errorsGoToTheOwnerFirst()
{
    // The platform keeps the messages the bar would show, which the checks read from messages.
    ScriptedPlatform platform;
    Fixture f;
    QList<int> numbers;
    bool cancel = true;
    // The connection is direct, so cancelDisplay is set before reportError decides whether to show
    // a message. With cancel true no message appears. With false, error 6 reaches the platform as
    // an exclamation message.
    connect(
        f.bar, &CommandBar::error, f.bar, [&](int number, const QString &, bool *cancelDisplay) {
            numbers.append(number);
            *cancelDisplay = cancel;
        });
    f.bar->reportError(5, "Broken band.");
    QVERIFY(platform.messages.isEmpty());
    cancel = false;
    f.bar->reportError(6, "Broken tool.");
    QCOMPARE(numbers, (QList<int> {5, 6}));
    QCOMPARE(platform.messageTexts(), QStringList {"Broken tool."});
    QCOMPARE(platform.messages.first().style, int(MsgStyle::Exclamation));
}

void TestCommandBar::layoutRoundTrip()
{
    Fixture f;
    f.t("tBlue")->setChecked(true);
    // Both the file and the in-memory snapshot are kept, so the reload can be compared with the
    // saved state.
    QVERIFY(f.bar->saveLayout(path("layout.json")));
    const CommandLayout saved = f.bar->layout();

    f.b("tbMain")->removeAt(0);
    f.b("tbMain")->setVisible(false);
    f.b("tbEdit")->setDockArea(Qt::LeftToolBarArea);
    f.b("mnuFile")->insertTool(0, f.t("tRed"), true);
    f.b("mnuFile")->setCaption("Changed");
    f.t("tSave")->setCaption("&Keep");
    f.t("tSave")->setEnabled(false);
    f.t("tBlue")->setChecked(false);
    f.t("tOpen")->setDescription("Other.");
    // The changes must really alter the bands, otherwise the restore check proves nothing.
    QVERIFY(!(f.bar->layout().bands == saved.bands));

    QVERIFY(f.bar->loadLayout(path("layout.json")));
    QCOMPARE(f.bar->layout().bands, saved.bands);
    QCOMPARE(f.bar->layout().tools, saved.tools);
    // tRed, inserted above, is gone again, and tSep shows as "|".
    QCOMPARE(shown(f.b("mnuFile")->menu()), (QStringList {"tNew", "tOpen", "tSave", "|", "tExit"}));
    QVERIFY(f.b("tbMain")->isVisible());
    QCOMPARE(f.b("tbEdit")->dockArea(), Qt::TopToolBarArea);
    QCOMPARE(f.t("tSave")->caption(), QStringLiteral("&Save"));
    QVERIFY(f.t("tSave")->isEnabled());
    QVERIFY(f.t("tBlue")->isChecked());
}

// Loading a layout rebuilds a removed tool from the file. The rebuilt tool gets its caption, its
// popup band and its place in mnuEdit: position 3 after tCut, tCopy and tPaste, still opening a
// group.
void TestCommandBar::layoutRecreatesMissingTools()
{
    Fixture f;
    QVERIFY(f.bar->saveLayout(path("layout.json")));
    f.bar->removeTool("tColour");
    QVERIFY(!f.t("tColour"));
    QVERIFY(f.bar->loadLayout(path("layout.json")));
    QVERIFY(f.t("tColour"));
    QCOMPARE(f.t("tColour")->caption(), QStringLiteral("C&olour"));
    QCOMPARE(f.t("tColour")->popupBand(), f.b("mnuColour"));
    QCOMPARE(f.b("mnuEdit")->tool(3), f.t("tColour"));
    QVERIFY(f.b("mnuEdit")->beginsGroup(3));
}

// The first fixture is destroyed at the end of its scope, before the second one is made. tbMain
// goes from tNew, tSave, tChoice (tOpen removed) to tCut at 0, then tMade at 2, giving tCut, tNew,
// tMade, tSave, tChoice.
void TestCommandBar::userChangesSurviveRestart()
{
    {
        Fixture first;
        CommandTool *made = first.tool(50, "tMade", "&Made", "Made", "Made at run time.");
        made->setCategory("Run");
        made->setTag(8);
        CommandBand *main = first.b("tbMain");
        main->removeTool("tOpen");
        main->insertTool(0, first.t("tCut"), false);
        main->insertTool(2, made, true);
        main->setDockArea(Qt::BottomToolBarArea);
        first.b("tbEdit")->setVisible(false);
        QVERIFY(first.bar->saveUserChanges(path("changes.json")));
    }

    Fixture second; // a restart: the designed bar again, then the user's changes
    QVERIFY(!second.t("tMade"));
    QVERIFY(second.bar->loadUserChanges(path("changes.json")));
    CommandBand *main = second.b("tbMain");
    QCOMPARE(names(main), (QStringList {"tCut", "tNew", "tMade", "tSave", "tChoice"}));
    QVERIFY(main->beginsGroup(2));
    QCOMPARE(main->dockArea(), Qt::BottomToolBarArea);
    QVERIFY(!second.b("tbEdit")->isVisible());
    QVERIFY(second.b("tbMain")->isVisible());
    // The run-time tool is back with its texts, and its owner finds it again.
    CommandTool *made = second.t("tMade");
    QVERIFY(made);
    QCOMPARE(made->description(), QStringLiteral("Made at run time."));
    QCOMPARE(made->tag(), 8);
    // The owner's usual addTool with the same id and name returns the restored tool instead of
    // making a second one.
    QCOMPARE(second.bar->addTool(50, "tMade"), made);
    // Menus are not the user's to change and stay as designed.
    QCOMPARE(names(second.b("mnuFile")), (QStringList {"tNew", "tOpen", "tSave", "tSep", "tExit"}));
}

void TestCommandBar::userChangesHoldOnlyChangedToolbars()
{
    Fixture f;
    QVERIFY(f.bar->userChanges().bands.isEmpty());
    f.b("tbEdit")->removeAt(2);
    f.b("tbEdit")->insertTool(2, f.t("tPaste")); // back where it was
    // Removing tPaste and putting it back where it was counts as no change.
    QVERIFY(f.bar->userChanges().bands.isEmpty());
    f.b("tbEdit")->setBeginGroup(1, true);
    const CommandLayout changes = f.bar->userChanges();
    QCOMPARE(changes.bands.size(), 1);
    QCOMPARE(changes.bands.first().name, QStringLiteral("tbEdit"));
    QCOMPARE(changes.tools.size(), 3);

    QVERIFY(f.bar->saveUserChanges(path("changes.json")));
    Fixture fresh;
    QVERIFY(fresh.bar->loadUserChanges(path("changes.json")));
    QVERIFY(fresh.b("tbEdit")->beginsGroup(1));
}

// Each trigger adds one to the tool's count. A fresh bar starts at 0 until the file is loaded, and
// later triggers continue from the loaded count: 3 becomes 4.
void TestCommandBar::menuUsageRoundTrip()
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        f.t("tSave")->trigger();
    f.t("tExit")->trigger();
    QCOMPARE(f.bar->usageCount("tSave"), 3);
    QVERIFY(f.bar->saveMenuUsage(path("usage.json")));

    Fixture fresh;
    QCOMPARE(fresh.bar->usageCount("tSave"), 0);
    QVERIFY(fresh.bar->loadMenuUsage(path("usage.json")));
    QCOMPARE(fresh.bar->usageCount("tSave"), 3);
    QCOMPARE(fresh.bar->usageCount("tExit"), 1);
    QCOMPARE(fresh.bar->usageCount("tNew"), 0);
    fresh.t("tSave")->trigger();
    QCOMPARE(fresh.bar->usageCount("tSave"), 4);
}

// Each row picks a loader with which. layoutHead is a valid layout header, and the rows append a
// broken or inconsistent body to it. The changes and usage rows check that each loader accepts
// only its own kind of file and rejects counts that are not whole non-negative numbers.
void TestCommandBar::unreadableFiles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all

    const QByteArray layoutHead = R"({"format": "Veltro command bar layout", "version": 1, )";
    QTest::newRow("layout missing") << "layout" << QByteArray();
    QTest::newRow("layout empty") << "layout" << QByteArray(" ");
    QTest::newRow("layout not json") << "layout" << QByteArray("VtLayout\x01\x02garbage");
    QTest::newRow("layout cut short") << "layout" << QByteArray(layoutHead + R"("tools": [{"na)");
    QTest::newRow("layout is an array") << "layout" << QByteArray("[1, 2]");
    QTest::newRow("layout of another kind")
        << "layout" << QByteArray(R"({"format": "Veltro command bar changes", "version": 1})");
    QTest::newRow("layout from a newer version")
        << "layout" << QByteArray(R"({"format": "Veltro command bar layout", "version": 2})");
    QTest::newRow("tool without name") << "layout" << layoutHead + R"("tools": [{"id": 1}]})";
    QTest::newRow("tag of the wrong type")
        << "layout" << layoutHead + R"("tools": [{"name": "tNew", "tag": "x"}]})";
    QTest::newRow("unknown tool kind")
        << "layout" << layoutHead + R"("tools": [{"name": "tNew", "kind": "slider"}]})";
    QTest::newRow("tool kind changed")
        << "layout" << layoutHead + R"("tools": [{"name": "tNew", "kind": "combo"}]})";
    QTest::newRow("duplicate tool")
        << "layout" << layoutHead + R"("tools": [{"name": "tA"}, {"name": "tA"}]})";
    QTest::newRow("band names an unknown tool")
        << "layout" << layoutHead + R"("bands": [{"name": "tbMain", "tools": [{"tool": "zz"}]}]})";
    QTest::newRow("band changes kind")
        << "layout" << layoutHead + R"("bands": [{"name": "tbMain", "kind": "popup"}]})";
    QTest::newRow("second menu bar")
        << "layout" << layoutHead + R"("bands": [{"name": "mnuX", "kind": "menubar"}]})";
    QTest::newRow("popup is a toolbar")
        << "layout" << layoutHead + R"("tools": [{"name": "tNew", "popup": "tbEdit"}]})";
    QTest::newRow("menu holds its own opener")
        << "layout" << layoutHead + R"("tools": [{"name": "tNew", "popup": "mnuFile"}]})";
    QTest::newRow("menus open each other")
        << "layout" << layoutHead + R"("tools": [{"name": "tRed", "popup": "mnuEdit"}]})";
    QTest::newRow("unknown dock") << "layout"
                                  << layoutHead
            + R"("bands": [{"name": "tbMain", "dock": "middle"}]})";
    QTest::newRow("changes missing") << "changes" << QByteArray();
    QTest::newRow("changes given a layout") << "changes" << layoutHead + R"("tools": []})";
    QTest::newRow("changes with a bad entry")
        << "changes" << QByteArray(R"({"format": "Veltro command bar changes", "version": 1,
                          "bands": [{"name": "tbMain", "tools": [{"beginGroup": true}]}]})");
    QTest::newRow("usage missing") << "usage" << QByteArray();
    QTest::newRow("usage not json") << "usage" << QByteArray("\xff\xfe\x00");
    QTest::newRow("usage negative")
        << "usage" << QByteArray(R"({"format": "Veltro command bar menu usage", "version": 1,
                          "usage": {"tNew": -3}})");
    QTest::newRow("usage fraction")
        << "usage" << QByteArray(R"({"format": "Veltro command bar menu usage", "version": 1,
                          "usage": {"tNew": 1.5}})");
    QTest::newRow("usage huge") << "usage"
                                << QByteArray(
                                       R"({"format": "Veltro command bar menu usage", "version": 1,
                          "usage": {"tNew": 1e300}})");
}

void TestCommandBar::unreadableFiles()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, content);
    const QString file = path("bad.tb2");
    // Empty content writes no file, so the "missing" rows load from a path that does not exist in
    // the row's fresh folder.
    if (!content.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    Fixture f;
    // The trigger makes tNew's usage 1, and removeAt makes the layout differ from the design. A
    // failed load must leave both exactly as they are, not partly applied.
    f.t("tNew")->trigger();
    f.b("tbMain")->removeAt(0);
    const CommandLayout before = f.bar->layout();

    bool loaded = true;
    if (which == "layout")
        loaded = f.bar->loadLayout(file);
    else if (which == "changes")
        loaded = f.bar->loadUserChanges(file);
    else
        loaded = f.bar->loadMenuUsage(file);
    QVERIFY(!loaded);
    QCOMPARE(f.bar->layout().tools, before.tools);
    QCOMPARE(f.bar->layout().bands, before.bands);
    QCOMPARE(f.bar->usageCount("tNew"), 1);
}

// Clicking a toolbar's more-tools button opens the dialog on that toolbar. Available tools exclude
// the toolbar's own tools, separator tools and status panes. The edits run tRed at 0, giving tRed,
// tCut, tCopy, tPaste. Removing position 2 gives tRed, tCut, tPaste, and the move gives tRed,
// tPaste, tCut.
void TestCommandBar::customizeFromMoreToolsButton()
{
    Fixture f;
    f.host.show();
    QSignalSpy ends(f.bar, &CommandBar::customizeEnd);
    QTest::mouseClick(f.b("tbEdit")->moreToolsButton(), Qt::LeftButton);
    QPointer<ToolbarCustomizeDialog> dialog = f.bar->customizeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->currentToolbar(), QStringLiteral("tbEdit"));
    QCOMPARE(dialog->currentTools(), (QStringList {"tCut", "tCopy", "tPaste"}));
    QVERIFY(!dialog->availableTools().contains("tCut"));
    QVERIFY(!dialog->availableTools().contains("tSep"));
    QVERIFY(!dialog->availableTools().contains("sbCaps"));
    QVERIFY(dialog->availableTools().contains("tRed"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Customize Toolbars"));

    QVERIFY(dialog->addTool("tRed", 0));
    QVERIFY(!dialog->addTool("tCopy")); // already there
    QVERIFY(dialog->removeTool(2)); // tCopy
    QVERIFY(dialog->moveTool(2, 1)); // tPaste before tCut
    dialog->setBeginGroup(1, true);
    dialog->selectToolbar("tbMain");
    dialog->setToolbarVisible(false);
    QCOMPARE(names(f.b("tbEdit")), (QStringList {"tCut", "tCopy", "tPaste"})); // not yet
    // Accepting applies the staged edits for both toolbars and emits customizeEnd with true.
    dialog->accept();

    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(0).toBool(), true);
    QCOMPARE(names(f.b("tbEdit")), (QStringList {"tRed", "tPaste", "tCut"}));
    QVERIFY(f.b("tbEdit")->beginsGroup(1));
    QVERIFY(!f.b("tbMain")->isVisible());
    // The dialog is removed by a deferred delete, which this call processes so the QPointer
    // becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void TestCommandBar::customizeThroughItsButtons()
{
    Fixture f;
    QSignalSpy ends(f.bar, &CommandBar::customizeEnd);
    ToolbarCustomizeDialog *dialog = f.bar->customize(f.b("tbMain"));
    QVERIFY(dialog);
    auto *available = dialog->findChild<QListWidget *>("lstAvailable");
    auto *current = dialog->findChild<QListWidget *>("lstCurrent");
    // A failed QVERIFY inside the lambda only leaves the lambda; the failure is still recorded.
    const auto click = [dialog](const char *name) {
        auto *b = dialog->findChild<QPushButton *>(name);
        QVERIFY(b);
        b->click();
    };
    current->setCurrentRow(0);
    available->setCurrentRow(dialog->availableTools().indexOf("tPaste"));
    // Adding puts the tool after the selected row and selects it. The list shows its caption
    // without the &.
    click("cmdAdd"); // goes after the selected tool
    QCOMPARE(dialog->currentTools(), (QStringList {"tNew", "tPaste", "tOpen", "tSave", "tChoice"}));
    QCOMPARE(current->currentRow(), 1);
    QCOMPARE(current->currentItem()->text(), QStringLiteral("Paste"));
    // Each press moves tPaste down one row: from row 1 to row 3, after tSave.
    click("cmdDown");
    click("cmdDown");
    QCOMPARE(dialog->currentTools(), (QStringList {"tNew", "tOpen", "tSave", "tPaste", "tChoice"}));
    current->setCurrentRow(0);
    // Removing tNew at row 0 leaves tOpen first, and the check box then marks it as beginning a
    // group.
    click("cmdRemove");
    dialog->findChild<QCheckBox *>("chkBeginGroup")->setChecked(true);
    QVERIFY(dialog->beginsGroup(0));
    click("cmdOK");
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(0).toBool(), true);
    QCOMPARE(names(f.b("tbMain")), (QStringList {"tOpen", "tSave", "tPaste", "tChoice"}));
    QVERIFY(f.b("tbMain")->beginsGroup(0));
}

// Three ways of ending with no net change. Each must emit customizeEnd with false and leave the
// bands as they were.
void TestCommandBar::customizeWithoutChange_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel after edits") << true << false << false;
    QTest::newRow("accept untouched") << false << false << true;
    QTest::newRow("accept edits undone") << true << true << true;
}

void TestCommandBar::customizeWithoutChange()
{
    QFETCH(bool, edit);
    QFETCH(bool, undo);
    QFETCH(bool, accept);
    Fixture f;
    const CommandLayout before = f.bar->layout();
    QSignalSpy ends(f.bar, &CommandBar::customizeEnd);
    // Called without a band, the dialog opens on tbMain.
    ToolbarCustomizeDialog *dialog = f.bar->customize();
    QCOMPARE(dialog->currentToolbar(), QStringLiteral("tbMain"));
    if (edit) {
        dialog->addTool("tBlue", 1);
        dialog->setToolbarVisible(false);
    }
    if (undo) {
        dialog->removeTool(1);
        dialog->setToolbarVisible(true);
    }
    // Changes are measured against the dialog's starting state, so an add followed by a remove
    // counts as none.
    QCOMPARE(dialog->hasChanges(), edit && !undo);
    accept ? dialog->accept() : dialog->reject();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(0).toBool(), false);
    QCOMPARE(f.bar->layout().bands, before.bands);
}

// Reset only emits resetRequested, and the owner restores the design here by loading the saved
// layout. The dialog then rereads the toolbar from the bar and drops the pending tRed. Accepting
// afterwards reports no change, yet tNew is back because the reload put it there.
void TestCommandBar::customizeReset()
{
    Fixture f;
    QVERIFY(f.bar->saveLayout(path("design.json")));
    f.b("tbMain")->removeAt(0); // a change the user made earlier
    QSignalSpy resets(f.bar, &CommandBar::resetRequested);
    connect(f.bar, &CommandBar::resetRequested, f.bar,
        [&] { QVERIFY(f.bar->loadLayout(path("design.json"))); });
    QSignalSpy ends(f.bar, &CommandBar::customizeEnd);

    ToolbarCustomizeDialog *dialog = f.bar->customize(f.b("tbMain"));
    dialog->addTool("tRed", 0); // not applied: the reset starts again
    dialog->findChild<QPushButton *>("cmdReset")->click();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(dialog->currentToolbar(), QStringLiteral("tbMain"));
    QCOMPARE(dialog->currentTools(), (QStringList {"tNew", "tOpen", "tSave", "tChoice"}));
    QVERIFY(!dialog->hasChanges());
    dialog->accept();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).at(0).toBool(), false);
    QCOMPARE(names(f.b("tbMain")), (QStringList {"tNew", "tOpen", "tSave", "tChoice"}));
}

// Icons are given by tool name. They reach a tool made before the call and one made after it with
// a listed name. A tool whose name is not listed gets no icon.
void TestCommandBar::toolIconsReachToolsMadeBeforeAndAfter()
{
    QMainWindow host;
    CommandBar bar(&host);
    CommandTool *before = bar.addTool(1, QStringLiteral("tOne"));
    QPixmap red(8, 8);
    red.fill(Qt::red);
    bar.setToolIcons({{QStringLiteral("tOne"), QIcon(red)}, {QStringLiteral("tTwo"), QIcon(red)}});
    QVERIFY(!before->icon().isNull());
    QVERIFY(!bar.addTool(2, QStringLiteral("tTwo"))->icon().isNull());
    QVERIFY(bar.addTool(3, QStringLiteral("tThree"))->icon().isNull());
}

QTEST_MAIN(TestCommandBar)
#include "tst_commandbar.moc"

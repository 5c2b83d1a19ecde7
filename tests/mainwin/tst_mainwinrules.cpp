/*
 * Checks the main window's rules as plain functions and tables, with no window shown: the
 * recent-file list and its settings keys, the saved window placement, the navigation outcome for a
 * record position, and the designed command layout with its texts and commit rules. Settings go
 * through a TemporarySettings store, so each test reads back only the keys it wrote itself. Each
 * data-driven slot is paired with a _data slot, and the test reads that slot's rows by column name
 * through QFETCH or QTEST.
 */
#include "TemporarySettings.h"
#include "app/core/Strings.h"
#include "mainwin/core/CommandTable.h"
#include "mainwin/core/MainCommandLayout.h"
#include "mainwin/core/RecentFileList.h"
#include "mainwin/core/RepositionRules.h"
#include "mainwin/core/WindowPlacement.h"

#include <QTest>

// The main window's rules and tables, without a window: the recent-file list,
// the placement kept between runs, the navigation groups after a move, and
// the designed command layout.
class TestMainWindowRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recentFilesPutTheLatestFirst_data();
    void recentFilesPutTheLatestFirst();
    void recentFilesSurviveTheStore();
    void recentCaptionsCarryTheirNumber();
    void placementOfTheFirstRunIsCentred();
    void placementFollowsHowTheWindowClosed_data();
    void placementFollowsHowTheWindowClosed();
    void placementOfAnotherScaleIsCentred_data();
    void placementOfAnotherScaleIsCentred();
    void navigationGroupsAfterAMove_data();
    void navigationGroupsAfterAMove();
    void layoutNamesOnlyKnownTools();
    void toolsCarryTheirTexts_data();
    void toolsCarryTheirTexts();
    void commitRulesOfTheCommands_data();
    void commitRulesOfTheCommands();
};

// Each row gives the list before, the path opened and the list after. The rows show that the list
// holds at most four paths, that a path already listed moves to the front without a second copy,
// and that paths compare with letter case.
void TestMainWindowRules::recentFilesPutTheLatestFirst_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first entry") << QStringList {} << "a" << QStringList {"a"};
    QTest::newRow("already first")
        << QStringList {"a", "b", "c"} << "a" << QStringList {"a", "b", "c"};
    QTest::newRow("third moves up")
        << QStringList {"a", "b", "c"} << "c" << QStringList {"c", "a", "b"};
    QTest::newRow("new one grows the list")
        << QStringList {"a", "b"} << "c" << QStringList {"c", "a", "b"};
    QTest::newRow("fifth drops the oldest")
        << QStringList {"a", "b", "c", "d"} << "e" << QStringList {"e", "a", "b", "c"};
    QTest::newRow("letter case counts")
        << QStringList {"/x/A.mdb"} << "/x/a.mdb" << QStringList {"/x/a.mdb", "/x/A.mdb"};
}

void TestMainWindowRules::recentFilesPutTheLatestFirst()
{
    QFETCH(QStringList, start);
    QFETCH(QString, opened);
    QFETCH(QStringList, expected);
    RecentFileList list;
    // add puts each path first, so adding start from its end leaves the list in start's own order;
    // the next check confirms that before the opened path is added.
    for (auto it = start.crbegin(); it != start.crend(); ++it)
        list.add(*it);
    QCOMPARE(list.paths(), start);
    // add returns the number of paths after the addition: 4 in the row where a fifth path pushes
    // the oldest out.
    QCOMPARE(list.add(opened), int(expected.size()));
    QCOMPARE(list.paths(), expected);
}

void TestMainWindowRules::recentFilesSurviveTheStore()
{
    TemporarySettings settings;
    RecentFileList list;
    for (const char *path : {"/d/one.mdb", "/d/two.mdb", "/d/three.mdb"})
        list.add(QLatin1String(path));
    // save writes the count as NumMRUs and the paths as MRU1 onwards under Database, the newest as
    // MRU1; loading those keys into a fresh list gives the same order back.
    list.save(settings.store());
    QCOMPARE(settings.store().read("Database", "NumMRUs"), QStringLiteral("3"));
    QCOMPARE(settings.store().read("Database", "MRU1"), QStringLiteral("/d/three.mdb"));
    RecentFileList again;
    again.load(settings.store());
    QCOMPARE(again.paths(), list.paths());

    // A hand-edited count cannot address entries the menu does not have.
    settings.store().write("Database", "NumMRUs", "9");
    // A stored count of 9 loads as four entries, the most the list holds, although only three
    // paths were saved; a count of -2 loads as none.
    again.load(settings.store());
    QCOMPARE(again.count(), 4);
    settings.store().write("Database", "NumMRUs", "-2");
    again.load(settings.store());
    QCOMPARE(again.count(), 0);
}

void TestMainWindowRules::recentCaptionsCarryTheirNumber()
{
    // The caption puts an ampersand and the entry's number before the path, so the number becomes
    // the menu shortcut; pathOfCaption strips that prefix again.
    QCOMPARE(RecentFileList::caption(2, "/data/Run.mdb"), QStringLiteral("&2 /data/Run.mdb"));
    QCOMPARE(RecentFileList::pathOfCaption("&2 /data/Run.mdb"), QStringLiteral("/data/Run.mdb"));
}

void TestMainWindowRules::placementOfTheFirstRunIsCentred()
{
    TemporarySettings settings;
    // With no keys saved, read centres the designed 9465 by 6825 window on the given screen size:
    // here at 4867.5 and 2587.5, half of the 9735 and 5175 left over.
    const WindowPlacement::Start start
        = WindowPlacement::read(settings.store(), QSizeF(19200, 12000));
    QVERIFY(!start.maximized);
    QCOMPARE(start.rect, QRectF((19200 - 9465) / 2.0, (12000 - 6825) / 2.0, 9465, 6825));
}

void TestMainWindowRules::placementFollowsHowTheWindowClosed_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("startsMaximized");
    QTest::addColumn<QRectF>("nextRect");
    // The test saves before first as a normal close, then saves closedAt with the row's state. A
    // normal close replaces the rectangle. A maximised close only marks the next start as
    // maximised and reads back a null rectangle. A minimised close leaves every key as it was.
    const QRectF before(100, 200, 9000, 7000);
    const QRectF closedAt(300, 400, 10000, 8000);
    using S = WindowPlacement::Shown;
    QTest::newRow("normal") << int(S::Normal) << false << closedAt;
    QTest::newRow("maximised keeps the old rectangle") << int(S::Maximized) << true << QRectF();
    QTest::newRow("minimised writes nothing") << int(S::Minimized) << false << before;
}

void TestMainWindowRules::placementFollowsHowTheWindowClosed()
{
    QFETCH(int, shown);
    QFETCH(bool, startsMaximized);
    QFETCH(QRectF, nextRect);
    TemporarySettings settings;
    WindowPlacement::save(
        settings.store(), WindowPlacement::Shown::Normal, QRectF(100, 200, 9000, 7000));
    WindowPlacement::save(
        settings.store(), WindowPlacement::Shown(shown), QRectF(300, 400, 10000, 8000));
    const WindowPlacement::Start start
        = WindowPlacement::read(settings.store(), QSizeF(19200, 12000));
    QCOMPARE(start.maximized, startsMaximized);
    QCOMPARE(start.rect, nextRect);
    if (startsMaximized) {
        // The rectangle saved before is still there for a later normal start.
        QCOMPARE(settings.store().read("Settings", "MainWidth"), QStringLiteral("9000"));
        // With the Maximize key set to False, read returns the rectangle of the first save, which
        // the maximised close left in place.
        settings.store().write("StartUp", "Maximize", "False");
        QCOMPARE(WindowPlacement::read(settings.store(), QSizeF(19200, 12000)).rect,
            QRectF(100, 200, 9000, 7000));
    }
}

// A rectangle saved at one display scale is the other scale's size: a start
// at another scale centres the designed window instead. Placements saved
// before the scale was kept (0) are taken as they are.
void TestMainWindowRules::placementOfAnotherScaleIsCentred_data()
{
    QTest::addColumn<double>("savedAt");
    QTest::addColumn<double>("readAt");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same scale") << 2.0 << 2.0 << true;
    QTest::newRow("saved at 2, read at 1") << 2.0 << 1.0 << false;
    QTest::newRow("saved at 1, read at 2") << 1.0 << 2.0 << false;
    QTest::newRow("scale never saved") << 0.0 << 2.0 << true;
}

void TestMainWindowRules::placementOfAnotherScaleIsCentred()
{
    QFETCH(double, savedAt);
    QFETCH(double, readAt);
    QFETCH(bool, kept);
    TemporarySettings settings;
    const QRectF saved(300, 400, 12000, 7500);
    WindowPlacement::save(settings.store(), WindowPlacement::Shown::Normal, saved, savedAt);
    // A MainScale of 0 under Windows marks a placement kept without its scale, and read takes such
    // a placement as it is.
    if (savedAt == 0)
        settings.store().write("Windows", "MainScale", "0");
    const QSizeF screen(19200, 12000);
    // designed(screen) is the centred rectangle of a first run, so a mismatched scale reads back
    // exactly what a first start would.
    QCOMPARE(WindowPlacement::read(settings.store(), screen, readAt).rect,
        kept ? saved : WindowPlacement::designed(screen));
}

void TestMainWindowRules::navigationGroupsAfterAMove_data()
{
    QTest::addColumn<bool>("query");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position"); // -1 before, count past the end
    QTest::addColumn<QString>("expected"); // up, down and the other outcomes

    // Positions count from the newest record in table order. On the oldest record of a table Down
    // stays on. Past the end of a table, Up stays on and the outcome asks for a move to the last
    // record. On the last record of a query Down is off at once.
    QTest::newRow("no records") << false << 0 << -1 << "none";
    QTest::newRow("table, newest of two") << false << 2 << 0 << "down load";
    QTest::newRow("table, older of two") << false << 2 << 1 << "up down load";
    QTest::newRow("table, the only record") << false << 1 << 0 << "enable load";
    QTest::newRow("table, past the end of two") << false << 2 << 2 << "up last load";
    QTest::newRow("table, past the end of one") << false << 1 << 1 << "enable";
    QTest::newRow("query, first") << true << 3 << 0 << "down load";
    QTest::newRow("query, middle") << true << 3 << 1 << "up down load";
    QTest::newRow("query, last") << true << 3 << 2 << "up load";
    QTest::newRow("query, single") << true << 1 << 0 << "load";
}

void TestMainWindowRules::navigationGroupsAfterAMove()
{
    QFETCH(bool, query);
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(QString, expected);
    RepositionRules::Position at;
    at.queryOrder = query;
    at.count = count;
    // The Position is filled in as a recordset would report it: on a record only for 0 to count-1,
    // with absolutePosition -1 and percentPosition 0 when off a record; for position 1 of 2,
    // percentPosition is 50.
    at.onRecord = position >= 0 && position < count;
    at.absolutePosition = at.onRecord ? position : -1;
    at.percentPosition = at.onRecord ? 100.0 * position / count : 0;
    // pastEnd is set for any position at or beyond count, so the no-records row, with position -1
    // and count 0, has neither onRecord nor pastEnd.
    at.pastEnd = position >= count;
    const RepositionRules::Outcome outcome = RepositionRules::decide(at);
    QStringList got;
    if (outcome.noRecords)
        got << "none";
    if (outcome.up)
        got << "up";
    if (outcome.down)
        got << "down";
    if (outcome.enableRecordDatabase)
        got << "enable";
    if (outcome.moveToLast)
        got << "last";
    if (outcome.loadRecord)
        got << "load";
    // The flags are gathered in a fixed order, so each expected string lists them in that order;
    // an outcome with no flag set compares as an empty string.
    QCOMPARE(got.join(u' '), expected);
}

void TestMainWindowRules::layoutNamesOnlyKnownTools()
{
    const CommandLayout layout = MainCommandLayout::designed();
    // Tool ids must be unique, every popup must name an existing band, and every band entry must
    // name an existing tool; each failure message names the tool, popup or band/tool pair at
    // fault.
    QSet<int> ids;
    for (const ToolDef &tool : layout.tools) {
        QVERIFY2(!ids.contains(tool.id), qPrintable(tool.name));
        ids.insert(tool.id);
        if (!tool.popup.isEmpty())
            QVERIFY2(layout.band(tool.popup), qPrintable(tool.popup));
    }
    // band and tool return pointers that are null for an unknown name, which is what the QVERIFY2
    // checks here and above test.
    for (const BandDef &band : layout.bands)
        for (const BandEntry &entry : band.tools)
            QVERIFY2(layout.tool(entry.tool), qPrintable(band.name + u'/' + entry.tool));
    QCOMPARE(layout.band("mnubanMain")->caption, QStringLiteral("Main Menu"));
    QCOMPARE(layout.band("SToolbar")->caption, QStringLiteral("Main Toolbar"));
    QCOMPARE(layout.band("StbVeltMain")->caption, QStringLiteral("Main Status Bar"));
}

void TestMainWindowRules::toolsCarryTheirTexts_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("tag");
    // The rows cover one tool of each kind. The recent-file entry has no caption or tip of its
    // own, and the status pane has no description. The tag is 0 except for the sport and
    // sport-graph tools.
    QTest::newRow("menu") << "mnuRecord"
                          << "&Record"
                          << "Record"
                          << "Select commands to create and navigate records."
                          << "Built-In Menu" << 0;
    QTest::newRow("new") << "abNew"
                         << "&New Database ..."
                         << "New Database"
                         << "Create a new database."
                         << "File" << 0;
    QTest::newRow("first") << "abFirst"
                           << "&First Record"
                           << "Most Recent Record"
                           << "Go to the most recent record in the database."
                           << "Record" << 0;
    QTest::newRow("default graph") << "abGraphdefault"
                                   << "Graph Default Sport"
                                   << "Graph Default Sport"
                                   << "Show a graph of the default sport."
                                   << "Tools" << 0;
    QTest::newRow("sport") << "abSswimming"
                           << "&Swimming"
                           << "Swimming Workout"
                           << "Make the current record a swimming workout."
                           << "Sport" << 3;
    QTest::newRow("sport graph") << "abGaerobics"
                                 << "&Aerobics"
                                 << "Graph Aerobics Records"
                                 << "Graph the Aerobics records."
                                 << "Graph" << 6;
    QTest::newRow("field graph") << "abGheartrate"
                                 << "&Heart Rate"
                                 << "Graph Heart Rate Field"
                                 << "Graph the Heart Rate field."
                                 << "Graph" << 0;
    QTest::newRow("web") << "abSupport"
                         << "Online &Support"
                         << "Support"
                         << "Get technical support for Veltro on the web."
                         << "Help" << 0;
    QTest::newRow("recent file") << "MRUFile3"
                                 << ""
                                 << ""
                                 << "Opens this database."
                                 << "File" << 0;
    QTest::newRow("pane") << "sbNUM"
                          << "NUM"
                          << "Number Lock State"
                          << ""
                          << "Status" << 0;
}

void TestMainWindowRules::toolsCarryTheirTexts()
{
    QFETCH(QString, tool);
    const CommandLayout layout = MainCommandLayout::designed();
    const ToolDef *entry = layout.tool(tool);
    QVERIFY(entry);
    // QTEST compares against the column of that name in the current row, so only the tool name
    // needs QFETCH.
    QTEST(entry->caption, "caption");
    QTEST(entry->toolTip, "tip");
    QTEST(entry->description, "description");
    QTEST(entry->category, "category");
    QTEST(entry->tag, "tag");
}

void TestMainWindowRules::commitRulesOfTheCommands_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("rule");
    using C = CommitRule;
    // The rows are grouped by rule, and each tool's name is both its data tag and its lookup key.
    for (const char *name : {"abNew", "abOpen", "abClose", "MRUFile1", "abOptions"})
        QTest::newRow(name) << name << int(C::WhenDatabaseOpen);
    for (const char *name : {"abAppend", "abInsert", "abDetails", "abBookmark", "abReturn",
             "abFirst", "abPageup", "abNext", "abPrevious", "abPagedown", "abLast", "abFrequent",
             "abFind", "abQbe", "abTotals", "abReport", "abGraphdefault"})
        QTest::newRow(name) << name << int(C::Always);
    for (const char *name :
        {"abCompact", "abRepair", "abUndo", "abCut", "abCopy", "abPaste", "abDelete", "abCancel",
            "abEndqbe", "abHcontents", "abSupport", "abAbout", "abScycling"})
        QTest::newRow(name) << name << int(C::None);
    QTest::newRow("abSave") << "abSave" << int(C::Inside);
}

void TestMainWindowRules::commitRulesOfTheCommands()
{
    QFETCH(QString, tool);
    QFETCH(int, rule);
    // The rule is looked up in CommandTable, not in the layout, so the command must exist there
    // for the test to pass.
    const CommandInfo *info = CommandTable::find(tool);
    QVERIFY(info);
    QCOMPARE(int(info->commit), rule);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough here because no
// widget is made.
QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwinrules.moc"

/*
 * Drives the real options dialog on a running main window by clicks and key presses, with the
 * platform's input, file, colour and message dialogs answered from ScriptedPlatform scripts. Each
 * test starts a MainWindowSession from preset store values and, optionally, a sample database,
 * then builds an OptionsHost and an OptionsDialog over that window. It then checks what was
 * stored, what the window shows and what the platform was asked. The dialog and host must be
 * destroyed before the window, so startWindow and cleanup both call closeDialog before stopping
 * it. As these tests use them, cmdOptions0, 1 and 2 are OK, Cancel and Apply.
 */
#include "MainWindowSession.h"
#include "TabOrder.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "mainwin/core/RecordGridModel.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"
#include "options/core/OptionsHost.h"
#include "options/ui/OptionsDialog.h"
#include "winutil/ui/CommandBand.h"
#include "winutil/ui/CommandTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Needed so MsgResult can be a QTest data column type in the unit-switching rows.
Q_DECLARE_METATYPE(MsgResult)

// The options dialog opened on a running main window, driven by clicks,
// with the platform's dialogs answered from a script.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private:
    // Passed straight to setCurrentIndex and tabText, so the order must match the order of the
    // dialog's tabs.
    enum Page { General, Display, Graph, Totals, Sports, Print };

    // Each value is a {section, key, value} triple written into the fresh session's store before
    // start, so every inner list needs three entries and the window reads them at start-up. A
    // non-empty database name becomes the stored last data name, which makes the window open that
    // database.
    void startWindow(const QList<QStringList> &values = {}, const QString &database = {})
    {
        closeDialog();
        if (m_window)
            MainWindowSession::stop(m_window);
        m_session = std::make_unique<MainWindowSession>();
        for (const QStringList &value : values)
            store().write(value[0], value[1], value[2]);
        if (!database.isEmpty()) {
            store().setText(SettingsKey::LastDataName, m_session->database(database, 3));
        }
        m_window = m_session->start();
    }
    // The host is made from the window each time, so a reopened dialog sees what the previous OK
    // applied; any open dialog is removed first.
    void openDialog()
    {
        closeDialog();
        m_host = m_window->makeOptionsHost();
        m_dialog = std::make_unique<OptionsDialog>(
            *m_host, store(), m_window->sportImages(), m_window.get());
        m_dialog->show();
    }
    // The dialog is built over *m_host, so it is destroyed first.
    void closeDialog()
    {
        m_dialog.reset();
        m_host.reset();
    }
    Settings &store() { return m_session->store(); }
    // The <absent> fallback tells a key that was never written apart from one stored empty.
    QString stored(const QString &section, const QString &key)
    {
        return store().read(section, key, QStringLiteral("<absent>"));
    }
    // A missing name aborts the whole run with qFatal rather than failing one test, because every
    // caller uses the result without checking it.
    template <typename Widget> Widget *control(const char *name)
    {
        auto *widget = m_dialog->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void page(Page which) { m_dialog->pages()->setCurrentIndex(which); }
    void click(const char *name)
    {
        // Near the left edge, where a box's indicator and text are.
        QAbstractButton *button = control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so it
    // is emitted here to run the handlers tied to it. QVERIFY2 returns only from this helper, so
    // an entry that is not found fails the test while the caller's next steps still run.
    void choose(const char *list, const QString &entry)
    {
        auto *combo = control<QComboBox>(list);
        const int index = combo->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Makes the row current, as a click would, so the fields that belong to the selected row
    // follow it.
    void selectRow(const char *list, int row) { control<QListWidget>(list)->setCurrentRow(row); }
    QString currentText(const char *list) { return control<QComboBox>(list)->currentText(); }
    // True only if every grid column in the group is visible; a group with no columns also gives
    // true.
    bool columnsShown(int group) const
    {
        bool shown = true;
        for (int c = 0; c < RecordGridModel::columns().size(); ++c) {
            if (RecordGridModel::columns().at(c).group == group)
                shown = shown && !m_window->gridView()->isColumnHidden(c);
        }
        return shown;
    }
    // Captions come in the band's tool order, so indexOf gives a menu position.
    QStringList bandCaptions(const char *band) const
    {
        QStringList captions;
        for (CommandTool *tool : m_window->commandBar()->band(QLatin1String(band))->tools())
            captions << tool->caption();
        return captions;
    }
    // Gives the file dialog a path to a file whose bytes the test chooses, here deliberately not a
    // valid icon.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_session->data.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    std::unique_ptr<MainWindowSession> m_session;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<OptionsHost> m_host;
    std::unique_ptr<OptionsDialog> m_dialog;

private Q_SLOTS:
    // QTest runs this after each test function and each data row, so every test begins with a new
    // session and store.
    void cleanup()
    {
        closeDialog();
        if (m_window)
            MainWindowSession::stop(m_window);
        m_session.reset();
    }

    // Tab goes down each page as it reads, then to the dialog's buttons; on
    // the sports page, down the list and its buttons, then through what is
    // set for the selected sport.
    void tabFollowsEveryPage()
    {
        startWindow({}, QStringLiteral("Three.mdb"));
        openDialog();
        // Keyboard focus only goes to an active window, so the dialog is made active before the
        // tab bar takes focus.
        QApplication::setActiveWindow(m_dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QTabBar *tabs = m_dialog->pages()->tabBar();
        // Sports is left out of this loop because its chain depends on the selected sport; it is
        // checked by object name below.
        for (Page each : {General, Display, Graph, Totals, Print}) {
            page(each);
            tabs->setFocus();
            const QList<QWidget *> chain = tabChain();
            // Requiring more than four stops keeps a page whose chain ends at once from passing
            // the order check; an empty result from outOfReadingOrder means no stop was out of
            // order.
            QVERIFY2(chain.size() > 4, qPrintable(tabs->tabText(each)));
            QCOMPARE(outOfReadingOrder(chain), QString());
        }
        page(Sports);
        selectRow("lstSport", 6); // Misc
        tabs->setFocus();
        QStringList names;
        for (QWidget *widget : tabChain())
            names << widget->objectName();
        QCOMPARE(names,
            (QStringList {"qt_tabwidget_tabbar", "lstSport", "cmdAddSport", "optCurDist0",
                "chkPrimary", "chkSplitType", "cmbUnknownSport", "cmdOptions0", "cmdOptions1",
                "cmdOptions2"}));
    }

    void cancelAfterChangesLeavesEverythingUnchanged()
    {
        // COver starts at 1, so clicking optCOver0 on the print page is a real change.
        startWindow({{"Print", "COver", "1"}});
        // The store is synced and its file read as raw bytes, so the final comparison catches any
        // key that was added, changed or removed.
        store().sync();
        QFile file(store().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        openDialog();
        page(General);
        click("optMonday");
        click("optMetric");
        page(Display);
        click("chkWeight");
        click("optTooltips1");
        page(Graph);
        selectRow("lstGraph", 5);
        choose("cmbGraph2", QStringLiteral("Blue"));
        page(Totals);
        click("chkWeekTotals");
        page(Sports);
        // The scripted answer is the name given to the add-sport prompt.
        m_session->platform.answerNextInput(QStringLiteral("Rowing"));
        click("cmdAddSport");
        page(Print);
        click("optCOver0");
        // Cancel comes after a change on every page, and closeDialog then destroys the dialog, so
        // nothing is left that could apply later.
        click("cmdOptions1");
        closeDialog();
        store().sync();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Apart from the file, the window still has weight hidden, tool tips on, seven sports and
        // Sunday as the week start, so no change reached the host either.
        QVERIFY(
            !m_window->recordPanel()->fieldEdit(RecordField::Weight)->isVisibleTo(m_window.get()));
        QVERIFY(m_window->commandBar()->displayToolTips());
        QCOMPARE(m_window->sports().count(), 7);
        QCOMPARE(m_window->state().options().defaultWeek, QStringLiteral("Sunday"));
    }

    void applyThenCancelKeepsWhatApplyStored()
    {
        startWindow();
        openDialog();
        click("optMonday");
        page(Print);
        click("optCOver2");
        // Apply stores the values and updates the window while the dialog stays open.
        click("cmdOptions2");
        QVERIFY(m_dialog->isVisible());
        // A later Cancel does not undo what Apply already wrote.
        click("cmdOptions1");
        QCOMPARE(stored("StartUp", "DefaultWeek"), QStringLiteral("Monday"));
        QCOMPARE(stored("Print", "COver"), QStringLiteral("2"));
        QCOMPARE(m_window->state().options().defaultWeek, QStringLiteral("Monday"));
    }

    void optionalFieldsFollowAtOnce_data()
    {
        // Runs once with and once without an open database, because the weight field's enabled
        // state depends on it.
        QTest::addColumn<bool>("database");
        QTest::newRow("no database") << false;
        QTest::newRow("database with workouts") << true;
    }

    void optionalFieldsFollowAtOnce()
    {
        QFETCH(bool, database);
        // Weight starts shown, so the first chkWeight click hides it.
        startWindow(
            {{"StartUp", "Weight", "True"}}, database ? QStringLiteral("Three.mdb") : QString());
        QCOMPARE(m_window->state().databaseOpen(), database);
        // These widgets are fetched once, before the dialog opens, so the checks follow the same
        // objects as they are hidden and shown again.
        QWidget *weight = m_window->recordPanel()->fieldEdit(RecordField::Weight);
        CommandTool *graph = m_window->commandBar()->tool(QStringLiteral("abGweight"));
        openDialog();
        page(Display);
        click("chkWeight");
        click("cmdOptions0");
        QCOMPARE(stored("StartUp", "Weight"), QStringLiteral("False"));
        // isVisibleTo the window checks the field's own visibility apart from whether the window
        // itself is on screen.
        QVERIFY(!weight->isVisibleTo(m_window.get()));
        QVERIFY(!columnsShown(RecordGridModel::weightGroup()));
        QVERIFY(!graph->isVisible());

        // A new dialog reads the stored False, so chkWeight now turns weight back on; the checks
        // below show that chkHeartRate turns heart rate on.
        openDialog();
        page(Display);
        click("chkWeight");
        click("chkHeartRate");
        click("cmdOptions0");
        QVERIFY(weight->isVisibleTo(m_window.get()));
        // The field is shown again in both runs but can only be edited when a database is open.
        QCOMPARE(weight->isEnabled(), database);
        QVERIFY(columnsShown(RecordGridModel::weightGroup()));
        QVERIFY(graph->isVisible());
        QVERIFY(m_window->recordPanel()
                    ->fieldEdit(RecordField::HeartRate)
                    ->isVisibleTo(m_window.get()));
        QVERIFY(m_window->commandBar()->tool(QStringLiteral("abGheartrate"))->isVisible());
    }

    void unsoundSettingsShowDefaultsAndOkMendsThem()
    {
        // The loader cannot read any of these values. The dialog must show each default instead,
        // and OK must write the default back.
        startWindow({{"StartUp", "DefaultWeek", "Funday"}, {"Print", "COver", "7"},
            {"StartUp", "ToolTips", "perhaps"}, {"StartUp", "ScrollByAmount", "abc"},
            {"Graph", "ObjectColor0", "teal"}});
        openDialog();
        QVERIFY(control<QRadioButton>("optSunday")->isChecked());
        QCOMPARE(control<QLineEdit>("txtScrollByAmount")->text(), QStringLiteral("7"));
        QVERIFY(control<QRadioButton>("optTooltips0")->isChecked());
        QVERIFY(control<QRadioButton>("optCOver0")->isChecked());
        // The unreadable colour falls back to its default, which the table names Aquarmarine and
        // which is stored below as 13959039.
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Aquarmarine"));
        // OK rewrites every unreadable key with its default, even though no control was touched.
        click("cmdOptions0");
        QCOMPARE(stored("StartUp", "DefaultWeek"), QStringLiteral("Sunday"));
        QCOMPARE(stored("Print", "COver"), QStringLiteral("0"));
        QCOMPARE(stored("StartUp", "ToolTips"), QStringLiteral("True"));
        QCOMPARE(stored("StartUp", "ScrollByAmount"), QStringLiteral("7"));
        QCOMPARE(stored("Graph", "ObjectColor0"), QStringLiteral("13959039"));
    }

    void pageAmountBoxTakesDigitsOnly()
    {
        startWindow();
        openDialog();
        auto *amount = control<QLineEdit>("txtScrollByAmount");
        amount->setFocus();
        amount->selectAll();
        // Typing replaces the selection. A result of 12 with a single beep shows that the x was
        // refused with a beep and the 3 was dropped without one.
        QTest::keyClicks(amount, QStringLiteral("1x23"));
        QCOMPARE(amount->text(), QStringLiteral("12"));
        QCOMPARE(m_session->platform.beeps, 1);
        // The first backspace leaves 1 and the second leaves an empty box. An empty box keeps the
        // last number, so 1 is stored.
        QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClick(amount, Qt::Key_Backspace);
        click("cmdOptions0");
        QCOMPARE(stored("StartUp", "ScrollByAmount"), QStringLiteral("1"));
    }

    void newSportWithIconBecomesPrimaryInTheMenus()
    {
        startWindow();
        openDialog();
        // Metric is chosen first, so the sports page labels the long distance in kilometers.
        click("optMetric");
        page(Sports);
        QCOMPARE(control<QRadioButton>("optCurDist2")->text(), QStringLiteral("Kilometers"));
        m_session->platform.answerNextInput(QStringLiteral("Rowing"));
        click("cmdAddSport");
        // inputRequests records the prompt text and the caption of each input dialog that was
        // shown.
        QCOMPARE(m_session->platform.inputRequests.value(0),
            (QStringList {"Enter the name of the new sport.", "Add Sport"}));
        QCOMPARE(control<QListWidget>("lstSport")->currentItem()->text(), QStringLiteral("Rowing"));
        // A new sport starts with distance kind 0, which hides the pace frame, and split type 0,
        // which leaves chkSplitType clear.
        QVERIFY(!control<QWidget>("fraPace")->isVisible());
        QVERIFY(!control<QCheckBox>("chkSplitType")->isChecked());
        // Choosing the long distance shows the pace frame, selects optCurPace1 and disables
        // optCurPace2.
        click("optCurDist2");
        QVERIFY(control<QWidget>("fraPace")->isVisible());
        QVERIFY(control<QRadioButton>("optCurPace1")->isChecked());
        QCOMPARE(
            control<QRadioButton>("optCurPace1")->text(), QStringLiteral("Minutes Per Kilometer"));
        QVERIFY(!control<QRadioButton>("optCurPace2")->isEnabled());
        // Once the sport is primary, its primary box cannot be cleared here and the sport cannot
        // be removed.
        click("chkPrimary");
        QVERIFY(!control<QCheckBox>("chkPrimary")->isEnabled());
        QVERIFY(!control<QPushButton>("cmdSportRemove")->isEnabled());

        // A real 16 by 16 PNG is written so the icon loads; the file dialog is answered with its
        // path.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString icon = m_session->data.filePath(QStringLiteral("rowing.png"));
        QVERIFY(picture.save(icon));
        m_session->platform.answerNextFile(icon);
        click("cmdBrowse");
        const FileDialogRequest request = m_session->platform.fileRequests.value(0);
        QCOMPARE(request.title, QStringLiteral("Select Sport Icon"));
        // The filter's first entry is for ICO files and ICO is the default extension, yet the PNG
        // answer is still accepted and stored below.
        QVERIFY(request.filter.startsWith(QStringLiteral("Icon Files (*.ICO)|*.ICO")));
        QCOMPARE(request.defaultExt, QStringLiteral("ICO"));
        click("cmdOptions0");

        // Rowing is user sport 8, so it is stored under User8 and as DefaultSport 8. The long
        // distance is stored as kind 2.
        QCOMPARE(stored("StartUp", "DefaultSport"), QStringLiteral("8"));
        QCOMPARE(stored("Sports", "User8IconPath"), icon);
        QCOMPARE(stored("StartUp", "Metric"), QStringLiteral("True"));
        QVERIFY(bandCaptions("mnuSport").contains(QStringLiteral("Rowing")));
        const QStringList graphs = bandCaptions("mnuGraph");
        QVERIFY(graphs.contains(QStringLiteral("Rowing")));
        // In the graph menu Rowing comes at index 7, right before &All Sports at 8. The default
        // graph tool's tip names the primary sport.
        QCOMPARE(graphs.indexOf(QStringLiteral("Rowing")), 7);
        QCOMPARE(graphs.indexOf(QStringLiteral("&All Sports")), 8);
        QCOMPARE(m_window->commandBar()->tool(QStringLiteral("abGraphdefault"))->toolTipText(),
            QStringLiteral("Show Rowing Graph"));
        QCOMPARE(m_window->sports().item(8).distanceKind(), 2);
        QCOMPARE(m_window->state().options().defaultSport, 8);
    }

    void refusedNamesAndIconsChangeNothing()
    {
        startWindow();
        openDialog();
        page(Sports);
        ScriptedPlatform &platform = m_session->platform;
        // Both prompts are refused with a message, and the list keeps its seven sports. The name
        // check ignores case, so running matches Running, and it allows at most 15 characters.
        platform.answerNextInput(QStringLiteral("running"));
        click("cmdAddSport");
        platform.answerNextInput(QStringLiteral("Sixteen chars..."));
        click("cmdAddSport");
        QCOMPARE(platform.messageTexts(),
            (QStringList {
                "This sport name is already in use.", "The maximum name length is 15 characters"}));
        QCOMPARE(control<QListWidget>("lstSport")->count(), 7);

        platform.answerNextInput(QStringLiteral("Skate"));
        click("cmdAddSport");
        // Pixmaps are compared through toImage because QPixmap has no equality operator.
        const QPixmap before = control<QLabel>("imgSport")->pixmap();
        // The unreadable file adds a third message, captioned Unable to load icon., and leaves the
        // shown picture as it was.
        platform.answerNextFile(writeFile(QStringLiteral("fake.ico"), "not an icon"));
        click("cmdBrowse");
        QCOMPARE(platform.messages.size(), 3);
        QCOMPARE(platform.messages.last().caption, QStringLiteral("Unable to load icon."));
        QCOMPARE(control<QLabel>("imgSport")->pixmap().toImage(), before.toImage());
        // Cancelling the file dialog shows no message, so the count stays at 3.
        platform.cancelNextFile();
        click("cmdBrowse");
        QCOMPARE(platform.messages.size(), 3);
        click("cmdOptions0");
        // Neither the failed load nor the cancel stored an icon path for the new sport.
        QCOMPARE(stored("Sports", "User8IconPath"), QStringLiteral("<absent>"));
    }

    void graphPageShowsAndStoresColours()
    {
        startWindow();
        openDialog();
        page(Graph);
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Aquarmarine"));
        // cmbGraph0 starts disabled and becomes enabled on row 2, so the line-pattern choice
        // applies only to some rows.
        QVERIFY(!control<QComboBox>("cmbGraph0")->isEnabled());
        QCOMPARE(currentText("cmbGraph1"), QStringLiteral("Triangle"));
        QVERIFY(control<QRadioButton>("optDTPWeekly")->isChecked());
        QVERIFY(control<QRadioButton>("optYear")->isChecked());
        selectRow("lstGraph", 6);
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Automatic"));
        selectRow("lstGraph", 2);
        QVERIFY(control<QComboBox>("cmbGraph0")->isEnabled());
        QCOMPARE(currentText("cmbGraph0"), QStringLiteral("Solid"));
        selectRow("lstGraph", 4);
        QCOMPARE(currentText("cmbGraph0"), QStringLiteral("None"));
        choose("cmbGraph0", QStringLiteral("Dotted"));

        selectRow("lstGraph", 5);
        // Red on row 5 matches what that row loads by default: the model tests load an unreadable
        // ObjectColor5 as 255, which is Red. So nothing is stored for it below.
        choose("cmbGraph2", QStringLiteral("Red"));
        selectRow("lstGraph", 3);
        // A colour answer that is not in ColourTable shows as (Undefined) and is stored as its
        // number, 197121.
        m_session->platform.answerNextColor(197121);
        click("cmdColor");
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("(Undefined)"));
        selectRow("lstGraph", 1);
        m_session->platform.answerNextColor(0x030201 + 1);
        click("cmdColor");
        QCOMPARE(control<QComboBox>("cmbGraph2")->count(), 129);
        // 190 | 190 << 8 | 190 << 16 is 12500670, the table's Gray, so the combo names it Gray and
        // row 1 stores that number.
        m_session->platform.answerNextColor(190 | 190 << 8 | 190 << 16);
        click("cmdColor");
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Gray"));
        selectRow("lstGraph", 0);
        choose("cmbGraph2", QStringLiteral("Automatic"));
        click("cmdOptions0");
        QCOMPARE(stored("Graph", "ObjectColor5"), QStringLiteral("<absent>"));
        QCOMPARE(stored("Graph", "ObjectColor3"), QStringLiteral("197121"));
        QCOMPARE(stored("Graph", "ObjectColor1"), QStringLiteral("12500670"));
        // Automatic is stored as -1.
        QCOMPARE(stored("Graph", "ObjectColor0"), QStringLiteral("-1"));
        QCOMPARE(stored("Graph", "LineStyle2"), QStringLiteral("4"));

        openDialog();
        page(Graph);
        selectRow("lstGraph", 5);
        // Apply stores Blue for row 5. Red, the loaded default, must then still be written,
        // because the store now holds Blue and no longer matches it.
        choose("cmbGraph2", QStringLiteral("Blue"));
        click("cmdOptions2");
        selectRow("lstGraph", 5);
        choose("cmbGraph2", QStringLiteral("Red"));
        click("cmdOptions0");
        QCOMPARE(stored("Graph", "ObjectColor5"), QStringLiteral("255"));
    }

    void defaultSettingsThenCancelKeepTheDefaults()
    {
        startWindow({{"Graph", "ObjectColor0", "255"}, {"Graph", "PointShape", "9"},
            {"StartUp", "GraphYear", "False"}});
        openDialog();
        page(Graph);
        // ObjectColor0 starts at 255, so row 0 shows Red until Set Default puts the default styles
        // back and selects optSix.
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Red"));
        click("cmdSetDefault");
        QCOMPARE(currentText("cmbGraph2"), QStringLiteral("Aquarmarine"));
        QCOMPARE(currentText("cmbGraph1"), QStringLiteral("Triangle"));
        QVERIFY(control<QRadioButton>("optSix")->isChecked());
        // Set Default removes the Graph section from the store at once, so even after Cancel
        // ObjectColor0 and PointShape stay absent; GraphYear is outside that section and keeps
        // False.
        click("cmdOptions1");
        QCOMPARE(stored("Graph", "ObjectColor0"), QStringLiteral("<absent>"));
        QCOMPARE(stored("Graph", "PointShape"), QStringLiteral("<absent>"));
        QCOMPARE(stored("StartUp", "GraphYear"), QStringLiteral("False"));
    }

    void swimmingPaceAndRemovedSports()
    {
        // One stored user sport, Rowing, sits at row 7 of the list after the seven built-in
        // sports, and SwimPace starts as True.
        startWindow({{"Sports", "NumUserSports", "1"}, {"Sports", "User8", "Rowing"},
            {"StartUp", "SwimPace", "True"}});
        QCOMPARE(bandCaptions("mnuSport").count(QStringLiteral("Rowing")), 1);
        openDialog();
        page(Sports);
        // On row 2, optCurPace0 and optCurDist1 are disabled. Clicking optCurPace2 there changes
        // SwimPace from True to False.
        selectRow("lstSport", 2);
        QVERIFY(!control<QRadioButton>("optCurPace0")->isEnabled());
        QVERIFY(!control<QRadioButton>("optCurDist1")->isEnabled());
        click("optCurPace2");
        selectRow("lstSport", 7);
        // Removing row 7, the only user sport, leaves seven.
        click("cmdSportRemove");
        QCOMPARE(control<QListWidget>("lstSport")->count(), 7);
        click("cmdOptions0");
        // After OK the menus are rebuilt without Rowing, with a single &All Sports entry at index
        // 7, right after the seven built-in sports.
        QCOMPARE(stored("StartUp", "SwimPace"), QStringLiteral("False"));
        QCOMPARE(stored("Sports", "NumUserSports"), QStringLiteral("0"));
        QVERIFY(!bandCaptions("mnuSport").contains(QStringLiteral("Rowing")));
        const QStringList graphs = bandCaptions("mnuGraph");
        QCOMPARE(graphs.count(QStringLiteral("&All Sports")), 1);
        QCOMPARE(graphs.indexOf(QStringLiteral("&All Sports")), 7);
        QCOMPARE(int(m_window->sports().count()), 7);
    }

    void unknownSportOfImportsFollowsTheList()
    {
        startWindow({{"Sports", "NumUserSports", "1"}, {"Sports", "User8", "Rowing"},
            {"Import", "UnknownSport", "rowing"}});
        openDialog();
        page(Sports);
        // The stored name is lower case but the combo shows Rowing, so the match ignores case;
        // what is stored is the name as the list spells it.
        QCOMPARE(currentText("cmbUnknownSport"), QStringLiteral("Rowing"));
        // Removing the chosen sport puts the choice back on Running.
        selectRow("lstSport", 7);
        click("cmdSportRemove");
        QCOMPARE(currentText("cmbUnknownSport"), QStringLiteral("Running"));
        click("cmdOptions0");
        QCOMPARE(stored("Import", "UnknownSport"), QStringLiteral("Running"));

        openDialog();
        page(Sports);
        choose("cmbUnknownSport", QStringLiteral("Misc"));
        click("cmdOptions0");
        QCOMPARE(stored("Import", "UnknownSport"), QStringLiteral("Misc"));
    }

    void switchingUnitsOffersToConvertTheDistances_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("pace");

        // Each row gives the answer to the question and the Distance and Pace that every workout
        // must hold afterwards. Totaltime is checked as unchanged in both rows.
        QTest::newRow("Yes converts") << MsgResult::Yes << 16.0934 << "2:47 MPK";
        QTest::newRow("No keeps the numbers") << MsgResult::No << 10.0 << "4:30 MPM";
    }

    // Ten miles in 45 minutes, 4:30 a mile: converted, 16.0934 kilometres at
    // 2:47 a kilometre, the same speed.
    void switchingUnitsOffersToConvertTheDistances()
    {
        QFETCH(MsgResult, answer);
        QFETCH(double, distance);
        QFETCH(QString, pace);
        startWindow({}, QStringLiteral("miles.mdb"));
        DataControl *data = m_window->dataControl();
        // Every workout is set to the same 10 miles in 45 minutes, and requery makes the record
        // panel show it.
        data->database()->execute(QStringLiteral("UPDATE Athlete SET Distance = 10, Timeminute = "
                                                 "45, Totaltime = 2700, Pace = '4:30 MPM'"));
        data->requery();
        auto *paceLabel = m_window->findChild<QLabel *>(QStringLiteral("lblRecord3"));
        QCOMPARE(paceLabel->text(), QStringLiteral("4:30 MPM"));
        openDialog();
        click("optMetric");
        // The answer is queued before OK because the question is asked while the change is
        // applied.
        m_session->platform.answerNextMessage(answer);
        click("cmdOptions0");

        QCOMPARE(m_session->platform.messages.size(), 1);
        const ScriptedPlatform::Message offer = m_session->platform.messages.first();
        QVERIFY(offer.text.startsWith(QStringLiteral("The distances stored in this database keep "
                                                     "their numbers: a workout of 10 miles reads "
                                                     "10 kilometers from now on.")));
        QVERIFY(offer.text.endsWith(QStringLiteral("into the new unit?")));
        QCOMPARE(offer.style, MsgStyle::YesNo | MsgStyle::Question);
        QCOMPARE(offer.caption, QStringLiteral("Distance Measure"));
        // Metric is stored whichever answer is given; only the distances in the database depend on
        // the answer.
        QCOMPARE(stored("StartUp", "Metric"), QStringLiteral("True"));
        auto rows = data->database()->openRecordset(
            QStringLiteral("SELECT Distance, Totaltime, Pace FROM Athlete"),
            RecordsetType::Snapshot);
        // Every row is checked because the UPDATE set all of them alike.
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            QCOMPARE(rows->value(QStringLiteral("Distance")).toDouble(), distance);
            QCOMPARE(rows->value(QStringLiteral("Totaltime")).toDouble(), 2700.0);
            QCOMPARE(rows->value(QStringLiteral("Pace")).toString(), pace);
        }
        // The pace label changes without the database being reopened, and the recordset still
        // holds its three workouts.
        QCOMPARE(paceLabel->text(), pace);
        QCOMPARE(data->recordset()->recordCount(), 3);
    }

    // Without workouts there is nothing to convert and nothing is asked.
    void switchingUnitsWithoutWorkoutsAsksNothing()
    {
        startWindow({}, QString());
        openDialog();
        click("optMetric");
        click("cmdOptions0");
        // No question was asked, yet the unit change is still stored.
        QVERIFY(m_session->platform.messages.isEmpty());
        QCOMPARE(stored("StartUp", "Metric"), QStringLiteral("True"));
    }
};

// QTEST_MAIN creates a QApplication, which the dialog's widgets need.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"

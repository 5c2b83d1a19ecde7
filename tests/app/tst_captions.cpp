/*
 * Tests ApplyCaptions, which walks a window's widgets, menus, actions, tabs and item headers. It
 * replaces each caption whose tag starts with a number with the text Strings holds for that
 * number. A tag can come from the "Tag" property, tab data, TagRole item data, or a menu title or
 * action text that is itself a number. TaggedWindow builds one fixture window, and each test slot
 * builds a fresh one, applies captions and checks which texts changed and which kept their
 * designed value. leadingNumber is checked on its own, since it decides how tag text becomes a
 * text id.
 */
#include "app/ui/Captions.h"
#include "app/core/Strings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

// One window with a control of every kind the Tag convention knows, tagged as
// a window definition would tag them.
class TaggedWindow : public QMainWindow
{
public:
    TaggedWindow()
    {
        // The window's tag is an int rather than a string, and its title is still expected to
        // become Strings::text(2500), so both variant types count as tags.
        setProperty("Tag", 2500);
        setWindowTitle(QStringLiteral("designed title"));
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        setCentralWidget(central);

        label = addLabel(layout, QStringLiteral("2283"));
        // An empty tag, a word tag and tag 9999 all keep the designed caption, per
        // windowAndLabels.
        emptyTag = addLabel(layout, QString());
        wordTag = addLabel(layout, QStringLiteral("abc"));
        noText = addLabel(layout, QStringLiteral("9999"));
        // This label has no Tag property at all and serves as the untouched baseline.
        noTag = new QLabel(QStringLiteral("designed"), central);
        layout->addWidget(noTag);

        button = new QPushButton(QStringLiteral("designed"), central);
        button->setProperty("Tag", QStringLiteral("2852"));
        // The tooltip holds a number of its own and is translated separately from the Tag-driven
        // text.
        button->setToolTip(QStringLiteral("2163"));
        layout->addWidget(button);
        check = new QCheckBox(QStringLiteral("designed"), central);
        // leadingNumber skips the blank, ignores the trailing words and rounds 448.6 to 449, which
        // is the same id as the group's int tag, so both expect "&ToolTips".
        check->setProperty("Tag", QStringLiteral(" 448.6 and more"));
        // A tooltip with no leading number is expected to stay exactly as written.
        check->setToolTip(QStringLiteral("plain tip"));
        layout->addWidget(check);
        group = new QGroupBox(QStringLiteral("designed"), central);
        group->setProperty("Tag", 449);
        layout->addWidget(group);

        // Tag "1" on kinds that have no caption: nothing to apply, no failure.
        slider = new QSlider(central);
        slider->setProperty("Tag", QStringLiteral("1"));
        layout->addWidget(slider);
        // The edit's text is user content, not a caption: Tag 2283 leaves "typed" in place and
        // sets no placeholder, while the numeric tooltip is still translated.
        edit = new QLineEdit(QStringLiteral("typed"), central);
        edit->setProperty("Tag", QStringLiteral("2283"));
        edit->setToolTip(QStringLiteral("2260"));
        layout->addWidget(edit);

        tabs = new QTabWidget(central);
        tabs->addTab(new QWidget, QStringLiteral("tab 1"));
        tabs->addTab(new QWidget, QStringLiteral("tab 2"));
        tabs->addTab(new QWidget, QStringLiteral("tab 3"));
        // Tabs keep their tag in tab data instead of a property, as an int or a string. A tagged
        // tab is also expected to get its text as a tooltip, and the untagged third tab keeps "tab
        // 3" and no tooltip.
        tabs->tabBar()->setTabData(0, 2200);
        tabs->tabBar()->setTabData(1, QStringLiteral("2201"));
        layout->addWidget(tabs);

        tree = new QTreeWidget(central);
        tree->setColumnCount(2);
        tree->headerItem()->setText(0, QStringLiteral("col 0"));
        tree->headerItem()->setText(1, QStringLiteral("col 1"));
        // Header tags sit per column under Captions::TagRole. Column 1 has none and keeps "col 1".
        tree->headerItem()->setData(0, Captions::TagRole, 2110);
        layout->addWidget(tree);
        table = new QTableWidget(1, 2, central);
        table->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("col 0")));
        table->horizontalHeaderItem(0)->setData(Captions::TagRole, 2111);
        layout->addWidget(table);

        // Menu titles and action texts here are numeric ids themselves, not Tag properties.
        // "&Designed" has no leading number and stays, and the sub-menu is reached only through
        // its parent menu.
        fileMenu = menuBar()->addMenu(QStringLiteral("2001"));
        newAction = fileMenu->addAction(QStringLiteral("2002"));
        fileMenu->addSeparator();
        designedAction = fileMenu->addAction(QStringLiteral("&Designed"));
        subMenu = new QMenu(QStringLiteral("2035"));
        fileMenu->addMenu(subMenu);
        subAction = subMenu->addAction(QStringLiteral("2036"));

        // Through its Tag property, the tool action is expected to change only its tooltip, not
        // its text. The untagged action keeps the tooltip Qt derives from its text.
        QToolBar *toolBar = addToolBar(QStringLiteral("bar"));
        toolAction = toolBar->addAction(QStringLiteral("tool"));
        toolAction->setProperty("Tag", 3002);
        untaggedTool = toolBar->addAction(QStringLiteral("untagged"));
    }

    // Uses centralWidget() as the parent, so it can only be called after setCentralWidget. The tag
    // is stored as a string property.
    QLabel *addLabel(QVBoxLayout *layout, const QString &tag)
    {
        auto *l = new QLabel(QStringLiteral("designed"), centralWidget());
        l->setProperty("Tag", tag);
        layout->addWidget(l);
        return l;
    }

    // All of these are owned through Qt parent chains. The fields only give the test slots a way
    // to reach each control.
    QLabel *label, *emptyTag, *wordTag, *noText, *noTag;
    QPushButton *button;
    QCheckBox *check;
    QGroupBox *group;
    QSlider *slider;
    QLineEdit *edit;
    QTabWidget *tabs;
    QTreeWidget *tree;
    QTableWidget *table;
    QMenu *fileMenu, *subMenu;
    QAction *newAction, *designedAction, *subAction, *toolAction, *untaggedTool;
};

class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void windowAndLabels();
    void buttonsAndGroups();
    void kindsWithoutCaption();
    void tabsAndHeaders();
    void menusAndToolBars();
    void applyingTwiceChangesNothing();
};

// Rows pin how a tag becomes an id. "2.5" ties to even and gives 2, and ".7" needs no whole
// digits. "abc 12" gives 0 because the number must come first, and "99999999999" gives 0 because
// it exceeds int.
void TestCaptions::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "2283" << 2283;
    QTest::newRow("blanks first") << "  449" << 449;
    QTest::newRow("trailing words") << "12 apples" << 12;
    QTest::newRow("rounded up") << "448.6" << 449;
    QTest::newRow("rounded down") << "448.4" << 448;
    QTest::newRow("tie to even") << "2.5" << 2;
    QTest::newRow("fraction only") << ".7" << 1;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "abc" << 0;
    QTest::newRow("number later") << "abc 12" << 0;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("too large") << "99999999999" << 0;
}

void TestCaptions::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(Captions::leadingNumber(text), expected);
}

void TestCaptions::windowAndLabels()
{
    TaggedWindow w;
    // Captions are changed in place on the window passed in.
    ApplyCaptions(&w);
    QCOMPARE(w.windowTitle(), Strings::text(2500));
    QCOMPARE(w.label->text(), QStringLiteral("Save As"));
    QCOMPARE(w.emptyTag->text(), QStringLiteral("designed"));
    QCOMPARE(w.wordTag->text(), QStringLiteral("designed"));
    QCOMPARE(w.noText->text(), QStringLiteral("designed"));
    QCOMPARE(w.noTag->text(), QStringLiteral("designed"));
}

void TestCaptions::buttonsAndGroups()
{
    TaggedWindow w;
    ApplyCaptions(&w);
    QCOMPARE(w.button->text(), Strings::text(2852));
    QCOMPARE(w.button->toolTip(), Strings::text(2163));
    QCOMPARE(w.check->text(), QStringLiteral("&ToolTips")); // 448.6 rounds to 449
    QCOMPARE(w.check->toolTip(), QStringLiteral("plain tip"));
    QCOMPARE(w.group->title(), QStringLiteral("&ToolTips"));
}

void TestCaptions::kindsWithoutCaption()
{
    TaggedWindow w;
    ApplyCaptions(&w);
    QCOMPARE(w.edit->text(), QStringLiteral("typed"));
    QVERIFY(w.edit->placeholderText().isEmpty());
    QCOMPARE(w.edit->toolTip(), Strings::text(2260)); // tooltips apply to every kind
    // The slider's Tag property itself is not rewritten, and no tooltip is invented for it.
    QCOMPARE(w.slider->property("Tag").toString(), QStringLiteral("1"));
    QVERIFY(w.slider->toolTip().isEmpty());
}

void TestCaptions::tabsAndHeaders()
{
    TaggedWindow w;
    ApplyCaptions(&w);
    QCOMPARE(w.tabs->tabText(0), QStringLiteral("Record View"));
    QCOMPARE(w.tabs->tabToolTip(0), QStringLiteral("Record View"));
    QCOMPARE(w.tabs->tabText(1), QStringLiteral("Grid View"));
    QCOMPARE(w.tabs->tabText(2), QStringLiteral("tab 3"));
    QVERIFY(w.tabs->tabToolTip(2).isEmpty());
    QCOMPARE(w.tree->headerItem()->text(0), QStringLiteral("Date"));
    QCOMPARE(w.tree->headerItem()->text(1), QStringLiteral("col 1"));
    QCOMPARE(w.table->horizontalHeaderItem(0)->text(), QStringLiteral("Sport"));
}

void TestCaptions::menusAndToolBars()
{
    TaggedWindow w;
    ApplyCaptions(&w);
    QCOMPARE(w.fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(w.newAction->text(), QStringLiteral("&New Database ..."));
    QCOMPARE(w.designedAction->text(), QStringLiteral("&Designed"));
    QCOMPARE(w.subMenu->title(), QStringLiteral("&Graph"));
    QCOMPARE(w.subAction->text(), QStringLiteral("&Cycling"));
    // A Tag property on an action feeds its tooltip, and the action's text "tool" is left alone.
    QCOMPARE(w.toolAction->toolTip(), QStringLiteral("New Database"));
    QCOMPARE(w.toolAction->text(), QStringLiteral("tool"));
    QCOMPARE(w.untaggedTool->toolTip(), QStringLiteral("untagged"));
}

// After the first pass, menu titles hold text with no leading number, so they are not touched
// again. Tag properties are still present and give the same text again, so a second pass changes
// nothing.
void TestCaptions::applyingTwiceChangesNothing()
{
    TaggedWindow w;
    ApplyCaptions(&w);
    ApplyCaptions(&w);
    QCOMPARE(w.fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(w.check->text(), QStringLiteral("&ToolTips"));
    QCOMPARE(w.button->toolTip(), Strings::text(2163));
    // A null window must be accepted without effect.
    ApplyCaptions(nullptr);
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"

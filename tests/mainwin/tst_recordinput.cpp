#include "EditingSession.h"
#include "TabOrder.h"
#include "db/core/DataControl.h"
#include "mainwin/ui/RecordPanel.h"
#include "options/core/OptionsHost.h"
#include "options/ui/OptionsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// The record view as the keyboard reaches it: a whole workout entered by keys
// alone, the Tab order, the record commands' keys from every box, and what
// a change of the sport list or of the shown fields does to the workouts
// stored and typed.
class TestRecordInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeWorkoutByKeysAlone();
    void tabGoesRoundTheRecordView_data();
    void tabGoesRoundTheRecordView();
    void moveKeysWorkFromEveryBox_data();
    void moveKeysWorkFromEveryBox();
    void removedSportsLeaveStoredWorkouts_data();
    void removedSportsLeaveStoredWorkouts();
    void fieldsTurnedOnTakeWhatIsTyped_data();
    void fieldsTurnedOnTakeWhatIsTyped();
    void dialogsTabAsTheyRead_data();
    void dialogsTabAsTheyRead();
    void tabFromTheStartEntersTheRecordView();
    void cancelGivesUpADateBeingTyped();
};

namespace {

std::unique_ptr<MainWindow> shown(EditingSession &session, const QString &database)
{
    auto window = session.start(database);
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    return window;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// Keys as the user presses them, to whatever has the focus: text, and
// "\t" for Tab.
void press(const QString &keys)
{
    const QStringList parts = keys.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            QTest::keyClick(focused(), Qt::Key_Tab);
        if (!parts[i].isEmpty())
            QTest::keyClicks(focused(), parts[i]);
    }
}

// Keys typed into one box, which the user clicked into first.
void typeInto(MainWindow &window, RecordField field, const QString &text)
{
    QWidget *box = window.recordPanel()->fieldEdit(field);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(focused(), text);
}

// Rows of the database as sqlite3 reads them, fields split by "|".
QStringList query(const QString &path, const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, sql});
    sqlite.waitForFinished();
    return QString::fromUtf8(sqlite.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString name(QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("<none>");
}

} // namespace

// After Insert: the date, Tab, the distance, Tab, the time ..., Ctrl+S.
void TestRecordInput::wholeWorkoutByKeysAlone()
{
    EditingSession session;
    session.store().setBoolean(SettingsKey::Metric, true);
    session.store().write("StartUp", "Weight", "True");
    session.store().write("StartUp", "Heart Rate", "True");
    const QString path = session.database("log.mdb", 3);
    auto window = shown(session, path);
    command(*window, "abInsert");
    QCOMPARE(name(focused()), QStringLiteral("dcalDate"));

    press("6/15/2024\t25.5\t1\t5\t30\t");
    QCOMPARE(name(focused()), QStringLiteral("optWorkType0"));
    QTest::keyClick(focused(), Qt::Key_Right); // Competition
    press("\t160.5\t150\tLakeside\tTempo with hills\tFelt good");
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);

    QVERIFY2(
        session.platform.messages.isEmpty(), qPrintable(session.platform.messageTexts().join('|')));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    window->close();
    const QStringList rows = query(path,
        "select Date, Sport, Distance, Timehour, Timeminute, Timesec, Training <> 0, Racing <> 0, "
        "Weight, [Heart Rate], Route, Workout, Comments, Totaltime, Pace from Athlete "
        "where Date > 41000");
    QCOMPARE(rows.size(), 1);
    const QStringList row = rows.first().split(u'|');
    const QStringList expected {QString::number(DateSerial::fromDate(QDate(2024, 6, 15))),
        "Cycling", "25.5", "1", "5", "30", "0", "1", "160.5", "150", "Lakeside", "Tempo with hills",
        "Felt good", "3930.0", "23.36 KPH"};
    QCOMPARE(row.join(u'|'), expected.join(u'|'));
}

void TestRecordInput::tabGoesRoundTheRecordView_data()
{
    QTest::addColumn<bool>("optionalFields");
    QTest::addColumn<QString>("sport"); // the Sport menu's tool
    QTest::addColumn<QStringList>("order");
    QTest::newRow("every field") << true << "abSrunning"
                                 << QStringList {"dcalDate", "txtdbRecord0", "txtdbRecord1",
                                        "txtdbRecord2", "txtdbRecord3", "optWorkType0",
                                        "txtdbRecord4", "txtdbRecord5", "txtdbRecord6",
                                        "txtdbRecord7", "txtdbRecord8"};
    QTest::newRow("no distance, no weight or heart rate")
        << false << "abSweights"
        << QStringList {"dcalDate", "txtdbRecord1", "txtdbRecord2", "txtdbRecord3", "optWorkType0",
               "txtdbRecord6", "txtdbRecord7", "txtdbRecord8"};
}

// Tab goes down the view and round to the date again; Shift+Tab goes back
// the same way. Neither ever reaches the toolbar or the tab strip.
void TestRecordInput::tabGoesRoundTheRecordView()
{
    QFETCH(bool, optionalFields);
    QFETCH(QString, sport);
    QFETCH(QStringList, order);
    EditingSession session;
    session.store().write("StartUp", "Weight", optionalFields ? "True" : "False");
    session.store().write("StartUp", "Heart Rate", optionalFields ? "True" : "False");
    auto window = shown(session, session.database("log.mdb", 2));
    command(*window, "abInsert");
    command(*window, sport);
    window->recordPanel()->dateEdit()->setFocus();
    QStringList forward {name(focused())};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        forward << name(focused());
    }
    QCOMPARE(forward, order + QStringList {order.first()});
    QStringList backward {name(focused())};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << name(focused());
    }
    QStringList reversed(order.crbegin(), order.crend());
    QCOMPARE(backward, QStringList {order.first()} + reversed);
    // Competition chosen, Tab stops at the checked button.
    window->recordPanel()->workoutTypeButton(1)->setChecked(true);
    window->recordPanel()->fieldEdit(RecordField::Seconds)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(name(focused()), QStringLiteral("optWorkType1"));
    window->close();
}

void TestRecordInput::moveKeysWorkFromEveryBox_data()
{
    QTest::addColumn<QString>("box");
    for (const char *box : {"dcalDate", "txtdbRecord0", "txtdbRecord3", "optWorkType0",
             "txtdbRecord6", "txtdbRecord8", "dbgVelt"})
        QTest::newRow(box) << box;
}

// Ctrl+End and Ctrl+Home, the keys the Record menu shows, move to the oldest
// and the newest workout whatever box has the focus, every time; in the grid
// too.
void TestRecordInput::moveKeysWorkFromEveryBox()
{
    QFETCH(QString, box);
    EditingSession session;
    auto window = shown(session, session.database("log.mdb", 5));
    Recordset *records = window->dataControl()->recordset();
    QCOMPARE(records->absolutePosition(), 0);
    if (box == QLatin1String("dbgVelt"))
        window->viewTabs()->setCurrentIndex(1);
    auto *widget = window->findChild<QWidget *>(box);
    QVERIFY(widget);
    for (int round = 0; round < 3; ++round) {
        widget->setFocus();
        QTest::keyClick(focused(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(records->absolutePosition(), 4);
        widget->setFocus();
        QTest::keyClick(focused(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(records->absolutePosition(), 0);
    }
    QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(records->absolutePosition(), 4);
    QVERIFY(session.platform.messages.isEmpty());
    window->close();
}

void TestRecordInput::removedSportsLeaveStoredWorkouts_data()
{
    QTest::addColumn<QList<int>>("removed"); // rows of the sport list, in the order removed
    QTest::addColumn<bool>("edited"); // the workout's location is changed afterwards
    QTest::newRow("all three user sports") << QList<int> {9, 8, 7} << false;
    QTest::newRow("all three, then edited") << QList<int> {9, 8, 7} << true;
    QTest::newRow("the one in front") << QList<int> {7} << false;
    QTest::newRow("the one in front, then edited") << QList<int> {7} << true;
}

// A workout keeps the name of its sport when the sport goes from the list or
// moves to another position in it; nothing is written to it that the user
// did not change.
void TestRecordInput::removedSportsLeaveStoredWorkouts()
{
    QFETCH(QList<int>, removed);
    QFETCH(bool, edited);
    EditingSession session;
    session.store().setBoolean(SettingsKey::Metric, true);
    const QStringList sports {"Nordic Skiing X", "Rowing", "Gym Circuit"};
    session.store().write("Sports", "NumUserSports", "3");
    for (int i = 0; i < 3; ++i) {
        const QString key = QStringLiteral("User") + QString::number(8 + i);
        session.store().write("Sports", key, sports[i]);
        session.store().write("Sports", key + "Length", i == 1 ? "1" : "0");
        session.store().write("Sports", key + "Pace", i == 1 ? "2" : "0");
    }
    session.store().write("StartUp", "DefaultSport", "9");
    const QString path = session.database("log.mdb", 3);
    auto window = shown(session, path);

    command(*window, "abInsert");
    QCOMPARE(window->session().currentSport(), 9);
    typeInto(*window, RecordField::Distance, "2000");
    typeInto(*window, RecordField::Minutes, "8");
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    const QString pace = window->dataControl()->value("Pace").toString();
    QVERIFY(!pace.isEmpty());

    const auto options = [&](const std::function<void(OptionsDialog &)> &change) {
        command(*window, "abSave"); // what the Options command does first
        const std::unique_ptr<OptionsHost> host = window->makeOptionsHost();
        OptionsDialog dialog(*host, session.store(), window->sportImages(), window.get());
        dialog.show();
        change(dialog);
    };
    const auto click = [](OptionsDialog &dialog, const char *button) {
        dialog.findChild<QAbstractButton *>(button)->click();
    };
    options([&](OptionsDialog &dialog) { click(dialog, "cmdOptions1"); });
    options([&](OptionsDialog &dialog) {
        dialog.pages()->setCurrentIndex(4);
        auto *list = dialog.findChild<QListWidget *>("lstSport");
        list->setCurrentRow(0);
        click(dialog, "chkPrimary");
        for (int row : removed) {
            list->setCurrentRow(row);
            click(dialog, "cmdSportRemove");
        }
        click(dialog, "cmdOptions0");
    });
    QCOMPARE(window->sports().count(), 10 - removed.size());
    // Shown as Rowing where it is left, else as Misc; nothing pending.
    const int shownSport = window->session().currentSport();
    const EditMode pending = window->dataControl()->editMode();
    if (edited)
        typeInto(*window, RecordField::Location, "Lake");
    window->close();
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(query(path, "select Sport, Pace, Route from Athlete where Distance = 2000"),
        QStringList {"Rowing|" + pace + (edited ? "|Lake" : "|")});
    QCOMPARE(shownSport, removed.size() == 1 ? 8 : 7);
    QCOMPARE(pending, EditMode::None);
}

void TestRecordInput::fieldsTurnedOnTakeWhatIsTyped_data()
{
    QTest::addColumn<int>("workouts");
    QTest::addColumn<bool>("gridFirst"); // the grid was shown before the fields were turned on
    QTest::addColumn<bool>("byTab"); // else the user clicks into each box
    QTest::newRow("first workout of a new database") << 0 << false << false;
    QTest::newRow("first workout, by Tab") << 0 << false << true;
    QTest::newRow("grid shown before") << 2 << true << false;
}

// Weight and heart rate turned on in the options, then typed into the next
// new workout: both are stored.
void TestRecordInput::fieldsTurnedOnTakeWhatIsTyped()
{
    QFETCH(int, workouts);
    QFETCH(bool, gridFirst);
    QFETCH(bool, byTab);
    EditingSession session;
    const QString path = session.database("log.mdb", workouts);
    auto window = shown(session, path);
    if (gridFirst) {
        window->viewTabs()->setCurrentIndex(1);
        window->viewTabs()->setCurrentIndex(0);
    }
    {
        const std::unique_ptr<OptionsHost> host = window->makeOptionsHost();
        OptionsDialog dialog(*host, session.store(), window->sportImages(), window.get());
        dialog.show();
        dialog.pages()->setCurrentIndex(1);
        dialog.findChild<QCheckBox *>("chkWeight")->click();
        dialog.findChild<QCheckBox *>("chkHeartRate")->click();
        dialog.findChild<QAbstractButton *>("cmdOptions0")->click();
    }
    command(*window, "abInsert");
    if (byTab) {
        press("3/2/2025\t5\t0\t30\t0\t\t71.5\t142");
    } else {
        typeInto(*window, RecordField::Distance, "5");
        typeInto(*window, RecordField::Minutes, "30");
        typeInto(*window, RecordField::Weight, "71.5");
        typeInto(*window, RecordField::HeartRate, "142");
    }
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(session.platform.messages.isEmpty());
    window->close();
    QCOMPARE(query(path, "select Weight, [Heart Rate] from Athlete where Distance = 5"),
        QStringList {"71.5|142"});
}

void TestRecordInput::dialogsTabAsTheyRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("totals") << "abTotals"
                            << "frm_Summary";
    QTest::newRow("query by example") << "abQbe"
                                      << "frm_Query";
    QTest::newRow("find by date") << "abFind"
                                  << "frm_Find";
}

// Tab goes through a dialog top to bottom and along each row, the buttons
// under the controls they act on last.
void TestRecordInput::dialogsTabAsTheyRead()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    EditingSession session;
    auto window = shown(session, session.database("log.mdb", 3));
    QString outOfOrder = QStringLiteral("<not opened>");
    qsizetype stops = 0;
    const auto walk = [&](QObject &object) {
        auto *opened = qobject_cast<QWidget *>(&object);
        opened->show();
        QApplication::setActiveWindow(opened);
        QVERIFY(QTest::qWaitForWindowActive(opened));
        const QList<QWidget *> chain = tabChain();
        stops = chain.size();
        outOfOrder = outOfReadingOrder(chain);
    };
    session.platform.modalScript = walk;
    ::command(*window, command);
    if (auto *modeless = window->findChild<QWidget *>(dialog))
        walk(*modeless);
    QCOMPARE(outOfOrder, QString());
    QVERIFY(stops > 2);
    window->close();
}

// The window opens with the focus on the tab strip, never on a toolbar
// button (the toolbar's arrow opens its customising on a Space); the first
// Tab enters the record view at the date.
void TestRecordInput::tabFromTheStartEntersTheRecordView()
{
    EditingSession session;
    auto window = shown(session, session.database("log.mdb", 3));
    QCOMPARE(name(focused()), QStringLiteral("qt_tabwidget_tabbar"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(name(focused()), QStringLiteral("dcalDate"));
    window->close();
}

// Cancel Changes drops a date half typed with the rest: the box shows the
// workout's date again and nothing of the typing comes back later.
void TestRecordInput::cancelGivesUpADateBeingTyped()
{
    EditingSession session;
    auto window = shown(session, session.database("log.mdb", 3));
    DateBox *date = window->recordPanel()->dateEdit();
    const QDate stored = date->date();
    date->setFocus();
    QTest::keyClicks(date, QStringLiteral("7/4/20"));
    QVERIFY(date->isTyping());
    command(*window, "abCancel");
    QVERIFY(!date->isTyping());
    QCOMPARE(date->text(), stored.toString(QStringLiteral("M/d/yyyy dddd")));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(date->date(), stored);
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    QVERIFY(session.platform.messages.isEmpty());
    window->close();
}

QTEST_MAIN(TestRecordInput)
#include "tst_recordinput.moc"

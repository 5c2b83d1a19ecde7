/*
 * Drives QueryByExampleDialog as a user would, against a FakeHost that records each call and a
 * ScriptedPlatform that records beeps and message boxes. init builds a new platform, host and
 * four-sport list for each test. Each test then calls open() to show a dialog over them, and
 * cleanup destroys the dialog first, then the host and platform it was given. The tests check
 * which controls each tick shows, the key filters and the carry of minutes into hours. They also
 * check that refusals reach the platform as messages, and how the host is told about orders, query
 * modes and whole-table fallbacks.
 */
#include "QueryTestHelpers.h"
#include "ScriptedPlatform.h"
#include "app/core/AppError.h"
#include "app/core/Platform.h"
#include "query/ui/QueryByExampleDialog.h"
#include "sports/core/SportList.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace QueryTest;

namespace {

// A window that records what the dialog asked of it and answers as told.
struct FakeHost : QueryHost
{
    // Each statement passed to openQuery, in call order.
    QStringList statements;
    // Orders passed to enterQueryMode. The tests expect one entry after a matched query and none
    // otherwise.
    QList<QuerySortOrder> queryModes;
    // Orders sent through setQueryOrder, once when an order option is clicked and again when the
    // order is put back.
    QList<QuerySortOrder> orders;
    int wholeTables = 0;
    // What openQuery returns when it does not throw; tests set this before clicking Apply.
    Opened answer = Opened::Matched;
    // When set, openQuery records the statement and cursor state first, then throws instead of
    // returning answer.
    bool fails = false;
    bool busyWhileOpening = false;

    Opened openQuery(const QString &statement) override
    {
        statements << statement;
        const QCursor *pointer = QGuiApplication::overrideCursor();
        // Records whether the dialog showed a wait cursor during the open.
        busyWhileOpening = pointer && pointer->shape() == Qt::WaitCursor;
        // The AppError text is what the failure test expects the platform to show.
        if (fails)
            throw AppError(3070, QStringLiteral("The engine could not read the query."));
        return answer;
    }
    void enterQueryMode(QuerySortOrder order) override { queryModes << order; }
    void showWholeTable() override { ++wholeTables; }
    void setQueryOrder(QuerySortOrder order) override { orders << order; }
};

} // namespace

// The dialog on a fake host: the controls each criterion shows, the lists,
// the order options, key filters, the minutes carry, every refusal with its
// focus, and what Apply, Cancel and the three outcomes of a query do.
class TestQueryDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensAsDesigned();
    void tickingShowsTheCriterionControls_data();
    void tickingShowsTheCriterionControls();
    void distanceOrderNeedsASportWithDistance();
    void keyFilters_data();
    void keyFilters();
    void minutesCarryIntoHours_data();
    void minutesCarryIntoHours();
    void refusals_data();
    void refusals();
    void appliedQueryCloses();
    void queryBuiltFromTheControls();
    void noMatchStaysOpenOverTheWholeTable();
    void failuresCloseOverTheWholeTable_data();
    void failuresCloseOverTheWholeTable();
    void cancelPutsTheOrderBack_data();
    void cancelPutsTheOrderBack();

private:
    QueryByExampleDialog &open();

    std::unique_ptr<ScriptedPlatform> m_platform;
    std::unique_ptr<FakeHost> m_host;
    // Reassigned in init, so no sports carry over from one test to the next.
    SportList m_sports;
    std::unique_ptr<QueryByExampleDialog> m_dialog;
};

void TestQueryDialog::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    m_host = std::make_unique<FakeHost>();
    m_sports = SportList();
    m_sports.add(
        QStringLiteral("Cycling"), DistanceKind::Long, PaceKind::Speed, SplitKind::Splits, {});
    m_sports.add(
        QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, SplitKind::Splits, {});
    m_sports.add(
        QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, SplitKind::Sets, {});
    m_sports.add(
        QStringLiteral("O'Neil's"), DistanceKind::Short, PaceKind::Per100, SplitKind::Splits, {});
}

void TestQueryDialog::cleanup()
{
    // The dialog is reset first, because it was built over the host.
    m_dialog.reset();
    m_host.reset();
    m_platform.reset();
}

QueryByExampleDialog &TestQueryDialog::open()
{
    // A new dialog for each call, over the current host and sport list; show and the exposure wait
    // make isVisible and focus checks meaningful.
    m_dialog = std::make_unique<QueryByExampleDialog>(*m_host, m_sports, 2);
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qFatal("the dialog did not show");
    return *m_dialog;
}

void TestQueryDialog::opensAsDesigned()
{
    QueryByExampleDialog &dialog = open();
    QCOMPARE(dialog.objectName(), QStringLiteral("frm_Query"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Query By Example"));
    const QStringList captions {"&Date", "&Workout Type", "&Sport", "Dista&nce", "&Time",
        "&Location", "Worko&ut", "Co&mments"};
    for (int i = 0; i < 8; ++i) {
        // The check boxes are found by name, chkQuery0 to chkQuery7, in caption order.
        auto *box = child<QCheckBox>(dialog, QStringLiteral("chkQuery%1").arg(i));
        QCOMPARE(box->text(), captions.at(i));
        QVERIFY(!box->isChecked());
    }
    // Before the first tick the button, the order frame and the increment show.
    QVERIFY(child<QPushButton>(dialog, "cmdQBEApply")->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "cmdQBEApply")->isDefault());
    QCOMPARE(child<QPushButton>(dialog, "cmdQBEApply")->text(), QStringLiteral("&Apply QBE"));
    QCOMPARE(child<QPushButton>(dialog, "cmdQBECancel")->text(), QStringLiteral("&Cancel"));
    QVERIFY(child<QGroupBox>(dialog, "fraOrderBy")->isVisible());
    QCOMPARE(child<QGroupBox>(dialog, "fraOrderBy")->title(), QStringLiteral("&Order By:"));
    QVERIFY(child<QLineEdit>(dialog, "txt_increment")->isVisible());
    QCOMPARE(child<QLineEdit>(dialog, "txt_increment")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLabel>(dialog, "lblIncrement")->text(),
        QStringLiteral("Distance / Time + or - increment (%):"));
    // Both date boxes start on today, so a start set to tomorrow is after the end.
    QCOMPARE(child<QDateEdit>(dialog, "dcalQuery0")->date(), QDate::currentDate());
    QCOMPARE(child<QDateEdit>(dialog, "dcalQuery1")->date(), QDate::currentDate());

    const auto items = [&](const char *name) {
        QStringList texts;
        auto *list = child<QComboBox>(dialog, name);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    QCOMPARE(items("cmb_Type"), QStringList({"Training", "Competition"}));
    QCOMPARE(items("cmb_Sport"), QStringList({"Cycling", "Running", "Weights", "O'Neil's"}));
    // The sport list starts on Running, so ticking Sport without choosing means Running.
    QCOMPARE(child<QComboBox>(dialog, "cmb_Sport")->currentText(), QStringLiteral("Running"));
    for (const char *name : {"cmb_Distance", "cmb_Time"})
        QCOMPARE(items(name), QStringList({"=", ">=", "<=", ">", "<"}));
    for (const char *name : {"cmb_Route", "cmb_Workout", "cmb_Comments"})
        QCOMPARE(items(name), QStringList({"=", "Like"}));
    for (const char *name : {"cmb_Type", "cmb_Distance", "cmb_Time", "cmb_Route"})
        QCOMPARE(child<QComboBox>(dialog, name)->currentIndex(), 0);

    const QStringList orderCaptions {"Date", "Distance", "Time"};
    for (int i = 0; i < 3; ++i) {
        auto *option = child<QRadioButton>(dialog, QStringLiteral("optOrderBy%1").arg(i));
        QCOMPARE(option->text(), orderCaptions.at(i));
        QCOMPARE(option->isChecked(), i == 0);
        // Distance order is disabled until a sport with a distance is ticked.
        QCOMPARE(option->isEnabled(), i != 1);
    }
}

void TestQueryDialog::tickingShowsTheCriterionControls_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<bool>("increment");
    QTest::newRow("date") << 0 << QStringList {"dcalQuery0", "dcalQuery1", "lblBetween", "lblAnd"}
                          << false;
    QTest::newRow("workout type") << 1 << QStringList {"cmb_Type"} << false;
    QTest::newRow("sport") << 2 << QStringList {"cmb_Sport"} << false;
    QTest::newRow("distance") << 3 << QStringList {"cmb_Distance", "txtDistance"} << true;
    QTest::newRow("time") << 4
                          << QStringList {"cmb_Time", "txt_Hour", "txt_Min", "lblHours",
                                 "lblMinutes"}
                          << true;
    QTest::newRow("location") << 5 << QStringList {"cmb_Route", "txt_Route"} << false;
    QTest::newRow("workout") << 6 << QStringList {"cmb_Workout", "txt_Workout"} << false;
    QTest::newRow("comments") << 7 << QStringList {"cmb_Comments", "txt_Comments"} << false;
}

void TestQueryDialog::tickingShowsTheCriterionControls()
{
    QFETCH(int, criterion);
    QFETCH(QStringList, controls);
    QFETCH(bool, increment);
    QueryByExampleDialog &dialog = open();
    // Every criterion control; none shows until its box is ticked.
    const QStringList rows {"dcalQuery0", "dcalQuery1", "lblBetween", "lblAnd", "cmb_Type",
        "cmb_Sport", "cmb_Distance", "txtDistance", "cmb_Time", "txt_Hour", "txt_Min", "lblHours",
        "lblMinutes", "cmb_Route", "txt_Route", "cmb_Workout", "txt_Workout", "cmb_Comments",
        "txt_Comments"};
    const auto shown = [&] {
        QStringList visible;
        for (const QString &name : rows) {
            if (child<QWidget>(dialog, name)->isVisible())
                visible << name;
        }
        visible.sort();
        return visible;
    };
    QVERIFY(shown().isEmpty());
    tick(dialog, criterion);
    controls.sort();
    QCOMPARE(shown(), controls);
    QVERIFY(child<QPushButton>(dialog, "cmdQBEApply")->isEnabled());
    QVERIFY(child<QGroupBox>(dialog, "fraOrderBy")->isVisible());
    // Only Distance and Time show the increment box and its label.
    QCOMPARE(child<QLineEdit>(dialog, "txt_increment")->isVisible(), increment);
    QCOMPARE(child<QLabel>(dialog, "lblIncrement")->isVisible(), increment);

    // The second tick unticks. With nothing ticked, Apply is disabled and the order frame and
    // increment are hidden.
    tick(dialog, criterion);
    QVERIFY(shown().isEmpty());
    QVERIFY(!child<QPushButton>(dialog, "cmdQBEApply")->isEnabled());
    QVERIFY(!child<QGroupBox>(dialog, "fraOrderBy")->isVisible());
    QVERIFY(!child<QLineEdit>(dialog, "txt_increment")->isVisible());
}

void TestQueryDialog::distanceOrderNeedsASportWithDistance()
{
    QueryByExampleDialog &dialog = open();
    auto *byDistance = child<QRadioButton>(dialog, "optOrderBy1");
    auto *sport = child<QComboBox>(dialog, "cmb_Sport");
    tick(dialog, 2); // Running
    QVERIFY(byDistance->isEnabled());
    clickIndicator(byDistance);
    QVERIFY(byDistance->isChecked());
    // Clicking an order option tells the host at once.
    QCOMPARE(m_host->orders, QList<QuerySortOrder> {QuerySortOrder::Distance});

    choose(sport, 2); // Weights: no distance
    QVERIFY(!byDistance->isEnabled());
    // Disabling the option does not clear its check, so a stale Distance choice can remain.
    QVERIFY(byDistance->isChecked());
    choose(sport, 3); // a sport in metres or yards
    QVERIFY(byDistance->isEnabled());
    // Unticking Sport disables Distance order again, whatever sport is shown.
    tick(dialog, 2);
    QVERIFY(!byDistance->isEnabled());
    QVERIFY(byDistance->isChecked());

    // With the sport unticked, choosing a sport changes nothing.
    tick(dialog, 0);
    // Running would enable Distance order if Sport were ticked.
    choose(sport, 1);
    QVERIFY(!byDistance->isEnabled());
}

void TestQueryDialog::keyFilters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("hours") << "txt_Hour"
                           << "1a.2"
                           << "12" << 2;
    QTest::newRow("hours, two digits at most") << "txt_Hour"
                                               << "123"
                                               << "12" << 0;
    QTest::newRow("minutes") << "txt_Min"
                             << "-4 5"
                             << "45" << 2;
    QTest::newRow("increment") << "txt_increment"
                               << "x5,"
                               << "15" << 2;
    QTest::newRow("distance takes a point") << "txtDistance"
                                            << "12.5km"
                                            << "12.5" << 2;
    QTest::newRow("distance, six at most") << "txtDistance"
                                           << "1234567"
                                           << "123456" << 0;
    QTest::newRow("text boxes take anything") << "txt_Route"
                                              << "a'b -1"
                                              << "a'b -1" << 0;
}

void TestQueryDialog::keyFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QueryByExampleDialog &dialog = open();
    // Ticks all eight so every box is visible and can take keys.
    for (int criterion = 0; criterion < 8; ++criterion)
        tick(dialog, criterion);
    auto *edit = child<QLineEdit>(dialog, box);
    if (box == QLatin1String("txt_increment"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(m_platform->beeps, beeps);
    // Pasted text the keys could not have typed is refused as a whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("7x"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The refused paste leaves the text and the beep count as they were; only the route box takes
    // "7x".
    QCOMPARE(edit->text(), box == QLatin1String("txt_Route") ? QStringLiteral("7x") : shown);
    QCOMPARE(m_platform->beeps, beeps);
}

void TestQueryDialog::minutesCarryIntoHours_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hoursAfter");
    QTest::addColumn<QString>("minutesAfter");
    QTest::newRow("1 h 75 min") << "1"
                                << "75"
                                << "2"
                                << "15";
    QTest::newRow("empty hours, 60 min") << ""
                                         << "60"
                                         << "1"
                                         << "0";
    QTest::newRow("59 min stay") << "3"
                                 << "59"
                                 << "3"
                                 << "59";
    QTest::newRow("a full hours box keeps the minutes") << "99"
                                                        << "75"
                                                        << "99"
                                                        << "75";
}

void TestQueryDialog::minutesCarryIntoHours()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, hoursAfter);
    QFETCH(QString, minutesAfter);
    QueryByExampleDialog &dialog = open();
    tick(dialog, 4);
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Hour"), hours);
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Min"), minutes);
    QCOMPARE(child<QLineEdit>(dialog, "txt_Hour")->text(), hoursAfter);
    QCOMPARE(child<QLineEdit>(dialog, "txt_Min")->text(), minutesAfter);
}

void TestQueryDialog::refusals_data()
{
    QTest::addColumn<QList<int>>("criteria");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing ticked")
        << QList<int> {} << "You must select at least one field to make a query."
        << "";
    QTest::newRow("distance") << QList<int> {3} << "Please enter a distance value."
                              << "txtDistance";
    QTest::newRow("time") << QList<int> {4} << "Please enter a time value."
                          << "txt_Hour";
    QTest::newRow("location") << QList<int> {5} << "Please enter a search criteria for location."
                              << "txt_Route";
    QTest::newRow("workout") << QList<int> {6} << "Please enter a search criteria for workout."
                             << "txt_Workout";
    QTest::newRow("comments") << QList<int> {7} << "Please enter a search criteria for comments."
                              << "txt_Comments";
    QTest::newRow("start after end")
        << QList<int> {0} << "The starting date must be earlier that the ending date."
        << "";
}

void TestQueryDialog::refusals()
{
    QFETCH(QList<int>, criteria);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QueryByExampleDialog &dialog = open();
    for (int criterion : criteria)
        tick(dialog, criterion);
    // The start is set to tomorrow in every row, but it is refused only when Date is ticked.
    child<QDateEdit>(dialog, "dcalQuery0")->setDate(QDate::currentDate().addDays(1));
    auto *apply = child<QPushButton>(dialog, "cmdQBEApply");
    // Focus is put on Apply first, so rows with no focus box show that focus stayed there.
    apply->setFocus();
    QTest::mouseClick(apply, Qt::LeftButton);

    QCOMPARE(m_platform->messageTexts(), QStringList {message});
    QCOMPARE(m_platform->messages.first().style, int(MsgStyle::Exclamation));
    QCOMPARE(m_platform->messages.first().owner, static_cast<QWidget *>(&dialog));
    QVERIFY(dialog.isVisible());
    // A refused query never reaches the host.
    QVERIFY(m_host->statements.isEmpty());
    QCOMPARE(dialog.focusWidget()->objectName(),
        focus.isEmpty() ? QStringLiteral("cmdQBEApply") : focus);
    if (criteria == QList<int> {4}) {
        // The empty time boxes read 0 on the way.
        QCOMPARE(child<QLineEdit>(dialog, "txt_Hour")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(dialog, "txt_Min")->text(), QStringLiteral("0"));
    }
}

void TestQueryDialog::appliedQueryCloses()
{
    QueryByExampleDialog &dialog = open();
    tick(dialog, 0);
    child<QDateEdit>(dialog, "dcalQuery0")->setDate(QDate(2002, 1, 1));
    child<QDateEdit>(dialog, "dcalQuery1")->setDate(QDate(2002, 1, 31));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdQBEApply"), Qt::LeftButton);

    QCOMPARE(m_host->statements,
        QStringList {"Select Athlete.* from Athlete Where (Athlete.Date Between 37257 and 37287)"
                     "Order by Athlete.Date Desc"});
    QVERIFY(m_host->busyWhileOpening);
    // The override cursor is gone once Apply returns.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(m_host->queryModes, QList<QuerySortOrder> {QuerySortOrder::Date});
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(m_host->wholeTables, 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // No order option was clicked, so setQueryOrder was never called.
    QVERIFY(m_host->orders.isEmpty());
}

void TestQueryDialog::queryBuiltFromTheControls()
{
    QueryByExampleDialog &dialog = open();
    tick(dialog, 1);
    // Index 1 is Competition, written as racing = -1.
    choose(child<QComboBox>(dialog, "cmb_Type"), 1);
    tick(dialog, 2);
    // Index 3 is O'Neil's, whose apostrophes are doubled in the statement.
    choose(child<QComboBox>(dialog, "cmb_Sport"), 3);
    tick(dialog, 3);
    choose(child<QComboBox>(dialog, "cmb_Distance"), 0);
    QTest::keyClicks(child<QLineEdit>(dialog, "txtDistance"), "10");
    auto *increment = child<QLineEdit>(dialog, "txt_increment");
    increment->selectAll();
    // Clearing the increment gives the empty-increment range, 10 ± 1 gives 9 to 11.
    QTest::keyClick(increment, Qt::Key_Backspace);
    tick(dialog, 4);
    // Index 2 is <=; 1 hour with empty minutes gives <=3600.
    choose(child<QComboBox>(dialog, "cmb_Time"), 2);
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Hour"), "1");
    tick(dialog, 5);
    choose(child<QComboBox>(dialog, "cmb_Route"), 1);
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Route"), "O'Brien*");
    clickIndicator(child<QRadioButton>(dialog, "optOrderBy2"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdQBEApply"), Qt::LeftButton);

    QCOMPARE(m_host->statements,
        QStringList {"Select Athlete.* from Athlete Where (Athlete.racing = -1 AND "
                     "Athlete.sport='O''Neil''s' AND Athlete.distance Between 9 And 11 AND "
                     "Athlete.Totaltime <=3600 AND Athlete.route Like 'O''Brien*')"
                     "Order by Athlete.totaltime Asc"});
    QCOMPARE(m_host->orders, QList<QuerySortOrder> {QuerySortOrder::Time});
    QCOMPARE(m_host->queryModes, QList<QuerySortOrder> {QuerySortOrder::Time});
    // The empty minutes box is set to 0 on the way.
    QCOMPARE(child<QLineEdit>(dialog, "txt_Min")->text(), QStringLiteral("0"));
}

void TestQueryDialog::noMatchStaysOpenOverTheWholeTable()
{
    // Set before open, so the first Apply gets NoMatch.
    m_host->answer = QueryHost::Opened::NoMatch;
    QueryByExampleDialog &dialog = open();
    tick(dialog, 6);
    QTest::keyClicks(child<QLineEdit>(dialog, "txt_Workout"), "nothing like it");
    QTest::mouseClick(child<QPushButton>(dialog, "cmdQBEApply"), Qt::LeftButton);

    QCOMPARE(m_host->statements.size(), 1);
    QCOMPARE(m_platform->messageTexts(), QStringList {"No matching records found."});
    QCOMPARE(m_platform->messages.first().style, int(MsgStyle::Information));
    // After no match the host shows the whole table once, and the dialog stays open for another
    // try.
    QCOMPARE(m_host->wholeTables, 1);
    QVERIFY(dialog.isVisible());

    // The user changes the criteria and tries again.
    m_host->answer = QueryHost::Opened::Matched;
    QTest::mouseClick(child<QPushButton>(dialog, "cmdQBEApply"), Qt::LeftButton);
    // The same dialog sends a second statement, and a match closes it.
    QCOMPARE(m_host->statements.size(), 2);
    QVERIFY(!dialog.isVisible());
}

void TestQueryDialog::failuresCloseOverTheWholeTable_data()
{
    QTest::addColumn<bool>("throws");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("an error") << true << QStringList {"The engine could not read the query."};
    // The Failed answer without a throw adds no message of its own.
    QTest::newRow("the open failed and said so") << false << QStringList {};
}

void TestQueryDialog::failuresCloseOverTheWholeTable()
{
    QFETCH(bool, throws);
    QFETCH(QStringList, messages);
    m_host->fails = throws;
    m_host->answer = QueryHost::Opened::Failed;
    QueryByExampleDialog &dialog = open();
    tick(dialog, 1);
    clickIndicator(child<QRadioButton>(dialog, "optOrderBy2"));
    QTest::mouseClick(child<QPushButton>(dialog, "cmdQBEApply"), Qt::LeftButton);

    QCOMPARE(m_platform->messageTexts(), messages);
    if (throws)
        QCOMPARE(m_platform->messages.first().style, int(MsgStyle::Exclamation));
    // A failed query never enters query mode.
    QVERIFY(m_host->queryModes.isEmpty());
    QCOMPARE(m_host->wholeTables, 1);
    QVERIFY(!dialog.isVisible());
    // Time was clicked before Apply, and after the failure the order goes back to Date.
    QCOMPARE(m_host->orders.last(), QuerySortOrder::Date);
    // The wait cursor is removed even when openQuery throws.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestQueryDialog::cancelPutsTheOrderBack_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestQueryDialog::cancelPutsTheOrderBack()
{
    QFETCH(bool, escape);
    QueryByExampleDialog &dialog = open();
    tick(dialog, 3);
    clickIndicator(child<QRadioButton>(dialog, "optOrderBy2"));
    if (escape)
        QTest::keyClick(child<QLineEdit>(dialog, "txtDistance"), Qt::Key_Escape);
    else
        QTest::mouseClick(child<QPushButton>(dialog, "cmdQBECancel"), Qt::LeftButton);
    // The click sent Time, and closing sent Date back.
    QCOMPARE(m_host->orders, QList<QuerySortOrder>({QuerySortOrder::Time, QuerySortOrder::Date}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(m_host->statements.isEmpty());
    QCOMPARE(m_host->wholeTables, 0);
}

QTEST_MAIN(TestQueryDialog)
#include "tst_querydialog.moc"

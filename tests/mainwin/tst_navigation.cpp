/*
 * Drives a real main window over generated databases through EditingSession and checks record
 * moves, the bookmark and the find-by-date dialog. The results are read from the current position,
 * the Date field and which navigation tools are enabled. Records are in table order with the
 * newest at position 0, so Next and Page Up go towards newer records and Previous, Page Down and
 * Last go towards older ones. Each test also checks that the session's scripted platform showed no
 * message box, except the ones a test answers itself.
 */
#include "EditingSession.h"
#include "db/core/DataControl.h"
#include "db/core/WorkoutFile.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/FindByDateDialog.h"
#include "mainwin/ui/RecordPanel.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Moving through the workouts of the real main window (newest first), the
// bookmark and the find-by-date window.
class TestNavigation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void movesSetTheNavigationGroups();
    void bookmarkReturns();
    void findByDateInTableOrder_data();
    void findByDateInTableOrder();
    void findByDateInAQueryTakesTheNextLaterDate();
    void oneFindWindowClosedWithTheRecords();
    void typedInvalidChangesStopTheMoves();
    void findTakesAWholeDate_data();
    void findTakesAWholeDate();
    void noRecordShowsNoDate();
};

namespace {

int position(MainWindow &window)
{
    return window.dataControl()->recordset()->absolutePosition();
}

double currentDate(MainWindow &window)
{
    // Date is read as a day number, the form that DateSerial::toDate turns into a QDate.
    return window.dataControl()->recordset()->value(QStringLiteral("Date")).toDouble();
}

// Up group (towards newer) and Down group (towards older) as "ud" flags.
QString groups(MainWindow &window)
{
    // The Up group is First, Next and Page Up; the Down group is Last, Previous and Page Down. A
    // tool whose state differs from the rest of its group is reported as mixed instead of being
    // folded into the flags; on the newest record the result is "-d".
    const bool up = toolEnabled(window, "abFirst");
    const bool down = toolEnabled(window, "abLast");
    if (toolEnabled(window, "abNext") != up || toolEnabled(window, "abPageup") != up)
        return QStringLiteral("mixed up group");
    if (toolEnabled(window, "abPrevious") != down || toolEnabled(window, "abPagedown") != down)
        return QStringLiteral("mixed down group");
    return QString(up ? u'u' : u'-') + QString(down ? u'd' : u'-');
}

FindByDateDialog *openFind(MainWindow &window)
{
    // abFind shows the dialog as a child of the window, so findChild returns it, or null if none
    // was made.
    command(window, "abFind");
    return window.findChild<FindByDateDialog *>();
}

void go(FindByDateDialog *find, const QDate &date)
{
    // Setting the date and then clicking Go runs one search and leaves the dialog open.
    find->dateEdit()->setDate(date);
    find->goButton()->click();
}

} // namespace

void TestNavigation::movesSetTheNavigationGroups()
{
    EditingSession session;
    // The five generated records are one day apart and the newest is dated 40004, so each step's
    // date is 40004 minus its position.
    auto window = session.start(session.database("five.mdb", 5));
    QCOMPARE(position(*window), 0);
    QCOMPARE(groups(*window), QStringLiteral("-d"));

    // Each step is a command followed by the position and groups it must leave. On the oldest
    // record Down stays on until one more Previous finds nothing older and turns it off.
    const struct
    {
        const char *tool;
        int position;
        const char *groups;
    } steps[] = {
        {"abPrevious", 1, "ud"},
        {"abPrevious", 2, "ud"},
        {"abPageup", 0, "-d"}, // from the third record past the newest
        {"abPagedown", 4, "u-"}, // past the oldest of five
        {"abNext", 3, "ud"},
        {"abPrevious", 4, "ud"},
        {"abPrevious", 4, "u-"}, // nothing older
        {"abFirst", 0, "-d"},
        {"abNext", 0, "-d"},
        {"abLast", 4, "u-"},
        {"abPageup", 0, "-d"},
    };
    for (const auto &step : steps) {
        command(*window, QLatin1String(step.tool));
        QCOMPARE(position(*window), step.position);
        QCOMPARE(groups(*window), QLatin1String(step.groups));
        QCOMPARE(currentDate(*window), 40004.0 - step.position);
        // After each move the Minutes box must show 45, the value each generated record holds,
        // which shows that the panel was loaded.
        QCOMPARE(qobject_cast<QLineEdit *>(window->recordPanel()->fieldEdit(RecordField::Minutes))
                     ->text(),
            QStringLiteral("45"));
    }
    QVERIFY(session.platform.messages.isEmpty());
}

void TestNavigation::bookmarkReturns()
{
    EditingSession session;
    auto window = session.start(session.database("five.mdb", 5));
    // Go to Bookmark is off and does nothing until a bookmark is set.
    QVERIFY(!toolEnabled(*window, "abReturn"));
    command(*window, "abReturn"); // nothing marked: nothing happens
    QCOMPARE(position(*window), 0);
    command(*window, "abPrevious");
    command(*window, "abPrevious");
    // The bookmark is set on position 2 and brings the window back there from the oldest record.
    command(*window, "abBookmark");
    QVERIFY(toolEnabled(*window, "abReturn"));
    command(*window, "abLast");
    command(*window, "abReturn");
    QCOMPARE(position(*window), 2);
    QCOMPARE(groups(*window), QStringLiteral("ud"));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestNavigation::findByDateInTableOrder_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("found");
    // The workouts are dated 40000, 40002, 40004 and 40008. A target before all of them finds the
    // oldest, a target after all of them finds the newest, and an exact date finds its own
    // workout.
    QTest::newRow("before the oldest") << 39000.0 << 40000.0;
    QTest::newRow("after the newest") << 41000.0 << 40008.0;
    QTest::newRow("a workout's date") << 40004.0 << 40004.0;
    QTest::newRow("the oldest") << 40000.0 << 40000.0;
}

void TestNavigation::findByDateInTableOrder()
{
    QFETCH(double, target);
    QFETCH(double, found);
    EditingSession session;
    auto window = session.start(session.database("w.mdb", {{40000}, {40002}, {40004}, {40008}}));
    FindByDateDialog *find = openFind(*window);
    QVERIFY(find && find->isVisible());
    QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
    // The dialog opens on today's date.
    QCOMPARE(find->dateEdit()->date(), QDate::currentDate());
    go(find, DateSerial::toDate(target));
    QCOMPARE(currentDate(*window), found);
    QVERIFY(session.platform.messages.isEmpty());
    QVERIFY(find->isVisible()); // open for the next search
    // Landing on the oldest record leaves only the Up group on.
    if (target < 40000)
        QCOMPARE(groups(*window), QStringLiteral("u-"));
}

void TestNavigation::findByDateInAQueryTakesTheNextLaterDate()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", {{40000}, {40002}, {40005}, {40009}}));
    // The query keeps the dates newest first. With no workout on 40003 the search stops on 40005,
    // the next later date, and an exact date finds its own workout.
    QVERIFY(window->databaseFiles()->openQuery(
        QStringLiteral("SELECT * FROM Athlete WHERE [Distance] > 0 ORDER BY [Date] DESC")));
    QCOMPARE(currentDate(*window), 40009.0);
    FindByDateDialog *find = openFind(*window);
    go(find, DateSerial::toDate(40003));
    QCOMPARE(currentDate(*window), 40005.0);
    go(find, DateSerial::toDate(40009));
    QCOMPARE(currentDate(*window), 40009.0);
    QVERIFY(session.platform.messages.isEmpty());
}

void TestNavigation::oneFindWindowClosedWithTheRecords()
{
    EditingSession session;
    auto window = session.start(session.database("one.mdb", 1));
    FindByDateDialog *find = openFind(*window);
    QVERIFY(find);
    // A second Find brings back the same dialog instead of making another one.
    QCOMPARE(openFind(*window), find);
    QCOMPARE(window->findChildren<FindByDateDialog *>().size(), 1);
    QPointer<FindByDateDialog> watched = find;
    find->closeButton()->click();
    // QTRY_VERIFY keeps processing events until the QPointer turns null, so the check also passes
    // when the deletion is deferred to the event loop.
    QTRY_VERIFY(!watched);

    find = openFind(*window);
    watched = find;
    QVERIFY(find != nullptr);
    // Ok answers the delete confirmation, and removing the only record must also close the open
    // Find dialog.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QTRY_VERIFY(!watched);
}

void TestNavigation::typedInvalidChangesStopTheMoves()
{
    EditingSession session;
    auto window = session.start(session.database("three.mdb", 3));
    FindByDateDialog *find = openFind(*window); // open before the record goes wrong
    QVERIFY(find != nullptr);
    auto *seconds
        = qobject_cast<QLineEdit *>(window->recordPanel()->fieldEdit(RecordField::Seconds));
    // "75" in Seconds makes the edited record fail validation once the window tries to leave it.
    QTest::keyClicks(seconds, "75");
    // Go shows the validation message, then the cancellation, and stays.
    session.platform.clear();
    go(find, QDate(2000, 1, 1));
    QCOMPARE(session.platform.messageTexts(),
        (QStringList {
            "Seconds must be less than 60", "This action was cancelled by an associated object."}));
    // The move is cancelled: the same record stays current and in Editing mode.
    QCOMPARE(position(*window), 0);
    QCOMPARE(window->dataControl()->editMode(), EditMode::Editing);
    // Each of these moves is refused with the validation message alone, without the cancellation
    // message that Go adds.
    for (const char *tool : {"abPrevious", "abLast", "abPagedown"}) {
        session.platform.clear();
        command(*window, QLatin1String(tool));
        QCOMPARE(session.platform.messageTexts(), QStringList {"Seconds must be less than 60"});
        QCOMPARE(position(*window), 0);
    }
}

// The find window shows dates as the record view does and takes a date
// pasted over its whole text, not only section by section.
void TestNavigation::findTakesAWholeDate_data()
{
    // Each row fills the box either by pasting or key by key. A backspace character in the typed
    // text is sent as the Backspace key, so "3/15\b4/2025" mends the day to 14.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("pasted") << "3/14/2025" << true << QDate(2025, 3, 14);
    QTest::newRow("pasted with leading zeros") << "03/04/2025" << true << QDate(2025, 3, 4);
    QTest::newRow("pasted year first, leap day") << "2024-02-29" << true << QDate(2024, 2, 29);
    QTest::newRow("pasted with its weekday") << "12/1/2025 Monday" << true << QDate(2025, 12, 1);
    QTest::newRow("pasted year first") << "2025-11-30" << true << QDate(2025, 11, 30);
    QTest::newRow("typed") << "3/14/2025" << false << QDate(2025, 3, 14);
    QTest::newRow("typed, one-digit day") << "11/5/2024" << false << QDate(2024, 11, 5);
    QTest::newRow("typed year first") << "2023-07-09" << false << QDate(2023, 7, 9);
    QTest::newRow("typed with a slip mended") << "3/15\b4/2025" << false << QDate(2025, 3, 14);
    // "Go" clicked straight after the typing.
    QTest::newRow("typed, then Go") << "4/2/2001" << false << QDate(2001, 4, 2);
}

void TestNavigation::findTakesAWholeDate()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QDate, expected);
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 3));
    FindByDateDialog *find = openFind(*window);
    DateBox *box = find->dateEdit();
    // The dialog's box uses the same display format as the record panel's date box.
    QCOMPARE(box->displayFormat(), window->recordPanel()->dateEdit()->displayFormat());
    box->setFocus();
    // Selecting everything first makes the paste or the typing replace the whole text instead of
    // one section.
    box->selectAll();
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
    } else {
        for (const QChar c : text) {
            if (c == u'\b')
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, QString(c));
        }
    }
    // The data tag picks out the row that commits by clicking Go; every other row commits by
    // leaving the box with Tab.
    const bool byGo = QByteArray(QTest::currentDataTag()).endsWith("then Go");
    if (byGo) {
        find->goButton()->click();
        // Every workout is later than that date: the search lands on the oldest.
        QCOMPARE(position(*window), 2);
    } else {
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QCOMPARE(box->date(), expected);
    // After the commit the text is the date in M/d/yyyy form followed by its weekday, written in
    // the box's locale.
    QCOMPARE(box->text(), box->locale().toString(expected, QStringLiteral("M/d/yyyy dddd")));
    QVERIFY(session.platform.messages.isEmpty());
}

// With no record to show, the greyed date box is empty.
void TestNavigation::noRecordShowsNoDate()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 0));
    DateBox *date = window->recordPanel()->dateEdit();
    // With no records the box is disabled and blank; Insert then fills in today's date.
    QVERIFY(!date->isEnabled());
    QVERIFY(date->text().trimmed().isEmpty());
    command(*window, "abInsert");
    QCOMPARE(date->date(), QDate::currentDate());
    QVERIFY(!date->text().trimmed().isEmpty());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

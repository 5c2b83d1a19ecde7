/*
 * Edits workouts in a real main window over generated databases, through commands, typed keys and
 * direct box setters. Each result is checked in three places: the record panel's boxes and labels,
 * the DataControl's edit mode and buffered values, and the recordset fields after a commit.
 * Validation runs when a record is saved or left; a refusal shows one message through the
 * session's scripted platform, keeps the edit mode and puts the focus in the failing box. The
 * distance box's key filter takes unit keys that convert the value, and the pace and total-time
 * labels follow the time and distance boxes.
 */
#include "EditingSession.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/SqlStatement.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordNavigator.h"
#include "mainwin/ui/RecordPanel.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

// Editing workouts in the record view of the real main window: inserting,
// saving, cancelling and deleting, the validation before a record is stored
// or left, the key filter with its unit keys, and the derived pace.
class TestRecordEditing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newWorkoutShowsItsPaceAndIsStoredInDateOrder();
    void cancelledInsertGoesBack_data();
    void cancelledInsertGoesBack();
    void deleteAsksAndMovesOn();
    void validationRefusesWithOneMessage_data();
    void validationRefusesWithOneMessage();
    void invalidNewRecordBlocksEveryMove();
    void unitKeysConvertTheDistance_data();
    void unitKeysConvertTheDistance();
    void clearedNumberBoxReadsZero();
    void everyBoxWritesItsOwnField_data();
    void everyBoxWritesItsOwnField();
    void wholeNumberFieldsRoundHalvesAwayFromZero_data();
    void wholeNumberFieldsRoundHalvesAwayFromZero();
    void changedWorkoutTypeIsStoredOnLeaving();
    void storedSportIsFoundByItsTrimmedName();
    void sportPictureClicksChangeTheSport();
    void longCommentShowsItsStartAndIsKept();
};

// Texts put into boxes, in order.
using BoxTexts = QList<std::pair<RecordField, QString>>;
// The box a refusal puts the focus in; none when the record is stored.
using Focus = std::optional<RecordField>;
// These declarations let RecordField, BoxTexts and Focus serve as QTest data columns read by
// QFETCH.
Q_DECLARE_METATYPE(RecordField)
Q_DECLARE_METATYPE(BoxTexts)
Q_DECLARE_METATYPE(Focus)

namespace {

QLineEdit *box(MainWindow &window, RecordField field)
{
    return qobject_cast<QLineEdit *>(window.recordPanel()->fieldEdit(field));
}

// Types into a box as the user does, key by key.
void type(MainWindow &window, RecordField field, const QString &text)
{
    // Selecting everything first makes the typed text replace the box's content; keyClicks sends
    // each character through the key filter, as a user's keys would go.
    QLineEdit *line = box(window, field);
    line->selectAll();
    QTest::keyClicks(line, text);
}

QString sep(MainWindow &window)
{
    // Data rows write decimals with a dot and swap it for this separator, so the same rows hold
    // under any locale.
    return window.state().decimalSeparator();
}

QVariant current(MainWindow &window, const char *field)
{
    // This reads the recordset, which holds the stored record; unsaved edits are only in
    // DataControl until a commit.
    return window.dataControl()->recordset()->value(QLatin1String(field));
}

int position(MainWindow &window)
{
    return window.dataControl()->recordset()->absolutePosition();
}

const QString MinutesMessage = QStringLiteral("Minutes must be less than 60");

} // namespace

void TestRecordEditing::newWorkoutShowsItsPaceAndIsStoredInDateOrder()
{
    EditingSession session;
    // Metric units make Distance kilometres and the pace a time per kilometre.
    session.store().setBoolean(SettingsKey::Metric, true);
    auto window = session.start(session.database("new.mdb", 0));
    QVERIFY(window->state().databaseOpen());
    QVERIFY(toolEnabled(*window, "abInsert") && !toolEnabled(*window, "abSave"));

    // Insert enters Adding mode with today's date: Save turns on, and Insert and Delete turn off.
    command(*window, "abInsert");
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QVERIFY(toolEnabled(*window, "abSave") && !toolEnabled(*window, "abInsert"));
    QVERIFY(!toolEnabled(*window, "abDelete"));
    QCOMPARE(window->recordPanel()->dateEdit()->date(), QDate::currentDate());
    command(*window, "abSrunning");
    type(*window, RecordField::Distance, "10");
    type(*window, RecordField::Hours, "0");
    type(*window, RecordField::Minutes, "45");
    type(*window, RecordField::Seconds, "30");
    // 45:30 over 10 kilometres is 2730 seconds in all, or 273 seconds a kilometre, shown as 4:33.
    QCOMPARE(
        window->recordPanel()->fieldLabel(RecordLabel::Pace)->text(), QStringLiteral("4:33 MPK"));
    QCOMPARE(window->recordPanel()->fieldLabel(RecordLabel::DistanceUnit)->text(),
        QStringLiteral("Kilometers"));
    QCOMPARE(
        window->recordPanel()->fieldLabel(RecordLabel::TotalTime)->text(), QStringLiteral("2730"));

    // Saving ends the edit mode and stores the sport and the values; the new record is marked
    // Training and not Racing.
    command(*window, "abSave");
    QVERIFY2(
        session.platform.messages.isEmpty(), qPrintable(session.platform.messageTexts().join('|')));
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    QVERIFY(!toolEnabled(*window, "abSave"));
    QVERIFY(toolEnabled(*window, "abInsert") && toolEnabled(*window, "abDelete"));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QCOMPARE(current(*window, "Sport").toString(), QStringLiteral("Running"));
    QCOMPARE(current(*window, "Distance").toDouble(), 10.0);
    QCOMPARE(current(*window, "Pace").toString(), QStringLiteral("4:33 MPK"));
    QCOMPARE(current(*window, "Totaltime").toFloat(), 2730.0f);
    QCOMPARE(current(*window, "Training").toBool(), true);
    QCOMPARE(current(*window, "Racing").toBool(), false);

    // An older workout is stored at its place in date order and stays current.
    command(*window, "abInsert");
    // A date one day before the first workout puts this record after it in newest-first order, at
    // position 1, with both navigation groups on.
    window->recordPanel()->dateEdit()->setDate(QDate::currentDate().addDays(-1));
    type(*window, RecordField::Distance, "5");
    type(*window, RecordField::Minutes, "30");
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    QCOMPARE(position(*window), 1);
    QCOMPARE(current(*window, "Distance").toDouble(), 5.0);
    QCOMPARE(box(*window, RecordField::Distance)->text(), QStringLiteral("5"));
    QVERIFY(toolEnabled(*window, "abFirst") && toolEnabled(*window, "abLast"));
}

void TestRecordEditing::cancelledInsertGoesBack_data()
{
    QTest::addColumn<int>("workouts");
    QTest::addColumn<int>("moves"); // older records moved over before the insert
    QTest::newRow("empty database") << 0 << 0;
    QTest::newRow("one workout") << 1 << 0;
    QTest::newRow("from the middle") << 3 << 1;
}

void TestRecordEditing::cancelledInsertGoesBack()
{
    QFETCH(int, workouts);
    QFETCH(int, moves);
    EditingSession session;
    auto window = session.start(session.database("w.mdb", workouts));
    for (int i = 0; i < moves; ++i)
        command(*window, "abPrevious");
    // With no workouts there is no position to return to; -1 marks that case, which is never
    // compared.
    const int before = workouts ? position(*window) : -1;

    command(*window, "abInsert");
    type(*window, RecordField::Distance, "7");
    // Cancel drops the new record with its typed distance. It returns to the record that was
    // current, whose Distance the generated data holds as 10; with an empty database the boxes go
    // back to disabled and empty.
    command(*window, "abCancel");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    QVERIFY(!toolEnabled(*window, "abSave"));
    QVERIFY(toolEnabled(*window, "abInsert"));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), workouts);
    if (workouts == 0) {
        QVERIFY(!toolEnabled(*window, "abDelete"));
        QVERIFY(!window->recordPanel()->fieldEdit(RecordField::Distance)->isEnabled());
        QCOMPARE(box(*window, RecordField::Distance)->text(), QString());
    } else {
        QCOMPARE(position(*window), before);
        QVERIFY(toolEnabled(*window, "abDelete"));
        QCOMPARE(box(*window, RecordField::Distance)->text(), QStringLiteral("10"));
    }
}

void TestRecordEditing::deleteAsksAndMovesOn()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 3));

    // Cancel keeps the record; the question is asked as designed.
    session.platform.answerNextMessage(MsgResult::Cancel);
    command(*window, "abDelete");
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 3);
    QCOMPARE(session.platform.messages.size(), 1);
    // Only Cancel was answered, so the question's text, style and caption are checked and nothing
    // was removed.
    const ScriptedPlatform::Message asked = session.platform.messages.first();
    QCOMPARE(asked.text,
        QStringLiteral("Are you sure you want to delete\r\nthe current record?\r\nIf you do this "
                       "record will be permanently lost.\r\nChose Ok to make deletion, Cancel to "
                       "ignore.\r\n"));
    QCOMPARE(asked.style, 305);
    QCOMPARE(asked.caption, QStringLiteral("Confirm Deletion"));

    // The newest goes; the next older one is current.
    command(*window, "abPrevious");
    command(*window, "abBookmark");
    QVERIFY(toolEnabled(*window, "abReturn"));
    command(*window, "abFirst");
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    // After the newest record goes, the next older one, at 40001, is current.
    QCOMPARE(current(*window, "Date").toDouble(), 40001.0);

    // The bookmarked record goes: Go to Bookmark is off.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QVERIFY(!toolEnabled(*window, "abReturn"));
    QVERIFY(window->session().savedBookmark().isEmpty());
    QCOMPARE(current(*window, "Date").toDouble(), 40000.0);

    // The only record goes: no records are left to show.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 0);
    QVERIFY(toolEnabled(*window, "abInsert"));
    QVERIFY(!toolEnabled(*window, "abDelete") && !toolEnabled(*window, "abFind"));
    QVERIFY(!window->recordPanel()->fieldEdit(RecordField::Distance)->isEnabled());
    // Each Delete asks one question: the Cancel and three Oks make four.
    QCOMPARE(session.platform.messages.size(), 4);
}

void TestRecordEditing::validationRefusesWithOneMessage_data()
{
    using F = RecordField;
    QTest::addColumn<BoxTexts>("texts");
    QTest::addColumn<QString>("message"); // empty: stored
    QTest::addColumn<Focus>("focus");
    QTest::newRow("minutes 59") << BoxTexts {{F::Minutes, "59"}} << QString() << Focus();
    QTest::newRow("minutes 60") << BoxTexts {{F::Minutes, "60"}} << MinutesMessage
                                << Focus(F::Minutes);
    QTest::newRow("seconds 59.99") << BoxTexts {{F::Seconds, "59.99"}} << QString() << Focus();
    QTest::newRow("seconds 60") << BoxTexts {{F::Seconds, "60"}}
                                << QStringLiteral("Seconds must be less than 60")
                                << Focus(F::Seconds);
    QTest::newRow("seconds text") << BoxTexts {{F::Seconds, "x"}}
                                  << QStringLiteral("You must enter a numeric value for seconds.")
                                  << Focus(F::Seconds);
    QTest::newRow("weight") << BoxTexts {{F::Weight, "heavy"}}
                            << QStringLiteral("You must enter a numeric value for weight.")
                            << Focus(F::Weight);
    QTest::newRow("distance") << BoxTexts {{F::Distance, "far"}}
                              << QStringLiteral("You must enter a numeric value for distance.")
                              << Focus(F::Distance);
    // With three bad boxes only one message is shown, the Seconds one, and the focus goes to that
    // box.
    QTest::newRow("the last failure is shown")
        << BoxTexts {{F::Minutes, "75"}, {F::Weight, "heavy"}, {F::Seconds, "61"}}
        << QStringLiteral("Seconds must be less than 60") << Focus(F::Seconds);
}

void TestRecordEditing::validationRefusesWithOneMessage()
{
    QFETCH(BoxTexts, texts);
    QFETCH(QString, message);
    QFETCH(Focus, focus);
    EditingSession session;
    // The Weight setting puts the weight box in the panel for the weight row.
    session.store().setBoolean(SettingsKey::Weight, true);
    auto window = session.start(session.database("w.mdb", 1));
    // The window is shown and exposed so that the focus set by a refusal can be read back from
    // focusWidget.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    command(*window, "abInsert");
    for (auto [field, text] : texts) {
        // The structured binding copies each pair, so swapping in the local separator leaves the
        // row's data unchanged.
        text.replace(u'.', sep(*window));
        // Set as a paste would: the key filter would refuse the letters.
        window->recordPanel()->setBoxText(field, text);
    }
    command(*window, "abSave");
    if (message.isEmpty()) {
        QVERIFY2(session.platform.messages.isEmpty(),
            qPrintable(session.platform.messageTexts().join('|')));
        // A stored insert makes two records with the one that was generated.
        QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
        QVERIFY(!window->session().recordInvalid());
        return;
    }
    QCOMPARE(session.platform.messageTexts(), QStringList {message});
    QCOMPARE(session.platform.messages.first().style, 48);
    QVERIFY(window->session().recordInvalid());
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QVERIFY(focus);
    QCOMPARE(window->focusWidget(), window->recordPanel()->fieldEdit(*focus));
    // The failing box's whole text is selected, ready to be typed over.
    QCOMPARE(box(*window, *focus)->selectedText(), box(*window, *focus)->text());
}

void TestRecordEditing::invalidNewRecordBlocksEveryMove()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 3));
    command(*window, "abPrevious");
    command(*window, "abInsert");
    type(*window, RecordField::Minutes, "60");
    RecordNavigator *navigator = window->navigator();
    // The list holds every navigator move, the bookmark calls and Find; nullptr stands for asking
    // the editor for another new record. Each must be refused with the Minutes message and leave
    // the record in Adding mode.
    const QList<void (RecordNavigator::*)()> moves = {&RecordNavigator::moveToFirst,
        &RecordNavigator::moveUp, &RecordNavigator::moveDown, &RecordNavigator::moveToLast,
        &RecordNavigator::movePageUp, &RecordNavigator::movePageDown, &RecordNavigator::setBookmark,
        &RecordNavigator::returnToBookmark, &RecordNavigator::findByDate, nullptr};
    for (auto move : moves) {
        session.platform.clear();
        if (move)
            (navigator->*move)();
        else
            window->recordEditor()->newRecord();
        QCOMPARE(session.platform.messageTexts(), QStringList {MinutesMessage});
        QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    }
    // Find is refused before its dialog is made.
    QVERIFY(!window->findChild<QDialog *>(QStringLiteral("frm_Find")));

    // Put right, the record is stored and the moves work again.
    session.platform.clear();
    type(*window, RecordField::Minutes, "50");
    // Once the minutes are valid, the first move stores the new record, which brings the count to
    // four, and lands on position 0.
    command(*window, "abFirst");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 4);
    QCOMPARE(position(*window), 0);
}

void TestRecordEditing::unitKeysConvertTheDistance_data()
{
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("sportTool");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // 12.5 kilometres is 7.77 miles and 1 mile is 1609.34 metres, both to two places; K alone on
    // an empty box converts 0. Only the upper-case key of the other unit system converts: K in
    // English units and M in metric. Any other letter is dropped and the number stays as typed,
    // and a second separator is dropped as well, leaving 1.23.
    QTest::newRow("miles from kilometres") << false << "abSrunning"
                                           << "12.5K"
                                           << "7.77";
    QTest::newRow("metres from miles") << true << "abSswimming"
                                       << "1M"
                                       << "1609.34";
    QTest::newRow("empty box") << false << "abSrunning"
                               << "K"
                               << "0.00";
    QTest::newRow("yards refused in English units") << false << "abSrunning"
                                                    << "5Y"
                                                    << "5";
    QTest::newRow("kilometres refused in metric units") << true << "abSrunning"
                                                        << "5K"
                                                        << "5";
    QTest::newRow("lower case refused") << false << "abSrunning"
                                        << "5k"
                                        << "5";
    QTest::newRow("one separator only") << false << "abSrunning"
                                        << "1.2.3"
                                        << "1.23";
}

void TestRecordEditing::unitKeysConvertTheDistance()
{
    QFETCH(bool, metric);
    QFETCH(QString, sportTool);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    EditingSession session;
    session.store().setBoolean(SettingsKey::Metric, metric);
    auto window = session.start(session.database("w.mdb", 1));
    command(*window, "abInsert");
    command(*window, sportTool);
    // A new record starts with an empty Distance box.
    QCOMPARE(box(*window, RecordField::Distance)->text(), QString());
    typed.replace(u'.', sep(*window));
    QTest::keyClicks(box(*window, RecordField::Distance), typed);
    QCOMPARE(box(*window, RecordField::Distance)->text(), expected.replace(u'.', sep(*window)));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestRecordEditing::clearedNumberBoxReadsZero()
{
    EditingSession session;
    session.store().setBoolean(SettingsKey::Weight, true);
    auto window = session.start(session.database("w.mdb", 1));
    // Loading leaves an empty weight empty.
    QCOMPARE(box(*window, RecordField::Weight)->text(), QString());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);

    QLineEdit *minutes = box(*window, RecordField::Minutes);
    QCOMPARE(minutes->text(), QStringLiteral("45"));
    minutes->selectAll();
    // Clearing a number box leaves 0 in the box and in the field, starts Editing, and brings the
    // total-time label to 0.
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QCOMPARE(minutes->text(), QStringLiteral("0"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::Editing);
    QCOMPARE(window->dataControl()->value("Timeminute").toInt(), 0);
    QCOMPARE(
        window->recordPanel()->fieldLabel(RecordLabel::TotalTime)->text(), QStringLiteral("0"));

    // Cancel brings the stored record back.
    command(*window, "abCancel");
    QCOMPARE(minutes->text(), QStringLiteral("45"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
}

void TestRecordEditing::wholeNumberFieldsRoundHalvesAwayFromZero_data()
{
    QTest::addColumn<RecordField>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    // 2.5 gives 3 and 2.49 gives 2: halves always go up, where rounding to even would give 2 for
    // 2.5.
    QTest::newRow("hours 2.5") << RecordField::Hours << "2.5"
                               << "Timehour" << 3;
    QTest::newRow("hours 3.5") << RecordField::Hours << "3.5"
                               << "Timehour" << 4;
    QTest::newRow("hours 2.49") << RecordField::Hours << "2.49"
                                << "Timehour" << 2;
    QTest::newRow("minutes 10.5") << RecordField::Minutes << "10.5"
                                  << "Timeminute" << 11;
    QTest::newRow("heart rate 140.5") << RecordField::HeartRate << "140.5"
                                      << "Heart Rate" << 141;
}

void TestRecordEditing::everyBoxWritesItsOwnField_data()
{
    QTest::addColumn<RecordField>("field");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    // The object names run from txtdbRecord0 to txtdbRecord8 in field order; stored is the field's
    // name in DataControl.
    QTest::newRow("distance") << RecordField::Distance << "txtdbRecord0"
                              << "Distance"
                              << "12.5";
    QTest::newRow("hours") << RecordField::Hours << "txtdbRecord1"
                           << "Timehour"
                           << "2";
    QTest::newRow("minutes") << RecordField::Minutes << "txtdbRecord2"
                             << "Timeminute"
                             << "7";
    QTest::newRow("seconds") << RecordField::Seconds << "txtdbRecord3"
                             << "Timesec"
                             << "30.5";
    QTest::newRow("weight") << RecordField::Weight << "txtdbRecord4"
                            << "Weight"
                            << "70.5";
    QTest::newRow("heart rate") << RecordField::HeartRate << "txtdbRecord5"
                                << "Heart Rate"
                                << "150";
    QTest::newRow("location") << RecordField::Location << "txtdbRecord6"
                              << "Route"
                              << "Park";
    QTest::newRow("workout") << RecordField::Workout << "txtdbRecord7"
                             << "Workout"
                             << "Hills";
    QTest::newRow("comments") << RecordField::Comments << "txtdbRecord8"
                              << "Comments"
                              << "Windy";
}

// The box a field is addressed by is the one of its object name, and what
// the user types there goes into that field and no other.
void TestRecordEditing::everyBoxWritesItsOwnField()
{
    QFETCH(RecordField, field);
    QFETCH(QString, objectName);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    EditingSession session;
    // The Weight and HeartRate settings make those two boxes part of the panel.
    session.store().setBoolean(SettingsKey::Weight, true);
    session.store().setBoolean(SettingsKey::HeartRate, true);
    auto window = session.start(session.database("w.mdb", 1));
    QWidget *edit = window->recordPanel()->fieldEdit(field);
    QCOMPARE(edit, window->findChild<QWidget *>(objectName));
    // All nine fields are read before typing so that each field other than the target can be
    // checked as unchanged afterwards.
    const QStringList fields = {"Distance", "Timehour", "Timeminute", "Timesec", "Weight",
        "Heart Rate", "Route", "Workout", "Comments"};
    QVariantList before;
    for (const QString &name : fields)
        before.append(window->dataControl()->value(name));

    // Both QLineEdit and QPlainTextEdit have a selectAll slot, so invokeMethod serves the line
    // boxes and the comments box alike.
    QVERIFY(QMetaObject::invokeMethod(edit, "selectAll"));
    QTest::keyClicks(edit, QString(typed).replace(u'.', sep(*window)));
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant now = window->dataControl()->value(fields[i]);
        // The changed field reads back the typed text with a dot, since QVariant turns a number
        // into a string that way; every other field must still equal its earlier value.
        if (fields[i] == stored)
            QCOMPARE(now.toString(), typed);
        else
            QVERIFY2(now == before[i], qPrintable(fields[i]));
    }
}

// Pasted decimals in a whole-number box are stored rounded, halves up.
void TestRecordEditing::wholeNumberFieldsRoundHalvesAwayFromZero()
{
    QFETCH(RecordField, box);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, stored);
    EditingSession session;
    session.store().setBoolean(SettingsKey::HeartRate, true);
    auto window = session.start(session.database("w.mdb", 1));
    // The local box hides the helper of the same name, so the call below names it ::box. setText
    // puts the text in as a paste would, past the key filter, and the field takes the rounded
    // value at once.
    const QChar separator = window->state().decimalPoint();
    ::box(*window, box)->setText(QString(text).replace(u'.', separator));
    QCOMPARE(window->dataControl()->value(field).toInt(), stored);
}

void TestRecordEditing::changedWorkoutTypeIsStoredOnLeaving()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 2));
    // Checking the second workout-type button does not start editing, yet the change is stored
    // when the record is left: coming back shows Racing on and Training off.
    window->recordPanel()->workoutTypeButton(1)->setChecked(true);
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    command(*window, "abPrevious");
    QVERIFY(session.platform.messages.isEmpty());
    command(*window, "abFirst");
    QCOMPARE(current(*window, "Racing").toBool(), true);
    QCOMPARE(current(*window, "Training").toBool(), false);
    QVERIFY(window->recordPanel()->workoutTypeButton(1)->isChecked());

    // A sport chosen and then cancelled is not stored.
    command(*window, "abSswimming");
    // Swimming is sport 3 and Running is 2; cancelling restores the record's sport, and nothing is
    // stored.
    QCOMPARE(window->session().currentSport(), 3);
    command(*window, "abCancel");
    QCOMPARE(window->session().currentSport(), 2);
    command(*window, "abPrevious");
    command(*window, "abFirst");
    QCOMPARE(current(*window, "Sport").toString(), QStringLiteral("Running"));
}

void TestRecordEditing::storedSportIsFoundByItsTrimmedName()
{
    EditingSession session;
    // "Swimming" with trailing spaces matches sport 3, with yards as its distance unit; Curling
    // reads as sport 7, with no message and no edit.
    auto window = session.start(session.database(
        "w.mdb", {{40000, QStringLiteral("Curling")}, {40001, QStringLiteral("Swimming  ")}}));
    QCOMPARE(window->session().currentSport(), 3);
    QCOMPARE(window->recordPanel()->fieldLabel(RecordLabel::DistanceUnit)->text(),
        QStringLiteral("Yards"));
    command(*window, "abPrevious");
    QCOMPARE(window->session().currentSport(), 7);
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
}

void TestRecordEditing::sportPictureClicksChangeTheSport()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    QLabel *picture = window->recordPanel()->sportPicture();
    const int count = window->sports().count();
    QCOMPARE(window->session().currentSport(), 2);
    // Right clicks step the sport down and wrap from 1 to the last sport; left clicks step it up
    // and wrap from the last to 1. Four more left clicks from 1 reach 5.
    QTest::mouseClick(picture, Qt::RightButton);
    QCOMPARE(window->session().currentSport(), 1);
    QTest::mouseClick(picture, Qt::RightButton);
    QCOMPARE(window->session().currentSport(), count);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(window->session().currentSport(), 1);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(window->session().currentSport(), 5); // Weights: no distance
    // Weights hides the distance and the pace and clears the pace value in the buffer.
    QVERIFY(window->recordPanel()->fieldEdit(RecordField::Distance)->isHidden());
    QVERIFY(window->recordPanel()->fieldLabel(RecordLabel::Pace)->isHidden());
    QCOMPARE(window->recordPanel()->fieldLabel(RecordLabel::DistanceUnit)->text(), QString());
    QCOMPARE(window->dataControl()->value("Pace").toString(), QString());

    // Not stored until the record is committed.
    QCOMPARE(
        window->dataControl()->recordset()->value("Sport").toString(), QStringLiteral("Running"));
    // commitPendingChanges must return true here, and only then does the recordset hold the new
    // sport.
    QVERIFY(window->recordEditor()->commitPendingChanges());
    QCOMPARE(
        window->dataControl()->recordset()->value("Sport").toString(), QStringLiteral("Weights"));
    QVERIFY(session.platform.messages.isEmpty());
}

// A comment of megabytes shows at once: its start, in a box that cannot
// change it, and in the grid; the whole text stays stored when the workout
// is changed and saved. A short comment is edited as before.
void TestRecordEditing::longCommentShowsItsStartAndIsKept()
{
    EditingSession session;
    const QString path = session.database("long.mdb", 2);
    // The comment is twenty mebibytes of one letter followed by "end", written by SQL straight
    // into the workout dated 40001.
    const QString comment = QString(20 * 1024 * 1024, u'c') + QStringLiteral("end");
    {
        // The block ends the database's scope before the window opens the same file.
        auto db = Database::open(path);
        SqlStatement update(
            db->handle(), QStringLiteral("UPDATE Athlete SET Comments = ?1 WHERE Date = 40001"));
        update.bindText(1, comment);
        update.exec();
    }
    auto window = session.start(path);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    auto *comments
        = qobject_cast<QPlainTextEdit *>(window->recordPanel()->fieldEdit(RecordField::Comments));
    // The long comment is shown in part: the box is read-only, carries the part-shown tooltip, and
    // holds at most 65536 characters, all of them the comment's own start.
    QVERIFY(comments->isReadOnly());
    QCOMPARE(comments->toolTip(), Strings::text(TextId::CommentShownInPart));
    const QString shown = comments->toPlainText();
    QVERIFY(!shown.isEmpty() && shown.size() <= 65536 && comment.startsWith(shown));
    QAbstractItemModel *grid = window->gridView()->model();
    bool inGrid = false;
    // Every grid cell holds at most 1024 characters, and one of them must hold the start of the
    // comment.
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString cell = grid->index(0, column).data().toString();
        QVERIFY(cell.size() <= 1024);
        inGrid = inGrid || (!cell.isEmpty() && comment.startsWith(cell));
    }
    QVERIFY(inGrid);

    // Saving after editing another box must keep the whole comment, not just the part shown. The
    // check uses == inside QVERIFY so that a failure does not print twenty megabytes.
    type(*window, RecordField::Distance, "12");
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(current(*window, "Distance").toDouble(), 12.0);
    QVERIFY(current(*window, "Comments").toString() == comment);

    // The other record's comment is short, so its box is editable and has no tooltip.
    window->dataControl()->moveNext();
    QVERIFY(!comments->isReadOnly());
    QVERIFY(comments->toolTip().isEmpty());
    QTest::keyClicks(comments, "Easy");
    command(*window, "abSave");
    QCOMPARE(current(*window, "Comments").toString(), QStringLiteral("Easy"));
    window->close();
}

QTEST_MAIN(TestRecordEditing)
#include "tst_recordediting.moc"

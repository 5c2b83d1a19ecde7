#include "EditingSession.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/SqlStatement.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordEditor.h"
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
    void wholeNumberFieldsRoundHalvesAwayFromZero_data();
    void wholeNumberFieldsRoundHalvesAwayFromZero();
    void changedWorkoutTypeIsStoredOnLeaving();
    void storedSportIsFoundByItsTrimmedName();
    void sportPictureClicksChangeTheSport();
    void longCommentShowsItsStartAndIsKept();
};

namespace {

QLineEdit *box(MainWindow &window, int index)
{
    return qobject_cast<QLineEdit *>(window.recordPanel()->fieldEdit(index));
}

// Types into a box as the user does, key by key.
void type(MainWindow &window, int index, const QString &text)
{
    QLineEdit *line = box(window, index);
    line->selectAll();
    QTest::keyClicks(line, text);
}

QString sep(MainWindow &window)
{
    return window.state().DecimalSeparator;
}

QVariant current(MainWindow &window, const char *field)
{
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
    session.store().setBoolean(SettingsKey::Metric, true);
    auto window = session.start(session.database("new.mdb", 0));
    QVERIFY(window->state().DatabaseOpen);
    QVERIFY(toolEnabled(*window, "abInsert") && !toolEnabled(*window, "abSave"));

    command(*window, "abInsert");
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QVERIFY(toolEnabled(*window, "abSave") && !toolEnabled(*window, "abInsert"));
    QVERIFY(!toolEnabled(*window, "abDelete"));
    QCOMPARE(window->recordPanel()->dateEdit()->date(), QDate::currentDate());
    command(*window, "abSrunning");
    type(*window, 0, "10");
    type(*window, 1, "0");
    type(*window, 2, "45");
    type(*window, 3, "30");
    QCOMPARE(window->recordPanel()->fieldLabel(3)->text(), QStringLiteral("4:33 MPK"));
    QCOMPARE(window->recordPanel()->fieldLabel(14)->text(), QStringLiteral("Kilometers"));
    QCOMPARE(window->recordPanel()->fieldLabel(10)->text(), QStringLiteral("2730"));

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
    window->recordPanel()->dateEdit()->setDate(QDate::currentDate().addDays(-1));
    type(*window, 0, "5");
    type(*window, 2, "30");
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    QCOMPARE(position(*window), 1);
    QCOMPARE(current(*window, "Distance").toDouble(), 5.0);
    QCOMPARE(box(*window, 0)->text(), QStringLiteral("5"));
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
    const int before = workouts ? position(*window) : -1;

    command(*window, "abInsert");
    type(*window, 0, "7");
    command(*window, "abCancel");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
    QVERIFY(!toolEnabled(*window, "abSave"));
    QVERIFY(toolEnabled(*window, "abInsert"));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), workouts);
    if (workouts == 0) {
        QVERIFY(!toolEnabled(*window, "abDelete"));
        QVERIFY(!window->recordPanel()->fieldEdit(0)->isEnabled());
        QCOMPARE(box(*window, 0)->text(), QString());
    } else {
        QCOMPARE(position(*window), before);
        QVERIFY(toolEnabled(*window, "abDelete"));
        QCOMPARE(box(*window, 0)->text(), QStringLiteral("10"));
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
    QCOMPARE(current(*window, "Date").toDouble(), 40001.0);

    // The bookmarked record goes: Go to Bookmark is off.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QVERIFY(!toolEnabled(*window, "abReturn"));
    QVERIFY(window->state().SavedBookmark.isEmpty());
    QCOMPARE(current(*window, "Date").toDouble(), 40000.0);

    // The only record goes: no records are left to show.
    session.platform.answerNextMessage(MsgResult::Ok);
    command(*window, "abDelete");
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 0);
    QVERIFY(toolEnabled(*window, "abInsert"));
    QVERIFY(!toolEnabled(*window, "abDelete") && !toolEnabled(*window, "abFind"));
    QVERIFY(!window->recordPanel()->fieldEdit(0)->isEnabled());
    QCOMPARE(session.platform.messages.size(), 4);
}

void TestRecordEditing::validationRefusesWithOneMessage_data()
{
    QTest::addColumn<QStringList>("texts"); // box index, text, box index, text …
    QTest::addColumn<QString>("message"); // empty: stored
    QTest::addColumn<int>("focus");
    QTest::newRow("minutes 59") << QStringList {"2", "59"} << QString() << -1;
    QTest::newRow("minutes 60") << QStringList {"2", "60"} << MinutesMessage << 2;
    QTest::newRow("seconds 59.99") << QStringList {"3", "59.99"} << QString() << -1;
    QTest::newRow("seconds 60") << QStringList {"3", "60"}
                                << QStringLiteral("Seconds must be less than 60") << 3;
    QTest::newRow("seconds text") << QStringList {"3", "x"}
                                  << QStringLiteral("You must enter a numeric value for seconds.")
                                  << 3;
    QTest::newRow("weight") << QStringList {"4", "heavy"}
                            << QStringLiteral("You must enter a numeric value for weight.") << 4;
    QTest::newRow("distance") << QStringList {"0", "far"}
                              << QStringLiteral("You must enter a numeric value for distance.")
                              << 0;
    QTest::newRow("the last failure is shown")
        << QStringList {"2", "75", "4", "heavy", "3", "61"}
        << QStringLiteral("Seconds must be less than 60") << 3;
}

void TestRecordEditing::validationRefusesWithOneMessage()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(int, focus);
    EditingSession session;
    session.store().setBoolean(SettingsKey::Weight, true);
    auto window = session.start(session.database("w.mdb", 1));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    command(*window, "abInsert");
    for (int i = 0; i + 1 < texts.size(); i += 2) {
        QString text = texts[i + 1];
        text.replace(u'.', sep(*window));
        // Set as a paste would: the key filter would refuse the letters.
        window->recordPanel()->setBoxText(texts[i].toInt(), text);
    }
    command(*window, "abSave");
    if (message.isEmpty()) {
        QVERIFY2(session.platform.messages.isEmpty(),
            qPrintable(session.platform.messageTexts().join('|')));
        QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
        QVERIFY(!window->state().RecordInvalid);
        return;
    }
    QCOMPARE(session.platform.messageTexts(), QStringList {message});
    QCOMPARE(session.platform.messages.first().style, 48);
    QVERIFY(window->state().RecordInvalid);
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QCOMPARE(window->focusWidget(), window->recordPanel()->fieldEdit(focus));
    QCOMPARE(box(*window, focus)->selectedText(), box(*window, focus)->text());
}

void TestRecordEditing::invalidNewRecordBlocksEveryMove()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 3));
    command(*window, "abPrevious");
    command(*window, "abInsert");
    type(*window, 2, "60");
    RecordNavigator *navigator = window->navigator();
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
    QVERIFY(!window->findChild<QDialog *>(QStringLiteral("frm_Find")));

    // Put right, the record is stored and the moves work again.
    session.platform.clear();
    type(*window, 2, "50");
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
    QCOMPARE(box(*window, 0)->text(), QString());
    typed.replace(u'.', sep(*window));
    QTest::keyClicks(box(*window, 0), typed);
    QCOMPARE(box(*window, 0)->text(), expected.replace(u'.', sep(*window)));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestRecordEditing::clearedNumberBoxReadsZero()
{
    EditingSession session;
    session.store().setBoolean(SettingsKey::Weight, true);
    auto window = session.start(session.database("w.mdb", 1));
    // Loading leaves an empty weight empty.
    QCOMPARE(box(*window, 4)->text(), QString());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);

    QLineEdit *minutes = box(*window, 2);
    QCOMPARE(minutes->text(), QStringLiteral("45"));
    minutes->selectAll();
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QCOMPARE(minutes->text(), QStringLiteral("0"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::Editing);
    QCOMPARE(window->dataControl()->value("Timeminute").toInt(), 0);
    QCOMPARE(window->recordPanel()->fieldLabel(10)->text(), QStringLiteral("0"));

    // Cancel brings the stored record back.
    command(*window, "abCancel");
    QCOMPARE(minutes->text(), QStringLiteral("45"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
}

void TestRecordEditing::wholeNumberFieldsRoundHalvesAwayFromZero_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::newRow("hours 2.5") << 1 << "2.5"
                               << "Timehour" << 3;
    QTest::newRow("hours 3.5") << 1 << "3.5"
                               << "Timehour" << 4;
    QTest::newRow("hours 2.49") << 1 << "2.49"
                                << "Timehour" << 2;
    QTest::newRow("minutes 10.5") << 2 << "10.5"
                                  << "Timeminute" << 11;
    QTest::newRow("heart rate 140.5") << 5 << "140.5"
                                      << "Heart Rate" << 141;
}

// Pasted decimals in a whole-number box are stored rounded, halves up.
void TestRecordEditing::wholeNumberFieldsRoundHalvesAwayFromZero()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, stored);
    EditingSession session;
    session.store().setBoolean(SettingsKey::HeartRate, true);
    auto window = session.start(session.database("w.mdb", 1));
    const QChar separator = window->state().decimalPoint();
    ::box(*window, box)->setText(QString(text).replace(u'.', separator));
    QCOMPARE(window->dataControl()->value(field).toInt(), stored);
}

void TestRecordEditing::changedWorkoutTypeIsStoredOnLeaving()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 2));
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
    QCOMPARE(window->state().CurrentSport, 3);
    command(*window, "abCancel");
    QCOMPARE(window->state().CurrentSport, 2);
    command(*window, "abPrevious");
    command(*window, "abFirst");
    QCOMPARE(current(*window, "Sport").toString(), QStringLiteral("Running"));
}

void TestRecordEditing::storedSportIsFoundByItsTrimmedName()
{
    EditingSession session;
    auto window = session.start(session.database(
        "w.mdb", {{40000, QStringLiteral("Curling")}, {40001, QStringLiteral("Swimming  ")}}));
    QCOMPARE(window->state().CurrentSport, 3);
    QCOMPARE(window->recordPanel()->fieldLabel(14)->text(), QStringLiteral("Yards"));
    command(*window, "abPrevious");
    QCOMPARE(window->state().CurrentSport, 7);
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->editMode(), EditMode::None);
}

void TestRecordEditing::sportPictureClicksChangeTheSport()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    QLabel *picture = window->recordPanel()->sportPicture();
    const int count = window->sports().count();
    QCOMPARE(window->state().CurrentSport, 2);
    QTest::mouseClick(picture, Qt::RightButton);
    QCOMPARE(window->state().CurrentSport, 1);
    QTest::mouseClick(picture, Qt::RightButton);
    QCOMPARE(window->state().CurrentSport, count);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(window->state().CurrentSport, 1);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(window->state().CurrentSport, 5); // Weights: no distance
    QVERIFY(window->recordPanel()->fieldEdit(0)->isHidden());
    QVERIFY(window->recordPanel()->fieldLabel(3)->isHidden());
    QCOMPARE(window->recordPanel()->fieldLabel(14)->text(), QString());
    QCOMPARE(window->dataControl()->value("Pace").toString(), QString());

    // Not stored until the record is committed.
    QCOMPARE(
        window->dataControl()->recordset()->value("Sport").toString(), QStringLiteral("Running"));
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
    const QString comment = QString(20 * 1024 * 1024, u'c') + QStringLiteral("end");
    {
        auto db = Database::open(path);
        SqlStatement update(
            db->handle(), QStringLiteral("UPDATE Athlete SET Comments = ?1 WHERE Date = 40001"));
        update.bindText(1, comment);
        update.exec();
    }
    auto window = session.start(path);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    auto *comments = qobject_cast<QPlainTextEdit *>(window->recordPanel()->fieldEdit(8));
    QVERIFY(comments->isReadOnly());
    QCOMPARE(comments->toolTip(), Strings::text(TextId::CommentShownInPart));
    const QString shown = comments->toPlainText();
    QVERIFY(!shown.isEmpty() && shown.size() <= 65536 && comment.startsWith(shown));
    QAbstractItemModel *grid = window->gridView()->model();
    bool inGrid = false;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString cell = grid->index(0, column).data().toString();
        QVERIFY(cell.size() <= 1024);
        inGrid = inGrid || (!cell.isEmpty() && comment.startsWith(cell));
    }
    QVERIFY(inGrid);

    type(*window, 0, "12");
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(current(*window, "Distance").toDouble(), 12.0);
    QVERIFY(current(*window, "Comments").toString() == comment);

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

/*
 * Drives the real main window through an EditingSession to check frequent-record templates end to
 * end: saving names in the Frequent Records dialog, refusing a name that differs only in case,
 * storing time parts, deleting, and starting a new record from a template chosen in the toolbar
 * list. The helpers below wrap each step. withTemplatesDialog runs the dialog through the
 * platform's scripted modal callback, and saveTemplate types a name and adds it. choose picks a
 * list entry and emits its activation, and templateNamed reads the stored template straight from
 * the open database. Each test builds its own session and database, so no state crosses from one
 * test to the next.
 */
#include "EditingSession.h"
#include "db/core/DataControl.h"
#include "mainwin/core/FrequentTemplates.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/TemplatesDialog.h"
#include "mainwin/ui/WindowStates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Frequent records in the real main window: the dialog that saves and
// deletes templates, and the toolbar list that starts a workout from one.
class TestFrequentRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saveATemplateAndInsertFromIt();
    void duplicateNameInOtherCaseIsRefused();
    void timePartsOfATemplate_data();
    void timePartsOfATemplate();
    void deletingTheLastTemplateDisablesTheList();
    void templateOfAGoneSportGivesSportSeven();
    void pendingInvalidRecordTakesTheTemplate();
    void listIsUsableOnlyWithNamesToChoose();
};

namespace {

// Returns the panel's editor for field cast to a line edit; the cast gives null for fields whose
// editor is another widget, such as Location, which the first test reaches as a QPlainTextEdit.
QLineEdit *box(MainWindow &window, RecordField field)
{
    return qobject_cast<QLineEdit *>(window.recordPanel()->fieldEdit(field));
}

// The command tool behind the frequent-record list; every usability check in these tests goes
// through it.
CommandTool *combo(MainWindow &window)
{
    return barTool(window, "abInsertfrequent");
}

// The tool and every list a toolbar shows for it are usable alike.
bool listUsable(MainWindow &window)
{
    // The tool's own enabled state is the reference that each toolbar copy of the list is compared
    // against.
    const bool usable = combo(window)->isEnabled();
    const auto lists = window.findChildren<QComboBox *>(QStringLiteral("abInsertfrequent"));
    for (const QComboBox *list : lists) {
        // A list that disagrees with the tool makes the result the opposite of the tool's state.
        if (list->isEnabled() != usable)
            return !usable;
    }
    // With every list agreeing, the result is true only if the tool is enabled and at least one
    // list widget exists; no list at all gives false.
    return usable && !lists.isEmpty();
}

// Runs the Frequent Records command; work is what the user does in its
// window while it is open.
void withTemplatesDialog(
    EditingSession &session, MainWindow &window, const std::function<void(TemplatesDialog &)> &work)
{
    bool opened = false;
    // The platform hands the modal dialog to modalScript, so work runs inside command() while the
    // dialog is up, and no user has to close it.
    session.platform.modalScript = [&](QObject &modal) {
        opened = true;
        work(static_cast<TemplatesDialog &>(modal));
    };
    command(window, "abFrequent");
    // Cleared at once so a later modal in the same session is not handed to this work, whose
    // captured references end with this call.
    session.platform.modalScript = nullptr;
    // Fails the test if the command never raised a modal, because work would then never have run.
    QVERIFY(opened);
}

void saveTemplate(EditingSession &session, MainWindow &window, const QString &name)
{
    withTemplatesDialog(session, window, [&](TemplatesDialog &dialog) {
        // The name is typed key by key, so the name box's length limit applies just as it would
        // for a user.
        QTest::keyClicks(dialog.nameEdit(), name);
        dialog.addButton()->click();
        dialog.closeButton()->click();
    });
}

void choose(MainWindow &window, const QString &name)
{
    CommandTool *list = combo(window);
    // Picks the entry by its text; a name not in items gives index -1.
    list->setListIndex(int(list->items().indexOf(name)));
    // Emitting comboActivated acts as the user's pick and is what starts the insert from the
    // template.
    Q_EMIT list->comboActivated();
}

std::optional<FrequentTemplates::Template> templateNamed(MainWindow &window, const QString &name)
{
    // Reads the template back through a new FrequentTemplates on the window's open database,
    // without the UI; the optional is empty if no such name is stored.
    return FrequentTemplates(*window.dataControl()->database()).find(name);
}

} // namespace

void TestFrequentRecords::saveATemplateAndInsertFromIt()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    // One workout and no templates yet, so the list starts disabled.
    QVERIFY(!combo(*window)->isEnabled());
    // Panel values set before saving are captured by the template: workout type button 1, 12
    // seconds and the location Park.
    window->recordPanel()->workoutTypeButton(1)->setChecked(true);
    box(*window, RecordField::Seconds)->setText(QStringLiteral("12"));
    QTest::keyClicks(
        qobject_cast<QPlainTextEdit *>(window->recordPanel()->fieldEdit(RecordField::Location)),
        "Park");

    withTemplatesDialog(session, *window, [](TemplatesDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Frequent Records"));
        // With nothing typed and nothing selected, both Add and Delete start disabled.
        QVERIFY(!dialog.addButton()->isEnabled() && !dialog.deleteButton()->isEnabled());
        // This name is 20 characters long, and typing stops once the box holds 15 of them.
        QTest::keyClicks(dialog.nameEdit(), "Morning run and more");
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Morning run and")); // 15 characters
        QVERIFY(dialog.addButton()->isEnabled());
        dialog.addButton()->click();
        QCOMPARE(dialog.templateList()->count(), 1);
        dialog.closeButton()->click();
    });
    // Closing the dialog refreshes the toolbar list with the stored name.
    QCOMPARE(combo(*window)->items(), QStringList {"Morning run and"});
    QVERIFY(combo(*window)->isEnabled());

    // Choosing the name starts a new record in Adding mode, and the list turns off while that
    // record is pending.
    choose(*window, QStringLiteral("Morning run and"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QVERIFY(!combo(*window)->isEnabled());
    // Distance 10 and 45 minutes were not set by this test; they reach the new record from what
    // the panel held when the template was saved, next to the typed 12 seconds.
    QCOMPARE(box(*window, RecordField::Distance)->text(), QStringLiteral("10"));
    QCOMPARE(box(*window, RecordField::Minutes)->text(), QStringLiteral("45"));
    QCOMPARE(box(*window, RecordField::Seconds)->text(), QStringLiteral("12"));
    QVERIFY(window->recordPanel()->workoutTypeButton(1)->isChecked());
    // Saving adds to the one workout already there, so the count becomes 2 and no message is
    // raised.
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    const auto record = [&](const char *f) { return window->dataControl()->recordset()->value(f); };
    // The saved row carries the template's values: Route from the location box, Racing from
    // workout type button 1, Sport Running and Timesec 12.
    QCOMPARE(record("Route").toString(), QStringLiteral("Park"));
    QCOMPARE(record("Racing").toBool(), true);
    QCOMPARE(record("Sport").toString(), QStringLiteral("Running"));
    QCOMPARE(record("Timesec").toDouble(), 12.0);
    // Once the record is saved, the list is usable again.
    QVERIFY(combo(*window)->isEnabled());
}

void TestFrequentRecords::duplicateNameInOtherCaseIsRefused()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    saveTemplate(session, *window, QStringLiteral("Tempo"));
    withTemplatesDialog(session, *window, [&](TemplatesDialog &dialog) {
        QCOMPARE(dialog.templateList()->count(), 1);
        // The same letters in upper case are typed into the box.
        QTest::keyClicks(dialog.nameEdit(), "TEMPO");
        dialog.addButton()->click();
        // The clash is reported in a message box and nothing is added, and the typed name is left
        // selected so the user can type over it.
        QCOMPARE(session.platform.messageTexts(),
            QStringList {"You already have a record by this name.\nIf you want to change this "
                         "record you\nmust delete the old one first."});
        QCOMPARE(session.platform.messages.first().style, 48);
        QCOMPARE(dialog.templateList()->count(), 1);
        QCOMPARE(dialog.nameEdit()->selectedText(), QStringLiteral("TEMPO"));
    });
}

void TestFrequentRecords::timePartsOfATemplate_data()
{
    QTest::addColumn<QStringList>("time"); // hours, minutes, seconds as typed
    // A zero part is stored as null until a larger part is non-zero: 0:05:00 nulls hours but keeps
    // minutes 5 and seconds 0, while 0:00:00 nulls all three.
    QTest::addColumn<QVariantList>("stored");
    QTest::newRow("1:00:00") << QStringList {"1", "0", "0"} << QVariantList {1, 0, 0.0};
    QTest::newRow("0:00:00") << QStringList {"0", "0", "0"}
                             << QVariantList {QVariant(), QVariant(), QVariant()};
    QTest::newRow("0:05:00") << QStringList {"0", "5", "0"} << QVariantList {QVariant(), 5, 0.0};
}

void TestFrequentRecords::timePartsOfATemplate()
{
    QFETCH(QStringList, time);
    QFETCH(QVariantList, stored);
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    const RecordField timeBoxes[]
        = {RecordField::Hours, RecordField::Minutes, RecordField::Seconds};
    // The three parts are typed into the panel boxes, which the template reads when it is saved.
    for (int i = 0; i < 3; ++i)
        box(*window, timeBoxes[i])->setText(time[i]);
    saveTemplate(session, *window, QStringLiteral("T"));
    const auto found = templateNamed(*window, QStringLiteral("T"));
    QVERIFY(found);
    // Nullness must match exactly, and non-null parts compare as doubles, so a stored int 1
    // matches the expected 1.
    const QVariant parts[] = {found->hours, found->minutes, found->seconds};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parts[i].isNull(), stored[i].isNull());
        if (!stored[i].isNull())
            QCOMPARE(parts[i].toDouble(), stored[i].toDouble());
    }
}

void TestFrequentRecords::deletingTheLastTemplateDisablesTheList()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    saveTemplate(session, *window, QStringLiteral("Easy"));
    QVERIFY(combo(*window)->isEnabled());
    withTemplatesDialog(session, *window, [](TemplatesDialog &dialog) {
        // Delete is enabled by hand after selecting the row, so the click does not depend on the
        // selection turning it on.
        dialog.templateList()->setCurrentRow(0);
        dialog.deleteButton()->setEnabled(true);
        dialog.deleteButton()->click();
        QCOMPARE(dialog.templateList()->count(), 0);
        // With the list empty, Delete turns itself off.
        QVERIFY(!dialog.deleteButton()->isEnabled());
        dialog.closeButton()->click();
    });
    // Deleting the only template leaves the toolbar list disabled and empty, removes the stored
    // row and raises no message.
    QVERIFY(!combo(*window)->isEnabled());
    QVERIFY(combo(*window)->items().isEmpty());
    QVERIFY(!templateNamed(*window, QStringLiteral("Easy")));
    QVERIFY(session.platform.messages.isEmpty());
}

void TestFrequentRecords::templateOfAGoneSportGivesSportSeven()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    // The template is stored directly through FrequentTemplates under the sport name Curling, with
    // distance 3, without going through the dialog.
    FrequentTemplates::Boxes boxes;
    boxes.sport = QStringLiteral("Curling");
    boxes.distance = QStringLiteral("3");
    QVERIFY(
        FrequentTemplates(*window->dataControl()->database()).add(QStringLiteral("Old"), boxes));
    // Inserting it sets the current sport to number 7, stored in the record as Misc.
    window->recordEditor()->insertTemplate(QStringLiteral("Old"));
    QCOMPARE(window->session().currentSport(), 7);
    QCOMPARE(window->dataControl()->value("Sport").toString(), QStringLiteral("Misc"));
    // An unknown name changes nothing: the record stays in Adding mode from the first insert, and
    // no message is shown.
    window->recordEditor()->insertTemplate(QStringLiteral("Nothing of that name"));
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QVERIFY(session.platform.messages.isEmpty());
}

void TestFrequentRecords::pendingInvalidRecordTakesTheTemplate()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    saveTemplate(session, *window, QStringLiteral("Ten"));
    // A new record gets minutes of 60, which fails validation while the record is still pending.
    command(*window, "abInsert");
    box(*window, RecordField::Minutes)->setText(QStringLiteral("60"));
    // Choosing the template still reports the validation message, but then fills the record from
    // the template, so the bad 60 becomes its 45.
    choose(*window, QStringLiteral("Ten"));
    QCOMPARE(session.platform.messageTexts(), QStringList {"Minutes must be less than 60"});
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QCOMPARE(box(*window, RecordField::Distance)->text(), QStringLiteral("10"));
    QCOMPARE(box(*window, RecordField::Minutes)->text(), QStringLiteral("45"));
    // Recorded messages are cleared so the save is checked on its own.
    session.platform.clear();
    command(*window, "abSave");
    QVERIFY(session.platform.messages.isEmpty());
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
}

// No database, an empty database, a database without templates, adding a
// record and query mode all leave the list unusable; names make it usable.
void TestFrequentRecords::listIsUsableOnlyWithNamesToChoose()
{
    EditingSession session;
    // An empty path at start opens no database.
    auto window = session.start(QString());
    QVERIFY(!window->state().databaseOpen());
    QVERIFY(!listUsable(*window));

    const QString empty = session.database("empty.mdb", 0);
    // A database with no workouts is reached by changing the data file name and reopening.
    window->state().setDataFileName(empty);
    QVERIFY(window->databaseFiles()->reopen());
    QVERIFY(!window->dataControl()->hasRecords());
    QVERIFY(!listUsable(*window));

    const QString full = session.database("full.mdb", 2);
    window->state().setDataFileName(full);
    QVERIFY(window->databaseFiles()->reopen());
    // Workouts but no templates still leave the list unusable, until a name is saved.
    QVERIFY(!listUsable(*window));
    saveTemplate(session, *window, QStringLiteral("Easy"));
    QVERIFY(listUsable(*window));

    // Adding a record turns the list off, and cancelling the add turns it back on.
    command(*window, "abInsert");
    QCOMPARE(window->dataControl()->editMode(), EditMode::Adding);
    QVERIFY(!listUsable(*window));
    command(*window, "abCancel");
    QVERIFY(listUsable(*window));

    // Applying the query state directly, without running a query, is enough to turn the list off.
    window->windowStates()->apply(StateTable::Routine::QueryApplied);
    QVERIFY(!listUsable(*window));

    // Closing the database also empties the list's names.
    window->databaseFiles()->closeDatabase();
    QVERIFY(!listUsable(*window));
    QVERIFY(combo(*window)->items().isEmpty());
}

// A full application object is built because these tests create widgets.
QTEST_MAIN(TestFrequentRecords)
#include "tst_frequentrecords.moc"

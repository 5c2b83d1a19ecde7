/*
 * Drives the record view's editing commands around a DataControl. It owns a RecordBinding for the
 * boxes, answers the data control's validate signal, and carries insert, save, cancel, delete,
 * undo and template insertion through the data control, setting the command bar's tools to match
 * each resulting state. Sport and workout type are not bound boxes: rememberShownChoice keeps what
 * a record showed in m_loadedSport and m_loadedTraining, and writeTypeAndSport writes them only
 * for a new record or when they changed. m_loadingRecord is set while a record is shown so that
 * showRecordPace displays the derived pace without storing it.
 */
#include "mainwin/ui/RecordEditor.h"

#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"
#include "insight/core/InsightOptions.h"
#include "insight/core/NewRecords.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/FrequentTemplates.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/core/RecordLabel.h"
#include "mainwin/core/RecordValidation.h"
#include "mainwin/ui/RecordBinding.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/SportCatalog.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Returned by sportOf when no listed sport has the stored name.
constexpr int UnknownSport = 7;
// Index the table recordset is switched to after a save.
constexpr char DateIndex[] = "Date";

QString field(const char *name)
{
    return QLatin1String(name);
}

} // namespace

void reportEditError(const std::exception &error, QWidget *owner)
{
    // An AppError numbered DbError::ActionCancelled is dropped without a message; any other
    // exception goes to reportError.
    const auto *appError = dynamic_cast<const AppError *>(&error);
    if (appError && appError->number() == DbError::ActionCancelled)
        return;
    reportError(error, owner);
}

RecordEditor::RecordEditor(RecordPanel &panel, DataControl &data, AppState &state,
    MainSession &session, SportCatalog &sports, CommandBar &bar, WindowStates &states,
    QWidget &window)
    : QObject(&window)
    , m_panel(panel)
    , m_data(data)
    , m_state(state)
    , m_session(session)
    , m_sports(sports)
    , m_bar(bar)
    , m_states(states)
    , m_window(window)
{
    // The binding is parented to this editor, so the connections below live exactly as long as the
    // editor.
    m_binding = new RecordBinding(&panel, &data, state, session, sports.list(), this);
    connect(&data, &DataControl::validate, this, &RecordEditor::validate);
    connect(m_binding, &RecordBinding::timeOrDistanceChanged, this, &RecordEditor::showRecordPace);
    connect(m_binding, &RecordBinding::sportPictureClicked, this, &RecordEditor::pictureClicked);
    connect(m_binding, &RecordBinding::undoAvailable, this,
        [this] { enableTool(CommandName::Undo, true); });
    // Every history change switches the window between its nothing-to-undo and changes-to-undo
    // states.
    connect(&data.history(), &ChangeHistory::changed, this, &RecordEditor::showHistoryState);
}

RecordEditor::~RecordEditor() = default;

// ---- Sport, workout type, pace

int RecordEditor::sportOf(const QString &storedName) const
{
    // Positions are 1-based and the stored name is trimmed before comparing; the first matching
    // sport wins.
    const QString name = storedName.trimmed();
    const SportList &sports = m_sports.list();
    for (int i = 1; i <= sports.count(); ++i)
        if (sports.item(i).sportName() == name)
            return i;
    return UnknownSport;
}

QString RecordEditor::currentSportName() const
{
    const Sport *sport = m_sports.list().find(m_session.currentSport());
    return sport ? sport->sportName() : QString();
}

void RecordEditor::showWorkoutType(bool training, bool racing)
{
    RecordPanel *panel = &m_panel;
    // Button 0 is training and button 1 racing; whenever training is false, button 1 ends checked,
    // and it is only set again if not already checked or racing is asked for.
    if (training)
        panel->workoutTypeButton(0)->setChecked(true);
    else if (racing || !panel->workoutTypeButton(1)->isChecked())
        panel->workoutTypeButton(1)->setChecked(true);
}

void RecordEditor::loadRecordIntoView()
{
    DataControl *data = &m_data;
    const Recordset *records = data->recordset();
    // With no current record, such as an empty table or a position past the end, the view is left
    // as it is.
    if (!records || !records->hasCurrent())
        return;
    // The flag keeps the pace recomputed by selectSportImage from being stored into the record
    // being shown.
    m_loadingRecord = true;
    // The window may have moved the record set itself (past the end, say).
    m_binding->showValues();
    m_session.setCurrentSport(sportOf(data->value(field("Sport")).toString()));
    const bool training = data->value(field("Training")).toBool();
    // Racing is shown as the opposite of Training rather than read from the stored Racing field.
    showWorkoutType(training, !training);
    // The baseline is taken after the type buttons are set, so typeChanged and sportChanged later
    // compare against what is shown.
    rememberShownChoice();
    selectSportImage();
    m_loadingRecord = false;
}

void RecordEditor::rememberShownChoice()
{
    m_loadedSport = m_session.currentSport();
    m_loadedTraining = m_panel.workoutTypeButton(0)->isChecked();
    // An empty m_chosenSport means the user has picked no sport since this baseline.
    m_chosenSport.clear();
}

void RecordEditor::chooseSport(int position)
{
    // Out-of-range positions are ignored, which also covers an empty list.
    if (position < 1 || position > m_sports.list().count())
        return;
    m_session.setCurrentSport(position);
    // The choice is kept by name, so sportsReloaded can find it again if the list's order changes.
    m_chosenSport = currentSportName();
    selectSportImage();
}

void RecordEditor::sportsReloaded()
{
    const Recordset *records = m_data.recordset();
    // Without a current record and outside adding mode there is nothing shown to re-map.
    if (!records || (!records->hasCurrent() && m_data.editMode() != EditMode::Adding))
        return;
    const QString chosen = m_chosenSport;
    // The stored sport is mapped to its new position first; an unsaved user choice still in the
    // list then replaces it by name, otherwise the choice is dropped and the stored sport shows.
    // With a name listed twice the last match wins.
    m_loadedSport = sportOf(m_data.value(field("Sport")).toString());
    m_session.setCurrentSport(m_loadedSport);
    m_chosenSport.clear();
    const SportList &sports = m_sports.list();
    for (int i = 1; !chosen.isEmpty() && i <= sports.count(); ++i) {
        if (sports.item(i).sportName() == chosen) {
            m_session.setCurrentSport(i);
            m_chosenSport = chosen;
        }
    }
    // The stored pace stays as it is until the user changes the record.
    m_loadingRecord = true;
    selectSportImage();
    m_loadingRecord = false;
}

void RecordEditor::selectSportImage()
{
    const Sport *chosen = m_sports.list().find(m_session.currentSport());
    if (!chosen)
        return;
    const Sport &sport = *chosen;
    RecordPanel *panel = &m_panel;
    panel->sportPicture()->setPixmap(m_sports.images().pixmap(sport.image()));
    const bool metric = m_state.options().metric;
    const int length = sport.distanceKind();
    // Only the long and short distance kinds show the distance box, its label, the unit and the
    // pace label; any other kind hides them and clears the unit.
    const bool hasDistance = length == DistanceKind::Long || length == DistanceKind::Short;
    if (hasDistance) {
        // Example: a long distance in metric reads kilometers, a short one in imperial reads
        // yards.
        const TextId unit = length == DistanceKind::Long
            ? (metric ? TextId::UnitKilometers : TextId::UnitMiles)
            : (metric ? TextId::UnitMeters : TextId::UnitYards);
        panel->fieldLabel(RecordLabel::DistanceUnit)->setText(Strings::text(unit));
    } else {
        panel->fieldLabel(RecordLabel::DistanceUnit)->clear();
    }
    panel->fieldEdit(RecordField::Distance)->setVisible(hasDistance);
    panel->fieldLabel(RecordLabel::Distance)->setVisible(hasDistance);
    panel->fieldLabel(RecordLabel::Pace)->setVisible(hasDistance);
    // The time boxes take over from a hidden distance box, but only while the
    // user works in the record view: the grid keeps its keyboard focus.
    if (!hasDistance && panel->isVisible() && panel->isAncestorOf(QApplication::focusWidget()))
        panel->fieldEdit(RecordField::Hours)->setFocus();
    // The pace is recomputed because the new sport may have another distance kind and pace rule.
    showRecordPace();
}

void RecordEditor::showRecordPace()
{
    const Sport *chosen = m_sports.list().find(m_session.currentSport());
    if (!chosen)
        return;
    const Sport &sport = *chosen;
    const RecordPanel *panel = &m_panel;
    const RecordBoxes boxes {panel->boxText(RecordField::Distance),
        panel->boxText(RecordField::Hours), panel->boxText(RecordField::Minutes),
        panel->boxText(RecordField::Seconds)};
    // The pace is computed from the boxes' texts, so typing not yet stored is reflected.
    const RecordPace pace = computeRecordPace(boxes, sport.distanceKind(), sport.pace(),
        m_state.options().metric, m_binding->decimalSeparator());
    // While a record is being shown the pace goes only into the labels.
    m_binding->showPace(pace, !m_loadingRecord);
}

void RecordEditor::pictureClicked(Qt::MouseButton button)
{
    const int count = m_sports.list().count();
    // Left click steps forward and right click back, wrapping at both ends: with 5 sports, left at
    // 5 gives 1 and right at 1 gives 5. Other buttons are ignored.
    if (count == 0 || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const int current = m_session.currentSport();
    if (button == Qt::LeftButton)
        chooseSport(current >= count ? 1 : current + 1);
    else
        chooseSport(current <= 1 ? count : current - 1);
}

// ---- Validation

void RecordEditor::validate(DataControl::Action action, bool save, bool *cancel)
{
    DataControl *data = &m_data;
    // A date still being typed is read first; the box refuses one that is no
    // date with its own message, and the record stays.
    if (!commitDateTyping()) {
        // The invalid flag lets commitPendingChanges and others see that the record was refused.
        m_session.setRecordInvalid(true);
        *cancel = true;
        return;
    }
    // Full validation runs only for an update, a save or a record being added; any other action
    // clears the invalid flag and goes ahead.
    if (action != DataControl::Update && !save && data->editMode() != EditMode::Adding) {
        m_session.setRecordInvalid(false);
        return;
    }
    RecordPanel *panel = &m_panel;
    RecordValidation::Input input;
    input.dateValid = panel->dateEdit()->date().isValid();
    input.minutes = panel->boxText(RecordField::Minutes);
    input.weight = panel->boxText(RecordField::Weight);
    input.distance = panel->boxText(RecordField::Distance);
    // The distance counts only while its box is shown, as selectSportImage leaves it for sports
    // with a distance.
    input.distanceShown = !panel->fieldEdit(RecordField::Distance)->isHidden();
    input.seconds = panel->boxText(RecordField::Seconds);
    input.decimalSeparator = m_binding->decimalSeparator();
    const RecordValidation::Result result = RecordValidation::check(input);
    // The check's corrections are applied before the verdict, so the distance may be cleared and
    // the date set to today even when the record fails; setDate also writes that date into the
    // pending record.
    if (result.clearDistance)
        panel->setBoxText(RecordField::Distance, QString());
    if (result.resetDateToToday)
        m_binding->setDate(QDate::currentDate());
    m_session.setRecordInvalid(!result.passed());
    if (result.passed())
        return;
    *cancel = true;
    // After the message, the offending box gets focus with its text selected so it can be retyped
    // at once.
    showMessage(result.message, MsgStyle::Exclamation, {}, &m_window);
    if (!result.focus)
        return;
    QWidget *box = panel->fieldEdit(*result.focus);
    box->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
    else if (auto *picker = qobject_cast<QDateEdit *>(box))
        picker->selectAll();
}

// ---- Commit and save

// A sport is stored only by the user's choice, and only under its name.
bool RecordEditor::sportChanged() const
{
    // currentSportName is empty when the current position finds no listed sport, and such a sport
    // never counts as changed.
    return m_session.currentSport() != m_loadedSport && !currentSportName().isEmpty();
}

bool RecordEditor::typeChanged() const
{
    return m_panel.workoutTypeButton(0)->isChecked() != m_loadedTraining;
}

bool RecordEditor::typeOrSportDiffers() const
{
    const Recordset *records = m_data.recordset();
    // Without a current record there is no stored type or sport to differ from.
    if (!records || !records->hasCurrent())
        return false;
    return typeChanged() || sportChanged();
}

// A new record takes the type and sport shown; a stored one only what the
// user changed of them.
void RecordEditor::writeTypeAndSport(bool wholeRecord)
{
    DataControl *data = &m_data;
    const RecordPanel *panel = &m_panel;
    if (wholeRecord || typeChanged()) {
        data->setValue(field("Training"), panel->workoutTypeButton(0)->isChecked());
        data->setValue(field("Racing"), panel->workoutTypeButton(1)->isChecked());
    }
    if ((wholeRecord || sportChanged()) && !currentSportName().isEmpty())
        data->setValue(field("Sport"), currentSportName());
}

// A date typed into the date box counts as soon as a command needs the
// record; one that is no date stops the command, with the box's message.
bool RecordEditor::commitDateTyping()
{
    return m_panel.dateEdit()->commitTyping();
}

void RecordEditor::enableTool(const char *name, bool enabled)
{
    if (CommandTool *tool = m_bar.tool(QLatin1String(name)))
        tool->setEnabled(enabled);
}

void RecordEditor::enableFrequentCombo()
{
    if (CommandTool *combo = m_bar.tool(QLatin1String(CommandName::InsertTemplate)))
        combo->setEnabled(combo->itemCount() > 0);
}

bool RecordEditor::commitPendingChanges()
{
    Hourglass hourglass;
    DataControl *data = &m_data;
    try {
        // With no recordset there is nothing to commit and the calling command may go on.
        if (!data->recordset())
            return true;
        if (!commitDateTyping())
            return false;
        if (data->editMode() == EditMode::Adding) {
            // A failed save or a record the validation marked invalid stops the command and leaves
            // the new record pending.
            if (!saveRecord() || m_session.recordInvalid())
                return false;
            enableTool(CommandName::Save, false);
            enableTool(CommandName::Insert, true);
            enableTool(CommandName::Delete, true);
            enableFrequentCombo();
        } else if (typeOrSportDiffers() || data->editMode() == EditMode::Editing) {
            // Typed changes are stored here too, so that no command that
            // leaves the record or closes the database loses them.
            writeTypeAndSport(false);
            data->updateRecord();
            // The stored choice becomes the new baseline, so a later commit does not write it
            // again.
            rememberShownChoice();
        }
        return true;
    } catch (const std::exception &error) {
        hourglass.restore();
        reportEditError(error, &m_window);
        return false;
    }
}

bool RecordEditor::saveRecord()
{
    Hourglass hourglass;
    DataControl *data = &m_data;
    try {
        // A new record gets its shown type and sport in full; a stored one only the parts the user
        // changed.
        writeTypeAndSport(data->editMode() == EditMode::Adding);
        data->updateRecord();
        Recordset *records = data->recordset();
        // The saved record's bookmark is taken before refresh and restored after it, so the view
        // stays on the workout just saved.
        const QByteArray stored = records->lastModified();
        data->refresh();
        // A table recordset is put back on the Date index when it is on any other.
        if (records->type() == RecordsetType::Table && records->index() != QLatin1String(DateIndex))
            records->setIndex(QLatin1String(DateIndex));
        data->setBookmark(stored);
        // The workout number is read after the bookmark is restored, so it is the saved workout's.
        announceRecords(data->value(QStringLiteral("Workout No")).toLongLong());
        return true;
    } catch (const std::exception &error) {
        hourglass.restore();
        reportEditError(error, &m_window);
        return false;
    }
}

void RecordEditor::announceRecords(qint64 workoutNumber)
{
    if (!m_data.database())
        return;
    try {
        // The insight options are loaded from the current settings on every save.
        const InsightOptions options
            = InsightOptions::load(Settings::current(), m_sports.list().count());
        const QString text = NewRecords::announcement(NewRecords::of(*m_data.database(),
            m_sports.list(), m_state.options().metric, options.formula, workoutNumber));
        // With nothing to announce the help pane keeps its text.
        if (text.isEmpty())
            return;
        m_bar.setPaneText(QLatin1String(CommandName::HelpPane), text);
        m_bar.refresh();
    } catch (const std::exception &) {
        // The workout is stored; only the announcement is lost.
    }
}

// ---- Insert, cancel, delete

void RecordEditor::newRecord()
{
    // If pending changes cannot be committed, no new record is started.
    if (!commitPendingChanges())
        return;
    try {
        startNewRecord();
    } catch (const std::exception &error) {
        reportEditError(error, &m_window);
    }
}

void RecordEditor::startNewRecord()
{
    DataControl *data = &m_data;
    AppState &state = m_state;
    const Recordset *records = data->recordset();
    if (!records)
        return;
    // Read before addNew: it decides where the insert began and whether the record-database state
    // must be enabled.
    const bool hadRecords = data->hasRecords();
    // The insert origin is the record shown before inserting, or empty; cancelChanges returns to
    // it.
    m_session.setInsertOrigin(
        hadRecords && records->hasCurrent() ? records->bookmark() : QByteArray());
    if (hadRecords && records->recordCount() > 1)
        data->moveLast();
    data->addNew();
    m_session.setCurrentSport(state.options().defaultSport);
    // The default sport is written by name; a default position not in the list writes an empty
    // name.
    data->setValue(field("Sport"), currentSportName());
    data->setValue(field("Training"), true);
    rememberShownChoice();
    if (!hadRecords)
        m_states.enableRecordDatabase();
    RecordPanel *panel = &m_panel;
    // setDate stores today's date in the pending record even when the picker already showed it.
    m_binding->setDate(QDate::currentDate());
    panel->dateEdit()->setFocus();
    panel->dateEdit()->update();
    panel->workoutTypeButton(0)->setChecked(true);
    selectSportImage();
    // While adding, only Save is on; Insert, Delete and template insertion stay off until the
    // record is saved or cancelled.
    enableTool(CommandName::Insert, false);
    enableTool(CommandName::Save, true);
    enableTool(CommandName::Delete, false);
    enableTool(CommandName::InsertTemplate, false);
}

void RecordEditor::cancelChanges()
{
    DataControl *data = &m_data;
    try {
        if (!data->recordset())
            return;
        // Edits to a stored record are dropped by reloading the controls from the data control and
        // re-showing the record, which also restores its sport and type.
        if (data->editMode() != EditMode::Adding) {
            data->updateControls();
            loadRecordIntoView();
            return;
        }
        // A new record is cancelled and the view returns to the insert origin when one was kept,
        // or to the no-record state when no workouts remain.
        data->cancelUpdate();
        if (data->hasRecords()) {
            if (!m_session.insertOrigin().isEmpty())
                data->setBookmark(m_session.insertOrigin());
            m_session.setCurrentSport(sportOf(data->value(field("Sport")).toString()));
            selectSportImage();
            enableTool(CommandName::Insert, true);
            enableTool(CommandName::Delete, true);
            enableFrequentCombo();
            enableTool(CommandName::Save, false);
            data->updateRecord();
        } else {
            m_states.showNoRecordState();
            enableTool(CommandName::Save, false);
        }
    } catch (const std::exception &error) {
        reportEditError(error, &m_window);
    }
}

void RecordEditor::deleteRecord()
{
    Hourglass hourglass;
    try {
        QString question;
        // The question joins the texts from the first to the last confirmation line, each ending
        // in CR LF.
        for (int line = int(TextId::ConfirmDeletionFirstLine);
             line <= int(TextId::ConfirmDeletionLastLine); ++line)
            question += Strings::text(line) + QStringLiteral("\r\n");
        const MessageStyle style
            = MsgStyle::OkCancel | MsgStyle::Exclamation | MsgStyle::DefaultButton2;
        if (showMessage(question, style, Strings::text(TextId::ConfirmDeletionTitle), &m_window)
            != MsgResult::Ok)
            return;
        DataControl *data = &m_data;
        const Recordset *records = data->recordset();
        if (!records || !records->hasCurrent()) {
            // The hourglass is restored before a message so the busy cursor does not cover it.
            hourglass.restore();
            showMessage(
                Strings::text(TextId::NoRecordsInTable), MsgStyle::Information, {}, &m_window);
            return;
        }
        // The bookmark is read before deleting so afterDelete can compare it with the user's saved
        // bookmark.
        const QByteArray deleted = records->bookmark();
        data->deleteRecord();
        afterDelete(deleted);
    } catch (const std::exception &error) {
        hourglass.restore();
        reportEditError(error, &m_window);
    }
}

void RecordEditor::afterDelete(const QByteArray &deleted)
{
    // When the saved bookmark was the deleted record, the return command is disabled and the
    // bookmark dropped.
    if (!m_session.savedBookmark().isEmpty() && deleted == m_session.savedBookmark()) {
        enableTool(CommandName::ReturnToBookmark, false);
        m_session.setSavedBookmark({});
    }
    DataControl *data = &m_data;
    const Recordset *records = data->recordset();
    // Positioning by what is left: none emits allRecordsDeleted, one moves to it, a position
    // before the first record moves to the last and refreshes, and otherwise the next record is
    // shown.
    const int left = records->recordCount();
    if (left == 0) {
        Q_EMIT allRecordsDeleted();
    } else if (left == 1) {
        data->moveFirst();
    } else if (records->bof()) {
        data->moveLast();
        data->refresh();
    } else {
        data->moveNext();
    }
}

// ---- Undo Delete / Undo Save

void RecordEditor::undoLastChange()
{
    Hourglass hourglass;
    DataControl *data = &m_data;
    // Without a database or with an empty history nothing happens.
    if (!data->database() || data->history().isEmpty())
        return;
    // Taken before the undo so showUndone can tell whether it brought back the first workout.
    const bool hadRecords = data->hasRecords();
    ChangeHistory::Undone undone;
    try {
        undone = data->undoLastChange();
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(Strings::text(TextId::UndoFailed) + u'\n' + error.description(),
            MsgStyle::Exclamation, {}, &m_window);
        return;
    }
    showUndone(hadRecords);
    // The help pane then describes what the undo reversed.
    m_bar.setPaneText(QLatin1String(CommandName::HelpPane), ChangeHistory::describe(undone));
}

// The window's state follows the number of workouts the undo left.
void RecordEditor::showUndone(bool hadRecords)
{
    if (!m_data.hasRecords()) {
        Q_EMIT allRecordsDeleted();
        return;
    }
    // An undo that restored workouts to an empty database enables the record-database state.
    if (!hadRecords)
        m_states.enableRecordDatabase();
    enableTool(CommandName::Save, false);
    enableTool(CommandName::Insert, true);
    enableTool(CommandName::Delete, true);
    enableFrequentCombo();
    loadRecordIntoView();
}

void RecordEditor::showHistoryState()
{
    m_states.apply(m_data.history().isEmpty() ? StateTable::Routine::NothingToUndo
                                              : StateTable::Routine::ChangesToUndo);
}

// ---- Frequent records

void RecordEditor::insertTemplate(const QString &name)
{
    DataControl *data = &m_data;
    try {
        // Pending typed edits are stored first; a refused update throws and is reported below.
        if (data->editMode() == EditMode::Editing)
            data->updateRecord();
        if (!data->database())
            return;
        fillFromTemplate(name);
    } catch (const std::exception &error) {
        // Here the cancellation of a refused update is reported too, after
        // the validation's own message.
        reportError(error, &m_window);
    }
}

void RecordEditor::fillFromTemplate(const QString &name)
{
    DataControl *data = &m_data;
    const std::optional<FrequentTemplates::Template> found
        = FrequentTemplates(*data->database()).find(name);
    // A name with no template does nothing.
    if (!found)
        return;
    newRecord();
    // A new record that failed its validation is still pending: it takes the
    // template's values.
    if (data->editMode() != EditMode::Adding)
        return;
    // The template's sport is mapped by name; one not in the list gives sportOf's UnknownSport
    // position and whatever name that position finds.
    m_session.setCurrentSport(sportOf(found->sport.toString()));
    selectSportImage();
    data->setValue(field("Sport"), currentSportName());
    RecordPanel *panel = &m_panel;
    // Only set flags check a button; with neither, training stays checked from startNewRecord, and
    // with both, racing ends checked since it is applied second.
    if (found->training.toBool())
        panel->workoutTypeButton(0)->setChecked(true);
    if (found->racing.toBool())
        panel->workoutTypeButton(1)->setChecked(true);
    const QChar separator = m_binding->decimalSeparator();
    const std::pair<RecordField, QVariant> values[] = {{RecordField::Distance, found->distance},
        {RecordField::Hours, found->hours}, {RecordField::Minutes, found->minutes},
        {RecordField::Seconds, found->seconds}, {RecordField::Location, found->route},
        {RecordField::Workout, found->workout}, {RecordField::Comments, found->comments}};
    // Null template values leave their boxes as startNewRecord left them; each setBoxText raises
    // textChanged, so values reach the pending record through the binding and time or distance
    // values recompute the pace.
    for (const auto &[box, value] : values) {
        if (value.isValid() && !value.isNull())
            panel->setBoxText(box, RecordBinding::formatValue(value, separator));
    }
}

/*
 * Opens the main window's feature windows over the open database and its current record set:
 * totals, insight dialogs, graphs, query by example, reports, imports and workout details. Each
 * command first commits pending record edits through the editor, then checks that a database, and
 * usually records, are there. Any std::exception raised is passed to reportError() and does not
 * escape. Modal dialogs run through the platform's runModal(), and graph windows open through
 * GraphModule under an hourglass. An import that stored at least one workout reopens the workout
 * table through DatabaseFiles, so the record set includes the new workouts.
 */
#include "mainwin/ui/FeatureWindows.h"

#include "analysis/core/FieldSeries.h"
#include "analysis/core/RecordDates.h"
#include "analysis/core/SportGraphOptions.h"
#include "analysis/core/TotalsOptions.h"
#include "analysis/core/WeekStart.h"
#include "analysis/ui/GraphDisplay.h"
#include "analysis/ui/GraphModule.h"
#include "analysis/ui/TotalsDialog.h"
#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/SettingsKey.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "details/ui/DetailsWindow.h"
#include "help/core/HelpContext.h"
#include "help/ui/ContextHelp.h"
#include "import/core/ActivityConverter.h"
#include "import/core/DeviceFolders.h"
#include "import/core/ImportFileList.h"
#include "import/core/ImportText.h"
#include "import/core/SportMapping.h"
#include "import/ui/ImportDialog.h"
#include "insight/core/InsightOptions.h"
#include "insight/ui/PersonalRecordsDialog.h"
#include "insight/ui/StrengthDialog.h"
#include "insight/ui/TrainingLoadDialog.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordEditor.h"
#include "query/ui/QueryByExampleDialog.h"
#include "reports/ui/ReportDialog.h"
#include "sports/core/SportList.h"
#include "winutil/core/RememberedSize.h"
#include "winutil/ui/Twips.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include <QTimeZone>
#include <exception>

FeatureWindows::FeatureWindows(QWidget &owner, const Records &records, const SportList &sports,
    AppState &state, MainSession &session, QueryHost &queryHost)
    : m_owner(owner)
    , m_data(records.data)
    , m_editor(records.editor)
    , m_files(records.files)
    , m_sports(sports)
    , m_state(state)
    , m_session(session)
    , m_queryHost(queryHost)
{
}

bool FeatureWindows::commit()
{
    return m_editor.commitPendingChanges();
}

bool FeatureWindows::hasCurrentRecord() const
{
    // All three are needed: a database, a record set, and at least one record in it.
    return m_data.database() && m_data.recordset() && m_data.hasRecords();
}

void FeatureWindows::showTotals()
{
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        // The dialog is built inside the try, so a constructor that throws is reported in the same
        // way as an error raised while the dialog runs.
        TotalsDialog dialog(*m_data.database(), *m_data.recordset(), m_sports,
            TotalsOptions::fromState(m_state, m_session.queryOrder()), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

// Make returns a unique_ptr to the dialog. Unlike showTotals(), this checks for a record set but
// not for records, so insight dialogs also open on an empty record set.
template <typename Make> void FeatureWindows::showInsight(Make make)
{
    if (!commit() || !m_data.database() || !m_data.recordset())
        return;
    try {
        const std::unique_ptr<QDialog> dialog = make();
        Platform::instance().runModal(*dialog, [&dialog] { dialog->exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showPersonalRecords()
{
    showInsight([this] {
        auto dialog
            = std::make_unique<PersonalRecordsDialog>(*m_data.database(), *m_data.recordset(),
                m_sports, m_state.options().metric, m_session.currentSport(), &m_owner);
        // The dialog is the connection's context object, so the connection ends when the dialog is
        // destroyed.
        QObject::connect(dialog.get(), &PersonalRecordsDialog::workoutChosen, dialog.get(),
            [this](qint64 workout) { makeCurrent(workout); });
        return dialog;
    });
}

void FeatureWindows::showStrength()
{
    showInsight([this] {
        // The options are loaded with the number of sports, one of the inputs load() takes.
        const InsightOptions options = InsightOptions::load(Settings::current(), m_sports.count());
        auto dialog
            = std::make_unique<StrengthDialog>(*m_data.database(), *m_data.recordset(), m_sports,
                options.formula, WeekStarts::fromSetting(m_state.options().defaultWeek), &m_owner);
        // A raw pointer is captured because the unique_ptr is moved out on return; the object it
        // points to stays the same. Graphs then open over the insight dialog rather than over the
        // main window.
        QDialog *over = dialog.get();
        QObject::connect(dialog.get(), &StrengthDialog::graphRequested, over,
            [this, over](const DatedGraph &graph) { showDatedGraph(graph, over); });
        return dialog;
    });
}

void FeatureWindows::showTrainingLoad()
{
    showInsight([this] {
        const InsightOptions options = InsightOptions::load(Settings::current(), m_sports.count());
        auto dialog = std::make_unique<TrainingLoadDialog>(
            *m_data.database(), *m_data.recordset(), m_sports, options, &m_owner);
        QDialog *over = dialog.get();
        QObject::connect(dialog.get(), &TrainingLoadDialog::graphRequested, over,
            [this, over](const DatedGraph &graph) { showDatedGraph(graph, over); });
        return dialog;
    });
}

void FeatureWindows::showDatedGraph(const DatedGraph &graph, QWidget *over)
{
    try {
        Hourglass hourglass;
        const auto window
            = GraphModule::open(m_sports, Settings::current(), m_state.appDir(), over);
        window->showDatedGraph(graph);
        // The hourglass is restored before run(), so the cursor is normal while the graph window
        // is in use.
        hourglass.restore();
        window->run();
    } catch (const std::exception &error) {
        reportError(error, over);
    }
}

// The workout is one of the record set's: the records are of its workouts.
void FeatureWindows::makeCurrent(qint64 workoutNumber)
{
    try {
        // The filter text is built from the number; for example, workout 42 gives "[Workout No] =
        // 42". Errors go through reportEditError() rather than reportError().
        m_data.findFirst(QStringLiteral("[Workout No] = %1").arg(workoutNumber));
    } catch (const std::exception &error) {
        reportEditError(error, &m_owner);
    }
}

void FeatureWindows::showSportGraph(const SportChoice &sport)
{
    // The request is remembered before the commit and record checks, so it is kept even when no
    // graph opens.
    m_session.setLastGraph(GraphRequest::sportGraph(sport));
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const SportGraphOptions options
            = SportGraphOptions::fromState(m_state, RecordDates::of(*m_data.recordset()), sport);
        const auto window
            = GraphModule::open(m_sports, Settings::current(), m_state.appDir(), &m_owner);
        // When the window declines to show the graph, the function returns and the hourglass
        // restores the cursor as it goes out of scope.
        if (!window->showSportGraph(*m_data.database(), options))
            return;
        hourglass.restore();
        window->run();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showFieldGraph(GraphKind kind)
{
    m_session.setLastGraph(GraphRequest::fieldGraph(kind));
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        Hourglass hourglass;
        const PointGraph graph = FieldSeries::open(*m_data.database(), kind,
            RecordDates::currentDate(*m_data.recordset()), m_state.options().graphYear);
        const auto window
            = GraphModule::open(m_sports, Settings::current(), m_state.appDir(), &m_owner);
        // Here the cursor comes back before the graph is drawn, because the series was already
        // read above.
        hourglass.restore();
        window->showPointGraph(graph);
        window->run();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::startQueryByExample()
{
    // Only a database is needed; a query can be started while the current record set is empty.
    if (!commit() || !m_data.database())
        return;
    try {
        QueryByExampleDialog dialog(
            m_queryHost, m_sports, m_state.options().defaultSport, &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::showReport()
{
    if (!commit() || !hasCurrentRecord())
        return;
    try {
        ReportDialog dialog(*m_data.database(), *m_data.recordset(), m_state.options(), m_sports,
            Platform::instance(), m_state.appDir(), &m_owner);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

void FeatureWindows::importWorkouts()
{
    // reopen() runs only when at least one workout was imported, and it loads the workout table
    // again.
    if (commit() && chooseFilesAndImport())
        m_files.reopen();
}

void FeatureWindows::importFolder()
{
    if (commit() && chooseFolderAndImport())
        m_files.reopen();
}

void FeatureWindows::importFromDevice()
{
    if (commit() && importDeviceFolder())
        m_files.reopen();
}

bool FeatureWindows::importDeviceFolder()
{
    if (!m_data.database())
        return false;
    try {
        const std::optional<DeviceScan> scan = chooseDeviceFolder();
        if (!scan)
            return false;
        // The folder is remembered before importing, so it is found again next time even if
        // nothing is imported.
        Settings::current().setText(SettingsKey::DeviceFolder, scan->folder);
        // The files imported before are listed as skipped.
        return importPaths(scan->files, int(HelpContext::ImportFromDevice));
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
        return false;
    }
}

std::optional<DeviceScan> FeatureWindows::chooseDeviceFolder()
{
    Database &db = *m_data.database();
    const QString remembered = Settings::current().text(SettingsKey::DeviceFolder);
    // A remembered folder that still exists is the only one tried. When it has no new files, the
    // user is told and no other folder is searched.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        DeviceScan scan = DeviceScan::of(db, remembered);
        if (!scan.newFiles.isEmpty())
            return scan;
        showMessage(ImportText(TextId::ImportDeviceNoneNew, {QDir::toNativeSeparators(remembered)}),
            MsgStyle::Information, QString(), &m_owner);
        return std::nullopt;
    }
    const QStringList found = DeviceFolders::find(DeviceFolders::roots(),
        DeviceFolders::split(Settings::current().text(SettingsKey::DeviceAddedFolders)));
    if (found.isEmpty())
        showMessage(Strings::text(TextId::ImportDeviceNotFound), MsgStyle::Information, QString(),
            &m_owner);
    else if (std::optional<DeviceScan> chosen = askAboutFoundDevices(found); chosen)
        return chosen->newFiles.isEmpty() ? std::nullopt : chosen;
    const std::optional<QString> folder = Platform::instance().chooseFolder(
        &m_owner, Strings::text(TextId::ImportDeviceChooseTitle), QString());
    if (!folder)
        return std::nullopt;
    Settings &settings = Settings::current();
    QStringList added = DeviceFolders::split(settings.text(SettingsKey::DeviceAddedFolders));
    // A chosen folder is added to the searched folders only once, so repeated choices do not
    // duplicate it.
    if (!added.contains(*folder)) {
        added << *folder;
        settings.setText(SettingsKey::DeviceAddedFolders, DeviceFolders::joined(added));
    }
    // The scan is returned even with no new files; importPaths() then lists its files as skipped.
    return DeviceScan::of(db, *folder);
}

std::optional<DeviceScan> FeatureWindows::askAboutFoundDevices(const QStringList &folders)
{
    std::optional<DeviceScan> nothingNew;
    for (const QString &folder : folders) {
        DeviceScan scan = DeviceScan::of(*m_data.database(), folder);
        if (scan.newFiles.isEmpty()) {
            // The last folder with nothing new is kept, and any later decline clears it. For
            // example, A empty then B declined returns nullopt and the caller opens the chooser. B
            // declined then A empty shows A's message and returns A.
            nothingNew = scan;
            continue;
        }
        const QString question = ImportText(TextId::ImportDeviceQuestion,
            {QDir::toNativeSeparators(folder), QString::number(scan.files.size()),
                QString::number(scan.newFiles.size())});
        const MsgResult answer = showMessage(question,
            MessageStyle(MsgStyle::YesNoCancel) | MsgStyle::Question, QString(), &m_owner);
        if (answer == MsgResult::Yes)
            return scan;
        if (answer == MsgResult::Cancel)
            throw AppError::cancelPressed();
        nothingNew.reset(); // declined: the user may choose another folder
    }
    if (nothingNew)
        showMessage(
            ImportText(TextId::ImportDeviceNoneNew, {QDir::toNativeSeparators(nothingNew->folder)}),
            MsgStyle::Information, QString(), &m_owner);
    return nothingNew;
}

bool FeatureWindows::chooseFilesAndImport()
{
    if (!m_data.database())
        return false;
    FileDialogRequest request;
    request.owner = &m_owner;
    request.title = Strings::text(TextId::ImportCaption);
    request.filter = Strings::text(TextId::ImportFileFilter);
    request.flags = FileDialogFlag::FileMustExist | FileDialogFlag::AllowMultiSelect
        | FileDialogFlag::HideReadOnly;
    const auto chosen = Platform::instance().openFile(request);
    if (!chosen)
        return false;
    return importPaths(
        chosen->fileNames.isEmpty() ? QStringList {chosen->fileName} : chosen->fileNames);
}

bool FeatureWindows::chooseFolderAndImport()
{
    if (!m_data.database())
        return false;
    const auto folder = Platform::instance().chooseFolder(
        &m_owner, Strings::text(TextId::ImportFolderTitle), QString());
    // The folder is passed as one path; ImportFileList::expand() in importPaths() turns it into
    // the files to import.
    return folder && importPaths({*folder});
}

bool FeatureWindows::importPaths(const QStringList &paths, int helpContext)
{
    try {
        const ActivityConverter converter(m_sports,
            SportMapping::load(Settings::current(), m_sports), m_state.options().metric,
            m_state.decimalPoint(), QTimeZone::systemTimeZone());
        ImportDialog dialog(*m_data.database(), converter, ImportFileList::expand(paths), &m_owner);
        // A context of 0 leaves the dialog with its own help context.
        if (helpContext != 0)
            ContextHelp::setContext(&dialog, helpContext);
        Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
        // The result is true only when at least one workout was stored, which is the condition for
        // reopening the table.
        return dialog.summary().workoutsImported() > 0;
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
        return false;
    }
}

void FeatureWindows::showDetails()
{
    // The commit comes last in this test, so nothing is committed when no database or record set
    // is there.
    if (!m_state.databaseOpen() || !m_data.hasRecordset() || !commit())
        return;
    try {
        // A null workout number marks a record that has not been stored, which has no details yet.
        if (m_data.value(QStringLiteral("Workout No")).isNull())
            return; // no stored workout to hold details
        const Settings &settings = Settings::current();
        const DetailPrintOptions print {settings.integer(SettingsKey::DOver),
            settings.integer(SettingsKey::COver), settings.boolean(SettingsKey::Color)};
        // The window is parented to the owner and deleted when it closes, so nothing here keeps a
        // pointer to it.
        auto *details = new DetailsWindow(detailsContext(), print, &m_owner);
        details->setAttribute(Qt::WA_DeleteOnClose);
        rememberSize(details);
        // The workout number is captured when the window opens, and every stored row announces
        // that workout's records to the editor.
        QObject::connect(details, &DetailsWindow::rowStored, details,
            [this, workout = details->workoutNumber()] { m_editor.announceRecords(workout); });
        QObject::connect(details, &DetailsWindow::detailGraph, details,
            [this, details](const PointGraph &graph) {
                try {
                    const auto window = GraphModule::open(
                        m_sports, Settings::current(), m_state.appDir(), details);
                    window->showPointGraph(graph);
                    window->run();
                } catch (const std::exception &error) {
                    reportError(error, details);
                }
            });
        // open() shows the window modal to its parent and returns at once, so showDetails() ends
        // while the window stays up.
        details->open();
    } catch (const std::exception &error) {
        reportError(error, &m_owner);
    }
}

// The details window opens at the size the user left it at, at the display
// scale it was saved at; otherwise at its own opening size.
void FeatureWindows::rememberSize(QDialog *details)
{
    using K = SettingsKey;
    const RememberedSize::Keys keys {K::DetailsWidth, K::DetailsHeight, K::DetailsScale};
    const double scale = Twips::displayScale(details);
    // The stored size is in twips and comes with the display scale it was saved at. read() gives
    // nothing when no usable size is stored, and then the window keeps its own size.
    if (const std::optional<QSizeF> size = RememberedSize::read(Settings::current(), keys, scale))
        details->resize(Twips::toPixels(details, QRectF(QPointF(), *size)).size());
    // The scale captured at opening is saved with the final size, and the size is converted back
    // to twips on the window that is closing.
    QObject::connect(details, &QDialog::finished, details, [details, keys, scale] {
        RememberedSize::save(Settings::current(), keys,
            Twips::fromPixels(details, QRect(QPoint(), details->size())).size(), scale);
    });
}

DetailsContext FeatureWindows::detailsContext() const
{
    DetailsContext context;
    context.database = m_data.database();
    // The workout number was checked for null in showDetails(). The date is passed as its numeric
    // value, and the sport is the session's current one.
    context.workoutNumber = m_data.value(QStringLiteral("Workout No")).toLongLong();
    context.workoutDate = m_data.value(QStringLiteral("Date")).toDouble();
    context.sport = m_sports.item(m_session.currentSport());
    context.metric = m_state.options().metric;
    context.decimalSeparator = m_state.decimalPoint();
    context.graphWholeYear = m_state.options().graphYear;
    return context;
}

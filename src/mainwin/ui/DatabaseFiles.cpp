/*
 * Opens, creates and closes the workout database for the main window, and keeps these in step with
 * what is open: the app state's open flag, the window title, the recent-file menu, the last-file
 * setting and the frequent-template combo. Every open goes through openDatabase(). It first stores
 * a workout being added, or refuses while the current record is invalid, then closes what is open,
 * opens the file and builds the main record set from a callable. reopen() and openQuery() differ
 * only in that callable. A failure at either step shows its message and ends in failedOpen(). The
 * user commands commit pending edits first whenever a database is open.
 */
#include "mainwin/ui/DatabaseFiles.h"

#include "app/core/AppError.h"
#include "app/core/AppState.h"
#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "db/core/WorkoutSchema.h"
#include "db/ui/DatabaseFileDialog.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/core/FrequentTemplates.h"
#include "mainwin/core/MainSession.h"
#include "mainwin/core/RecentFileList.h"
#include "mainwin/ui/GridPage.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/RecordEditor.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/ui/CommandBar.h"

#include <QDateEdit>

namespace {

// Joins the string-table texts numbered first through last, inclusive, with the separator. For
// example, first 10, last 12 and "\n" give three texts on three lines. A message's text ids must
// therefore be consecutive, and first greater than last gives an empty string.
QString lines(int first, int last, const QString &separator)
{
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts.append(Strings::text(n));
    return parts.join(separator);
}

} // namespace

// Only references are held, so every object given must outlive this one; the Views struct is
// copied, but its members are references too.
DatabaseFiles::DatabaseFiles(QWidget &window, AppState &state, const MainSession &session,
    DataControl &data, RecordEditor &editor, RecentFileList &recent, const Views &views)
    : m_window(window)
    , m_state(state)
    , m_session(session)
    , m_data(data)
    , m_editor(editor)
    , m_recent(recent)
    , m_views(views)
{
}

bool DatabaseFiles::reopen()
{
    const bool opened = openDatabase(&WorkoutFile::openWorkouts);
    // The flag is read from the attached database rather than from the result. A refused open
    // keeps the previous database attached, while a failed open has closed it.
    m_state.setDatabaseOpen(m_data.database() != nullptr);
    return opened;
}

void DatabaseFiles::createNewDatabase()
{
    AppState &state = m_state;
    // A commit refused by validation or by the user stops the command before anything is chosen or
    // closed.
    if (state.databaseOpen() && !m_editor.commitPendingChanges())
        return;
    const QString path = DatabaseFileDialog::choose(&m_window, m_state.appDir(),
        int(TextId::SaveAsTitle), Strings::text(TextId::DatabaseExtension),
        FileDialogFlag::HideReadOnly | FileDialogFlag::CreatePrompt,
        DatabaseFileDialog::Kind::Save);
    // An existing file is never overwritten: the user is told and nothing is created.
    if (fileExists(path)) {
        showMessage(Strings::text(TextId::FileAlreadyExists), MsgStyle::Information, {}, &m_window);
        return;
    }
    {
        // The hourglass lives only for the creation. restore() puts the cursor back before the
        // error box; leaving the block would do that only after the box closed.
        Hourglass hourglass;
        try {
            WorkoutSchema::createDatabaseFile(path);
        } catch (const AppError &error) {
            hourglass.restore();
            showMessage(Strings::text(TextId::UnableToCreate) + u'\n' + error.description(),
                MsgStyle::Critical, {}, &m_window);
            return;
        }
    }
    showMessage(path + Strings::text(TextId::CreationComplete) + QStringLiteral("\r\n")
            + Strings::text(TextId::ClickOkToOpen),
        MsgStyle::Information, {}, &m_window);
    // The new path must be in the state before reopen(), which opens the state's data file name.
    state.setDataFileName(path);
    reopen();
}

bool DatabaseFiles::openQuery(const QString &statement)
{
    // The statement is captured by reference; this is sound only because openDatabase() runs the
    // callable before this call returns.
    return openDatabase(
        [&statement](Database &database) { return WorkoutFile::openQuery(database, statement); });
}

bool DatabaseFiles::openDatabase(const MainRecords &records)
{
    AppState &state = m_state;
    DataControl *data = &m_data;
    // Either sign counts as open. openQuery() leaves the flag to its caller, and the flag is
    // cleared below, so a database can be attached while the flag is false.
    if (state.databaseOpen() || data->database()) {
        // An invalid current record refuses the whole open and leaves the current database and
        // flag as they are.
        if (m_session.recordInvalid())
            return false;
        // A workout being added is stored; changes to an existing one are not.
        if (data->editMode() == EditMode::Adding && !storeNewRecord())
            return false;
        data->closeDatabase();
        state.setDatabaseOpen(false);
    }
    Hourglass hourglass;
    // The record set is built only on a file that opened. Either failure leaves no database
    // attached, because openRecordSource() closes the file it could not read.
    if (!openFile(hourglass) || !openRecordSource(records, hourglass))
        return failedOpen();
    // The recent list, title, states and templates are updated only after both steps succeeded.
    addRecentFile(state.dataFileName());
    showOpenTitle();
    // The record-database state is enabled only when the record set has rows; the opened-database
    // routine is applied either way.
    if (data->hasRecords())
        m_views.states.enableRecordDatabase();
    m_views.states.apply(StateTable::Routine::DatabaseOpened);
    openTemplatesTable();
    return true;
}

bool DatabaseFiles::storeNewRecord()
{
    try {
        m_data.updateRecord();
        return true;
    } catch (const AppError &error) {
        // The validation that refused has shown its message; the record
        // stays pending and the database open.
        if (error.number() == DbError::ActionCancelled)
            return false;
        // Any error other than a cancelled action is rethrown, so it leaves openDatabase() and
        // reaches its callers.
        throw;
    }
}

bool DatabaseFiles::openFile(Hourglass &hourglass)
{
    try {
        // On an error nothing new is attached, and the previous database was already closed by
        // openDatabase().
        m_data.setDatabase(Database::open(m_state.dataFileName()));
        return true;
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(Strings::text(TextId::UnableToLoadDatabase) + u'\n' + error.description(),
            MsgStyle::Critical, {}, &m_window);
        return false;
    }
}

bool DatabaseFiles::openRecordSource(const MainRecords &records, Hourglass &hourglass)
{
    DataControl *data = &m_data;
    try {
        // The database pointer is non-null here because openFile() succeeded just before.
        data->setRecordset(records(*data->database()));
        return true;
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(
            lines(int(TextId::UnableToLoadTable), int(TextId::LoadTableHint3), QStringLiteral("\n"))
                + u'\n' + error.description(),
            MsgStyle::Critical, {}, &m_window);
        // Closing the just-opened file keeps a database from staying attached without a record
        // set.
        data->closeDatabase();
        return false;
    }
}

bool DatabaseFiles::failedOpen()
{
    // Clears everything that still refers to the failed file: the history, the checked recent
    // entry and the last-file setting. It returns false so callers can return its result directly.
    m_data.history().clear();
    m_views.states.showNoDatabaseState();
    m_views.recentMenu.setFirstChecked(false);
    Settings::current().setText(SettingsKey::LastDataName, QString());
    return false;
}

void DatabaseFiles::showOpenTitle()
{
    const QString path = m_state.dataFileName();
    // For example, the path workouts.db gives the app title followed by " [workouts.db]".
    const QString title = appTitle() + QStringLiteral(" [") + path + u']';
    // With an empty path, or a title that already shows this file, neither the title nor the
    // setting is written.
    if (path.isEmpty() || m_window.windowTitle() == title)
        return;
    m_window.setWindowTitle(title);
    Settings::current().setText(SettingsKey::LastDataName, path);
}

void DatabaseFiles::openDatabaseFile()
{
    AppState &state = m_state;
    if (state.databaseOpen() && !m_editor.commitPendingChanges())
        return;
    state.setDataFileName(DatabaseFileDialog::choose(&m_window, m_state.appDir(),
        int(TextId::OpenTitle), Strings::text(TextId::DatabaseExtension),
        FileDialogFlag::FileMustExist | FileDialogFlag::ShareAware | FileDialogFlag::HideReadOnly,
        DatabaseFileDialog::Kind::Open));
    // The version check and focus follow only a successful open; focus also needs at least one
    // record.
    if (!reopen())
        return;
    checkDatabaseVersion();
    if (m_data.hasRecords())
        focusDate();
}

void DatabaseFiles::openRecentFile(const QString &caption)
{
    AppState &state = m_state;
    if (state.databaseOpen() && !m_editor.commitPendingChanges())
        return;
    // The caption is resolved to its path inside the try, so an exception thrown while resolving
    // is swallowed too. Unlike openDatabaseFile(), the date gets the focus even when there are no
    // records.
    try {
        state.setDataFileName(RecentFileList::pathOfCaption(caption));
        if (!reopen())
            return;
        checkDatabaseVersion();
        focusDate();
    } catch (const std::exception &) {
        // A recent file that fails has said so already, or says nothing.
    }
}

void DatabaseFiles::closeDatabase()
{
    AppState &state = m_state;
    if (state.databaseOpen() && !m_editor.commitPendingChanges())
        return;
    // The grid is refreshed last, after the database, history, flag and setting are cleared, so it
    // redraws with nothing open.
    m_data.closeDatabase();
    m_data.history().clear();
    state.setDatabaseOpen(false);
    Settings::current().setText(SettingsKey::LastDataName, QString());
    m_views.recentMenu.setFirstChecked(false);
    m_views.states.showNoDatabaseState();
    m_views.grid.refreshRows();
}

void DatabaseFiles::addRecentFile(const QString &path)
{
    // After every add, the menu is redrawn from the whole list rather than updated in place.
    m_recent.add(path);
    m_views.recentMenu.show(m_recent);
    m_views.recentMenu.setFirstChecked(true);
}

void DatabaseFiles::loadRecentFiles()
{
    m_recent.load(Settings::current());
    m_views.recentMenu.show(m_recent);
}

void DatabaseFiles::saveRecentFiles()
{
    m_recent.save(Settings::current());
}

void DatabaseFiles::checkDatabaseVersion()
{
    const Recordset *records = m_data.recordset();
    // With no record set nothing is checked. The warning joins the texts from PreviousVersion1 to
    // PreviousVersion5 with CRLF.
    if (!records || !WorkoutFile::isPreviousVersion(*records))
        return;
    showMessage(
        lines(int(TextId::PreviousVersion1), int(TextId::PreviousVersion5), QStringLiteral("\r\n")),
        MsgStyle::Exclamation, {}, &m_window);
}

void DatabaseFiles::openTemplatesTable()
{
    Hourglass hourglass;
    // The combo is cleared first, so it stays empty when the tool or the database is missing. If
    // names() throws, no item is added, because the names are read before the loop.
    m_views.states.clearFrequentCombo();
    CommandTool *combo = m_views.bar.tool(QLatin1String(CommandName::InsertTemplate));
    Database *database = m_data.database();
    if (!combo || !database)
        return;
    try {
        const QStringList names = FrequentTemplates(*database).names();
        for (const QString &name : names)
            combo->addItem(name);
        // The combo is enabled only when at least one template name was read.
        combo->setEnabled(!names.isEmpty());
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(lines(int(TextId::UnableToOpenFrequent), int(TextId::FrequentHint3),
                        QStringLiteral("\n"))
                + u'\n' + error.description(),
            MsgStyle::Critical, {}, &m_window);
    }
}

void DatabaseFiles::focusDate()
{
    // Precondition: the record panel's date edit exists.
    m_views.panel.dateEdit()->setFocus();
}

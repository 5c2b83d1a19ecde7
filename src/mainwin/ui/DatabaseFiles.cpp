#include "mainwin/ui/DatabaseFiles.h"

#include "app/core/FileExists.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Settings.h"
#include "app/core/Strings.h"
#include "db/core/Database.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutFile.h"
#include "db/core/WorkoutSchema.h"
#include "db/core/DataControl.h"
#include "mainwin/core/FrequentTemplates.h"
#include "mainwin/core/MainCommandLayout.h"
#include "winutil/ui/CommandBar.h"
#include "mainwin/ui/MainWindow.h"
#include "mainwin/ui/RecentFileMenu.h"
#include "mainwin/ui/RecordGridView.h"
#include "mainwin/ui/RecordPanel.h"
#include "mainwin/ui/WindowStates.h"
#include "winutil/core/clsCommonDialog.h"

#include <QDateEdit>

namespace {

enum : int {
    DatabaseFilter = 2163,
    DatabaseExtension = 2165,
    UnableToLoadDatabase = 2274,
    UnableToLoadTable = 2275,
    LoadTableHint3 = 2278,
    OpenTitle = 2279,
    SaveAsTitle = 2283,
    FileAlreadyExists = 2284,
    CreationComplete = 2285,
    ClickOkToOpen = 2286,
    UnableToCreate = 2287,
    UnableToOpenFrequent = 2288,
    FrequentHint3 = 2291,
    PreviousVersion1 = 2980,
    PreviousVersion5 = 2984,
};

// The "share-aware" option of the classic open dialog.
constexpr int ShareAware = 0x4000;

QString lines(int first, int last, const QString &separator)
{
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts.append(Strings::text(n));
    return parts.join(separator);
}

void setupFileDialog(clsCommonDialog &dialog, MainWindow &window, int title, int flags)
{
    dialog.owner = &window;
    dialog.filter = Strings::text(DatabaseFilter);
    dialog.filterIndex = 1;
    dialog.initDir = window.state().AppDir;
    dialog.dialogTitle = Strings::text(title);
    dialog.defaultExt = Strings::text(DatabaseExtension);
    dialog.flags = flags;
    dialog.cancelError = true;
}

} // namespace

DatabaseFiles::DatabaseFiles(MainWindow &window)
    : m_window(window)
{
}

bool DatabaseFiles::reopen()
{
    const bool opened
        = openDatabase(QLatin1String(WorkoutFile::WorkoutTable), WorkoutFile::WholeTable);
    m_window.state().DatabaseOpen = m_window.dataControl()->database() != nullptr;
    return opened;
}

void DatabaseFiles::createNewDatabase()
{
    AppState &state = m_window.state();
    if (state.DatabaseOpen && !m_window.commitPendingChanges())
        return;
    clsCommonDialog dialog;
    setupFileDialog(
        dialog, m_window, SaveAsTitle, FileDialogFlag::HideReadOnly | FileDialogFlag::CreatePrompt);
    dialog.showSave();
    const QString path = dialog.fileName;
    if (fileExists(path)) {
        showMessage(Strings::text(FileAlreadyExists), MsgStyle::Information, {}, &m_window);
        return;
    }
    {
        Hourglass hourglass;
        try {
            WorkoutSchema::createDatabaseFile(path);
        } catch (const AppError &error) {
            hourglass.restore();
            showMessage(Strings::text(UnableToCreate) + u'\n' + error.description(),
                MsgStyle::Critical, {}, &m_window);
            return;
        }
    }
    showMessage(path + Strings::text(CreationComplete) + QStringLiteral("\r\n")
            + Strings::text(ClickOkToOpen),
        MsgStyle::Information, {}, &m_window);
    state.DataFileName = path;
    reopen();
}

bool DatabaseFiles::openDatabase(const QString &source, short kind)
{
    AppState &state = m_window.state();
    DataControl *data = m_window.dataControl();
    if (state.DatabaseOpen || data->database()) {
        if (state.RecordInvalid)
            return false;
        // A workout being added is stored; changes to an existing one are not.
        if (data->editMode() == EditMode::Adding && !storeNewRecord())
            return false;
        data->closeDatabase();
        state.DatabaseOpen = false;
    }
    Hourglass hourglass;
    if (!openFile(hourglass) || !openRecordSource(source, kind, hourglass))
        return failedOpen();
    state.RecentFileCount = addRecentFile(state.DataFileName);
    showOpenTitle();
    if (data->hasRecords())
        m_window.enableRecordDatabase();
    m_window.m_states->apply(StateTable::Routine::DatabaseOpened);
    openTemplatesTable();
    return true;
}

bool DatabaseFiles::storeNewRecord()
{
    try {
        m_window.dataControl()->updateRecord();
        return true;
    } catch (const AppError &error) {
        // The validation that refused has shown its message; the record
        // stays pending and the database open.
        if (error.number() == DbError::ActionCancelled)
            return false;
        throw;
    }
}

bool DatabaseFiles::openFile(Hourglass &hourglass)
{
    try {
        m_window.dataControl()->setDatabase(Database::open(m_window.state().DataFileName));
        return true;
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(Strings::text(UnableToLoadDatabase) + u'\n' + error.description(),
            MsgStyle::Critical, {}, &m_window);
        return false;
    }
}

bool DatabaseFiles::openRecordSource(const QString &source, short kind, Hourglass &hourglass)
{
    DataControl *data = m_window.dataControl();
    try {
        data->setRecordset(WorkoutFile::openMainRecordset(*data->database(), source, kind));
        return true;
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(lines(UnableToLoadTable, LoadTableHint3, QStringLiteral("\n")) + u'\n'
                + error.description(),
            MsgStyle::Critical, {}, &m_window);
        data->closeDatabase();
        return false;
    }
}

bool DatabaseFiles::failedOpen()
{
    m_window.showNoDatabaseState();
    m_window.m_recentMenu->setFirstChecked(false);
    Settings::current().setText(SettingsKey::LastDataName, QString());
    return false;
}

void DatabaseFiles::showOpenTitle()
{
    const QString path = m_window.state().DataFileName;
    const QString title = appTitle() + QStringLiteral(" [") + path + u']';
    if (path.isEmpty() || m_window.windowTitle() == title)
        return;
    m_window.setWindowTitle(title);
    Settings::current().setText(SettingsKey::LastDataName, path);
}

void DatabaseFiles::openDatabaseFile()
{
    AppState &state = m_window.state();
    if (state.DatabaseOpen && !m_window.commitPendingChanges())
        return;
    clsCommonDialog dialog;
    setupFileDialog(dialog, m_window, OpenTitle,
        FileDialogFlag::FileMustExist | ShareAware | FileDialogFlag::HideReadOnly);
    dialog.showOpen();
    state.DataFileName = dialog.fileName;
    if (!reopen())
        return;
    checkDatabaseVersion();
    if (m_window.dataControl()->hasRecords())
        focusDate();
}

void DatabaseFiles::openRecentFile(const QString &caption)
{
    AppState &state = m_window.state();
    if (state.DatabaseOpen && !m_window.commitPendingChanges())
        return;
    state.DataFileName = RecentFileList::pathOfCaption(caption);
    if (!reopen())
        return;
    checkDatabaseVersion();
    focusDate();
}

void DatabaseFiles::closeDatabase()
{
    AppState &state = m_window.state();
    if (state.DatabaseOpen && !m_window.commitPendingChanges())
        return;
    m_window.dataControl()->closeDatabase();
    state.DatabaseOpen = false;
    Settings::current().setText(SettingsKey::LastDataName, QString());
    m_window.m_recentMenu->setFirstChecked(false);
    m_window.showNoDatabaseState();
    m_window.gridView()->viewport()->update();
}

int DatabaseFiles::addRecentFile(const QString &path)
{
    const int count = m_window.m_recent.add(path);
    m_window.m_recentMenu->show(m_window.m_recent);
    m_window.m_recentMenu->setFirstChecked(true);
    return count;
}

void DatabaseFiles::loadRecentFiles()
{
    m_window.m_recent.load(Settings::current());
    m_window.state().RecentFileCount = m_window.m_recent.count();
    m_window.m_recentMenu->show(m_window.m_recent);
}

void DatabaseFiles::saveRecentFiles()
{
    m_window.m_recent.save(Settings::current());
}

void DatabaseFiles::checkDatabaseVersion()
{
    const Recordset *records = m_window.dataControl()->recordset();
    if (!records || !WorkoutFile::isPreviousVersion(*records))
        return;
    showMessage(lines(PreviousVersion1, PreviousVersion5, QStringLiteral("\r\n")),
        MsgStyle::Exclamation, {}, &m_window);
}

void DatabaseFiles::clearFrequentCombo(CommandBar *bar)
{
    if (CommandTool *combo = bar->tool(QLatin1String(MainCommandLayout::FrequentCombo))) {
        combo->clearItems();
        combo->setComboText(QString());
        combo->setEnabled(false);
    }
}

void DatabaseFiles::openTemplatesTable()
{
    Hourglass hourglass;
    clearFrequentCombo(m_window.commandBar());
    CommandTool *combo
        = m_window.commandBar()->tool(QLatin1String(MainCommandLayout::FrequentCombo));
    Database *database = m_window.dataControl()->database();
    if (!combo || !database)
        return;
    try {
        const QStringList names = FrequentTemplates(*database).names();
        for (const QString &name : names)
            combo->addItem(name);
        combo->setEnabled(!names.isEmpty());
    } catch (const AppError &error) {
        hourglass.restore();
        showMessage(lines(UnableToOpenFrequent, FrequentHint3, QStringLiteral("\n")) + u'\n'
                + error.description(),
            MsgStyle::Critical, {}, &m_window);
    }
}

void DatabaseFiles::focusDate()
{
    m_window.recordPanel()->dateEdit()->setFocus();
}

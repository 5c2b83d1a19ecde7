/*
 * Adapts the main window to the DatabaseHost interface by forwarding each call to the app state,
 * data control, record editor or database files it was given. Its only state of its own is the
 * busy flag behind the wait cursor.
 */
#include "mainwin/ui/MainDatabaseHost.h"

#include "app/core/AppState.h"
#include "db/core/DataControl.h"
#include "mainwin/ui/DatabaseFiles.h"
#include "mainwin/ui/RecordEditor.h"

#include <QCursor>
#include <QGuiApplication>

MainDatabaseHost::MainDatabaseHost(
    QWidget &window, AppState &state, DataControl &data, RecordEditor &editor, DatabaseFiles &files)
    : m_window(window)
    , m_state(state)
    , m_data(data)
    , m_editor(editor)
    , m_files(files)
{
}

MainDatabaseHost::~MainDatabaseHost()
{
    // A host destroyed while busy gives back the wait cursor.
    setBusy(false);
}

QWidget *MainDatabaseHost::ownerWindow()
{
    return &m_window;
}

QString MainDatabaseHost::appDir() const
{
    return m_state.appDir();
}

QString MainDatabaseHost::dataFileName() const
{
    return m_state.dataFileName();
}

bool MainDatabaseHost::commitPendingChanges()
{
    return m_editor.commitPendingChanges();
}

// Append rewrites the file behind the history's back: the history ends here.
void MainDatabaseHost::closeDatabase()
{
    m_data.closeDatabase();
    m_data.history().clear();
    m_state.setDatabaseOpen(false);
}

void MainDatabaseHost::reopenDatabase()
{
    m_files.reopen();
}

void MainDatabaseHost::setBusy(bool busy)
{
    // The flag keeps pushes and pops of the override cursor balanced. Two setBusy(true) calls push
    // the cursor only once, so a single setBusy(false) restores it.
    if (busy == m_busy || !qGuiApp)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

#include "mainwin/ui/MainDatabaseHost.h"

#include "mainwin/core/DataControl.h"
#include "mainwin/ui/frmVelt.h"

#include <QGuiApplication>

MainDatabaseHost::MainDatabaseHost(frmVelt &window)
    : m_window(window)
{
}

MainDatabaseHost::~MainDatabaseHost()
{
    setBusy(false);
}

QWidget *MainDatabaseHost::ownerWindow()
{
    return &m_window;
}

QString MainDatabaseHost::appDir() const
{
    return m_window.state().AppDir;
}

QString MainDatabaseHost::dataFileName() const
{
    return m_window.state().DataFileName;
}

bool MainDatabaseHost::commitPendingChanges()
{
    return m_window.CommitPendingChanges();
}

void MainDatabaseHost::closeDatabase()
{
    m_window.datVelt()->closeDatabase();
    m_window.state().DatabaseOpen = false;
}

void MainDatabaseHost::reopenDatabase()
{
    m_window.ReopenDatabase();
}

void MainDatabaseHost::setBusy(bool busy)
{
    if (busy == m_busy || !qGuiApp)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

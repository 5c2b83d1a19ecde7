#include "mainwin/ui/MainDatabaseHost.h"

#include "db/core/DataControl.h"
#include "mainwin/ui/MainWindow.h"

#include <QGuiApplication>

MainDatabaseHost::MainDatabaseHost(MainWindow &window)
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
    return m_window.commitPendingChanges();
}

void MainDatabaseHost::closeDatabase()
{
    m_window.dataControl()->closeDatabase();
    m_window.state().DatabaseOpen = false;
}

void MainDatabaseHost::reopenDatabase()
{
    m_window.reopenDatabase();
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

#pragma once

#include "db/core/DatabaseHost.h"

class frmVelt;

// The main window as the File menu's maintenance commands see it.
class MainDatabaseHost : public DatabaseHost
{
public:
    explicit MainDatabaseHost(frmVelt &window);
    ~MainDatabaseHost() override;

    QWidget *ownerWindow() override;
    QString appDir() const override;
    QString dataFileName() const override;
    bool commitPendingChanges() override;
    void closeDatabase() override;
    void reopenDatabase() override;
    // Calls need not pair: the pointer is the hourglass or it is not.
    void setBusy(bool busy) override;

private:
    frmVelt &m_window;
    bool m_busy = false;
};

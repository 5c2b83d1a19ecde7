#pragma once

#include "app/core/OptionSettings.h"

#include <QChar>
#include <QString>

// What the whole program shares while it runs: the application folder, the
// open database and the option values read at start-up. One object per
// process, owned by the main window, which fills it while it loads. Values
// travel to a function as its arguments; the state keeps only what outlives
// one call.
class AppState
{
public:
    // The application folder, always ending in "/" (see AppDirectory).
    const QString &appDir() const { return m_appDir; }
    void setAppDir(const QString &value) { m_appDir = value; }

    // The locale's decimal separator, one character.
    const QString &decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(const QString &value) { m_decimalSeparator = value; }

    // The database to open, or the one that is open.
    const QString &dataFileName() const { return m_dataFileName; }
    void setDataFileName(const QString &value) { m_dataFileName = value; }
    bool databaseOpen() const { return m_databaseOpen; }
    void setDatabaseOpen(bool value) { m_databaseOpen = value; }

    // The option values, read by loadSettings() and changed by the options
    // dialog.
    OptionSettings &options() { return m_options; }
    const OptionSettings &options() const { return m_options; }

    // The separator this locale writes in 0.1.
    static QString localeDecimalSeparator();
    // DecimalSeparator as one character; "." before it is known.
    QChar decimalPoint() const;

    // Reads the option values and chooses the last database.
    void loadSettings(const Settings &settings, bool otherInstanceRunning);
    // The last database is remembered only when auto-load is on and no other
    // instance runs, so that a second instance never reopens the file the
    // first one holds.
    void chooseLastDatabase(const Settings &settings, bool otherInstanceRunning);

private:
    QString m_appDir;
    QString m_decimalSeparator;
    QString m_dataFileName;
    bool m_databaseOpen = false;
    OptionSettings m_options;
};

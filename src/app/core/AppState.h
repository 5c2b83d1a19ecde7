#pragma once

#include "app/core/Settings.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// What the whole program shares while it runs: the application folder, the
// open database, the sport positions, the option values read
// at start-up, and the few values one window hands to another (the graph to
// show, the bookmark, the query order). One object per process, owned by the
// main window, which fills it while it loads. Values travel to a function as
// its arguments; the state keeps only what outlives one call.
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

    // How many recent files the File menu lists: 0 … 4.
    int recentFileCount() const { return m_recentFileCount; }
    void setRecentFileCount(int value) { m_recentFileCount = value; }

    // The current record's sport and the default graph sport, as 1-based
    // positions of the sport list.
    int currentSport() const { return m_currentSport; }
    void setCurrentSport(int value) { m_currentSport = value; }
    int defaultSport() const { return m_defaultSport; }
    void setDefaultSport(int value) { m_defaultSport = value; }

    // Option values.
    bool autoload() const { return m_autoload; }
    void setAutoload(bool value) { m_autoload = value; }
    bool showToolTips() const { return m_showToolTips; }
    void setShowToolTips(bool value) { m_showToolTips = value; }
    const QString &defaultWeek() const { return m_defaultWeek; }
    void setDefaultWeek(const QString &value) { m_defaultWeek = value; }
    int defaultGraphPeriod() const { return m_defaultGraphPeriod; }
    void setDefaultGraphPeriod(int value) { m_defaultGraphPeriod = value; }
    bool graphYear() const { return m_graphYear; }
    void setGraphYear(bool value) { m_graphYear = value; }
    int scrollByAmount() const { return m_scrollByAmount; }
    void setScrollByAmount(int value) { m_scrollByAmount = value; }
    bool metric() const { return m_metric; }
    void setMetric(bool value) { m_metric = value; }
    bool showWeight() const { return m_showWeight; }
    void setShowWeight(bool value) { m_showWeight = value; }
    bool showHeartRate() const { return m_showHeartRate; }
    void setShowHeartRate(bool value) { m_showHeartRate = value; }
    bool autoCalcWeek() const { return m_autoCalcWeek; }
    void setAutoCalcWeek(bool value) { m_autoCalcWeek = value; }
    bool autoCalcMonth() const { return m_autoCalcMonth; }
    void setAutoCalcMonth(bool value) { m_autoCalcMonth = value; }
    bool autoCalcYear() const { return m_autoCalcYear; }
    void setAutoCalcYear(bool value) { m_autoCalcYear = value; }
    bool autoCalcAll() const { return m_autoCalcAll; }
    void setAutoCalcAll(bool value) { m_autoCalcAll = value; }

    // Set by a failed validation of the current record, cleared by a passed
    // one.
    bool recordInvalid() const { return m_recordInvalid; }
    void setRecordInvalid(bool value) { m_recordInvalid = value; }

    // Bookmarks of the main record set: the marked record, and the record that
    // was current when an insert began. Empty when none.
    const QByteArray &savedBookmark() const { return m_savedBookmark; }
    void setSavedBookmark(const QByteArray &value) { m_savedBookmark = value; }
    const QByteArray &insertOrigin() const { return m_insertOrigin; }
    void setInsertOrigin(const QByteArray &value) { m_insertOrigin = value; }
    int queryOrder() const { return m_queryOrder; }
    void setQueryOrder(int value) { m_queryOrder = value; }

    // The last graph shown: its kind (0 a sport graph, else the GraphKind of a
    // field graph) and the sport of a sport graph (SportCount + 1 for all
    // sports). Each is recorded by the command that shows the graph, which
    // receives it as an argument.
    int graphKind() const { return m_graphKind; }
    void setGraphKind(int value) { m_graphKind = value; }
    int graphSport() const { return m_graphSport; }
    void setGraphSport(int value) { m_graphSport = value; }

    // The separator this locale writes in 0.1.
    static QString localeDecimalSeparator();
    // DecimalSeparator as one character; "." before it is known.
    QChar decimalPoint() const;

    // Reads every option value and chooses the last database.
    void loadSettings(const Settings &settings, bool otherInstanceRunning);
    // Reads every option value; the database to open is left as it is.
    void loadOptions(const Settings &settings);
    // The last database is remembered only when auto-load is on and no other
    // instance runs, so that a second instance never reopens the file the
    // first one holds.
    void chooseLastDatabase(const Settings &settings, bool otherInstanceRunning);

private:
    QString m_appDir;
    QString m_decimalSeparator;
    QString m_dataFileName;
    bool m_databaseOpen = false;
    int m_recentFileCount = 0;
    int m_currentSport = 0;
    // Option values start as the key table's defaults, until loadSettings().
    int m_defaultSport = Settings::defaultInteger(SettingsKey::DefaultSport);
    bool m_autoload = Settings::defaultBoolean(SettingsKey::Autoload);
    bool m_showToolTips = Settings::defaultBoolean(SettingsKey::ToolTips);
    QString m_defaultWeek = SettingsKeys::defaultText(SettingsKey::DefaultWeek);
    int m_defaultGraphPeriod = Settings::defaultInteger(SettingsKey::DefaultGraphPeriod);
    bool m_graphYear = Settings::defaultBoolean(SettingsKey::GraphYear);
    int m_scrollByAmount = Settings::defaultInteger(SettingsKey::ScrollByAmount);
    bool m_metric = Settings::defaultBoolean(SettingsKey::Metric);
    bool m_showWeight = Settings::defaultBoolean(SettingsKey::Weight);
    bool m_showHeartRate = Settings::defaultBoolean(SettingsKey::HeartRate);
    bool m_autoCalcWeek = Settings::defaultBoolean(SettingsKey::AutoCalcWeek);
    bool m_autoCalcMonth = Settings::defaultBoolean(SettingsKey::AutoCalcMonth);
    bool m_autoCalcYear = Settings::defaultBoolean(SettingsKey::AutoCalcYear);
    bool m_autoCalcAll = Settings::defaultBoolean(SettingsKey::AutoCalcAll);
    bool m_recordInvalid = false;
    QByteArray m_savedBookmark;
    QByteArray m_insertOrigin;
    int m_queryOrder = 0;
    int m_graphKind = 0;
    int m_graphSport = 0;
};

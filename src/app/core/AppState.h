#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

class Settings;

// What the whole program shares while it runs: the application folder, the
// open database, the sport list's size and positions, the option values read
// at start-up, and the few values one window hands to another (the graph to
// show, the bookmark, the query order). One object per process, owned by the
// main window, which fills it while it loads; the member names are the ones
// every part of the program uses for these values.
class AppState
{
public:
    // The application folder, always ending in "/" (see AppDirectory).
    QString AppDir;
    // The locale's decimal separator, one character.
    QString DecimalSeparator;
    // The database to open, or the one that is open.
    QString DataFileName;
    bool DatabaseOpen = false;
    int RecentFileCount = 0; // 0 … 4

    // Sport list: its size, the current record's sport and the default graph
    // sport, as 1-based positions.
    int SportCount = 0;
    int CurrentSport = 0;
    int DefaultSport = 1;

    // Option values.
    bool Autoload = true;
    bool ShowToolTips = true;
    QString DefaultWeek;
    int DefaultGraphPeriod = 0;
    bool GraphYear = true;
    int ScrollByAmount = 7;
    bool Metric = false;
    bool ShowWeight = false;
    bool ShowHeartRate = false;
    bool AutoCalcWeek = true;
    bool AutoCalcMonth = true;
    bool AutoCalcYear = true;
    bool AutoCalcAll = true;

    // Set by a failed validation of the current record, cleared by a passed one.
    bool RecordInvalid = false;
    // Bookmarks of the main record set: the marked record, and the record
    // that was current when an insert began. Empty when none.
    QByteArray SavedBookmark;
    QByteArray InsertOrigin;
    int QueryOrder = 0;
    bool TotalsOpen = false;
    int TotalsSport = 0;
    // What the graph window shows: the kind of graph, the sport of a sport
    // graph (SportCount + 1 for all sports), the detail field and its name.
    int GraphKind = 0;
    int GraphSport = 0;
    int DetailField = 0;
    QString DetailName;

    // The separator this locale writes in 0.1.
    static QString localeDecimalSeparator();
    // DecimalSeparator as one character; "." before it is known.
    QChar decimalPoint() const;

    // Reads every option value. The last database is remembered only when
    // auto-load is on and no other instance runs, so that a second instance
    // never reopens the file the first one holds.
    void loadSettings(const Settings &settings, bool otherInstanceRunning);
};

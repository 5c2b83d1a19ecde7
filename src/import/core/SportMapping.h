#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class SportList;
class Settings;

// Which of the user's sports an imported activity goes to, by the sport name
// its file gives ("running", "biking", "training_strength_training"). Source
// names are compared in lower case with blanks as "_"; targets are sport
// names of the user's list. A name without an entry, or whose entry names a
// sport no longer in the list, goes on to the file's next, more general name,
// and in the end to the sport for activities of unknown sport: those without
// a sport, FIT's "generic" and "transition", TCX's "Other", and names no
// entry knows. The user chooses that sport on the options' Sports page
// ("Import" / "UnknownSport"); until then it is Running, which keeps the
// distance a device measured. Should it name no sport of the list, Misc.
//
// The table is kept in the settings store under "Import" / "SportMap" as
// "source=target" pairs joined by ";", each part percent-encoded.
class SportMapping
{
public:
    // The table used until the user changes it, with the names of the
    // built-in sports at positions 1 to 7 of the list.
    static SportMapping defaults(const SportList &sports);
    static SportMapping load(const Settings &settings, const SportList &sports);
    void save(Settings &settings) const;

    static QString normalised(const QString &sourceName);

    void set(const QString &sourceName, const QString &sportName);
    void remove(const QString &sourceName);
    // The sport name for a source name; empty when there is no entry.
    QString target(const QString &sourceName) const;
    // Source name → sport name, sorted by source name.
    const QMap<QString, QString> &entries() const { return m_entries; }
    // The sport name for activities of unknown sport.
    void setUnknownSport(const QString &sportName) { m_unknown = sportName.trimmed(); }

    // The 1-based position in the list for a file's sport names, most
    // specific first. With preferListNames, a name that is itself a sport of
    // the list goes to that sport before the table is asked (a log of our
    // own names its sports so); otherwise the table comes first.
    int position(const QStringList &sourceNames, const SportList &sports,
        bool preferListNames = false) const;

    // Running: where activities of unknown sport go until the user chooses.
    static constexpr int UnknownDefaultPosition = 2;
    // Misc: where they go when the chosen sport is no longer in the list.
    static constexpr int MiscPosition = 7;

    static const char *const Section;
    static const char *const Key;

private:
    static SportMapping loadEntries(const Settings &settings, const SportList &sports);
    static int positionOfName(const QString &sportName, const SportList &sports);

    QMap<QString, QString> m_entries;
    QString m_unknown;
};

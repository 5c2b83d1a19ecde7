#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>

class SportList;
struct OptionSettings;

// What a report needs to know besides its template and its workouts: the
// sports' units, the unit system, the week's first day, the name of the
// workout file and the day it is made.
struct ReportContext
{
    struct SportKinds
    {
        int length = 0; // DistanceKind
        int pace = 0; // PaceKind
        int splitType = 0; // SplitKind
    };

    QHash<QString, SportKinds> sports; // by the name workouts store
    bool metric = false;
    QChar decimalSeparator = u'.';
    bool weekStartsMonday = false;
    QString databaseName; // the workout file's name, without its folder
    QDate today = QDate::currentDate();
    QLocale locale; // month and day names

    // The context of a report made now: the units and the week's first day
    // of the option values, the sports of the list and the name of the
    // workout file at that path.
    static ReportContext make(
        const OptionSettings &options, const SportList &sports, const QString &databasePath);

    void setSports(const SportList &list);
    // The kinds of a workout's sport; a sport the list does not know has none.
    SportKinds kindsOf(const QString &sport) const { return sports.value(sport.trimmed()); }
    bool knows(const QString &sport) const { return sports.contains(sport.trimmed()); }
    // The digit-grouping character that goes with the decimal separator.
    QChar groupSeparator() const { return decimalSeparator == u',' ? u'.' : u','; }
};

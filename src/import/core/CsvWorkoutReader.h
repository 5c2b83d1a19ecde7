#pragma once

#include "import/core/ImportedWorkout.h"

#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QStringList>

class ActivityConverter;

// Reads a CSV log of workouts, one row per workout after a header row naming
// the columns, as our own CSV report writes it. Column names are matched
// without regard to case; columns it does not know are left out, and the
// total time and pace are computed again rather than read:
//   Date (required; 2024-05-01 or 5/1/2024), Sport, Workout Type ("Training"
//   or "Competition") or Training and Racing (True/False), Distance (in the
//   sport's unit), Time (h:mm:ss) or Timehour, Timeminute and Timesec (also
//   "Hr(s)", "Min(s)", "Sec(s)"), Location (or Route), Workout, Comments,
//   Weight, Heart Rate.
// A sport named as one of the user's sports is that sport; other names go
// through the sport mapping. Text is UTF-8, or Latin-1 when it is not.
// A value that cannot be read throws ImportError naming its line.
class CsvWorkoutReader
{
public:
    static QList<ImportedWorkout> read(QByteArrayView data, const ActivityConverter &converter);

private:
    enum class Column {
        Date,
        Sport,
        Type,
        Training,
        Racing,
        Distance,
        Time,
        Hours,
        Minutes,
        Seconds,
        Location,
        Workout,
        Comments,
        Weight,
        HeartRate,
    };

    CsvWorkoutReader(const ActivityConverter &converter, QChar separator);
    void readHeader(const QStringList &names);
    ImportedWorkout readRow(int line, const QStringList &fields) const;
    QString field(const QStringList &fields, Column column) const;
    bool has(Column column) const { return m_columns.contains(column); }
    void readDuration(ImportedWorkout &workout, int line, const QStringList &fields) const;
    void readType(ImportedWorkout &workout, int line, const QStringList &fields) const;
    Currency number(int line, const QStringList &fields, Column column, double largest) const;

    const ActivityConverter &m_converter;
    QChar m_decimalSeparator;
    QMap<Column, int> m_columns; // column → field index
    QMap<Column, QString> m_headers; // column → its name in the file
};

#pragma once

#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"

#include <QVariant>

// Workouts with exactly the fields a totals or graph test cares about; an
// invalid QVariant leaves a field null.
struct WorkoutRow
{
    QDate date;
    QVariant sport = QStringLiteral("Running");
    QVariant distance = {};
    QVariant seconds = {};
    QVariant weight = {};
    QVariant heartRate = {};
};

inline int addWorkoutRow(Database &db, const WorkoutRow &row)
{
    auto rs = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
    rs->addNew();
    const int number = rs->value(QStringLiteral("Workout No")).toInt();
    rs->setValue(QStringLiteral("Date"), DateSerial::fromDate(row.date));
    rs->setValue(QStringLiteral("Sport"), row.sport);
    rs->setValue(QStringLiteral("Distance"), row.distance);
    rs->setValue(QStringLiteral("Totaltime"), row.seconds);
    rs->setValue(QStringLiteral("Weight"), row.weight);
    rs->setValue(QStringLiteral("Heart Rate"), row.heartRate);
    rs->update();
    return number;
}

inline void addWorkoutRows(Database &db, const QList<WorkoutRow> &rows)
{
    for (const WorkoutRow &row : rows)
        addWorkoutRow(db, row);
}

// The main window's record set: the workout table newest first, standing on
// the workout of that day.
inline std::unique_ptr<Recordset> tableOn(Database &db, const QDate &day)
{
    auto rs
        = db.openRecordset(QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    rs->findFirst(QStringLiteral("[Date] = %1").arg(DateSerial::fromDate(day)));
    return rs;
}

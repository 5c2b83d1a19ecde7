/*
 * Builds a workout database in a WorkoutFixture file, plus a metric ReportContext with a fixed
 * date and the C locale, for report tests. Tests add workouts with add(), then splits and sets
 * that refer to the returned workout numbers. They then run a template over table() or query()
 * with run(). The constructor depends on m_file being declared before m_db, because the database
 * is opened from that file.
 */
#pragma once

#include "WorkoutFixture.h"
#include "reports/core/ReportContext.h"
#include "reports/core/ReportRun.h"
#include "reports/core/TemplateParser.h"
#include "sports/core/SportList.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

// A workout database for report tests: workouts with every field, their
// splits and sets, the sports they belong to (metric units), and runs of a
// template over the whole table or a query.
class ReportFixture
{
public:
    // Defaults describe a 10-unit, 50-minute training run, so tests set only the fields they care
    // about.
    struct Workout
    {
        QDate date;
        QString sport = QStringLiteral("Running");
        double distance = 10;
        int minutes = 50;
        bool race = false;
        QString location;
        QString text;
        QString comments;
    };

    ReportFixture()
        : m_db(m_file.open())
    {
        m_sports.add(QStringLiteral("Running"), 2, 1, 0, QString());
        m_sports.add(QStringLiteral("Cycling"), 2, 0, 0, QString());
        m_sports.add(QStringLiteral("Swimming"), 1, 2, 0, QString());
        m_sports.add(QStringLiteral("Weights"), 0, 0, 1, QString());
        m_context.setSports(m_sports);
        m_context.metric = true;
        m_context.databaseName = QStringLiteral("Workouts.mdb");
        // A fixed "today" keeps date-dependent report output the same on every run.
        m_context.today = QDate(2024, 5, 17);
        // The C locale keeps number and date formatting the same on every machine.
        m_context.locale = QLocale::c();
    }

    Database &database() { return *m_db; }
    ReportContext &context() { return m_context; }
    const SportList &sports() const { return m_sports; }
    // The folder of the database, ending in "/".
    QString folder() const
    {
        const QString path = m_file.path();
        // Keeps everything up to and including the last slash, for example "/tmp/a/Workouts.mdb"
        // gives "/tmp/a/". With no slash it returns an empty string.
        return path.left(path.lastIndexOf(u'/') + 1);
    }

    int add(const Workout &w)
    {
        auto rs = m_db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        rs->addNew();
        // Read right after addNew and before update: this is the number later splits and sets use
        // to refer to the workout.
        const int number = rs->value(QStringLiteral("Workout No")).toInt();
        rs->setValue(QStringLiteral("Date"), DateSerial::fromDate(w.date));
        rs->setValue(QStringLiteral("Sport"), w.sport);
        // Training and Racing are always stored as opposites.
        rs->setValue(QStringLiteral("Training"), !w.race);
        rs->setValue(QStringLiteral("Racing"), w.race);
        // A distance of zero or less leaves the column unset, as for workouts without a distance.
        if (w.distance > 0)
            rs->setValue(QStringLiteral("Distance"), w.distance);
        // The time is split into parts and also stored as total seconds. For example, 75 minutes
        // gives 1 hour, 15 minutes and 4500.
        rs->setValue(QStringLiteral("Timehour"), w.minutes / 60);
        rs->setValue(QStringLiteral("Timeminute"), w.minutes % 60);
        rs->setValue(QStringLiteral("Timesec"), 0);
        rs->setValue(QStringLiteral("Totaltime"), float(w.minutes * 60));
        // Gives each workout a distinct pace text, tied to its number.
        rs->setValue(QStringLiteral("Pace"), QStringLiteral("p%1").arg(number));
        rs->setValue(QStringLiteral("Route"), w.location);
        rs->setValue(QStringLiteral("Workout"), w.text);
        rs->setValue(QStringLiteral("Comments"), w.comments);
        rs->update();
        return number;
    }

    int add(const QDate &date, const QString &sport = QStringLiteral("Running"),
        double distance = 10, int minutes = 50)
    {
        Workout w;
        w.date = date;
        w.sport = sport;
        w.distance = distance;
        w.minutes = minutes;
        return add(w);
    }

    void addSplit(int workout, const QString &name, double distance, double seconds, int heartRate)
    {
        auto rs = m_db->openRecordset(QStringLiteral("Splits"), RecordsetType::Table);
        rs->addNew();
        rs->setValue(QStringLiteral("Workout No"), workout);
        rs->setValue(QStringLiteral("Split"), name);
        rs->setValue(QStringLiteral("Distance"), distance);
        // Stored as float, like Totaltime in add().
        rs->setValue(QStringLiteral("Totaltime"), float(seconds));
        rs->setValue(QStringLiteral("Heart Rate"), heartRate);
        rs->update();
    }

    void addSet(int workout, const QString &exercise, int sets, int reps, double weight)
    {
        WorkoutFixture::addSet(*m_db, workout, exercise, sets, reps, weight);
    }

    // The main window's record sets: the table newest first, or a query's result.
    std::unique_ptr<Recordset> table()
    {
        return m_db->openRecordset(
            QStringLiteral("Athlete"), RecordsetType::Table, QStringLiteral("Date"));
    }
    std::unique_ptr<Recordset> query(const QString &sql)
    {
        return m_db->openRecordset(sql, RecordsetType::Dynaset);
    }

    std::unique_ptr<ReportRun> run(
        const QString &templateText, const Recordset &workouts, bool ascending = false)
    {
        // The template text is parsed as UTF-8 under the name "test.rpt". ascending defaults to
        // false.
        return std::make_unique<ReportRun>(*m_db, workouts,
            TemplateParser::parse(templateText.toUtf8(), QStringLiteral("test.rpt")), m_context,
            ascending);
    }

private:
    // Must stay declared before m_db: members are built in declaration order, and m_db is opened
    // from this file.
    WorkoutFixture m_file;
    std::unique_ptr<Database> m_db;
    SportList m_sports;
    ReportContext m_context;
};

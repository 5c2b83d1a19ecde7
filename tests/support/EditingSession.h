#pragma once

#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/core/AppDirectory.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutSchema.h"
#include "mainwin/ui/CommandDispatcher.h"
#include "mainwin/ui/MainWindow.h"
#include "winutil/ui/CommandBar.h"
#include "winutil/ui/CommandTool.h"

#include <QTemporaryDir>
#include <memory>

// One user's machine for tests that drive the real main window: a settings
// store, an application folder and a folder of databases, all temporary; the
// platform answers from a script.
struct EditingSession
{
    struct Workout
    {
        double date;
        QString sport = QStringLiteral("Running");
        QVariant distance = 10.0;
        QVariant minutes = 45;
    };

    ScriptedPlatform platform;
    TemporarySettings settings;
    QTemporaryDir appDir;
    QTemporaryDir data;

    EditingSession() { AppDirectory::setOverride(appDir.path()); }
    ~EditingSession() { AppDirectory::setOverride({}); }

    Settings &store() { return settings.store(); }

    // A workout database holding these workouts.
    QString database(const QString &name, const QList<Workout> &workouts)
    {
        const QString path = data.filePath(name);
        WorkoutSchema::createDatabaseFile(path);
        auto db = Database::open(path);
        auto athlete = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        for (const Workout &w : workouts) {
            athlete->addNew();
            athlete->setValue(QStringLiteral("Date"), w.date);
            athlete->setValue(QStringLiteral("Sport"), w.sport);
            athlete->setValue(QStringLiteral("Training"), true);
            athlete->setValue(QStringLiteral("Distance"), w.distance);
            athlete->setValue(QStringLiteral("Timeminute"), w.minutes);
            athlete->update();
        }
        athlete->close();
        db->close();
        return path;
    }

    // That many workouts, one a day from day 40000 on.
    QString database(const QString &name, int workouts)
    {
        QList<Workout> list;
        for (int i = 0; i < workouts; ++i)
            list.append(Workout {40000.0 + i});
        return database(name, list);
    }

    // The main window, started with this database as the last one used.
    std::unique_ptr<MainWindow> start(const QString &path)
    {
        store().write(QStringLiteral("Database"), QStringLiteral("LastDataName"), path);
        auto window = std::make_unique<MainWindow>();
        window->load();
        return window;
    }
};

inline CommandTool *barTool(MainWindow &window, const QString &name)
{
    CommandTool *t = window.commandBar()->tool(name);
    if (!t)
        qWarning("no tool %s", qPrintable(name));
    return t;
}

inline bool toolEnabled(MainWindow &window, const QString &name)
{
    CommandTool *t = barTool(window, name);
    return t && t->isEnabled();
}

// As a click on the tool: through the dispatcher, whatever the tool's state.
inline void command(MainWindow &window, const QString &name)
{
    window.commandDispatcher()->dispatchCommand(barTool(window, name));
}

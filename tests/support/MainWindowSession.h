#pragma once

#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "app/core/AppDirectory.h"
#include "db/core/Database.h"
#include "db/core/Recordset.h"
#include "db/core/WorkoutSchema.h"
#include "mainwin/ui/MainWindow.h"
#include "winutil/ui/CommandBar.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

// One user's machine: a settings store, an application folder and a folder
// of databases, all temporary; the platform answers from a script.
struct MainWindowSession
{
    ScriptedPlatform platform;
    TemporarySettings settings;
    QTemporaryDir appDir;
    QTemporaryDir data;

    MainWindowSession() { AppDirectory::setOverride(appDir.path()); }
    ~MainWindowSession() { AppDirectory::setOverride({}); }

    Settings &store() { return settings.store(); }

    std::unique_ptr<MainWindow> start()
    {
        auto window = std::make_unique<MainWindow>();
        window->load();
        return window;
    }

    static void stop(std::unique_ptr<MainWindow> &window)
    {
        window->close();
        window.reset();
    }

    // A workout database with that many workouts, one a day.
    QString database(const QString &name, int workouts = 0)
    {
        const QString path = data.filePath(name);
        WorkoutSchema::createDatabaseFile(path);
        auto db = Database::open(path);
        auto athlete = db->openRecordset(QStringLiteral("Athlete"), RecordsetType::Table);
        for (int i = 0; i < workouts; ++i) {
            athlete->addNew();
            athlete->setValue(QStringLiteral("Date"), 40000.0 + i);
            athlete->setValue(QStringLiteral("Sport"), QStringLiteral("Running"));
            athlete->update();
        }
        athlete->close();
        db->close();
        return path;
    }

    QStringList messageTexts() const { return platform.messageTexts(); }
};

// Tools of the main window's bar, as a test looks at them and clicks them.
inline CommandTool *tool(MainWindow &window, const QString &name)
{
    CommandTool *t = window.commandBar()->tool(name);
    if (!t)
        qWarning("no tool %s", qPrintable(name));
    return t;
}

inline bool enabled(MainWindow &window, const QString &name)
{
    CommandTool *t = tool(window, name);
    return t && t->isEnabled();
}

inline void click(MainWindow &window, const QString &name)
{
    tool(window, name)->trigger();
}

inline QStringList bandTools(MainWindow &window, const QString &band)
{
    QStringList names;
    for (CommandTool *t : window.commandBar()->band(band)->tools())
        names.append(t->name());
    return names;
}

inline QString recentCaption(MainWindow &window, int i)
{
    CommandTool *t = tool(window, QStringLiteral("MRUFile") + QString::number(i));
    return t && t->isVisible() ? t->caption() : QString();
}

// The graph the session recorded, as a failed comparison names it: "sport
// graph of 4", "sport graph of all sports", "field graph 2" or "none".
inline char *toString(const std::optional<GraphRequest> &graph)
{
    if (!graph)
        return qstrdup("none");
    if (graph->kind() != GraphKind::Sport)
        return qstrdup(QByteArray("field graph ") + QByteArray::number(int(graph->kind())));
    const std::optional<int> position = graph->sport().position();
    return qstrdup(QByteArray("sport graph of ")
        + (position ? QByteArray::number(*position) : QByteArray("all sports")));
}

inline char *toString(const GraphRequest &graph)
{
    return toString(std::optional<GraphRequest>(graph));
}

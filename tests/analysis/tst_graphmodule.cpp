/*
 * Checks that the graph module is loaded only when a graph is first opened. At start, neither the
 * module nor its plotting libraries are mapped into the process. A module directory that doesn't
 * exist raises an AppError naming the path tried. The default location gives a display that shows
 * a point graph modally. QtTest runs the slots in their declared order, so notLoadedAtStart must
 * stay first, before loadsOnTheFirstGraph maps the module for the rest of the run.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "analysis/core/PointGraph.h"
#include "analysis/ui/GraphDisplay.h"
#include "analysis/ui/GraphModule.h"
#include "app/core/AppError.h"
#include "sports/core/SportList.h"

#include <QFile>
#include <QMainWindow>
#include <QTest>

// This program is linked as Veltro itself is, without the graph module, and
// stands in a folder of the build tree beside the program's: it finds the
// module where the program does and loads it on the first graph.
class TestGraphModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notLoadedAtStart();
    void aModuleThatCannotBeLoadedIsNamed();
    void loadsOnTheFirstGraph();

private:
    ScriptedPlatform m_platform;
    TemporarySettings m_settings;
    SportList m_sports;
};

void TestGraphModule::notLoadedAtStart()
{
    // /proc/self/maps lists every file mapped into this process, so a name missing from it means
    // that library has not been loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains(GraphModule::FileName));
    QVERIFY(!mapped.contains("libQCustomPlot"));
    QVERIFY(!mapped.contains("libuemf"));
}

void TestGraphModule::aModuleThatCannotBeLoadedIsNamed()
{
    try {
        // The last argument sends the loader to a directory that doesn't exist; the error must
        // give the full path made from it and the module's file name.
        GraphModule::open(m_sports, m_settings.store(), QString(), nullptr,
            QStringLiteral("/nonexistent/veltro"));
        QFAIL("opened a graph without its module");
    } catch (const AppError &error) {
        QVERIFY2(
            error.description().contains(QLatin1String("/nonexistent/veltro/veltro-graphs.so")),
            qPrintable(error.description()));
        QVERIFY(error.description().startsWith(QLatin1String("Veltro cannot show graphs")));
    }
}

void TestGraphModule::loadsOnTheFirstGraph()
{
    const auto display = GraphModule::open(m_sports, m_settings.store(), QString(), nullptr);
    QVERIFY(display);
    PointGraph graph;
    graph.kind = GraphKind::Weight;
    graph.header = QStringLiteral("Weight");
    graph.values = {70.5, 70.0, 69.5};
    graph.dates = {45000, 45007, 45014};
    display->showPointGraph(graph);
    display->run();
    QCOMPARE(m_platform.modalWindows, QStringList {QStringLiteral("frm_VTGraph")});
    // The display returned is itself the window, so its chart and command bar can be found by
    // object name.
    auto *window = dynamic_cast<QMainWindow *>(display.get());
    QVERIFY(window);
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("ghpSnap")));
    QVERIFY(window->findChild<QObject *>(QStringLiteral("abGraph")));
}

QTEST_MAIN(TestGraphModule)
#include "tst_graphmodule.moc"

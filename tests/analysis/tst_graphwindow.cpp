/*
 * Drives the graph window as a user would, through its toolbar, the mouse and settings. It covers
 * opening a sport graph over a shared database, reading line styles and colours, enabling graph-by
 * tools by sport, a period that lasts only while the window is open, hover value labels, point
 * graphs, status help, the legend while maximised and the toolbar's layout files. init gives every
 * test new settings and clears the scripted platform, so values written by one test never reach
 * the next. open() builds a window over the initTestCase rows with 15 June 2024 as current date
 * and 1 January 2020 as oldest.
 */
#include "ScriptedPlatform.h"
#include "TemporarySettings.h"
#include "WorkoutFixture.h"
#include "WorkoutRows.h"
#include "analysis/core/DetailSeries.h"
#include "analysis/core/FieldSeries.h"
#include "analysis/ui/GraphChart.h"
#include "analysis/ui/GraphWindow.h"
#include "sports/core/SportChoice.h"
#include "sports/core/SportList.h"
#include "winutil/ui/CommandBand.h"
#include "winutil/ui/CommandBar.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <clocale>

namespace {

const QDate Current(2024, 6, 15); // a Saturday
// Positions count from 1 in m_sports as initTestCase adds them: Running 1, Swimming 2, Weights 3.
const SportChoice Running = SportChoice::at(1);
const SportChoice Weights = SportChoice::at(3);

QStringList checkedTools(const CommandBar &bar, const QStringList &names)
{
    QStringList checked;
    for (const QString &name : names)
        if (bar.tool(name)->isChecked())
            checked << name;
    return checked;
}

const QStringList Periods = {"bdGraphWeek", "bdGraphMonth", "bdGraphYear"};
const QStringList GraphByTools = {"bdGraphTime", "bdGraphDistance", "bdGraphNumber", "bdGraphPace"};

void sendEnter(QWidget *widget)
{
    // Sent straight to the widget, so its enter handling runs without moving the real cursor.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// The tool's button on the graph toolbar.
QWidget *button(const GraphWindow &window, const char *tool)
{
    const CommandBar *bar = window.commandBar();
    // Each tool has one widget on the bdGraph band; clicks and hovers must go to that widget, not
    // to the tool.
    return bar->band(QStringLiteral("bdGraph"))->widgetFor(bar->tool(QLatin1String(tool)));
}

void click(const GraphWindow &window, const char *tool)
{
    QTest::mouseClick(button(window, tool), Qt::LeftButton);
}

void chooseSport(const GraphWindow &window, int position)
{
    auto *list = qobject_cast<QComboBox *>(button(window, "bdGraphSport"));
    QVERIFY(list);
    // setCurrentIndex doesn't emit activated, which Qt sends only for a user's choice, so the test
    // emits it to reach the window's handler. The list holds the sports and then All Sports, so
    // position 4 is All Sports.
    list->setCurrentIndex(position - 1);
    Q_EMIT list->activated(position - 1);
}

} // namespace

class GraphWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensTheSportGraph();
    void lines_data();
    void lines();
    void badSettingsKeepTheDesign();
    void sportRule();
    void sportOutsideTheList();
    void periodLastsWhileOpen();
    void valueLabel();
    void periodWithoutWorkouts();
    void fieldAndDetailGraphs();
    void statusHelp();
    void legendOnlyWhileMaximised();
    void layoutFiles();

private:
    std::unique_ptr<GraphWindow> open(const SportChoice &sport = Running, int period = 0);

    WorkoutFixture m_fixture;
    std::unique_ptr<Database> m_db;
    SportList m_sports;
    ScriptedPlatform m_platform;
    QTemporaryDir m_appDir;
    std::unique_ptr<TemporarySettings> m_settings;
};

void GraphWindowTest::initTestCase()
{
    // Same C time locale as the series tests, so formatted dates don't vary by machine.
    std::setlocale(LC_TIME, "C");
    m_sports.add(QStringLiteral("Running"), DistanceKind::Long, PaceKind::PerUnit, 0, {});
    m_sports.add(QStringLiteral("Swimming"), DistanceKind::Short, PaceKind::Per100, 0, {});
    m_sports.add(QStringLiteral("Weights"), DistanceKind::None, PaceKind::Speed, 1, {});
    m_db = m_fixture.open();
    // Rows are date, sport, distance, seconds, weight, heart rate. With 15 June 2024 current, the
    // one-year period starts on 16 June 2023, so the 2020 run shows only in the yearly graph.
    addWorkoutRows(*m_db,
        {
            {QDate(2020, 1, 1), "Running", 10, 3000},
            {QDate(2023, 6, 20), "Running", 10, 3600, 70, 140},
            {QDate(2023, 9, 5), "Running", 21, 7200, 71, 0},
            {QDate(2024, 1, 10), "Swimming", 1500, 1800, {}, 150},
            {QDate(2024, 5, 30), "Running", 12, 3600},
            {QDate(2024, 6, 12), "Running", 15, 5400, 69.5, 145},
        });
}

void GraphWindowTest::init()
{
    m_settings = std::make_unique<TemporarySettings>();
    m_platform.clear();
}

void GraphWindowTest::cleanup()
{
    m_settings.reset();
}

std::unique_ptr<GraphWindow> GraphWindowTest::open(const SportChoice &sport, int period)
{
    auto window
        = std::make_unique<GraphWindow>(m_sports, m_settings->store(), m_appDir.path() + u'/');
    SportGraphOptions options;
    options.currentDate = DateSerial::fromDate(Current);
    options.oldestDate = DateSerial::fromDate(QDate(2020, 1, 1));
    options.sport = sport;
    // As these tests use it, period 0 opens weekly, 1 monthly and 2 yearly.
    options.defaultGraphPeriod = period;
    options.metric = true;
    // A window that can't show its graph yields nullptr, which callers check.
    if (!window->showSportGraph(*m_db, options))
        return nullptr;
    return window;
}

void GraphWindowTest::opensTheSportGraph()
{
    auto window = open(Running, 2);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->objectName(), QStringLiteral("frm_VTGraph"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Veltro [Graph View]"));
    QCOMPARE(window->commandBar()->objectName(), QStringLiteral("abGraph"));
    const CommandBar &bar = *window->commandBar();
    QCOMPARE(checkedTools(bar, Periods), QStringList({"bdGraphYear"}));
    QCOMPARE(checkedTools(bar, GraphByTools), QStringList({"bdGraphTime"}));
    QCOMPARE(bar.tool("bdGraphSport")->items(),
        QStringList({"Running", "Swimming", "Weights", "All Sports"}));

    // The design: a solid burlywood data line with red triangles, a long-dash
    // blue mean line, no best fit, on aquamarine.
    const GraphChart *chart = window->chart();
    QCOMPARE(chart->objectName(), QStringLiteral("ghpSnap"));
    QCOMPARE(chart->headerText(), QStringLiteral("Workout Duration - Running"));
    QCOMPARE(chart->axisTitle(), QStringLiteral("Hours"));
    QCOMPARE(chart->footerText(), QStringLiteral("Years"));
    // Yearly labels run from the oldest record's year, 2020, to 2024; QTRY_COMPARE retries until
    // the axis labels are set.
    QTRY_COMPARE(chart->axisLabels(), QStringList({"20", "21", "22", "23", "24"}));
    QCOMPARE(chart->legendTexts(), QStringList({"Data", "Mean"}));
    QCOMPARE(chart->backgroundColour(), QColor(127, 255, 212));
    QCOMPARE(chart->graph(0)->pen().color(), QColor(222, 184, 135));
    QCOMPARE(chart->graph(0)->pen().style(), Qt::SolidLine);
    QCOMPARE(chart->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssTriangle);
    QCOMPARE(chart->graph(0)->scatterStyle().brush().color(), QColor(255, 0, 0));
    QCOMPARE(chart->graph(1)->pen().color(), QColor(0, 0, 255));
    QCOMPARE(chart->graph(1)->pen().style(), Qt::CustomDashLine);
    QCOMPARE(chart->valueFormat(), ValueFormat::Hours);
    QVERIFY(m_platform.messages.isEmpty());
}

void GraphWindowTest::lines_data()
{
    QTest::addColumn<QString>("mean");
    QTest::addColumn<QString>("bestFit");
    QTest::addColumn<QStringList>("legend");
    QTest::addColumn<QColor>("lastColour");
    const QColor blue(0, 0, 255);
    // LineStyle1 is the mean's pattern and LineStyle2 the best fit's, and 1 leaves a line out. A
    // best fit alone is drawn in the mean's blue, with both lines it has its own colour, and with
    // neither the last series is the data line.
    QTest::newRow("best fit without mean: in the mean line's colour")
        << "1"
        << "4" << QStringList({"Data", "Best Fit"}) << blue;
    QTest::newRow("neither") << "1"
                             << "1" << QStringList({"Data"}) << QColor(222, 184, 135);
    QTest::newRow("both") << "5"
                          << "7" << QStringList({"Data", "Mean", "Best Fit"})
                          << QColor(165, 42, 42);
}

void GraphWindowTest::lines()
{
    QFETCH(QString, mean);
    QFETCH(QString, bestFit);
    QFETCH(QStringList, legend);
    QFETCH(QColor, lastColour);
    m_settings->store().write(QStringLiteral("Graph"), QStringLiteral("LineStyle1"), mean);
    m_settings->store().write(QStringLiteral("Graph"), QStringLiteral("LineStyle2"), bestFit);
    auto window = open();
    const GraphChart *chart = window->chart();
    QCOMPARE(chart->seriesCount(), legend.size());
    QCOMPARE(chart->legendTexts(), legend);
    QCOMPARE(chart->graph(chart->seriesCount() - 1)->pen().color(), lastColour);
}

void GraphWindowTest::badSettingsKeepTheDesign()
{
    Settings &store = m_settings->store();
    const QString graph = QStringLiteral("Graph");
    // Each value is out of range or of the wrong kind: a colour name where a number is read, a
    // number past 24 bits, a line style and a point shape out of range, and a flag that is neither
    // true nor false. All of them fall back to the design.
    store.write(graph, QStringLiteral("ObjectColor0"), QStringLiteral("aquamarine"));
    store.write(graph, QStringLiteral("ObjectColor2"), QStringLiteral("16777216"));
    store.write(graph, QStringLiteral("LineStyle0"), QStringLiteral("9"));
    store.write(graph, QStringLiteral("PointShape"), QStringLiteral("0"));
    store.write(graph, QStringLiteral("IsHole"), QStringLiteral("perhaps"));
    auto window = open();
    QCOMPARE(window->chart()->styles(), GraphStyles::defaults());

    // Values in range are taken.
    store.write(graph, QStringLiteral("ObjectColor0"), QStringLiteral("255"));
    store.write(graph, QStringLiteral("PointShape"), QStringLiteral("7"));
    store.write(graph, QStringLiteral("LineStyle0"), QStringLiteral("4"));
    // Reopening reads the settings anew; the assignment destroys the earlier window.
    window = open();
    // The colour number is read with red in the lowest byte, so 255 is pure red.
    QCOMPARE(window->chart()->backgroundColour(), QColor(255, 0, 0));
    QCOMPARE(window->chart()->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssCustom);
    QCOMPARE(window->chart()->graph(0)->pen().style(), Qt::CustomDashLine);
}

void GraphWindowTest::sportRule()
{
    auto window = open(SportChoice::allSports());
    window->show();
    const CommandBar &bar = *window->commandBar();
    QVERIFY(!bar.tool("bdGraphDistance")->isEnabled());
    QVERIFY(!bar.tool("bdGraphPace")->isEnabled());
    QCOMPARE(window->chart()->headerText(), QStringLiteral("Workout Duration - All Sports"));

    chooseSport(*window, 1);
    QVERIFY(bar.tool("bdGraphPace")->isEnabled());
    click(*window, "bdGraphPace");
    QCOMPARE(checkedTools(bar, GraphByTools), QStringList({"bdGraphPace"}));
    QCOMPARE(window->chart()->headerText(), QStringLiteral("Pace of workouts - Running"));
    QCOMPARE(window->chart()->axisTitle(), QStringLiteral("Minutes Per Kilometer"));
    QCOMPARE(window->chart()->valueFormat(), ValueFormat::Minutes);

    // Weights has no distance kind, so choosing it moves the graph-by choice back to time and
    // disables Distance and Pace.
    chooseSport(*window, 3);
    QCOMPARE(checkedTools(bar, GraphByTools), QStringList({"bdGraphTime"}));
    QVERIFY(!bar.tool("bdGraphDistance")->isEnabled());
    QVERIFY(!bar.tool("bdGraphPace")->isEnabled());
    QCOMPARE(window->chart()->headerText(), QStringLiteral("Workout Duration - Weights"));

    chooseSport(*window, 4); // the last entry
    QCOMPARE(window->chart()->headerText(), QStringLiteral("Workout Duration - All Sports"));
}

// A default graph sport the list no longer holds starts with the first one.
void GraphWindowTest::sportOutsideTheList()
{
    auto window = open(SportChoice::at(4));
    QVERIFY(window);
    QCOMPARE(window->commandBar()->tool("bdGraphSport")->listIndex(), 0);
    QCOMPARE(window->chart()->headerText(), QStringLiteral("Workout Duration - Running"));
}

void GraphWindowTest::periodLastsWhileOpen()
{
    auto window = open(Running, 2);
    window->show();
    click(*window, "bdGraphMonth");
    QCOMPARE(window->period(), GraphPeriodKind::Monthly);
    QCOMPARE(checkedTools(*window->commandBar(), Periods), QStringList({"bdGraphMonth"}));
    QCOMPARE(window->chart()->footerText(), QStringLiteral("Months"));
    // The monthly axis starts at the period's first month, June 2023.
    QCOMPARE(window->chart()->axisLabels().first(), QStringLiteral("Jun 23"));
    // Exiting hides the window; the chosen period must not be written as the default graph period.
    window->commandBar()->tool("mnuExit")->trigger();
    QVERIFY(!window->isVisible());

    QVERIFY(!m_settings->store().contains(SettingsKey::DefaultGraphPeriod));
    window = open(Running, 2);
    QCOMPARE(window->period(), GraphPeriodKind::Yearly);
    QCOMPARE(window->chart()->footerText(), QStringLiteral("Years"));
}

void GraphWindowTest::valueLabel()
{
    // LineStyle2 set to 2 adds the best fit, giving three series: data, mean and best fit.
    m_settings->store().write(
        QStringLiteral("Graph"), QStringLiteral("LineStyle2"), QStringLiteral("2"));
    auto window = open(Running, 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    GraphChart *chart = window->chart();
    chart->replot();
    QCOMPARE(chart->seriesCount(), 3);

    // The week of 12 June 2024, the last point: 1.5 hours.
    const int last = chart->graph(0)->dataCount() - 1;
    const QPoint point = chart->pointPosition(0, last);
    // A point a few pixels off still counts as over the data point; 30 pixels below it does not,
    // and the label hides.
    QTest::mouseMove(chart, point + QPoint(3, 2));
    QCOMPARE(chart->valueLabelText(), QStringLiteral("1:30:00"));
    QVERIFY(chart->valueLabelShown());
    QTest::mouseMove(chart, point + QPoint(0, 30));
    QCOMPARE(chart->valueLabelText(), QString());
    QVERIFY(!chart->valueLabelShown());

    // Over the best-fit line, away from the other two: nothing. The monthly
    // line leans enough to stand apart at its ends.
    click(*window, "bdGraphMonth");
    chart->replot();
    const QPoint fit = chart->pointPosition(2, 0);
    // Checks that the best-fit point stands more than 6 pixels from the mean's, so hovering over
    // it can't be taken for the mean line.
    QVERIFY((fit - chart->pointPosition(1, 0)).manhattanLength() > 6);
    // The last month, June 2024, holds only the 12 June run of 5400 s.
    QTest::mouseMove(chart, chart->pointPosition(0, chart->graph(0)->dataCount() - 1));
    QCOMPARE(chart->valueLabelText(), QStringLiteral("1:30:00"));
    QTest::mouseMove(chart, fit);
    QVERIFY(!chart->valueLabelShown());

    // Outside the plotting area the label stays as it is.
    QTest::mouseMove(chart, chart->pointPosition(0, 0));
    // The first month, June 2023, holds the 20 June run of 3600 s.
    QCOMPARE(chart->valueLabelText(), QStringLiteral("1:00:00"));
    QTest::mouseMove(chart, QPoint(2, 2));
    QCOMPARE(chart->valueLabelText(), QStringLiteral("1:00:00"));
}

void GraphWindowTest::periodWithoutWorkouts()
{
    m_settings->store().write(
        QStringLiteral("Graph"), QStringLiteral("IsHole"), QStringLiteral("True"));
    m_settings->store().write(
        QStringLiteral("Graph"), QStringLiteral("LineStyle2"), QStringLiteral("2"));
    // With holes on and no workouts there is nothing to average, so the mean and best fit are left
    // out and no message is shown.
    auto window = open(Weights); // no workout at all
    QVERIFY(window);
    QCOMPARE(window->chart()->legendTexts(), QStringList({"Data"}));
    QVERIFY(m_platform.messages.isEmpty());
}

void GraphWindowTest::fieldAndDetailGraphs()
{
    GraphWindow window(m_sports, m_settings->store(), QString());
    // Heart rates from 16 June 2023 on are 140, 150 and 145; the 0 of September and the rows
    // without one are dropped.
    window.showPointGraph(
        FieldSeries::open(*m_db, GraphKind::HeartRate, DateSerial::fromDate(Current), true));
    window.show();
    QVERIFY(!window.commandBar()->band(QStringLiteral("bdGraph"))->isVisible());
    QCOMPARE(window.chart()->headerText(), QStringLiteral("Heart Rate"));
    QCOMPARE(window.chart()->graph(0)->dataCount(), 3); // 0 and none left out
    QCOMPARE(window.chart()->valueFormat(), ValueFormat::Whole);

    // Split times stand one after another under their dates.
    PointGraph splits;
    splits.kind = GraphKind::Detail;
    splits.header = QStringLiteral("Mile 1");
    splits.format = ValueFormat::Minutes;
    splits.labelledPoints = true;
    splits.values = {7.25, 6.5};
    splits.dates = {45000, 45007};
    splits.labels = {QStringLiteral("Jun 3"), QStringLiteral("Jun 10")};
    window.showPointGraph(splits);
    QCOMPARE(window.chart()->headerText(), QStringLiteral("Mile 1"));
    QCOMPARE(window.chart()->axisLabels(), splits.labels);
    window.chart()->replot();
    QTest::mouseMove(window.chart(), window.chart()->pointPosition(0, 0));
    // 7.25 minutes shows as minutes and seconds with tenths.
    QCOMPARE(window.chart()->valueLabelText(), QStringLiteral("7:15.0"));
}

void GraphWindowTest::statusHelp()
{
    auto window = open();
    window->show();
    auto *pane = qobject_cast<QLabel *>(
        window->commandBar()
            ->band(QStringLiteral("stbGraph"))
            ->widgetFor(window->commandBar()->tool(QStringLiteral("stbHelpText"))));
    QVERIFY(pane);
    sendEnter(button(*window, "bdGraphWeek"));
    QCOMPARE(pane->text(), QStringLiteral("Show graph data as weekly totals."));
    sendLeave(button(*window, "bdGraphWeek"));
    QCOMPARE(pane->text(), QString());
    sendEnter(window->commandBar()->band(QStringLiteral("bdGraph"))->moreToolsButton());
    QCOMPARE(pane->text(), QStringLiteral("Click to customize toolbar."));
}

void GraphWindowTest::legendOnlyWhileMaximised()
{
    QWidget owner;
    // An owner on the screen: a window centred over it stays on the screen.
    owner.setGeometry(
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 20, -20, -20));
    owner.show();
    auto window = std::make_unique<GraphWindow>(m_sports, m_settings->store(), QString(), &owner);
    SportGraphOptions options;
    options.currentDate = DateSerial::fromDate(Current);
    options.oldestDate = options.currentDate;
    QVERIFY(window->showSportGraph(*m_db, options));
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The legend shows only while maximised; QTRY_VERIFY waits until the chart has taken the new
    // size.
    QTRY_VERIFY(window->chart()->legendShown());
    window->showNormal();
    QTRY_VERIFY(!window->chart()->legendShown());
    // Back at normal size, the window is centred over its owner.
    QTRY_COMPARE(window->frameGeometry().center(), owner.frameGeometry().center());
}

void GraphWindowTest::layoutFiles()
{
    const QString dir = m_appDir.path() + u'/';
    // The layout files are removed first so the test sees them written: opening writes the layout,
    // and closing writes tool usage.
    QFile::remove(dir + QStringLiteral("VtLGraph.tb2"));
    QFile::remove(dir + QStringLiteral("VtMUGraph.tb2"));
    auto window = open();
    QVERIFY(QFile::exists(dir + QStringLiteral("VtLGraph.tb2")));
    window->show();
    click(*window, "bdGraphNumber");
    window->close();
    QVERIFY(QFile::exists(dir + QStringLiteral("VtMUGraph.tb2")));
    // The new window reads the usage saved on close, so bdGraphNumber's one click is counted.
    window = open(Running, 1);
    QCOMPARE(window->commandBar()->usageCount(QStringLiteral("bdGraphNumber")), 1);

    // The toolbar's Reset goes back to the designed layout and forgets the
    // user's changes; the window's own choices stay.
    const QString changes = dir + QStringLiteral("VtUCGraph.tb2");
    QVERIFY(window->commandBar()->saveUserChanges(changes));
    window->commandBar()->requestReset();
    QVERIFY(!QFile::exists(changes));
    // The period, opened as 1, stays monthly, and the sport list stays at index 0.
    QCOMPARE(checkedTools(*window->commandBar(), Periods), QStringList({"bdGraphMonth"}));
    QCOMPARE(window->commandBar()->tool("bdGraphSport")->listIndex(), 0);
}

QTEST_MAIN(GraphWindowTest)
#include "tst_graphwindow.moc"

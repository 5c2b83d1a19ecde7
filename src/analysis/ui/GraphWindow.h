#pragma once

#include "analysis/core/GraphBy.h"
#include "analysis/core/GraphStyles.h"
#include "analysis/core/SportGraphOptions.h"
#include "analysis/ui/GraphDisplay.h"

#include <QMainWindow>
#include <memory>

class Sport;
class SportSeriesCache;
class SportList;
class CommandBar;
class CommandTool;
class Database;
class GraphChart;
class GraphExporter;
class Settings;
class WindowSizeLimits;
struct PointGraph;

// The graph window (frm_VTGraph): one graph at a time on a chart in the
// look of the Graph settings, under its own command bar (abGraph) with the
// File menu, the graph toolbar (period, graph by, sport) and a status band
// that shows what the tool under the pointer does.
//
// The sport graph is rebuilt from the database at every choice of period,
// graph by or sport; the period chosen here lasts only while the window is
// open (the options keep theirs). Weight, heart-rate and detail graphs come
// ready made and hide the graph toolbar. The legend is shown only while the
// window is maximised; restored to its normal size, the window is centred
// over its owner.
//
// The command bar's layout files live in the application folder: the
// designed layout VtLGraph.tb2 (written when missing, read back by the
// toolbar's Reset), the user's changes VtUCGraph.tb2 and the menu usage
// VtMUGraph.tb2 (written when the window closes). Without a folder nothing
// is read or written.
class GraphWindow : public QMainWindow, public GraphDisplay
{
    Q_OBJECT
public:
    GraphWindow(const SportList &sports, const Settings &settings, const QString &appDir,
        QWidget *owner = nullptr);
    ~GraphWindow() override;

    bool showSportGraph(Database &database, const SportGraphOptions &options) override;
    void showPointGraph(const PointGraph &graph) override;
    void showDatedGraph(const DatedGraph &graph) override;
    void run() override;
    // Shows the window maximised and modal; returns when it has closed.
    void exec();

    CommandBar *commandBar() const { return m_bar; }
    GraphChart *chart() const { return m_chart; }
    GraphExporter *exporter() const { return m_exporter.get(); }
    GraphPeriodKind period() const { return m_period; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSizeLimits();
    void buildCommandBar();
    void loadLayoutFiles();
    QString layoutPath(const char *file) const;
    void saveUserChanges(bool changed);
    void restoreDefaultLayout();

    void dispatch(CommandTool *tool);
    void choose(const char *const tools[], int count, int chosen);
    void chooseSport();
    void applySportRule();
    void syncTools();
    bool drawSportGraph();
    const Sport *sport() const;

    void showToolHelp(CommandTool *tool, bool entered);
    void showHelpText(const QString &text);

    const SportList &m_sports;
    QString m_appDir;
    GraphStyles m_styles;
    CommandBar *m_bar = nullptr;
    GraphChart *m_chart = nullptr;
    std::unique_ptr<GraphExporter> m_exporter;
    WindowSizeLimits *m_limits = nullptr;
    Database *m_database = nullptr;
    SportGraphOptions m_options;
    std::unique_ptr<SportSeriesCache> m_series; // of the sport graph shown
    GraphPeriodKind m_period = GraphPeriodKind::Weekly;
    GraphBy m_by = GraphBy::Time;
    SportChoice m_sport = SportChoice::at(1);
    bool m_sportGraph = false;
};

#pragma once

class Database;
struct DatedGraph;
struct PointGraph;
struct SportGraphOptions;

// A graph window as the rest of the program uses it: one graph drawn, then
// shown modal until the user closes it. The window itself lives in the graph
// module (see GraphModule), with the chart library it is drawn with.
class GraphDisplay
{
public:
    virtual ~GraphDisplay();

    // Draws the sport graph. False, after a warning, when its series could
    // not be built: the window is then not to be shown.
    virtual bool showSportGraph(Database &database, const SportGraphOptions &options) = 0;
    // Draws a weight, heart-rate or detail graph.
    virtual void showPointGraph(const PointGraph &graph) = 0;
    // Draws a graph of bars and lines over time (strength, training load).
    virtual void showDatedGraph(const DatedGraph &graph) = 0;
    // Shows the window maximised and modal through the platform; returns
    // when it has closed.
    virtual void run() = 0;
};

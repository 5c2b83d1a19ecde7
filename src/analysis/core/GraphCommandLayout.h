#pragma once

#include "analysis/core/GraphCommandName.h"
#include "winutil/core/CommandLayout.h"

// The designed layout of the graph window's command bar (abGraph): the File
// menu with its print, clipboard and file commands, the graph toolbar with
// the period tools, the graph-by tools and the sport list, and the status
// band with its help pane. The bar takes it whole (CommandBar::applyLayout).
class GraphCommandLayout
{
public:
    static CommandLayout designed();

    static constexpr const char *MenuBar = GraphCommandName::MenuBar;
    static constexpr const char *Toolbar = GraphCommandName::Toolbar;
    static constexpr const char *StatusBand = GraphCommandName::StatusBand;
    static constexpr const char *HelpPane = GraphCommandName::HelpPane;
    static constexpr const char *SportList = GraphCommandName::SportList;

    // Layout files in the application folder.
    static constexpr char LayoutFile[] = "VtLGraph.tb2";
    static constexpr char UserChangesFile[] = "VtUCGraph.tb2";
    static constexpr char MenuUsageFile[] = "VtMUGraph.tb2";

    // The period tools in DefaultGraphPeriod order (weekly, monthly, yearly)
    // and the graph-by tools in GraphBy order.
    static const char *const PeriodTools[3];
    static const char *const GraphByTools[4];

private:
    static QList<ToolDef> tools();
    static QList<BandDef> bands();
};

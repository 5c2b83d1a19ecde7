#pragma once

#include "winutil/core/CommandLayout.h"

// The designed layout of the main window's command bar (object name abVelt), made from
// the command table: every tool with its texts, category, tag and designed
// states, and every band with its tools in order. The bar takes it whole
// (CommandBar::applyLayout); nothing here needs a window.
class MainCommandLayout
{
public:
    static CommandLayout designed();

    // Band names.
    static constexpr char MenuBar[] = "mnubanMain";
    static constexpr char Toolbar[] = "SToolbar";
    static constexpr char StatusBand[] = "StbVeltMain";

private:
    static QList<ToolDef> tools();
    static QList<BandDef> bands();
};

#pragma once

#include "mainwin/core/CommandName.h"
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
    static constexpr const char *MenuBar = CommandName::MenuBar;
    static constexpr const char *Toolbar = CommandName::Toolbar;
    static constexpr const char *StatusBand = CommandName::StatusBand;

private:
    static QList<ToolDef> tools();
    static QList<BandDef> bands();
};

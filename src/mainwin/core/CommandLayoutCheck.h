#pragma once

#include "mainwin/core/CommandLayout.h"

// Decides whether a layout read from a file can be laid over a bar's current
// one (both as descriptions): every band keeps its kind, there is at most one
// menu bar and one status band, every tool a band names exists, every popup a
// tool opens is a popup band, and no menu opens itself through its own
// entries, which would leave the menus chasing each other.
class CommandLayoutCheck
{
public:
    static bool canApply(const CommandLayout &current, const CommandLayout &incoming);

private:
    static bool bandsFit(const CommandLayout &current, const CommandLayout &incoming);
    static bool toolsFit(const CommandLayout &current, const CommandLayout &incoming);
    static bool opensItself(const CommandLayout &current, const CommandLayout &incoming);
};

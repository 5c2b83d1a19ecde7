#pragma once

struct LoadedSports;
class CommandBar;

// The tools the sport list puts on the main window's Sport and Graph menus:
// one per user sport on each, and "All Sports" on the Graph menu. They are
// made at run time and are the only tools of those two menus that the
// command table does not know, which is how they are found again and taken
// off the menus before the list is loaded anew. The tools themselves stay in
// the bar, so that one the user put on a toolbar keeps its place there, and
// loading the list again updates them by name.
class SportMenuTools
{
public:
    static void apply(CommandBar *bar, const LoadedSports &loaded);
    static void removeRunTimeTools(CommandBar *bar);
};
